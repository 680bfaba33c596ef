#pragma once
#include <cstdint>
#include <vector>

#include "composer/songwindow/GridGeometry.h"

// Painting and erasing slots of OpenSong with the mouse on the grid, and the clicks that play.
namespace composer::songwindow {

// The grid's tools.
enum GridTools : int32_t { kBrush = 1, kEraser = 2, kPlayTool = 3 };

struct DragState {
  bool PaintDragOn = false;
  int32_t DragTrack = 0, DragDownY = 0, DragDownSlot = 0, DragMaxSlot = 0, DragMinSlot = 0;
  std::vector<int32_t> DragMarks;  // 0..SlotsPerTrack: 1 where this brush drag painted
};

// What a mouse-down asks of the window.
struct GridPress {
  enum class Kind { Nothing, Painted, PlaySong, PlayTrack };
  Kind kind = Kind::Nothing;
  int32_t track = 0;
  int32_t slot = 0;
  bool slotChanged = false;  // Painted: the pressed slot took the tool's value
  bool dragStarted = false;  // the brush or eraser began a drag (the title-play timer starts)
};

class GridPainter {
 public:
  DragState drag;

  // A mouse-down at (X, Y) of the grid with Tool; only the left button acts. On a track row the
  // brush or the eraser sets the slot (the track's render and the song's mix become stale and
  // SongChanged is set when it changes) and begins a drag; the top band asks to play the song from
  // the slot, the play tool on a row to play that track.
  GridPress Press(int32_t tool, bool leftButton, double x, double y, const GridView& view);
  // A pointer move during a drag to slot column X (the row stays the mouse-down's). True when a
  // slot changed (render and mix marked stale, SongChanged set): the top band and the row are to
  // be drawn again. The brush stretches a rubber band from the mouse-down slot; the eraser erases
  // every slot it passes. Positions past either end reach slot 1 or SlotsPerTrack.
  bool Move(int32_t tool, double x, const GridView& view);
  // Any mouse-up ends the drag.
  void Release() { drag.PaintDragOn = false; }
};

}  // namespace composer::songwindow
