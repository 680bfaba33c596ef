// A minute of 44.1 kHz 16-bit stereo sine exported as WMA, five rounds, each beside the reference
// program on the same input in the same round: (a) FileWriteWma of the document opened in place
// from in.wav, the profile window answering row 5 (128 kbps), against (b) `ffmpeg -i in.wav -c:a
// wmav2 -b:a 128000 ref<i>.wma` plus a flush of its output (the export flushes before its
// rename). Medians print as wma_export_60s_ms, ffmpeg_wma_60s_ms and wma_export_60s_ratio. The
// program folder is a temp folder with a copy of Wav2WmaDll.so; the real progress bar draws on an
// offscreen bottom panel.
#include <QApplication>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "ProgramRuns.h"
#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WmaModels.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/System.h"

namespace {

using namespace qvbench;
namespace fs = std::filesystem;
constexpr int32_t kBudget = 67108864;
constexpr int kRounds = 5;

class Row5 final : public editor::files::WmaProfileDialog {
 public:
  void ShowModal(editor::files::WmaProfileModel& model) override {
    model.ListClick(5);
    model.OkBtnClick();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string ffmpeg = FindProgram("ffmpeg");
  if (ffmpeg.empty()) {
    std::cout << "SKIP bench_wma: ffmpeg is not installed\n";
    return 0;
  }
  QApplication app(argc, argv);
  const std::string root = qvbench::BenchTempDir();
  const std::string program = root + "/program", instance = root + "/qv1";
  fs::create_directories(program);
  fs::create_directories(instance);
  fs::copy_file(fs::path(QV_BIN_DIR) / "Wav2WmaDll.so", fs::path(program) / "Wav2WmaDll.so");
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>(program));
  editor::core::TempBaseFolder = root;
  editor::core::InstanceTempFolder = instance;
  editor::core::MemoryBudget = kBudget;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, kBudget));
  editor::files::WmaProfileDialogs::Install(std::make_unique<Row5>());

  qvbench::OffscreenProgressPanel panel;

  const std::string in = root + "/in.wav";
  qvbench::WriteSineWav(in, 60);
  auto doc = std::make_unique<editor::store::FileMemoClass>();
  editor::core::ProgressShare = 0;
  if (!editor::files::OpenSaveClass().FileLoadWave(*doc, in)) {
    std::cout << "SKIP bench_wma: in.wav did not open\n";
    return 1;
  }

  std::vector<double> exportMs, ffmpegMs;
  for (int i = 0; i < kRounds; ++i) {
    const std::string n = std::to_string(i);
    const auto t0 = std::chrono::steady_clock::now();
    if (!editor::files::OpenSaveClass().FileWriteWma(*doc, root + "/out" + n + ".wma", false)) return 1;
    exportMs.push_back(MsSince(t0));

    const std::string ref = root + "/ref" + n + ".wma";
    ffmpegMs.push_back(
        RunMs(ffmpeg, {"-nostdin", "-loglevel", "error", "-y", "-i", in, "-c:a", "wmav2", "-b:a", "128000", ref}, ref));
    if (ffmpegMs.back() < 0) {
      std::cout << "SKIP bench_wma: ffmpeg failed\n";
      return 0;
    }
  }
  qvbench::PrintComparison("wma_export_60s_ratio", "wma_export_60s_ms", Median(exportMs), "ffmpeg_wma_60s_ms",
                           Median(ffmpegMs), "ms");
  doc.reset();
  editor::files::WmaProfileDialogs::Install(nullptr);
  editor::store::InstallStore(nullptr);
  return 0;
}
