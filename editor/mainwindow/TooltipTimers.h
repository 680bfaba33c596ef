#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform::ui {
class Timer;
}

namespace editor::mainwindow {

// The two tip windows as the timers place them; the frame binds them. Places are pixels of the
// screen; the windows show topmost without taking the focus.
class TipWindows {
 public:
  virtual ~TipWindows() = default;
  // `ToolTipFrm` with Text at Left, Top, Width × Height.
  virtual void ShowToolTip(const std::string& text, int left, int top, int width, int height) = 0;
  virtual void HideToolTip() = 0;
  // The size (width, height; twips) of `ToolTipLbl` holding Text.
  virtual std::pair<double, double> ToolTipLabelTwips(const std::string& text) const {
    (void)text;
    return {0, 0};
  }
  // `HelpTooltipFrm` at (Left, Top), as large as its picture `pic`.
  virtual void ShowHelpTooltip(int left, int top) = 0;
  virtual void HideHelpTooltip() = 0;
  // The main window's left edge (pixels) and top (twips), and the bottom of the tab menu's item
  // panel `picMenuItem` (its top plus its height, twips inside the frame).
  virtual int MainLeftPixels() const = 0;
  virtual double MainTopTwips() const = 0;
  virtual double MenuItemBottomTwips() const = 0;
  virtual double TwipsPerPixelX() const { return 15; }
  virtual double TwipsPerPixelY() const { return 15; }
};

// The main window's tip timers and their shared values. The text tip `ToolTipFrm` of the tool
// pictures shows 1.7 s after the pointer entered one (while ToolPicHovered holds), hides 0.7 s
// after it left and 5 s after the last entry in any case. The picture tip `HelpTooltipFrm` of the
// tab-menu and quick-view items shows at the first tick of the 1 s show timer, stays five more
// ticks and hides; a move to another item restarts the 10 ms hide timer, so the next tick shows the
// new picture. Timers are made on first use from the timer service. User-interface thread only.
class TooltipTimers {
 public:
  TooltipTimers();
  virtual ~TooltipTimers();
  TooltipTimers(const TooltipTimers&) = delete;
  TooltipTimers& operator=(const TooltipTimers&) = delete;

  // Pixels: the picture tip's x relative to the main window's left edge.
  int16_t TooltipX = 0;
  // Ticks of TooltipTimerShow since the picture tip was last hidden.
  int16_t TooltipTicks = 0;
  // The item whose picture tip was last prepared; -2 when the pointer was last over no item.
  int16_t TooltipMenuItem = -2;
  // The pointer is over a tool picture and its text tip is armed.
  bool ToolPicHovered = false;
  // `ToolTipFrm`: the text of its label `ToolTipLbl` and its left, top, width and height in twips,
  // set by the tool pictures' hover before the show timer fires.
  std::string ToolTipText;
  std::array<double, 4> ToolTipPlace{};
  // The windows (bound by the frame; none: the timers only count).
  TipWindows* Tips = nullptr;

  platform::ui::Timer& BtnToolTipShowTimer();      // 1700 ms
  platform::ui::Timer& BtnToolTipHideTimer();      // 700 ms
  platform::ui::Timer& BtnToolTipAutoHideTimer();  // 5000 ms
  platform::ui::Timer& TooltipTimerShow();         // 1000 ms
  platform::ui::Timer& TooltipTimerHide();         // 10 ms

  // The pointer left the tab menu's or quick-view panel's items (or moved over another surface):
  // the hide timer starts and the show timer stops.
  void LeaveTipPanels();
  // The pointer reached an item whose picture is in `HelpTooltipFrm`: the old tip hides within
  // 10 ms and the show timer starts unless it runs already.
  void HoverTipItem();

 private:
  void BtnToolTipShowTick();
  void TooltipShowTick();
  void TooltipHideTick();
  std::unique_ptr<platform::ui::Timer> btnShow_, btnHide_, btnAutoHide_, tipShow_, tipHide_;
};

}  // namespace editor::mainwindow
