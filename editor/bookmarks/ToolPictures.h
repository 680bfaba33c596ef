#pragma once
#include <cstdint>
#include <string>

#include "editor/core/ToolImgClass.h"

namespace editor::mainwindow {
class TooltipTimers;
}

namespace editor::bookmarks {

// A picture button of the editing window's bookmark and selection tool strips as its hover and
// press procedures use it: its own picture under a drawing (ToolPictureBox), its size in its own
// units, its tool-tip text and the mouse capture (kept while it is highlighted, so that leaving
// it is noticed).
class BookmarkToolPicture : public editor::core::ToolPictureBox {
 public:
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual std::string ToolTipText() const = 0;
  virtual void SetCapture(bool on) = 0;
};

// Where the text tip goes: the pointer on the screen and the screen's size (pixels), the screen's
// twips per pixel, and the size of the tip's label (twips).
struct ToolTipScreen {
  int32_t PointerX = 0, PointerY = 0;
  int32_t ScreenWidth = 0, ScreenHeight = 0;
  double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  double LabelWidth = 0, LabelHeight = 0;
};

// A tool picture is shown pressed (shared by every tool picture of both strips; the hovered one
// is the frame's ToolPicHovered).
extern bool ToolPicPressed;

// Mouse down on a tool picture: it darkens in place.
void ToolPicMouseDown(BookmarkToolPicture& pic, int32_t index);
// Mouse move over a tool picture, or anywhere while it holds the capture (X, Y in its own units;
// Unused is not used). While pressed: nothing. While hovered: leaving it restores its picture,
// releases the capture and starts the tip's hide timer. Otherwise it captures the mouse, brightens
// in place, and its text (with one space) is prepared as the tip at the pointer, 25 pixels lower,
// kept on the screen; the tip's show timer starts and its auto-hide timer starts again.
void ToolPicMouseMove(BookmarkToolPicture& pic, int32_t index, int32_t unused, float x, float y,
                      const ToolTipScreen& screen, editor::mainwindow::TooltipTimers& tips);
// Mouse up: its normal look again, neither hovered nor pressed.
void ToolPicMouseUp(BookmarkToolPicture& pic, int32_t index, editor::mainwindow::TooltipTimers& tips);

}  // namespace editor::bookmarks
