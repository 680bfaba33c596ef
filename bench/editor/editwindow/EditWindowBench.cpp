// The pointer's hover over a channel picture of an hour of 44.1 kHz stereo 16-bit WAV, opened in
// place into a real document over the block store (10,000,000-byte budget), the view showing the
// whole file 1920 px wide. wave_hover_move_us: the mean of 20,000 moves back and forth over 200
// pixels whose blocks are resident. wave_hover_first_move_ms: the median of 15 first moves onto
// places whose blocks were never read (each read from the file).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/BenchCommon.h"
#include "common/HourDocument.h"
#include "tests/editor/editwindow/NoPictures.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/editwindow/WaveHover.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

constexpr int32_t kBudget = 10'000'000;
constexpr double kWidth = 1920;

// Keeps what a window would show of the read-outs.
struct View : qvtest::NoHover {
  std::string pos[5];
  void SetDisplayPos(int i, const std::string& t) override { pos[i] = t; }
};

void HoverOverAnHour(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_editwindow";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  qvbench::InstallBenchStore(kBudget);
  editor::core::Settings().DisplayYHeightOption = 2;
  editor::core::Settings().DbHeightFactor = 100 / std::log(10.0);

  for (auto _ : state) {
    const auto doc = qvbench::OpenHourAsSlot();
    if (!doc) {
      state.SkipWithError("open failed");
      break;
    }
    editor::core::MonkSlot& slot = editor::core::MonkSlots[1];
    slot.PixelsPerSample = kWidth / doc->WavWaveINos;
    slot.AmplitudeScale = 100.0 / 32768;
    slot.WaveCenterY = 100;
    slot.BothChannelsSelected = true;
    slot.MouseLineOn = true;

    qvtest::NoPictures pictures;
    View view;
    editor::editwindow::WaveHover hover(view);
    editor::editwindow::WaveEditorModel model(pictures);
    model.Hover = &hover;

    std::vector<double> first;
    for (int i = 0; i < 15; ++i) {
      const double x = 60 + i * 120.0;
      const auto t0 = std::chrono::steady_clock::now();
      model.MouseMove(1 + i % 2, x, 50);
      first.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(first.begin(), first.end());

    constexpr int kMoves = 20000;
    for (int i = 0; i < 200; ++i) model.MouseMove(1, 1000 + i, 50);  // the blocks come in
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) model.MouseMove(1 + i % 2, 1000 + (i % 200), 20 + i % 160);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kMoves;
    if (view.pos[3].empty()) state.SkipWithError("no read-outs");
    qvbench::PrintFigure("wave_hover_move_us", us, "us");
    qvbench::PrintFigure("wave_hover_first_move_ms", first[first.size() / 2], "ms");
    editor::core::ResetMonkSlots();
  }
  editor::store::InstallStore(nullptr);
}

}  // namespace

BENCHMARK(HoverOverAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
