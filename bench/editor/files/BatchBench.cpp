// bench_batch: the equalizer batch over 100 one-minute WAV files against a shell loop of sox with
// the eight-band equalizer chain (without dither), each output flushed; every result is checked
// frame by frame against the equalizer written out in the benchmark.
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "common/BenchCommon.h"
#include "common/EditorBenchSession.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/store/BlockStore.h"
#include "effects/BenchSpan.h"
#include "effects/FilterRows.h"
#include "effects/ReferenceEqualizer.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

namespace fs = std::filesystem;
using editor::files::commands::BatchFileListModel;
using qvbench::MsSince;

// The count sets the run's size: the inputs, the sox outputs and the batch results each come to
// 100 files of about 10.6 MB, roughly 1.06 GB a set.
constexpr int kFiles = 100;
// Frames per channel: 60 × 44100 = 2,646,000. The size check in main depends on it, so it must
// change together with the length given to WriteSineWav.
constexpr int32_t kFrames = 2'646'000;  // 60 s
constexpr int64_t kRoom = 4LL * 1000 * 1000 * 1000;
// Shared by the dialog answer and ReferenceEqualize, so the batch and its check work from the same
// gains. The sox chain is not built from it: it comes from SoxEqualizer8.
const std::vector<int32_t> kCurve{50, 38, 25, 12, 0, -12, -25, -38};

// Set by the message presenter and read once the batch has returned, since main takes no result
// from RunAction.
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

// Answers the file list dialog without a user. The suffix has to stay equal to the "_New" main
// passes to Name, or the results are looked for under the wrong names.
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


// Builds a file name with the number padded to three digits: Name(7, "_New") gives "007_New.wav".
std::string Name(int i, const char* tail) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d%s.wav", i, tail);
  return buf;
}

// Takes the whole file into memory; one that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Every frame of each result equals its input's channels through the equalizer written out in
// the benchmark (ReferenceEqualize), not the editor's own; inputs of equal bytes share one
// reference.
bool ResultsMatch(const std::vector<std::string>& inputs, const std::vector<std::string>& results) {
  // Only the previous input is remembered, so inputs of equal bytes share a reference only when
  // they follow one another.
  std::string lastInput, expected;
  for (size_t n = 0; n < inputs.size(); ++n) {
    const std::string input = ReadAll(inputs[n]);
    if (input != lastInput) {
      // Counts 16-bit samples, not frames: 10,584,000 data bytes give 5,292,000 samples, half of
      // them per channel. The input must hold at least its 44-byte header, because the subtraction
      // is unsigned.
      std::vector<int16_t> frames((input.size() - 44) / 2), ch[2];
      std::memcpy(frames.data(), input.data() + 44, frames.size() * 2);
      for (int c = 0; c < 2; ++c) {
        for (size_t k = c; k < frames.size(); k += 2) ch[c].push_back(frames[k]);
        ch[c] = qvbench::ReferenceEqualize(ch[c], 44100, kCurve);
      }
      // Interleaves the channels again over the same buffer: sample 5 is taken from ch[1][2], the
      // right channel of frame 2.
      for (size_t k = 0; k < frames.size(); ++k) frames[k] = ch[k % 2][k / 2];
      expected.assign(reinterpret_cast<const char*>(frames.data()), frames.size() * 2);
      lastInput = input;
    }
    const std::string result = ReadAll(results[n]);
    // The result's header counts only by its length; its bytes are not compared.
    if (result.size() != expected.size() + 44 || result.compare(44, std::string::npos, expected) != 0) {
      size_t at = 0;
      while (44 + at < result.size() && at < expected.size() && result[44 + at] == expected[at]) ++at;
      // Turns a byte offset into a frame: a first difference at data byte 4102 is reported as
      // frame 1025.
      std::cerr << "bench_batch: " << results[n] << " differs from the equalizer's rule at frame " << at / 4 << "\n";
      return false;
    }
  }
  return true;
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
  // Counts the blocks open to unprivileged users. Too little room skips the benchmark with exit
  // code 0 and is not a failure.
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
  // The words are joined unquoted and split again by the shell, so none may hold spaces or shell
  // characters.
  for (const std::string& a : qvbench::SoxEqualizer8()) effect += " " + a;
  // After the script, "sh" becomes $0, the input folder $1 and the output folder $2. Each output
  // is flushed within the timed loop, and the first failure ends it with code 1.
  std::vector<std::string> args{"-c",
                                "for f in \"$1\"/*.wav; do o=\"$2/$(basename \"$f\")\"; sox -D \"$f\" \"$o\"" + effect +
                                    " && sync \"$o\" || exit 1; done",
                                "sh", in, soxOut};
  ::sync();
  auto& sys = platform::system::Current();
  // The clock starts after the sync, so writing out the fresh inputs is not charged to sox.
  auto t0 = std::chrono::steady_clock::now();
  const auto pid = sys.StartProgram("/bin/sh", args);
  const auto waited = pid ? sys.WaitProgram(*pid, -1) : platform::system::WaitResult{};
  const double soxMs = MsSince(t0);
  if (!pid || !waited.exited || waited.exitCode != 0) {
    std::cout << "SKIP bench_batch: the sox loop failed\n";
    return 0;
  }
  // Frees about 1 GB before the batch writes its own results.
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
    // With an error code, a missing file yields the largest uintmax_t instead of throwing, so it
    // fails the comparison with 10,584,044 like a wrong size does.
    ok = fs::file_size(out, ec) == 44 + static_cast<uintmax_t>(kFrames) * 4;
    if (!ok) std::cerr << "bench_batch: " << out << " is missing or of the wrong size\n";
  }
  // Both numbers must be back at their values from before the batch: one file left open or one
  // block still held fails the run.
  if (ok && (OpenDescriptors() != descriptors || editor::store::Store().BlocksInUse() != blocks)) {
    std::cerr << "bench_batch: descriptors " << descriptors << " -> " << OpenDescriptors() << ", blocks " << blocks
              << " -> " << editor::store::Store().BlocksInUse() << "\n";
    ok = false;
  }
  if (ok) {
    std::vector<std::string> results;
    for (int i = 0; i < kFiles; ++i) results.push_back(in + "/" + Name(i, "_New"));
    ok = ResultsMatch(paths, results);
  }
  if (!ok) {
    std::cout << "FAIL bench_batch: the batch's results are not what they should be\n";
    return 1;
  }
  // Reached only when every result matched, so no timing is printed for wrong output.
  qvbench::PrintComparison("batch_eq8_100x60s_ratio", "batch_eq8_100x60s_ms", batchMs, "sox_loop_eq8_100x60s_ms", soxMs,
                           "ms");
  return 0;
}
