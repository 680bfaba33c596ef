// Opens an hour of 44.1 kHz 16-bit stereo WAV in place and saves it back, to a new file and over
// itself. Figures: open_wav_1h_ms, open_wav_1h_peak_rss_mb, save_wav_1h_ms, save_wav_1h_over_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "common/BenchCommon.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "fakes/FakeDocument.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void OpenAndSaveHour(benchmark::State& state) {
  editor::core::MemoryBudget = 67108864;
  const std::string dir = qvbench::BenchTempDir();
  const std::string source = dir + "/hour.wav";
  const int64_t bytes = qvbench::WriteSineWav(source, 3600.0);
  for (auto _ : state) {
    qvtest::FakeDocument doc;
    editor::files::OpenSaveClass os;
    auto t0 = std::chrono::steady_clock::now();
    const bool opened = os.FileLoadWave(doc, source);
    const double openMs = MsSince(t0);
    const double peakMb = static_cast<double>(qvbench::PeakRssBytes()) / (1024.0 * 1024.0);
    if (!opened || doc.WavWaveINos() != 3600 * 44100) state.SkipWithError("open failed");
    t0 = std::chrono::steady_clock::now();
    const bool saved = os.FileWriteWave(doc, dir + "/copy.wav");
    const double saveMs = MsSince(t0);
    t0 = std::chrono::steady_clock::now();
    const bool over = os.FileWriteWave(doc, source);
    const double overMs = MsSince(t0);
    if (!saved || !over) state.SkipWithError("save failed");
    qvbench::PrintFigure("open_wav_1h_ms", openMs, "ms");
    qvbench::PrintFigure("open_wav_1h_peak_rss_mb", peakMb, "MB");
    qvbench::PrintFigure("save_wav_1h_ms", saveMs, "ms");
    qvbench::PrintFigure("save_wav_1h_over_ms", overMs, "ms");
    qvbench::PrintFigure("wav_1h_bytes", static_cast<double>(bytes), "bytes");
  }
  std::remove((dir + "/copy.wav").c_str());
  std::remove(source.c_str());
}

}  // namespace

BENCHMARK(OpenAndSaveHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
