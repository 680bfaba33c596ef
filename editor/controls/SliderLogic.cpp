/*
 * Turns mouse input into a slider value and draws the thumb where that value belongs. A press on
 * the thumb starts a drag and notes where it was grabbed; moves during the drag run
 * ValueFromPointer, which clamps Value, and then UpdateValue, which moves the thumb and raises
 * ValueChanged. Both work from width_, so Resize must have set it before positions mean anything.
 */
#include "editor/controls/SliderLogic.h"

#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {

SliderLogic::SliderLogic(SkinPainter& painter, ControlHost& host) : painter_(painter), host_(host) {
  host_.SetPointer(ResourceFrmEntry("picSilenceThresHorzBG"));
}

double SliderLogic::ThumbWidth() const { return ResourceFrmEntry("picSilenceHorzAr").InnerWidth(); }

bool SliderLogic::OverThumb(double x) const { return x > thumbX_ && x < thumbX_ + ThumbWidth(); }

void SliderLogic::DrawThumb(const char* name) {
  const SkinEntry& e = ResourceFrmEntry(name);
  painter_.Draw(e, {static_cast<double>(thumbX_), 0, static_cast<double>(e.widthPx), kHeight});
}

void SliderLogic::Resize(double widthPx) {
  width_ = widthPx;
  const SkinEntry& tile = ResourceFrmEntry("picSliderBG");
  const double step = tile.InnerWidth();
  painter_.Clear();
  // A tile without width would not advance x, and the loop below would not end.
  if (step <= 0) return;
  for (double x = 0; x < width_; x += step) painter_.Draw(tile, {x, 0, step, kHeight});
}

void SliderLogic::UpdateValue() {
  const double w = ThumbWidth();
  // The track under the old thumb comes back from the top-left of the track picture.
  painter_.DrawPart(ResourceFrmEntry("picSilenceThresHorzBG"), {0, 0, w, kHeight},
                    {static_cast<double>(thumbX_), 0, w, kHeight});
  const double span = max - min;
  double x = 0;
  if (span != 0 && std::isfinite(span) && std::isfinite(Value) && std::isfinite(min)) {
    // With 100 pixels of free track, min 50, max 150 and Value 75, x is 100 * 25 / 100 = 25.
    x = (width_ - w) * (Value - min) / span;
    if (!std::isfinite(x)) x = 0;
  }
  thumbX_ = editor::core::ToInt32HalfEven(x);
  DrawThumb("picSilenceHorzAr");
  if (ValueChanged) ValueChanged();
}

void SliderLogic::ValueFromPointer(double x) {
  const double track = width_ - ThumbWidth();
  if (track <= 0) {
    Value = min;  // no room to move: the thumb sits at the start
  } else {
    // Inverse of the formula in UpdateValue. Subtracting the grab offset keeps the grabbed point
    // of the thumb under the pointer: with the same numbers, x 30 and offset 5 give 50 + 25 / 100
    // * 100 = 75.
    Value = min + (x - grabOffset_) / track * (max - min);
  }
  if (Value < min) Value = min;
  if (Value > max) Value = max;
}

void SliderLogic::MouseDown(MouseButton button, double x, double) {
  if (button != MouseButton::Left || !OverThumb(x)) return;
  dragging_ = true;
  grabOffset_ = editor::core::ToInt32HalfEven(x - thumbX_);
  host_.SetPointer(ResourceFrmEntry("picSilenceHorzAr"));
  DrawThumb("picSilenceHorzArDown");
  ValueFromPointer(x);
  UpdateValue();
}

void SliderLogic::MouseMove(double x, double y) {
  if (x < 0 || x > width_ || y < 0 || y > kHeight) {
    DrawThumb("picSilenceHorzAr");
    host_.ReleaseMouse();
    captured_ = false;
    dragging_ = false;
    return;
  }
  // The first move over the control only takes the capture; hover and drag handling begin with the
  // next one.
  if (!captured_) {
    host_.CaptureMouse();
    captured_ = true;
    return;
  }
  if (x < thumbX_ || x > thumbX_ + ThumbWidth()) DrawThumb("picSilenceHorzAr");
  if (dragging_) {
    ValueFromPointer(x);
    UpdateValue();
    // UpdateValue has just drawn the normal thumb, so the pressed look must come after it.
    DrawThumb("picSilenceHorzArDown");
  } else if (OverThumb(x)) {
    DrawThumb("picSilenceHorzArUp");
  } else {
    host_.SetPointer(ResourceFrmEntry("picSilenceThresHorzBG"));
  }
}

void SliderLogic::MouseUp(MouseButton, double, double) {
  dragging_ = false;
  host_.SetPointer(ResourceFrmEntry("picSilenceThresHorzBG"));
  host_.ReleaseMouse();
  captured_ = false;
}

}  // namespace editor::controls
