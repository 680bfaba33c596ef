// The tool bars' layout and the record lock's grey: both bars of the big set laid out and painted
// over a 1920-pixel frame with every group unfolded, and a 1920 × 95 cover greyed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "common/BenchCommon.h"
#include "editor/core/ToolImgClass.h"
#include "editor/mainwindow/RecordLock.h"
#include "editor/mainwindow/ToolBars.h"

namespace {

// Bars kept as plain pixel rows, so the figure counts the painting as well as the layout.
class PixelBars : public editor::mainwindow::ToolBarSurface {
 public:
  PixelBars(int width, int height) : width_(width), height_(height) {
    for (auto& b : bars_) b.assign(static_cast<size_t>(width * height), 0);
  }
  void ClearBar(int32_t bar) override { std::fill(Bar(bar).begin(), Bar(bar).end(), 0xFF343A3Au); }
  // Both corners are inclusive and are clipped to the bar, so a box that runs past an edge is cut
  // there and one wholly outside paints nothing. On a 1920-pixel bar, x from 1915 to 1930 fills
  // columns 1915 to 1919.
  void FillBox(int32_t bar, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    for (int y = std::max(0, y1); y <= std::min(height_ - 1, y2); ++y)
      for (int x = std::max(0, x1); x <= std::min(width_ - 1, x2); ++x)
        Bar(bar)[static_cast<size_t>(y * width_ + x)] = 0xFF000000u;
  }
  // The fold state is ignored, and the inclusive corners make the arrow a box of 8 × 26 pixels.
  void PaintFoldArrow(int32_t bar, bool, int32_t x, int32_t y) override { FillBox(bar, x, y, x + 7, y + 25); }

 private:
  // Bars are numbered from 1 but stored from 0; bar 0 would wrap to a huge index.
  std::vector<uint32_t>& Bar(int32_t bar) { return bars_[static_cast<size_t>(bar - 1)]; }
  int width_, height_;
  std::array<std::vector<uint32_t>, 2> bars_;
};

void ToolBarBuild(benchmark::State& state) {
  editor::core::ToolImg().SetToolButtonSize(2);
  PixelBars surface(1920, 95);
  editor::mainwindow::ToolBars bars;
  // The width is given in twips, 15 to a pixel, so the 1920-pixel frame is 28,800 wide.
  bars.ScaleWidthTwips = [] { return 1920.0 * 15; };
  bars.Surface = &surface;
  bars.Registry.InitToolButtonGroups();
  for (int32_t g = 1; g <= editor::mainwindow::kToolGroupCount; ++g) bars.Registry.Group(g).Visible = true;
  constexpr int kRuns = 200;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) bars.BuildToolBars();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    qvbench::PrintFigure("toolbar_build_ms", ms / kRuns, "ms");
  }
}

void RecordLockGrey(benchmark::State& state) {
  platform::image::Pixels cover{1920, 95, {}};
  cover.argb.resize(1920 * 95);
  // The product is taken before the shift, and the OR then forces the alpha byte to FF, which
  // gives varied opaque colours. Pixel 1 is 9E3779B1 shifted to 9E3779, stored as FF9E3779.
  for (size_t i = 0; i < cover.argb.size(); ++i) cover.argb[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  constexpr int kRuns = 50;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
      // Every run greys a new copy, so it starts from the coloured cover and not from an already
      // grey one; the time of the copy is part of the figure.
      platform::image::Pixels copy = cover;
      editor::mainwindow::GreyPicture(copy);
      benchmark::DoNotOptimize(copy.argb.data());
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    qvbench::PrintFigure("record_lock_grey_ms", ms / kRuns, "ms");
  }
}

}  // namespace

BENCHMARK(ToolBarBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordLockGrey)->Iterations(1)->Unit(benchmark::kMillisecond);
