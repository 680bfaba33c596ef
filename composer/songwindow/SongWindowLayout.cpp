/*
 * Turns an inner window size and a set of design sizes into pixel boxes, in one pass that keeps no
 * state. The size is rounded and raised to the minimum first. Boxes are then stacked from the top
 * while the status strip is measured up from the bottom edge, and the grid gets the rest. Later
 * boxes read Bottom, Right or y of earlier ones, so the assignments must stay in this order.
 */
#include "composer/songwindow/SongWindowLayout.h"

#include <algorithm>

#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

SongWindowBoxes LayoutSongWindow(double width, double height, const PanelDesign& d) {
  const int32_t W = std::max(editor::core::ToInt32HalfEven(width), kMinInnerWidth);
  const int32_t H = std::max(editor::core::ToInt32HalfEven(height), kMinInnerHeight);
  SongWindowBoxes b;
  // Stacked from the top.
  b.MainTitlePic = {0, 0, W, d.titleHeight};
  b.ButtonPanelTop = {0, b.MainTitlePic.Bottom(), W, d.stripHeight};
  b.ControlFramePic = {0, b.ButtonPanelTop.Bottom() + 2, W, d.controlHeight};
  b.ButtonPanelBottom = {0, b.ControlFramePic.Bottom(), W, d.stripHeight};
  const int32_t gridTop = b.ButtonPanelBottom.Bottom() + 2;
  // The grid takes what the panels around it leave.
  const int32_t G = W - (d.trackTitleWidth + 0 + d.vScrollWidth);
  // With the default design ControlFramePic.y is 126, so R is H - 244 - 79: the minimum height of
  // 350 leaves a grid 27 pixels high, still above 0.
  const int32_t R = H - (d.controlHeight + b.ControlFramePic.y + 2) - (d.statusHeight + d.hScrollHeight + 2);
  b.TrackTitlePic = {0, gridTop, d.trackTitleWidth, R};
  b.TrackFramePic = {b.TrackTitlePic.Right(), gridTop, G, R};
  // Has the size of TrackFramePic but starts at 0, 0 instead of at gridTop.
  b.TrackPic = {0, 0, G, R};
  b.TrackTitlePicRight = {b.TrackTitlePic.Right() - 5, b.ButtonPanelBottom.Bottom(), d.trackTitleRightWidth, R};
  b.TrackVScroll = {b.TrackFramePic.Right(), gridTop, d.vScrollWidth, R};
  b.TrackHScroll = {b.TrackFramePic.x, b.TrackFramePic.Bottom(), G, d.hScrollHeight};
  // The bottom strip.
  const int32_t statusTop = H - d.statusHeight;
  b.Corner3Pic = {0, statusTop, d.corner3Width, d.statusHeight};
  b.StatusFramePic = {b.Corner3Pic.Right() + 2, statusTop,
                      W - (d.corner3Width + 0 + 2) - (d.corner4Width + 2), d.statusHeight};
  b.Corner4Pic = {W - d.corner4Width, statusTop, d.corner4Width, d.statusHeight};
  // The window buttons from the right edge of the title picture.
  b.CloseImgBtnLeft = W - d.closeWidth - 10;
  b.MaximizeImgBtnLeft = b.CloseImgBtnLeft - d.maximizeWidth - 10;
  // Restore shares the place of Maximize, so a change to one left edge moves both.
  b.RestoreImgBtnLeft = b.MaximizeImgBtnLeft;
  b.MinimizeImgBtnLeft = b.MaximizeImgBtnLeft - d.minimizeWidth - 10;
  return b;
}

}  // namespace composer::songwindow
