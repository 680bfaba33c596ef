#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace editor::mainwindow {

class MotherModel;

// One button of the quick-view panel: its index, place and size in the panel (twips) and the
// label its pictures carry.
struct QuickViewButton {
  int Index;
  int Left, Top, Width, Height;
  const char* Label;
};

// The quick-view panel right of the tab menu's items: six picture buttons that step back the view
// (0), zoom in (1) and out (2), show all (3) or the selection (4) and switch pan mode (5). The
// hover, press and click state lives in the frame's RightMenuHoverItem and RightMenuPressArmed;
// each button shows its normal, hover ("O") or pressed ("D") picture, the pan button its mouse
// pictures while the current file pans. User-interface thread only.
class QuickViewModel {
 public:
  explicit QuickViewModel(MotherModel& frame);
  // In the panel's order: Selected, In, Out (top row), Previous, All, Pan.
  static const std::array<QuickViewButton, 6>& Buttons();
  static constexpr int kWidthTwips = 2715, kHeightTwips = 1935;

  // The tab menu's item panel: whether an item shows its hover picture, and the repaint of that
  // item in its normal picture (bound by the tab menu; unbound: no item is hovered).
  std::function<bool()> MenuItemHovered;
  std::function<void()> DrawNorMenuItem;
  // Puts picture Index + 1 of the quick-view image list into the picture tip (group 50).
  std::function<void(int group, int index)> ShowMenuItemHelpPicture;

  // The picture button I shows now.
  std::string Picture(int i) const;
  // A press with Button (1 left, 2 right, 4 middle) on button I.
  void MouseDown(int i, int button);
  // The click that follows a release on button I: its command when a press armed it.
  void Click(int i);
  // The pointer moved over button I at X twips inside it.
  void MouseMove(int i, double xTwips, double panelLeftTwips, double twipsPerPixel);
  // The pointer moved over the panel's background, or over the tab menu's caption row.
  void PanelMouseMove();
  void MenuMouseMove();
  // The tab menu's item move: the button under RightMenuHoverItem gets its resting picture back.
  void ItemPanelMouseMove();
  // Every button in its normal picture (the pan button too).
  void DrawNormRightMenuItem();
  // Called after a change of pictures (the panel repaints).
  std::function<void()> Changed;

 private:
  enum class Look { Normal, Hover, Pressed };
  bool PanMode() const;
  void Rest(int i);
  void Show(int i, Look look);
  MotherModel& frame_;
  std::array<Look, 6> looks_{};
};

}  // namespace editor::mainwindow
