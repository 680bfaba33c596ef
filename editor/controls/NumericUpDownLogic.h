#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// The behaviour of the skinned `NumericUpDown` without a window: a 16-bit value kept within
// min..max, a left arrow that lowers it by one, a right arrow that raises it by one, and a text
// box where Enter sets it. Every clamp-and-show raises ValueChanged. The panel is measured in
// pixels: the arrows are 23 × 22 pixels at x 0 and 52. Each arrow is a window of its own with its
// own mouse capture (its own host).
class NumericUpDownLogic {
 public:
  enum Side { kLeft = 0, kRight = 1 };
  // Arrow looks: 0 initial (as normal), 1 normal, 2 hover, 3 pressed.

  NumericUpDownLogic(SkinPainter& painter, ControlHost& leftArrow, ControlHost& rightArrow);

  int16_t min = 0;
  int16_t max = 100;
  int16_t val = 0;
  std::function<void()> ValueChanged;
  std::function<void()> MouseHover;
  // The text box shows Text (the host writes it into its edit field).
  std::function<void(const std::string& text)> ShowText;
  // Enter moves the focus from the text box to the panel.
  std::function<void()> FocusPanel;

  // Writes val into the text box: no clamping, no event.
  void Update();
  // Clamps val to min..max (the upper limit last), shows it and raises ValueChanged. Runs when
  // the control is shown and after every change.
  void ClampAndShow();

  void ArrowDown(Side side);
  void ArrowMove(Side side, double x, double y);  // pixels of the arrow
  void ArrowUp(Side side);
  void TextMouseMove();
  // Enter in the text box with Text: a number (a fraction rounded, halves to even; beyond the
  // 16-bit range taken to -32768 or 32767) becomes val; text that is empty or not wholly a number
  // leaves val as it was. Then clamp and show, and the focus goes to the panel.
  void TextEnter(const std::string& text);

  int ArrowState(Side side) const { return state_[side]; }
  bool ArrowCaptured(Side side) const { return captured_[side]; }
  const std::string& Text() const { return text_; }

  static constexpr double kArrowWidth = 23;  // pixels
  static constexpr double kArrowHeight = 22;
  static constexpr double kRightArrowX = 52;  // 780 twips

 private:
  void SetArrow(Side side, int state);
  void SetText(const std::string& text);

  SkinPainter& painter_;
  ControlHost* hosts_[2];
  int state_[2] = {0, 0};
  bool captured_[2] = {false, false};
  std::string text_;
};

}  // namespace editor::controls
