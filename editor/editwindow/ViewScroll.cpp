/*
 * Turns presses and drags on the overview strip, the arrows and the fine-scroll strips into
 * changes of the shown file's ViewStart, each followed by a redraw. A strip drag runs StripDown,
 * StripMove, StripUp, with GripDrag and thumb_[0] carrying its state between calls. A held shift
 * lives in one timer shared by both kinds of scroll control: StartHeldShift arms it, its tick
 * repeats ShiftViewTenth in the direction kept in ScrollingTimerIndex, and ArrowUp or a move off
 * the control disables it. thumb_ is a reference to the caller's array, which must outlive this
 * object.
 */
#include "editor/editwindow/ViewScroll.h"

#include <cmath>

#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Timers.h"

namespace editor::editwindow {

using editor::core::MonkSlot;

namespace {

constexpr int kFirstRepeatMs = 600;
constexpr int kRepeatMs = 300;

// Halves go to the even neighbour.
int32_t Whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

MonkSlot* Shown() { return editor::core::FindMonkSlot(editor::core::VisibleMonkNo); }

// A slot without a document counts as an empty file of length 0.
int32_t FileLength(const MonkSlot& s) { return s.FileMemo ? s.FileMemo->WavWaveINos : 0; }

void Redraw() { editor::core::Display().RedrawWaveWindow(); }

}  // namespace

ViewScroll::ViewScroll(std::array<int32_t, 3>& thumb) : thumb_(thumb) {
  ScrollingTimer = platform::ui::NewTimer(kFirstRepeatMs, [this] {
    ShiftViewTenth(ScrollingTimerIndex);
    // After the first tick the shorter interval applies; StartHeldShift puts the long one back for
    // the next hold.
    ScrollingTimer->SetInterval(kRepeatMs);
  });
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the full type
// to delete it.
ViewScroll::~ViewScroll() = default;

void ViewScroll::ShiftViewTenth(int32_t index) {
  MonkSlot* s = Shown();
  if (!s) return;
  // Dividing by 10.0 keeps the fraction until the rounding: from 1000 with a view of 505 samples,
  // 1050.5 becomes 1050.
  if (index == 0) s->ViewStart = Whole(s->ViewStart + s->ViewLength / 10.0);
  else if (index == 1) s->ViewStart = Whole(s->ViewStart - s->ViewLength / 10.0);
  Redraw();
}

bool ViewScroll::OnGrip(double x) const { return x >= thumb_[1] && x <= thumb_[2]; }

void ViewScroll::StripDown(double x) {
  GripDrag = false;
  MonkSlot* s = Shown();
  if (!s) return;
  if (x < thumb_[1]) {
    s->ViewStart -= s->ViewLength;
    Redraw();
  } else if (x > thumb_[2]) {
    s->ViewStart += s->ViewLength;
    Redraw();
  } else {
    GripDrag = true;
    thumb_[0] = Whole(x);
  }
}

void ViewScroll::StripMove(double x, double innerWidth) {
  MonkSlot* s = Shown();
  if (!s) return;
  editor::core::ShowStatusGuide(OnGrip(x) ? "View/selection range shown here, Hold and drag to drag view"
                                          : "View/selection range shown here, Click here to shift view");
  editor::core::WaveEditor().HideMouseLines();
  RestArrows();
  // The status text and the arrows above are updated on plain hovering too. From here on only a
  // drag counts, and innerWidth is a divisor, so it must be positive.
  if (!GripDrag || innerWidth <= 0) return;
  const int32_t length = FileLength(*s);
  // Pixel travel since the last step, scaled to samples: 3 pixels on a 500 pixel strip over 100000
  // samples give 600.
  const int32_t delta = Whole((x - thumb_[0]) * (static_cast<double>(length) / innerWidth));
  const int32_t candidate = s->ViewStart + delta;
  // At either end of the file a step further outward is dropped without moving thumb_[0], so the
  // view moves again only once the pointer has come back past that anchor.
  if (s->ViewStart == 1 && candidate < 1) return;
  // Summed in 64 bits, since start plus length could overflow int32_t.
  const bool reachesEnd = int64_t{s->ViewStart} + s->ViewLength >= length;
  if (reachesEnd && candidate > s->ViewStart) return;
  s->ViewStart = candidate;
  // The anchor follows the pointer, so the next step measures new travel only.
  thumb_[0] = Whole(x);
  Redraw();
}

void ViewScroll::StripUp() { GripDrag = false; }

void ViewScroll::StartHeldShift(int32_t index, double x, double y) {
  ScrollingTimerIndex = index;
  ScrollingTimerY = Whole(y);
  ScrollingTimerX = Whole(x);
  ScrollingTimer->SetInterval(kFirstRepeatMs);
  ScrollingTimer->SetEnabled(true);
}

void ViewScroll::ArrowDown(int32_t index, double x, double y) {
  if (!Shown()) return;
  ScrollingTimerIndex = index;
  ScrollingTimerY = Whole(y);
  ScrollingTimerX = Whole(x);
  ShiftViewTenth(index);
  StartHeldShift(index, x, y);
}

void ViewScroll::ArrowMove(int32_t index, double x, double y, double width, double height) {
  editor::core::ShowStatusGuide("Click on arrows to shift view or click on vertical lines for fine adjustment.");
  if (x < 0 || y < 0 || x > width || y > height) ScrollingTimer->SetEnabled(false);
  (index == 0 ? IsRightArrowOver : IsLeftArrowOver) = true;
}

float ViewScroll::FineShift(int32_t index, double x, double width, double tpp) {
  const float t = static_cast<float>(tpp);
  // With 15 twips per pixel and a strip 300 wide, x = 225 on the right strip gives 20 - 15 - 1 = 4
  // samples; x = 75 on the left one gives 5 - 1 = 4.
  float d = index == 0 ? static_cast<float>(width) / t - static_cast<float>(x) / t - 1 : static_cast<float>(x) / t - 1;
  return d < 1 ? 1.0f : d;
}

void ViewScroll::FineScrollDown(int32_t index, double x, double y, double width, double tpp) {
  MonkSlot* s = Shown();
  if (!s) return;
  const float d = FineShift(index, x, width, tpp);
  // Added as double, because a float could not hold a large ViewStart exactly.
  s->ViewStart = Whole(index == 0 ? s->ViewStart + static_cast<double>(d) : s->ViewStart - static_cast<double>(d));
  Redraw();
  StartHeldShift(index, x, y);
}

float ViewScroll::FineScrollMove(int32_t index, double x, double y, double width, double height, double tpp) {
  if (x < 0 || y < 0 || x > width || y > height) ScrollingTimer->SetEnabled(false);
  RestArrows();
  return FineShift(index, x, width, tpp);
}

void ViewScroll::ArrowUp() { ScrollingTimer->SetEnabled(false); }

void ViewScroll::RestArrows() { IsLeftArrowOver = IsRightArrowOver = false; }

}  // namespace editor::editwindow
