// Draws the whole of an hour of 44.1 kHz stereo 16-bit WAV, opened in place into a real document
// over the block store (20,000,000-byte budget), on a 1920-px wide window in the bar-and-line style
// with grid and frequency band: the median of ten full redraws after one unmeasured redraw
// (redraw_full_1h_ms). Drawing must leave the store's resident bytes and every block's kind as
// they were.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/BenchCommon.h"
#include "common/HourDocument.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

constexpr int32_t kBudget = 20'000'000;

std::vector<int32_t> Kinds(const editor::store::FileMemoClass& doc) {
  std::vector<int32_t> kinds;
  for (int32_t c : {1, 2})
    for (int32_t id : doc.ChannelBlocks(c)) kinds.push_back(editor::store::KindNumber(editor::store::Store().Block(id).Kind));
  return kinds;
}

void RedrawWholeHour(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_display";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");  // no window is shown
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);

  qvbench::InstallBenchStore(kBudget);
  editor::core::ResetDisplayTables();
  editor::core::WaveFormDrawStyle = 3;
  editor::core::Settings().GridShowOnScreen = true;
  editor::core::Settings().FrqScaleVisible = true;

  for (auto _ : state) {
    const auto doc = qvbench::OpenHourAsSlot();
    if (!doc) {
      state.SkipWithError("open failed");
      break;
    }
    editor::core::MonkSlot& slot = editor::core::MonkSlots[1];

    editor::display::DisplayMod display;
    display.FitToWindow(1920, 1000);
    const int64_t resident = editor::store::Store().ResidentBytes();
    const std::vector<int32_t> kinds = Kinds(*doc);
    display.RedrawWaveWindow();
    std::vector<double> ms;
    for (int i = 0; i < 10; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      display.RedrawWaveWindow();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (editor::store::Store().ResidentBytes() != resident || Kinds(*doc) != kinds)
      state.SkipWithError("drawing changed the store");
    if (slot.DrawnWidth != 1920) state.SkipWithError("not drawn at 1920 px");
    qvbench::PrintFigure("redraw_full_1h_ms", (ms[4] + ms[5]) / 2, "ms");

    // One tick of the frequency strip after a redraw: every 100th column of both channels.
    display.RedrawWaveWindow();
    auto t0 = std::chrono::steady_clock::now();
    display.FreqStripTick(false);
    qvbench::PrintFigure("freq_strip_tick_1920_ms",
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), "ms");

    // The mountains of 1,000 bookmarks (ranges of one to forty seconds over the hour).
    for (int32_t i = 0; i < 1000; ++i) {
      editor::core::BookmarkRec bm;
      bm.Name = "Mark " + std::to_string(i + 1);
      bm.PositionFrom = 1 + i * 158'000;
      bm.PositionTo = bm.PositionFrom + 44'100 * (1 + i % 40);
      bm.Height = 10 * (1 + i % 10);
      bm.Color = 0x3399FF;
      slot.BookmarkList.push_back(bm);
    }
    slot.BookmarkCount = 1000;
    editor::core::Settings().BmStyle = 1;
    display.RedrawWaveWindow();
    t0 = std::chrono::steady_clock::now();
    display.DrawBookmarkBar();
    qvbench::PrintFigure("bookmark_bar_1000_ms",
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), "ms");
    editor::core::ResetMonkSlots();
  }
  editor::store::InstallStore(nullptr);
}

}  // namespace

BENCHMARK(RedrawWholeHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
