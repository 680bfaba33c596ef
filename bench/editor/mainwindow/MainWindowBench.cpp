// The play-position timer's tick against the real playback component: while a minute of WAV
// plays on SDL's dummy driver, each tick reads the component's state, has the playing file's view
// controller read the position and move the play cursor, and switches the timer on again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/BenchCommon.h"
#include "common/EditorBenchSession.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/Transport.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/PlayPosition.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Timers.h"

namespace {

constexpr int32_t kBudget = 67108864;
constexpr int kTicks = 2000;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

void PlayPositionTick(benchmark::State& state) {
  using namespace editor::core;
  qvbench::EditorBenchSession session("bench_mainwindow", kBudget);
  const std::string wav = qvbench::BenchTempDir() + "/minute.wav";
  qvbench::WriteSineWav(wav, 60.0);
  BindTransportHook();
  editor::mainwindow::BindPlayPosTick();
  MonkSlot& slot = session.Open(wav);
  slot.WavBox->MakeVisible();
  slot.ViewStart = 1;
  slot.ViewLength = slot.FileMemo->WavWaveINos;
  slot.PixelsPerSample = 1000.0 / slot.ViewLength;
  if (slot.FileMemo->WavWaveINos != 60 * 44100) state.SkipWithError("open failed");

  for (auto _ : state) {
    PlayCommand(15, 0);
    std::vector<double> ms;
    ms.reserve(kTicks);
    for (int i = 0; i < kTicks && PlayPosTimer().Enabled(); ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      editor::mainwindow::PlayPosTick();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      // The timer's own ticks stay out of the measurement; the component's events are handled.
      PlayPosTimer().SetEnabled(false);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      PlayPosTimer().SetEnabled(true);
    }
    if (ms.size() < kTicks) state.SkipWithError("the play ended before the last tick");
    qvbench::PrintFigure("play_position_tick_p50_ms", Percentile(ms, 0.50), "ms");
    qvbench::PrintFigure("play_position_tick_p99_ms", Percentile(ms, 0.99), "ms");
    PlayCommand(6, 0);
  }
  ResetPlayPosTimer();
}

}  // namespace

BENCHMARK(PlayPositionTick)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
