// Opens an hour of 44.1 kHz 16-bit stereo WAV in place into a document over the block store
// (64 MiB budget, swap files in a temp instance folder), then saves it to a new file and over
// itself. Figures: open_wav_1h_ms, open_wav_1h_peak_rss_mb, save_wav_1h_ms, save_wav_1h_over_ms,
// save_wav_1h_peak_rss_mb and the budget they are measured against. The save to a new file is
// compared with `sox hour.wav out.wav` followed by a flush of out.wav to disk, run on the same
// file in the same run (save_wav_1h_ratio).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/BenchCommon.h"
#include "common/HourDocument.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/System.h"

namespace {

using qvbench::MsSince;
using qvbench::RunFlushedMs;

constexpr int32_t kBudget = 67108864;

double Mb(int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void OpenAndSaveHour(benchmark::State& state) {
  const std::string source = qvbench::HourSineWav();
  const std::string copy = qvbench::BenchTempDir() + "/copy.wav";
  const std::string soxOut = qvbench::BenchTempDir() + "/sox-out.wav";
  qvbench::InstallBenchStore(kBudget);
  for (auto _ : state) {
    auto doc = std::make_unique<editor::store::FileMemoClass>();
    editor::files::OpenSaveClass os;
    auto t0 = std::chrono::steady_clock::now();
    const bool opened = os.FileLoadWave(*doc, source);
    const double openMs = MsSince(t0);
    const double openPeakMb = Mb(qvbench::PeakRssBytes());
    if (!opened || doc->WavWaveINos != 3600 * 44100) state.SkipWithError("open failed");
    // Each copy starts with nothing of the other's waiting to be written.
    ::sync();
    const double soxMs = RunFlushedMs("sox", {source, soxOut}, soxOut);
    std::remove(soxOut.c_str());
    ::sync();
    t0 = std::chrono::steady_clock::now();
    const bool saved = os.FileWriteWave(*doc, copy);
    const double saveMs = MsSince(t0);
    t0 = std::chrono::steady_clock::now();
    const bool over = os.FileWriteWave(*doc, source);
    const double overMs = MsSince(t0);
    if (!saved || !over) state.SkipWithError("save failed");
    qvbench::PrintFigure("open_wav_1h_ms", openMs, "ms");
    qvbench::PrintFigure("open_wav_1h_peak_rss_mb", openPeakMb, "MB");
    if (soxMs > 0) {
      qvbench::PrintComparison("save_wav_1h_ratio", "save_wav_1h_ms", saveMs, "sox_save_wav_1h_ms",
                               soxMs, "ms");
    } else {
      qvbench::PrintFigure("save_wav_1h_ms", saveMs, "ms");
    }
    qvbench::PrintFigure("save_wav_1h_over_ms", overMs, "ms");
    qvbench::PrintFigure("save_wav_1h_peak_rss_mb", Mb(qvbench::PeakRssBytes()), "MB");
    qvbench::PrintFigure("files_memory_budget_mb", Mb(kBudget), "MB");
    doc.reset();
  }
  editor::store::InstallStore(nullptr);
  std::remove(copy.c_str());
}

}  // namespace

BENCHMARK(OpenAndSaveHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
