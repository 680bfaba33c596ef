/*
 * Keeps a time as separate hour, minute, second and, for the clock, AM/PM fields, and edits one
 * selected field at a time. A key, a click on a field or a spin press changes the state first and
 * then repaints the face. Both repaints clear the face, draw the background and end in TextPass,
 * which recomputes the field width, prints the values and raises ValueChanged. selField_ and
 * appendDigits_ carry the editing state between events; tracking_ and arrowLook_ do the same for
 * the spin picture. Resize has to come first, because the layout starts with zero sizes.
 */
#include "editor/controls/TimeBoxLogic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "editor/core/base/Numbers.h"

namespace editor::controls {
namespace {

using editor::core::RoundHalfEven;

const FontSpec kFont{"Arial", 9, false};
// The largest value Hr's 16 bits can hold; the cap in setTime keeps its cast to int16_t from
// changing the hours.
constexpr int32_t kMaxHours = 32767;

// A typed digit: appended to Value or replacing it; a result outside Low..High starts anew.
int32_t TypeDigit(int32_t value, int digit, bool append, int32_t low, int32_t high) {
  // Widened to 64 bits because the fields are public and a large sec times ten could overflow. In
  // the minutes, 4 then 5 gives 45; a further 7 makes 457, past 59, so the field restarts at 7.
  const int64_t n = append ? int64_t{value} * 10 + digit : digit;
  return (n >= low && n <= high) ? static_cast<int32_t>(n) : digit;
}

// One step of a field that wraps within Low..High.
int32_t Wrap(int32_t value, int direction, int32_t low, int32_t high) {
  const int64_t n = int64_t{value} + direction;
  if (n < low) return high;
  if (n > high) return low;
  return static_cast<int32_t>(n);
}

std::string TwoDigits(int32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

TimeBoxLogic::TimeBoxLogic(TimeBoxKind kind, SkinPainter& face, SkinPainter& spin, ControlHost& faceHost,
                           ControlHost& spinHost)
    : kind_(kind), face_(face), spin_(spin), faceHost_(faceHost), spinHost_(spinHost) {}

float TimeBoxLogic::GetTime() const {
  // Twelve counts as hour 0 on the clock, so 12 AM starts at 0 seconds and 12 PM becomes exactly
  // 43200 once the half day is added.
  const int32_t h = (kind_ == TimeBoxKind::Clock && Hr == 12) ? 0 : Hr;
  float t = static_cast<float>(h) * 3600.0f + static_cast<float>(min) * 60.0f + static_cast<float>(sec);
  if (kind_ == TimeBoxKind::Clock && !meridian) t += 43200.0f;
  if (t < 1) t = 1;
  if (t > 86400) t = 0;
  return t;
}

void TimeBoxLogic::setTime(float tm) {
  double v = (std::isnan(tm) || tm < 0) ? 0.0 : static_cast<double>(tm);
  v = static_cast<float>(RoundHalfEven(v * 100.0) / 100.0);
  const double hours = std::floor(v / 3600.0);
  int32_t h = 0, m = 0, s = 0;
  if (hours > kMaxHours) {
    h = kMaxHours, m = 59, s = 59;
  } else {
    h = static_cast<int32_t>(hours);
    v -= hours * 3600.0;
    m = static_cast<int32_t>(std::floor(v / 60.0));
    s = static_cast<int32_t>(RoundHalfEven(v - m * 60.0));
  }
  Hr = static_cast<int16_t>(h);
  min = static_cast<int16_t>(m);
  sec = s;
  // Converts 24-hour time to the clock's form: 47100 seconds arrive as hour 13, minute 5 and
  // become 1:05 PM, while hour 0 shows as 12 AM.
  if (kind_ == TimeBoxKind::Clock) {
    meridian = true;
    if (Hr == 12) {
      meridian = false;
    } else if (Hr == 0) {
      Hr = 12;
    } else if (Hr > 12) {
      Hr = static_cast<int16_t>(Hr - 12);
      meridian = false;
    }
  }
  PlainRepaint();
}

void TimeBoxLogic::Resize(double width, double height) {
  faceWidth_ = width - kSpinWidth;
  height_ = height;
  spin_.Clear();
  spin_.Draw(ResourceFrmEntry("picTimeArrow"), {0, 0, kSpinWidth, height_});
  spin_.Refresh();
  PlainRepaint();
}

void TimeBoxLogic::PlainRepaint() {
  face_.Clear();
  face_.Draw(ResourceFrmEntry(kind_ == TimeBoxKind::Clock ? "picTimerBG" : "picTimeBG"), FaceRect());
  TextPass();
}

void TimeBoxLogic::HighlightedRepaint() {
  face_.Clear();
  face_.Draw(ResourceFrmEntry(kind_ == TimeBoxKind::Clock ? "picTimerBG" : "picTimeBG"), FaceRect());
  // Indexed by selField_ - 1. The bar relies on fieldWidth_ from the previous TextPass, which is
  // current because Resize ends in a plain repaint.
  static constexpr double kInset[] = {15, 45, 45, 0};
  face_.Draw(ResourceFrmEntry("picSelBG"),
             {(selField_ - 1) * static_cast<double>(fieldWidth_) + kInset[selField_ - 1], 15,
              static_cast<double>(fieldWidth_) - 25, height_ - 30});
  TextPass();
}

void TimeBoxLogic::TextPass() {
  // Recomputed on every repaint, since FaceMouseDown and the highlight bar both place fields by
  // it.
  fieldWidth_ = editor::core::ToInt32HalfEven(faceWidth_ / FieldCount());
  const double tpp = faceHost_.TwipsPerPixel();
  auto printCentred = [&](const std::string& text, double left, double width) {
    const TextSize size = faceHost_.MeasureText(text, kFont);
    // Text is measured in pixels and placed in twips: 14 pixels at 15 twips in a 600-twip field
    // leave 390, so the text starts 195 in. A negative width prints at left itself, as the colons
    // need.
    const double x = width < 0 ? left : left + RoundHalfEven((width - size.width * tpp) / 2);
    face_.Print(text, x, RoundHalfEven((height_ - size.height * tpp) / 2), kTextColour);
  };
  for (int i = 1; i <= 2; ++i) printCentred(":", static_cast<double>(i) * fieldWidth_, -1);
  const int32_t values[3] = {Hr, min, sec};
  for (int k = 0; k < 3; ++k) printCentred(TwoDigits(values[k]), static_cast<double>(k) * fieldWidth_, fieldWidth_);
  if (kind_ == TimeBoxKind::Clock) printCentred(meridian ? "AM" : "PM", 3.0 * fieldWidth_, fieldWidth_);
  face_.Refresh();
  // Raised last, when the new values are already on the face. A handler that calls setTime
  // re-enters this method.
  if (ValueChanged) ValueChanged();
}

void TimeBoxLogic::KeyDown(int code) {
  if (code == 27 || code == kKeyEnter) {
    PlainRepaint();
    return;
  }
  if (code >= 96 && code <= 105) code -= 48;
  const bool clock = kind_ == TimeBoxKind::Clock;
  const bool digit = code >= 48 && code <= 57;
  const bool arrow = code >= 37 && code <= 40;
  const bool meridianKey = code == 65 || code == 80 || code == 33 || code == 34;
  if (!digit && !arrow && !(clock && meridianKey)) return;

  const int fields = FieldCount();
  // The field moves before the switch runs, but Left and Right are neither digit nor step, so the
  // newly selected field keeps its value.
  if (code == 37) selField_ = selField_ - 1 < 1 ? fields : selField_ - 1;
  if (code == 39) selField_ = selField_ + 1 > fields ? 1 : selField_ + 1;
  const int d = code - 48;
  const int step = code == 38 ? -1 : code == 40 ? 1 : 0;  // Up lowers, Down raises
  switch (selField_) {
    case 1:
      if (digit) Hr = static_cast<int16_t>(TypeDigit(Hr, d, appendDigits_, 1, 12));
      if (step) Hr = static_cast<int16_t>(Wrap(Hr, step, 1, 12));
      break;
    case 2:
      if (digit) min = static_cast<int16_t>(TypeDigit(min, d, appendDigits_, 0, 59));
      if (step) min = static_cast<int16_t>(Wrap(min, step, 0, 59));
      break;
    case 3:
      if (digit) sec = TypeDigit(sec, d, appendDigits_, 0, 59);
      if (step) sec = Wrap(sec, step, 0, 59);
      break;
    default:
      if (step || code == 33 || code == 34) meridian = !meridian;
      if (code == 65) meridian = true;
      if (code == 80) meridian = false;
      break;
  }
  // Set after arrows too, so a digit typed after moving to a field extends its value: 5 minutes
  // and a 3 give 53.
  appendDigits_ = true;
  HighlightedRepaint();
}

void TimeBoxLogic::FaceMouseDown(double x) {
  const double w = fieldWidth_;
  for (int k = 1; k <= FieldCount(); ++k) {
    // Rounding can leave a strip beyond the fourth field: a 1001-twip face has fields of 250, and
    // the last twip still selects AM/PM. A click exactly on a border selects nothing.
    const double right = (kind_ == TimeBoxKind::Clock && k == 4) ? faceWidth_ : k * w;
    if (x > (k - 1) * w && x < right) {
      selField_ = k;
      appendDigits_ = false;
      HighlightedRepaint();
      return;
    }
  }
}

void TimeBoxLogic::Step(int direction) {
  switch (selField_) {
    case 1: Hr = static_cast<int16_t>(Wrap(Hr, direction, 1, 12)); break;
    case 2: min = static_cast<int16_t>(Wrap(min, direction, 0, 59)); break;
    case 3: sec = Wrap(sec, direction, 0, 59); break;
    default: meridian = !meridian; break;
  }
}

void TimeBoxLogic::SpinMouseDown(double y) {
  const double half = height_ / 2;
  // arrowLook_ stays as it was, so once the hover look is on, moves within the same half return
  // early and leave the pressed picture up until release.
  if (UpperHalf(y)) {
    spin_.Draw(ResourceFrmEntry("picUpArrowDown"), {0, 0, kSpinWidth, half});
    Step(+1);
  } else {
    spin_.Draw(ResourceFrmEntry("picDownArrowDown"), {0, half, kSpinWidth, half});
    Step(-1);
  }
  spin_.Refresh();
  HighlightedRepaint();
}

void TimeBoxLogic::SpinHalves(const char* upper, const char* lower) {
  const double half = height_ / 2;
  if (upper) spin_.Draw(ResourceFrmEntry(upper), {0, 0, kSpinWidth, half});
  if (lower) spin_.Draw(ResourceFrmEntry(lower), {0, half, kSpinWidth, half});
  spin_.Refresh();
}

void TimeBoxLogic::SpinMouseMove(double x, double y) {
  if (x < 0 || x > kSpinWidth || y < 0 || y > height_) {
    if (tracking_ || arrowLook_ != 0) {
      spin_.Draw(ResourceFrmEntry("picTimeArrow"), {0, 0, kSpinWidth, height_});
      spin_.Refresh();
    }
    spinHost_.ReleaseMouse();
    tracking_ = false;
    arrowLook_ = 0;
    return;
  }
  // The first move inside only takes the capture, which lets later moves beyond the edge arrive
  // here and restore the picture; the hover look starts with the second move.
  if (!tracking_) {
    spinHost_.CaptureMouse();
    tracking_ = true;
    return;
  }
  if (UpperHalf(y)) {
    if (arrowLook_ == 3) return;
    arrowLook_ = 3;
    SpinHalves("picUpArrowUp", "picDownArrow");
  } else {
    if (arrowLook_ == 4) return;
    arrowLook_ = 4;
    SpinHalves("picUpArrow", "picDownArrowUp");
  }
}

void TimeBoxLogic::SpinMouseUp(double y) {
  if (UpperHalf(y)) {
    // Looks 1 and 2 differ from the hover looks 3 and 4, so hovering is drawn afresh after a
    // release, once a move has captured the mouse again.
    arrowLook_ = 1;
    SpinHalves("picUpArrow", nullptr);
  } else {
    arrowLook_ = 2;
    SpinHalves(nullptr, "picDownArrow");
  }
  spinHost_.ReleaseMouse();
  tracking_ = false;
}

}  // namespace editor::controls
