// A minute of 44.1 kHz 16-bit stereo sine saved as MP3 and opened again, five rounds, each beside
// the reference programs on the same input in the same round:
//   (a) FileWriteMp3 of the document opened in place from in.wav (ProgressShare 0.5, remembered
//       128 kbps, no dialog) against (b) `lame -b 128 in.wav ref<i>.mp3` plus a flush of its
//       output (the save flushes before its rename): mp3_save_60s_ms, lame_cli_60s_ms,
//       mp3_save_60s_ratio;
//   (c) FileLoadMp3 of out<i>.mp3 against (d) `ffmpeg … -i out<i>.mp3 ref<i>.wav`:
//       mp3_open_60s_ms, ffmpeg_decode_60s_ms, mp3_open_60s_ratio.
// Medians are printed. The program folder is a temp folder with copies of both MP3 libraries and
// no settings file; the real progress bar draws on an offscreen bottom panel.
#include <QApplication>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "ProgramRuns.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/System.h"

namespace {

using namespace qvbench;
namespace fs = std::filesystem;
constexpr int32_t kBudget = 67108864;
constexpr int kRounds = 5;

}  // namespace

int main(int argc, char** argv) {
  const std::string lame = FindProgram("lame"), ffmpeg = FindProgram("ffmpeg");
  if (lame.empty() || ffmpeg.empty()) {
    std::cout << "SKIP bench_mp3: " << (lame.empty() ? "lame" : "ffmpeg") << " is not installed\n";
    return 0;
  }
  QApplication app(argc, argv);
  const std::string root = qvbench::BenchTempDir();
  const std::string program = root + "/program", instance = root + "/qv1";
  fs::create_directories(program);
  fs::create_directories(instance);
  const fs::path bin = fs::path(QV_BIN_DIR);
  for (const char* lib : {"lameencshim.so", "madlldlib.so"}) fs::copy_file(bin / lib, fs::path(program) / lib);
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>(program));
  editor::core::TempBaseFolder = root;
  editor::core::InstanceTempFolder = instance;
  editor::core::MemoryBudget = kBudget;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, kBudget));

  qvbench::OffscreenProgressPanel panel;

  const std::string in = root + "/in.wav";
  qvbench::WriteSineWav(in, 60);
  auto doc = std::make_unique<editor::store::FileMemoClass>();
  editor::core::ProgressShare = 0;
  if (!editor::files::OpenSaveClass().FileLoadWave(*doc, in)) {
    std::cout << "SKIP bench_mp3: in.wav did not open\n";
    return 1;
  }

  std::vector<double> save, lameMs, open, ffmpegMs;
  for (int i = 0; i < kRounds; ++i) {
    const std::string n = std::to_string(i);
    const std::string out = root + "/out" + n + ".mp3";
    editor::core::ProgressShare = 0.5f;
    auto t0 = std::chrono::steady_clock::now();
    if (editor::files::OpenSaveClass().FileWriteMp3(*doc, out, true) != editor::files::Mp3Save::Written) return 1;
    save.push_back(MsSince(t0));

    const std::string refMp3 = root + "/ref" + n + ".mp3";
    lameMs.push_back(RunMs(lame, {"-b", "128", in, refMp3}, refMp3));

    auto back = std::make_unique<editor::store::FileMemoClass>();
    t0 = std::chrono::steady_clock::now();
    if (!editor::files::OpenSaveClass().FileLoadMp3(*back, out)) return 1;
    open.push_back(MsSince(t0));
    back.reset();

    ffmpegMs.push_back(RunMs(ffmpeg, {"-nostdin", "-loglevel", "error", "-y", "-i", out, root + "/ref" + n + ".wav"}));
    if (lameMs.back() < 0 || ffmpegMs.back() < 0) {
      std::cout << "SKIP bench_mp3: a reference program failed\n";
      return 0;
    }
  }
  const double a = Median(save), b = Median(lameMs), c = Median(open), d = Median(ffmpegMs);
  qvbench::PrintComparison("mp3_save_60s_ratio", "mp3_save_60s_ms", a, "lame_cli_60s_ms", b, "ms");
  qvbench::PrintComparison("mp3_open_60s_ratio", "mp3_open_60s_ms", c, "ffmpeg_decode_60s_ms", d, "ms");
  doc.reset();
  editor::store::InstallStore(nullptr);
  return 0;
}
