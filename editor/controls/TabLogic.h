#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// The behaviour of the skinned `Tab` strip without a window: a row of tab pictures (selected,
// hovered, plain) with their captions centred, in pixels; the control is as wide as its tabs.
// A press on another tab selects it and raises SelectionChanged.
class TabLogic {
 public:
  TabLogic(SkinPainter& strip, ControlHost& host);

  int16_t ItemCount = 0;
  int16_t SelectedIndex = 0;
  std::function<void()> SelectionChanged;
  // The control takes a new width (twips).
  std::function<void(double widthTwips)> SetControlWidth;

  void Add(const std::string& caption);
  void Update();

  // Pointer on the strip, pixels.
  void MouseMove(double x, double y);
  void MouseDown(double x);
  void MouseUp();

  int16_t HoverIndex() const { return hover_; }
  bool IsTracking() const { return tracking_; }
  double StripWidth() const { return width_; }

  static constexpr double kHeight = 29;  // pixels (435 twips)
  static constexpr Rgb kText{255, 255, 255};

 private:
  int32_t HitIndex(double x) const;

  SkinPainter& strip_;
  ControlHost& host_;
  std::vector<std::string> captions_;
  int16_t hover_ = 0;
  bool tracking_ = false;
  double width_ = 0;
};

}  // namespace editor::controls
