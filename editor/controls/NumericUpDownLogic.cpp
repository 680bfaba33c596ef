/*
 * Steps, clamps and shows a small whole number and gives its two arrows their looks. An arrow
 * press or Enter first sets val, held to the 16-bit range, then ClampAndShow brings it within the
 * limits, writes the text and raises ValueChanged, even when the value ends up unchanged. Capture
 * flags and looks are kept per side, so the arrows do not affect each other.
 */
#include "editor/controls/NumericUpDownLogic.h"

#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {
namespace {

// Indexed by side, then by arrow state; states 0 and 1 share a picture.
constexpr std::string_view kPictures[2][4] = {
    {"picNumLeft", "picNumLeft", "picNumLeftUp", "picNumLeftDown"},
    {"picNumRight", "picNumRight", "picNumRightUp", "picNumRightDown"}};
constexpr std::string_view kAreas[2] = {"picLeft", "picRight"};

Rect ArrowRect(int side) {
  return {side == NumericUpDownLogic::kLeft ? 0 : NumericUpDownLogic::kRightArrowX, 0,
          NumericUpDownLogic::kArrowWidth, NumericUpDownLogic::kArrowHeight};
}

// Limits before the cast, because converting an out-of-range double to an integer is undefined;
// NaN fails both comparisons, so it needs its own test.
int16_t ToInt16(double v) {
  if (std::isnan(v)) return 0;
  if (v <= -32768) return -32768;
  if (v >= 32767) return 32767;
  return static_cast<int16_t>(v);
}

}  // namespace

NumericUpDownLogic::NumericUpDownLogic(SkinPainter& painter, ControlHost& leftArrow, ControlHost& rightArrow)
    : painter_(painter), hosts_{&leftArrow, &rightArrow} {
  for (int side : {kLeft, kRight})
    painter_.Show(kAreas[side], &ResourceFrmEntry(kPictures[side][0]), ArrowRect(side));
}

void NumericUpDownLogic::SetText(const std::string& text) {
  text_ = text;
  if (ShowText) ShowText(text_);
}

void NumericUpDownLogic::Update() { SetText(std::to_string(val)); }

void NumericUpDownLogic::ClampAndShow() {
  if (val < min) val = min;
  if (val > max) val = max;
  SetText(std::to_string(val));
  if (ValueChanged) ValueChanged();
}

void NumericUpDownLogic::SetArrow(Side side, int state) {
  state_[side] = state;
  painter_.Show(kAreas[side], &ResourceFrmEntry(kPictures[side][state]), ArrowRect(side));
}

void NumericUpDownLogic::ArrowDown(Side side) {
  // Added as double, so a step up from 32767 stays at 32767 rather than wrapping to -32768.
  val = ToInt16(static_cast<double>(val) + (side == kLeft ? -1 : 1));
  ClampAndShow();
  if (state_[side] != 3) SetArrow(side, 3);
}

// Hover needs a captured move: the first move inside only captures, the next one shows state 2.
void NumericUpDownLogic::ArrowMove(Side side, double x, double y) {
  if (x < 0 || x > kArrowWidth || y < 0 || y > kArrowHeight) {
    hosts_[side]->ReleaseMouse();
    captured_[side] = false;
    SetArrow(side, 1);
  } else if (captured_[side]) {
    if (MouseHover) MouseHover();
    if (state_[side] != 2) SetArrow(side, 2);
  } else {
    hosts_[side]->CaptureMouse();
    captured_[side] = true;
  }
}

void NumericUpDownLogic::ArrowUp(Side side) {
  hosts_[side]->ReleaseMouse();
  captured_[side] = false;
  if (state_[side] != 1) SetArrow(side, 1);
}

void NumericUpDownLogic::TextMouseMove() {
  if (MouseHover) MouseHover();
}

void NumericUpDownLogic::TextEnter(const std::string& text) {
  const editor::core::LeadingNumberOptions numberForm{false, true};
  if (editor::core::IsWholeNumber(text, numberForm))
    val = ToInt16(editor::core::RoundHalfEven(editor::core::LeadingNumber(text, numberForm).value));
  ClampAndShow();
  if (FocusPanel) FocusPanel();
}

}  // namespace editor::controls
