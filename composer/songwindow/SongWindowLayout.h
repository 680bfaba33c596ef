#pragma once
#include <cstdint>

// The panels of the song window and where they go for an inner window size. All in pixels.
namespace composer::songwindow {

struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t Right() const { return x + w; }
  int32_t Bottom() const { return y + h; }
  bool operator==(const Box&) const = default;
};

// Design sizes of the panels that the layout keeps.
struct PanelDesign {
  int32_t titleHeight = 120;        // MainTitlePic
  int32_t stripHeight = 4;          // ButtonPanelTop, ButtonPanelBottom
  int32_t controlHeight = 116;      // ControlFramePic
  int32_t trackTitleWidth = 151;    // TrackTitlePic
  int32_t trackTitleRightWidth = 4; // TrackTitlePicRight
  int32_t vScrollWidth = 28;        // TrackVScroll
  int32_t hScrollHeight = 28;       // TrackHScroll
  int32_t corner3Width = 137;       // Corner3Pic
  int32_t statusHeight = 49;        // StatusFramePic, Corner3Pic, Corner4Pic
  int32_t corner4Width = 49;        // Corner4Pic
  // Widths of the four window buttons of the title picture.
  int32_t closeWidth = 0, maximizeWidth = 0, minimizeWidth = 0;
};

struct SongWindowBoxes {
  Box MainTitlePic, ButtonPanelTop, ControlFramePic, ButtonPanelBottom, TrackTitlePic,
      TrackTitlePicRight, TrackFramePic, TrackPic, TrackVScroll, TrackHScroll, Corner3Pic,
      StatusFramePic, Corner4Pic;
  int32_t CloseImgBtnLeft = 0, MaximizeImgBtnLeft = 0, RestoreImgBtnLeft = 0, MinimizeImgBtnLeft = 0;
};

// Smallest inner size laid out; a smaller window is laid out as if it had this size.
inline constexpr int32_t kMinInnerWidth = 400;
inline constexpr int32_t kMinInnerHeight = 350;

// The panels for an inner size of Width × Height pixels (rounded, at least 400 × 350): the
// stacking of the window's load and the sizes of its resize.
SongWindowBoxes LayoutSongWindow(double width, double height, const PanelDesign& design = {});

}  // namespace composer::songwindow
