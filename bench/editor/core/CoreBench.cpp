// Plays an hour of 44.1 kHz 16-bit stereo WAV, opened in place by the real loader into a slot,
// through the real playback component on SDL's dummy driver: the time from PlayCommand 15 to the
// status "Playing" (play_start_1h_ms) and the bytes of the two block lists sent
// (play_lists_1h_bytes), which follow the number of blocks, not the length.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/BenchCommon.h"
#include "common/EditorBenchSession.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/Transport.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

constexpr int32_t kBudget = 67108864;

int64_t ListBytes(const editor::store::BlkCarrBuffClass* buffer) {
  if (!buffer) return 4;  // the one-element list of a one-channel play
  std::vector<int32_t> ids, list;
  buffer->BuffBlocksGet(ids);
  editor::store::Store().BlocksSerialize(ids, list);
  return static_cast<int64_t>(list.size()) * 4;
}

void PlayStartHour(benchmark::State& state) {
  using namespace editor::core;
  qvbench::EditorBenchSession session("bench_core", kBudget);
  if (session.Open(qvbench::HourSineWav()).FileMemo->WavWaveINos != 3600 * 44100)
    state.SkipWithError("open failed");

  for (auto _ : state) {
    bool playing = false;
    std::chrono::steady_clock::time_point at;
    MainWindow().OnChange = [&] {
      if (!playing && MainWindow().PlayStatusLbl == "Playing") {
        playing = true;
        at = std::chrono::steady_clock::now();
      }
    };
    const auto t0 = std::chrono::steady_clock::now();
    PlayCommand(15, 0);
    const auto guard = t0 + std::chrono::seconds(60);
    while (!playing && std::chrono::steady_clock::now() < guard)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (!playing) state.SkipWithError("the component never reported Playing");
    qvbench::PrintFigure("play_start_1h_ms", std::chrono::duration<double, std::milli>(at - t0).count(), "ms");
    qvbench::PrintFigure("play_lists_1h_bytes",
                         static_cast<double>(ListBytes(PlayBufferL.get()) + ListBytes(PlayBufferR.get())),
                         "bytes");
    PlayCommand(6, 0);
    MainWindow().OnChange = nullptr;
  }
}

}  // namespace

BENCHMARK(PlayStartHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
