/*
 * Switches a tool picture between normal, hovered and pressed by two shared flags, ToolPicPressed
 * here and ToolPicHovered in the tooltip timers. A move starts or ends the hover, a press holds
 * the picture still until the button is released, and the release clears both flags, so the next
 * move over a picture begins a new hover with its tip.
 */
#include "editor/bookmarks/ToolPictures.h"

#include <algorithm>

#include "editor/mainwindow/TooltipTimers.h"
#include "platform/ui/Timers.h"

namespace editor::bookmarks {

bool ToolPicPressed = false;

namespace {
void Restart(platform::ui::Timer& t) {
  t.SetEnabled(false);
  t.SetEnabled(true);
}
}  // namespace

void ToolPicMouseDown(BookmarkToolPicture& pic, int32_t) {
  editor::core::ToolImg().ThisPictureDimm(pic);
  ToolPicPressed = true;
}

void ToolPicMouseMove(BookmarkToolPicture& pic, int32_t, int32_t, float x, float y, const ToolTipScreen& screen,
                      editor::mainwindow::TooltipTimers& tips) {
  if (ToolPicPressed) return;
  if (tips.ToolPicHovered) {
    // The edges count as inside; while the capture is held, coordinates below 0 or past the size
    // mean the pointer has left.
    if (x >= 0 && y >= 0 && x <= pic.Width() && y <= pic.Height()) return;
    pic.SetCapture(false);
    pic.ClearDrawing();
    tips.ToolPicHovered = false;
    Restart(tips.BtnToolTipHideTimer());
    return;
  }
  pic.SetCapture(true);
  editor::core::ToolImg().ThisPictureHiLight(pic);
  tips.ToolPicHovered = true;
  tips.ToolTipText = pic.ToolTipText() + " ";
  const double w = screen.LabelWidth, h = screen.LabelHeight;
  double left = screen.PointerX * screen.TwipsPerPixelX;
  double top = (screen.PointerY + 25) * screen.TwipsPerPixelY;
  const double screenW = screen.ScreenWidth * screen.TwipsPerPixelX, screenH = screen.ScreenHeight * screen.TwipsPerPixelY;
  // With a screen of 28800 twips, a tip 3000 wide at 28500 moves left to 25800.
  if (left + w > screenW) left = screenW - w;
  if (top + h > screenH) top = screenH - h;
  tips.ToolTipPlace = {left, top, w, h};
  tips.BtnToolTipShowTimer().SetEnabled(true);
  Restart(tips.BtnToolTipAutoHideTimer());
}

void ToolPicMouseUp(BookmarkToolPicture& pic, int32_t, editor::mainwindow::TooltipTimers& tips) {
  pic.ClearDrawing();
  pic.SetCapture(false);
  tips.ToolPicHovered = false;
  ToolPicPressed = false;
}

}  // namespace editor::bookmarks
