/*
 * Paints a progress bar and its label on the main window's bottom panel at a limited rate. A write
 * stores the value, then either paints at once or leaves that to a timer; both ways end in Paint,
 * which reads the stored fields, so the newest write wins. CreateAppProgressBar owns the one
 * instance and hands its address to the application.
 */
#include "editor/controls/StatusProgressBar.h"

#include <algorithm>

#include "editor/core/base/Numbers.h"
#include "platform/ui/Clock.h"

namespace editor::controls {

StatusProgressBar::StatusProgressBar(ProgressPanel& panel) : panel_(panel) {
  fullWidth_ = editor::core::ToInt32HalfEven(panel_.BarInnerWidth());
  panel_.SetBarVisible(false);
  panel_.SetLabelVisible(false);
}

void StatusProgressBar::CurrentProgress(float value) {
  progress_ = value;
  // Writing 0 resets the phase to the plain caption and other writes alternate it, so 0, 0.1, 0.2
  // give plain, starred, plain.
  labelPhase_ = value == 0 ? true : !labelPhase_;
  const int64_t now = platform::ui::MonotonicMs();
  const int64_t since = now - lastPaintMs_;
  // A negative difference would make the timer wait longer than the interval, so that case paints
  // at once.
  if (!painted_ || since >= kPaintIntervalMs || since < 0) {
    Paint();
    return;
  }
  if (pending_) return;
  pending_ = true;
  if (!timer_) timer_ = platform::ui::NewTimer(kPaintIntervalMs, [this] { Paint(); }, true);
  // Only the rest of the interval is waited: 12 ms after a paint, the timer is set to 18 ms.
  timer_->SetInterval(static_cast<int>(kPaintIntervalMs - since));
  timer_->SetEnabled(true);
}

void StatusProgressBar::Paint() {
  pending_ = false;
  if (timer_) timer_->SetEnabled(false);
  painted_ = true;
  lastPaintMs_ = platform::ui::MonotonicMs();
  const float value = progress_;
  SkinPainter& bar = panel_.BarSurface();
  bar.Clear();
  if (value == 0) {
    bar.Print(kWaitingText, 2, 2, kTextColour);
  } else {
    const SkinEntry& left = MenuresfrmEntry("picProgressLeft");
    const SkinEntry& middle = MenuresfrmEntry("picProgressMiddle");
    const SkinEntry& right = MenuresfrmEntry("picProgressRight");
    const double tpp = panel_.TwipsPerPixel();
    // At 0.5 of a 200-pixel bar, end is 100; with a cap of 8 the tiles start below 92 and the
    // right cap covers 92 to 100, hiding the last tile's overshoot.
    const double end = editor::core::ToInt32HalfEven(static_cast<double>(value) * fullWidth_);
    const double cap = right.WidthTwips() / tpp;
    const double tile = middle.InnerWidth() / tpp;
    const double h = middle.heightPx;
    // Tiles past the picture's right edge would be clipped: a value far above 1 stops there.
    const double visible = std::max<double>(fullWidth_, panel_.BarInnerWidth());
    if (tile > 0)
      for (double x = 0; end - cap > x && x < visible; x += tile) bar.Draw(middle, {x, 0, double(middle.widthPx), h});
    bar.Draw(left, {0, 0, double(left.widthPx), double(left.heightPx)});
    bar.Draw(right, {end - cap, 0, double(right.widthPx), double(right.heightPx)});
  }
  bar.Refresh();
  panel_.SetLabelCaption(labelPhase_ ? "Progress:" : "Progress: * ");
  panel_.RefreshLabel();
}

void StatusProgressBar::MakeVisible(bool visible) {
  if (visible && pending_) Paint();
  panel_.SetGuideVisible(!visible);
  panel_.SetBarVisible(visible);
  panel_.SetLabelVisible(visible);
  panel_.BarSurface().Refresh();
  panel_.RefreshLabel();
}

namespace {
std::unique_ptr<StatusProgressBar>& Instance() {
  static std::unique_ptr<StatusProgressBar> bar;
  return bar;
}
}  // namespace

StatusProgressBar& CreateAppProgressBar(ProgressPanel& panel) {
  auto next = std::make_unique<StatusProgressBar>(panel);
  // The new instance is installed before the move below destroys the old one, so the application's
  // pointer does not dangle in between.
  editor::core::SetAppProgressBar(next.get());
  Instance() = std::move(next);
  return *Instance();
}

}  // namespace editor::controls
