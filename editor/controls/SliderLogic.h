#pragma once
#include <cstdint>
#include <functional>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// The behaviour of the skinned horizontal `Slider` without a window: a track tiled from a skin
// picture and a thumb that the left mouse button drags. The surface is measured in pixels and is
// 17 pixels high. Public variables are plain data; the host calls UpdateValue after setting them.
class SliderLogic {
 public:
  SliderLogic(SkinPainter& painter, ControlHost& host);

  double Value = 0;
  double max = 100;
  double min = 0;
  std::function<void()> ValueChanged;

  // Places and paints the thumb for Value, min and max, then raises ValueChanged. Value is not
  // clamped: a value outside min..max puts the thumb outside the track. When max equals min (or
  // a value is not a number) nothing is divided: the thumb goes to 0 and Value stays as set.
  void UpdateValue();

  // The surface takes the control's width; the track is repainted and the thumb stays hidden
  // until the next UpdateValue.
  void Resize(double widthPx);

  void MouseMove(double x, double y);
  void MouseDown(MouseButton button, double x, double y);
  void MouseUp(MouseButton button, double x, double y);

  int32_t ThumbX() const { return thumbX_; }
  bool Dragging() const { return dragging_; }
  bool Captured() const { return captured_; }
  double SurfaceWidth() const { return width_; }
  static constexpr double kHeight = 17;  // pixels (255 twips)

 private:
  double ThumbWidth() const;
  bool OverThumb(double x) const;
  void ValueFromPointer(double x);
  void DrawThumb(const char* name);

  SkinPainter& painter_;
  ControlHost& host_;
  double width_ = 0;
  int32_t thumbX_ = 0;
  int32_t grabOffset_ = 0;
  bool dragging_ = false;
  bool captured_ = false;
};

}  // namespace editor::controls
