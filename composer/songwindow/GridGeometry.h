#pragma once
#include <cstdint>
#include <string>

// The track grid's geometry: 3-pixel slots, the 17-pixel top band, rows of 46 pixels from y = 20.
namespace composer::songwindow {

inline constexpr int32_t kSlotWidth = 3;
inline constexpr int32_t kTopBandHeight = 17;
inline constexpr int32_t kRowPitch = 46;
inline constexpr int32_t kFirstRowTop = 20;
// The grid's back colour, RGB(65, 129, 191), as 0xRRGGBB.
inline constexpr uint32_t kGridBackColour = 0x4181BF;

// What the grid shows: the view and the inner size of TrackPic (pixels).
struct GridView {
  int32_t FirstVisibleTrack = 1;
  int32_t FirstVisibleSlot = 1;
  double Width = 0;   // inner width of TrackPic
  double Height = 0;  // inner height of TrackPic
  int32_t TrackCount = 0;
  int32_t SlotsPerTrack = 0;
};

// Row -1 is the top band; rows from 1 are tracks. Slot and row are given whatever Hit says.
struct GridHit {
  bool Hit = false;
  int32_t Row = 0;
  int32_t Slot = 0;
};

// The slot and row under (X, Y) of TrackPic: slot = round(x / 3) + FirstVisibleSlot (halves to
// even), the top band for 0 < y ≤ 17, the rows from y = 20 (18 and 19 hit nothing). A hit needs a
// row of an existing, visible track (or the top band) and a slot between FirstVisibleSlot and the
// last slot in view.
GridHit GridHitTest(double x, double y, const GridView& view);

// Top of the row of track T in the grid and in the title column; negative above the view.
inline int32_t RowTop(int32_t track, int32_t firstVisibleTrack) {
  return kFirstRowTop + kRowPitch * (track - firstVisibleTrack);
}

// The slot locator's outline colour over Slot: the first slot of each group of 8 (1, 9, 17, …)
// 0xFF8080 as the window's colour value (red 128, green 128, blue 255), the others 0xC0FFFF
// (red 255, green 255, blue 192); returned as 0xRRGGBB.
uint32_t LocatorColour(int32_t slot);

// What a pointer move over the grid shows: the help clue, the slot read-out, the pointer and the
// locator.
struct GridHover {
  enum class Pointer { Default, PlayTool, GridTool };
  Pointer pointer = Pointer::Default;
  std::string clue;      // the help clue (blank clears the line)
  std::string readOut;   // TrackMouPosLbl: " 17", or blank
  bool locatorShown = false;
  bool locatorKept = false;  // over the top band the locator keeps its state
  int32_t locatorLeft = 0, locatorTop = 0;
  uint32_t locatorColour = 0;
};
// Y is the pointer's y, or DragDownY during a drag, whose row (DragTrack) the locator then keeps.
GridHover HoverOverGrid(double x, double y, const GridView& view, bool dragging, int32_t dragTrack);

}  // namespace composer::songwindow

namespace composer::songwindow {

// Where the play markers stand while the song or a track plays: the slot being played is
// round(Position / Rate / (60 / Tempo) + StartSlot), halves to even. Track −1: the marker across
// all rows; a track from 1: the one-row marker on its row when that row is in view; 0, or no
// tempo or rate: none.
struct PlayMarker {
  bool allShown = false;
  bool rowShown = false;
  int32_t left = 0, top = 0;
};
PlayMarker PlayMarkerPlace(int32_t position, int32_t rate, int32_t tempo, int32_t startSlot, int32_t trackNo,
                           int32_t firstVisibleTrack, int32_t firstVisibleSlot, int32_t visibleRows);

}  // namespace composer::songwindow
