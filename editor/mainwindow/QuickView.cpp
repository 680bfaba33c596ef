/*
 * Turns mouse events on six picture buttons into view commands and keeps the picture state of
 * each. A press arms the frame's flag, and the click that follows uses it up and runs the command.
 * Moves compare the button with the frame's hover index, so pictures and tip change only when the
 * pointer reaches another button. Picture changes go through looks_ and then the optional Changed
 * callback.
 */
#include "editor/mainwindow/QuickView.h"

#include <cmath>

#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/QvWavBoxClass.h"

namespace editor::mainwindow {

namespace {

editor::core::MonkSlot* CurrentSlot() {
  editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  // A slot marked free counts as no current file, so callers test just for null.
  return s && !s->SlotFree ? s : nullptr;
}

}  // namespace

QuickViewModel::QuickViewModel(MotherModel& frame) : frame_(frame) {}

const std::array<QuickViewButton, 6>& QuickViewModel::Buttons() {
  static const std::array<QuickViewButton, 6> kButtons = {{{4, 120, 120, 870, 735, "Selected"},
                                                           {1, 990, 120, 810, 735, "In"},
                                                           {2, 1800, 120, 795, 735, "Out"},
                                                           {0, 120, 855, 870, 735, "Previous"},
                                                           {3, 990, 855, 810, 735, "All"},
                                                           {5, 1800, 855, 795, 735, "Pan"}}};
  return kButtons;
}

bool QuickViewModel::PanMode() const {
  const editor::core::MonkSlot* s = CurrentSlot();
  return s && s->MouseMode == 8;
}

std::string QuickViewModel::Picture(int i) const {
  const Look look = looks_[static_cast<size_t>(i)];
  // Only button 5 has a second picture set, chosen afresh at each call from the current file's
  // mouse mode.
  if (i == 5 && PanMode()) return look == Look::Hover ? "picMouseUp" : look == Look::Pressed ? "picMouseDown" : "picMouse";
  const char* stem = look == Look::Hover ? "picRightMenuItemO " : look == Look::Pressed ? "picRightMenuItemD " : "picRightMenuItem ";
  return stem + std::to_string(i);
}

void QuickViewModel::Show(int i, Look look) {
  looks_[static_cast<size_t>(i)] = look;
  if (Changed) Changed();
}

void QuickViewModel::Rest(int i) {
  if (i >= 0 && i < 6) Show(i, Look::Normal);
}

void QuickViewModel::MouseDown(int i, int button) {
  // The right button neither arms nor repaints; any other button value does both.
  if (button == 2) return;
  frame_.RightMenuPressArmed = true;
  Show(i, Look::Pressed);
}

void QuickViewModel::Click(int i) {
  if (!frame_.RightMenuPressArmed) return;
  // Cleared before the command runs, so one press allows one click.
  frame_.RightMenuPressArmed = false;
  switch (i) {
    case 0:
      if (editor::core::MonkSlot* s = CurrentSlot(); s && s->WavBox) s->WavBox->ViewPrevious();
      break;
    case 1:
    case 2:
      if (frame_.ViewCommand) frame_.ViewCommand(i);
      break;
    case 3:
      frame_.ViewAll_Mnu_Click();
      break;
    case 4:
      frame_.ViewSelection_Mnu_Click();
      break;
    case 5:
      frame_.Pan_Mnu_Click();
      Rest(5);  // the command gives the button its picture for the new mode
      break;
    default:
      break;
  }
}

void QuickViewModel::MouseMove(int i, double xTwips, double panelLeftTwips, double twipsPerPixel) {
  if (MenuItemHovered && MenuItemHovered() && DrawNorMenuItem) DrawNorMenuItem();
  // Staying on the same button skips the repaint and the tip. The old button is rested after the
  // new one is shown, and Rest ignores the index -1 that stands for no button.
  if (i != frame_.RightMenuHoverItem) {
    Show(i, Look::Hover);
    Rest(frame_.RightMenuHoverItem);
    const QuickViewButton* b = nullptr;
    // Buttons() is in panel order, not index order, so the entry is searched by Index; indexing
    // with i would pick the wrong place.
    for (const auto& candidate : Buttons())
      if (candidate.Index == i) b = &candidate;
    // Twips from the panel's left, the button's left and the pointer are added, then turned into
    // pixels. With the panel at 300, button 2 at 1800 and the pointer at 150, 2250 / 15 gives 150.
    // A scale of zero or less falls back to 15.
    const double x = (panelLeftTwips + (b ? b->Left : 0) + xTwips) / (twipsPerPixel > 0 ? twipsPerPixel : 15);
    frame_.TooltipX = static_cast<int16_t>(std::nearbyint(x));
    frame_.HoverTipItem();
    if (ShowMenuItemHelpPicture) ShowMenuItemHelpPicture(50, i);
  }
  frame_.RightMenuHoverItem = static_cast<int16_t>(i);
}

void QuickViewModel::PanelMouseMove() {
  frame_.LeaveTipPanels();
  Rest(frame_.RightMenuHoverItem);
  // With -1 stored, the next move onto any button counts as a change and shows its hover picture.
  frame_.RightMenuHoverItem = -1;
}

void QuickViewModel::MenuMouseMove() { frame_.LeaveTipPanels(); }

void QuickViewModel::ItemPanelMouseMove() { Rest(frame_.RightMenuHoverItem); }

void QuickViewModel::DrawNormRightMenuItem() {
  // Fills the array at once so that Changed runs a single time; the hover index and the armed flag
  // stay as they are.
  looks_.fill(Look::Normal);
  if (Changed) Changed();
}

}  // namespace editor::mainwindow
