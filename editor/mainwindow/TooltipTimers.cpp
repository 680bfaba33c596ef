/*
 * Runs two independent tips from five timers. The text tip uses separate timers for showing,
 * hiding after the pointer left, and hiding after a fixed time, with ToolPicHovered deciding
 * whether a tick still applies. The picture tip uses a repeating show timer that counts in
 * TooltipTicks and a short hide timer that sets the count back to 0.
 */
#include "editor/mainwindow/TooltipTimers.h"

#include <cmath>

#include "platform/ui/Timers.h"

namespace editor::mainwindow {

namespace {

// 300 twips at 15 twips per pixel give 20 pixels; a scale of zero or less falls back to 15, which
// avoids a division by zero.
int Pixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::nearbyint(twips / (twipsPerPixel > 0 ? twipsPerPixel : 15)));
}

// Made on first use; each timer but the picture tip's show timer stops at its first tick.
platform::ui::Timer& Made(std::unique_ptr<platform::ui::Timer>& t, int ms, std::function<void()> tick) {
  // The interval and callback count only on the call that makes the timer; later calls return the
  // same one.
  if (!t) t = platform::ui::NewTimer(ms, std::move(tick));
  return *t;
}

}  // namespace

// Defined here rather than in the header because the unique_ptr members need the complete Timer
// type to delete it.
TooltipTimers::TooltipTimers() = default;
TooltipTimers::~TooltipTimers() = default;

platform::ui::Timer& TooltipTimers::BtnToolTipShowTimer() {
  return Made(btnShow_, 1700, [this] { BtnToolTipShowTick(); });
}

platform::ui::Timer& TooltipTimers::BtnToolTipHideTimer() {
  return Made(btnHide_, 700, [this] {
    btnHide_->SetEnabled(false);
    // If the pointer came back to a tool picture within the 0.7 s, the tip stays.
    if (!ToolPicHovered && Tips) Tips->HideToolTip();
  });
}

platform::ui::Timer& TooltipTimers::BtnToolTipAutoHideTimer() {
  return Made(btnAutoHide_, 5000, [this] {
    btnAutoHide_->SetEnabled(false);
    if (Tips) Tips->HideToolTip();
  });
}

platform::ui::Timer& TooltipTimers::TooltipTimerShow() {
  return Made(tipShow_, 1000, [this] { TooltipShowTick(); });
}

platform::ui::Timer& TooltipTimers::TooltipTimerHide() {
  return Made(tipHide_, 10, [this] { TooltipHideTick(); });
}

void TooltipTimers::BtnToolTipShowTick() {
  btnShow_->SetEnabled(false);
  // The pointer may have left during the wait, so the hover flag is tested again.
  if (!ToolPicHovered || !Tips) return;
  const double tx = Tips->TwipsPerPixelX(), ty = Tips->TwipsPerPixelY();
  Tips->ShowToolTip(ToolTipText, Pixels(ToolTipPlace[0], tx), Pixels(ToolTipPlace[1], ty), Pixels(ToolTipPlace[2], tx),
                    Pixels(ToolTipPlace[3], ty));
}

// The first tick (count 0) shows the tip and the sixth brings the count to 6, which stops this
// timer and starts the hide timer: about five seconds on screen.
void TooltipTimers::TooltipShowTick() {
  if (TooltipTicks == 0 && Tips) {
    // The top is summed in twips and converted once: 1500 + 900 + 450 = 2850 twips, or 190 pixels
    // at 15. The left edge is in pixels already.
    const double top = Tips->MainTopTwips() + Tips->MenuItemBottomTwips() + 450;
    Tips->ShowHelpTooltip(Tips->MainLeftPixels() + TooltipX, Pixels(top, Tips->TwipsPerPixelY()));
  }
  ++TooltipTicks;
  if (TooltipTicks > 5) {
    TooltipTimerShow().SetEnabled(false);
    TooltipTimerHide().SetEnabled(true);
    TooltipTicks = 0;
  }
}

void TooltipTimers::TooltipHideTick() {
  TooltipTimerHide().SetEnabled(false);
  if (Tips) Tips->HideHelpTooltip();
  // With the count at 0, a show timer that is still running shows the tip again at its next tick.
  TooltipTicks = 0;
}

void TooltipTimers::LeaveTipPanels() {
  TooltipTimerHide().SetEnabled(true);
  TooltipTimerShow().SetEnabled(false);
}

void TooltipTimers::HoverTipItem() {
  TooltipTimerHide().SetEnabled(true);
  if (!TooltipTimerShow().Enabled()) TooltipTimerShow().SetEnabled(true);
}

}  // namespace editor::mainwindow
