// The tool-button pictures at the big size: one hover step (the button highlighted before painted
// normal, the button under the pointer highlighted) and all 96 buttons painted with 10 disabled,
// into real bar pictures over a 1920-pixel frame with every group unfolded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <memory>

#include "common/BenchCommon.h"
#include "editor/core/ToolImgClass.h"
#include "editor/mainwindow/ToolBars.h"
#include "editor/tabmenu/ui/ToolImgPainter.h"

namespace {

// Pictures are indexed by the bar number itself, so with bars counted from 1 slot 0 stays unused.
// A bar's picture is null until ClearBar first runs for it.
class ImageBars : public editor::mainwindow::ToolBarSurface {
 public:
  void ClearBar(int32_t bar) override {
    QImage& p = bars_[static_cast<size_t>(bar)];
    if (p.isNull()) p = QImage(1920, 120, QImage::Format_RGB32);
    p.fill(QColor(52, 54, 58));
  }
  // Boxes and fold arrows draw nothing, which leaves the buttons as the only thing painted into
  // the pictures after a clear.
  void FillBox(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void PaintFoldArrow(int32_t, bool, int32_t, int32_t) override {}
  QImage* BarPicture(int32_t bar) override { return &bars_[static_cast<size_t>(bar)]; }

 private:
  std::array<QImage, 3> bars_;
};

// The surface is declared before the bars that point to it, so it is destroyed after them.
struct Setup {
  ImageBars surface;
  editor::mainwindow::ToolBars bars;
  editor::tabmenu::ui::ToolImgPainter* painter = nullptr;
  Setup() {
    auto p = std::make_unique<editor::tabmenu::ui::ToolImgPainter>();
    // The plain pointer has to be taken before the move into Install, which leaves p empty; Setup
    // does not own the painter.
    painter = p.get();
    editor::core::ToolImages::Install(std::move(p));
    bars.ScaleWidthTwips = [] { return 1920.0 * 15; };
    bars.Surface = &surface;
    editor::mainwindow::SetFrameToolBars(&bars);
    painter->SetToolButtonSize(2);
    bars.Registry.InitToolButtonGroups();
    for (int32_t g = 1; g <= editor::mainwindow::kToolGroupCount; ++g) bars.Registry.Group(g).Visible = true;
    bars.BuildToolBars();
  }
  // Runs before the members are destroyed, so the frame's pointer is cleared while the bars still
  // exist.
  ~Setup() { editor::mainwindow::SetFrameToolBars(nullptr); }
};

void HoverStep(benchmark::State& state) {
  Setup s;
  constexpr int kRuns = 20000;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
      // The button lit in one step is the one painted normal in the next, cycling through buttons
      // 1 to 15 of group 2. At i = 13 button 14 goes normal and 15 lights; at i = 14 button 15
      // goes normal and 1 lights.
      s.painter->ShowNormalPicture(2, 1 + i % 15);
      s.painter->ShowHiLightPicture(2, 1 + (i + 1) % 15);
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    qvbench::PrintFigure("toolbutton_hover_step_us", us / kRuns, "us");
  }
}

void PaintAll(benchmark::State& state) {
  Setup s;
  // Disabling happens before the clock starts, so only the repainting is timed.
  for (const char* name : {"Edit Undo", "Draw with Pencil", "Draw Done", "Play Replay", "Play Replay Reverse",
                           "Play Pause", "Play Stop", "Play U - Turn", "Edit Cut", "Edit Delete"})
    s.painter->ChangePictureToDisabledByName(name);
  constexpr int kRuns = 200;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i)
      for (int32_t g = 1; g <= editor::mainwindow::kToolGroupCount; ++g)
        for (int32_t k = 1; k <= s.bars.Registry.Group(g).ButtonCount(); ++k) s.painter->ShowNormalPicture(g, k);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    qvbench::PrintFigure("toolbars_paint_big_ms", ms / kRuns, "ms");
  }
}

}  // namespace

BENCHMARK(HoverStep)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintAll)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable has to be set
  // first; this lets the program run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets: the tab menu's benchmark hovers over its real item panel.
  QApplication app(argc, argv);
  // Qt has already taken its own options out of argc and argv by now, and this call takes out the
  // benchmark library's.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
