// The tab menu's hover on the real item panel (offscreen): the pointer steps from item to item
// across the Home group, each step repainting the old item normal and the new one lit into the
// panel's picture. tabmenu_hover_us: the mean time of one step over 2,000 passes. The program's main
// (ToolImgBench.cpp) makes the application.
#include <benchmark/benchmark.h>

#include <chrono>

#include "common/BenchCommon.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/tabmenu/ui/TabMenuView.h"
#include "tests/fakes/FrameFakes.h"

namespace {

void HoverAcrossHome(benchmark::State& state) {
  qvtest::StillFrame geometry;
  editor::mainwindow::MotherModel frame(geometry);
  editor::tabmenu::ui::TabMenuView view(frame, nullptr);
  view.resize(1200, view.height());
  view.BuildTabMenu();
  view.Model().SelectMenuGroup(0);
  const auto& home = view.Model().TabMenu[0];
  for (auto _ : state) {
    constexpr int kPasses = 2000;
    int steps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass)
      for (const auto& item : home.Items) {
        view.Model().ItemMouseMove(item.Left + item.Width / 2.0, item.Top + item.Height / 2.0);
        ++steps;
      }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / steps;
    view.TakeLog();
    qvbench::PrintFigure("tabmenu_hover_us", us, "us");
  }
}

}  // namespace

BENCHMARK(HoverAcrossHome)->Iterations(1)->Unit(benchmark::kMillisecond);
