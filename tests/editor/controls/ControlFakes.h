#pragma once
#include <string>
#include <vector>

#include "editor/controls/ControlHost.h"
#include "editor/controls/PaintLog.h"
#include "editor/controls/StatusProgressBar.h"

namespace qvtest {

// A control's window without a window: records capture calls and pointers; text is 7 pixels a
// character wide and 15 high; 15 twips a pixel.
class FakeControlHost : public editor::controls::ControlHost {
 public:
  int captures = 0;
  int releases = 0;
  bool holdsCapture = false;
  std::vector<std::string> pointers;

  void CaptureMouse() override {
    ++captures;
    holdsCapture = true;
  }
  void ReleaseMouse() override {
    ++releases;
    holdsCapture = false;
  }
  editor::controls::TextSize MeasureText(const std::string& text, const editor::controls::FontSpec&) const override {
    return {7.0 * static_cast<double>(text.size()), 15.0};
  }
  void SetPointer(const editor::controls::SkinEntry& entry) override { pointers.emplace_back(entry.name); }
};

// The bottom panel's items without widgets: a recorded bar surface and the items' states.
class FakeProgressPanel : public editor::controls::ProgressPanel {
 public:
  editor::controls::PaintLog bar;
  double innerWidth = 449;
  bool barVisible = true;
  bool labelVisible = true;
  bool guideVisible = true;
  std::string caption = "Progress: ";
  int labelRefreshes = 0;
  std::vector<std::string> order;  // visibility changes in order ("bar", "label", "guide")

  editor::controls::SkinPainter& BarSurface() override { return bar; }
  double BarInnerWidth() const override { return innerWidth; }
  double TwipsPerPixel() const override { return 15; }
  void SetBarVisible(bool v) override {
    barVisible = v;
    order.push_back("bar");
  }
  bool BarVisible() const override { return barVisible; }
  void SetLabelVisible(bool v) override {
    labelVisible = v;
    order.push_back("label");
  }
  void SetGuideVisible(bool v) override {
    guideVisible = v;
    order.push_back("guide");
  }
  void SetLabelCaption(const std::string& c) override { caption = c; }
  void RefreshLabel() override { ++labelRefreshes; }
};

}  // namespace qvtest
