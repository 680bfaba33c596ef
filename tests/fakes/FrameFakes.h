#pragma once
// Header only; link editor_mainwindow. A main window that stays where it is, for the frame's
// plain state in tests that do not move it.
#include "editor/mainwindow/MotherModel.h"

namespace qvtest {

// A normal window on a 1920 × 1080 screen (twips at 15 per pixel); hiding is recorded.
struct StillFrame : editor::mainwindow::FrameGeometry {
  bool hidden = false;
  double ScreenWidthTwips() const override { return 28800; }
  double ScreenHeightTwips() const override { return 16200; }
  State WindowState() const override { return Normal; }
  void SetWindowState(State) override {}
  std::array<double, 4> Geometry() const override { return {600, 600, 18000, 9000}; }
  void SetGeometry(double, double, double, double) override {}
  void SetFrameVisible(bool visible) override { hidden = !visible; }
};

}  // namespace qvtest
