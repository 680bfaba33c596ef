// bench_batch: the equalizer batch over 100 one-minute WAV files against a shell loop of sox with
// the eight-band equalizer chain, each output flushed.
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "common/BenchCommon.h"
#include "common/EditorBenchSession.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "effects/BenchSpan.h"
#include "effects/FilterRows.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

namespace fs = std::filesystem;
using editor::files::commands::BatchFileListModel;
using qvbench::MsSince;

constexpr int kFiles = 100;
constexpr int32_t kFrames = 2'646'000;  // 60 s
constexpr int64_t kRoom = 4LL * 1000 * 1000 * 1000;
const std::vector<int32_t> kCurve{50, 38, 25, 12, 0, -12, -25, -38};

bool failed = false;

// Any message box fails the run.
class FailingMessages : public platform::ui::MessagePresenter {
 public:
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title, platform::ui::MsgButtons,
                               platform::ui::MsgIcon) override {
    std::cerr << "bench_batch: unexpected message \"" << text << "\" (" << title << ")\n";
    failed = true;
    return platform::ui::MsgAnswer::Cancel;
  }
};

class ListAnswer : public platform::ui::ModalPresenter<BatchFileListModel> {
 public:
  explicit ListAnswer(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  void Show(BatchFileListModel& m) override {
    m.AddPaths(paths_);
    m.ChooseOutName(1);
    m.SetSufixTxt("_New");
    m.Continue();
  }

 private:
  std::vector<std::string> paths_;
};

class CurveAnswer : public platform::ui::ModalPresenter<editor::equalizer::EqualizerModel> {
 public:
  void Show(editor::equalizer::EqualizerModel& m) override {
    m.Gains = kCurve;
    m.Ok();
  }
};

// Entries of this process's descriptor table.
long OpenDescriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); }


std::string Name(int i, const char* tail) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d%s.wav", i, tail);
  return buf;
}

// 1000 spread frames of Result equal the input's channels through EqualizeBuffer with the curve.
bool ResultMatches(qvbench::EditorBenchSession& session, const std::string& input, const std::string& result) {
  auto& slot = session.Open(input);
  auto doc = slot.FileMemo;
  std::unique_ptr<editor::store::BlkCarrBuffClass> l, r, outL, outR;
  doc->WaveCollectData(1, doc->WavWaveINos, 0, l, r);
  editor::equalizer::BandGainCurve curve;
  curve.Set(kCurve);
  editor::effects::EqualizeBuffer(*l, 44100, 16, curve, outL, 0);
  editor::effects::EqualizeBuffer(*r, 44100, 16, curve, outR, 0);
  std::ifstream f(result, std::ios::binary);
  bool same = true;
  for (int k = 0; k < 1000 && same; ++k) {
    const int32_t i = static_cast<int32_t>(static_cast<int64_t>(k) * (kFrames - 1) / 999);
    int16_t fl = 0, fr = 0, el = 0, er = 0;
    qvbench::effects::Frame(f, i, fl, fr);
    outL->QuickBuffGet(i + 1, &el, 1);
    outR->QuickBuffGet(i + 1, &er, 1);
    same = fl == el && fr == er;
    if (!same) std::cerr << "bench_batch: frame " << i << " is " << fl << "," << fr << ", expected " << el << "," << er << "\n";
  }
  outL.reset();
  outR.reset();
  l.reset();
  r.reset();
  int32_t answered = 0;
  auto box = slot.WavBox;
  box->QueryCanUnload(0, answered);
  return same;
}

}  // namespace

int main() {
  const std::string sox = qvbench::effects::FindProgram("sox");
  if (sox.empty()) {
    std::cout << "SKIP bench_batch: sox is not installed\n";
    return 0;
  }
  const std::string root = qvbench::BenchTempDir();
  struct statvfs vfs {};
  if (::statvfs(root.c_str(), &vfs) != 0 || static_cast<int64_t>(vfs.f_bavail) * vfs.f_frsize < kRoom) {
    std::cout << "SKIP bench_batch: the temp folder has under 4 GB free\n";
    return 0;
  }
  qvbench::EditorBenchSession session("bench_batch");
  // The settings the batch writes go to a program folder of the run's own.
  fs::create_directories(root + "/program");
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>(root + "/program"));
  platform::ui::Messages::Install(std::make_unique<FailingMessages>());
  editor::core::ErrorTrapOn = true;
  editor::files::commands::InstallFileCommands();

  // Untimed: the inputs, each read once.
  const std::string in = root + "/batch/in", soxOut = root + "/batch/sox";
  fs::create_directories(in);
  fs::create_directories(soxOut);
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    paths.push_back(in + "/" + Name(i, ""));
    qvbench::WriteSineWav(paths.back(), 60);
    qvbench::effects::ReadOnce(paths.back());
  }
  editor::core::Settings().LastWaveDir = in;
  platform::ui::ModalPresenters<BatchFileListModel>::Install(std::make_unique<ListAnswer>(paths));
  platform::ui::ModalPresenters<editor::equalizer::EqualizerModel>::Install(std::make_unique<CurveAnswer>());

  // sox: a shell loop for the reference only.
  std::string effect;
  for (const std::string& a : qvbench::SoxEqualizer8()) effect += " " + a;
  std::vector<std::string> args{"-c",
                                "for f in \"$1\"/*.wav; do o=\"$2/$(basename \"$f\")\"; sox \"$f\" \"$o\"" + effect +
                                    " && sync \"$o\" || exit 1; done",
                                "sh", in, soxOut};
  ::sync();
  auto& sys = platform::system::Current();
  auto t0 = std::chrono::steady_clock::now();
  const auto pid = sys.StartProgram("/bin/sh", args);
  const auto waited = pid ? sys.WaitProgram(*pid, -1) : platform::system::WaitResult{};
  const double soxMs = MsSince(t0);
  if (!pid || !waited.exited || waited.exitCode != 0) {
    std::cout << "SKIP bench_batch: the sox loop failed\n";
    return 0;
  }
  fs::remove_all(soxOut);

  // The editor: one span of the bound action.
  const long descriptors = OpenDescriptors();
  const int32_t blocks = editor::store::Store().BlocksInUse();
  ::sync();
  t0 = std::chrono::steady_clock::now();
  editor::core::RunAction("BatchEqualize 0");
  const double batchMs = MsSince(t0);

  bool ok = !failed;
  for (int i = 0; i < kFiles && ok; ++i) {
    const std::string out = in + "/" + Name(i, "_New");
    std::error_code ec;
    ok = fs::file_size(out, ec) == 44 + static_cast<uintmax_t>(kFrames) * 4;
    if (!ok) std::cerr << "bench_batch: " << out << " is missing or of the wrong size\n";
  }
  if (ok && (OpenDescriptors() != descriptors || editor::store::Store().BlocksInUse() != blocks)) {
    std::cerr << "bench_batch: descriptors " << descriptors << " -> " << OpenDescriptors() << ", blocks " << blocks
              << " -> " << editor::store::Store().BlocksInUse() << "\n";
    ok = false;
  }
  if (ok) ok = ResultMatches(session, paths[0], in + "/" + Name(0, "_New"));
  if (!ok) {
    std::cout << "FAIL bench_batch: the batch's results are not what they should be\n";
    return 1;
  }
  qvbench::PrintComparison("batch_eq8_100x60s_ratio", "batch_eq8_100x60s_ms", batchMs, "sox_loop_eq8_100x60s_ms", soxMs,
                           "ms");
  return 0;
}
