#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "composer/songwindow/GridGeometry.h"

// The track grid and the title column drawn from OpenSong as a list of drawing steps, which the
// window carries out with its picture stores and which tests read.
namespace composer::songwindow {

struct GridOp {
  enum class Kind {
    Clear,        // the surface to its background (TrackPic: the back colour)
    Fill,         // a box in the back colour
    Picture,      // a store picture (or its left part) scaled into a box
    TunePicture,  // the raised tune picture of track `track` into a box
    Line,         // a black line from (x, y) to (x2, y2)
    Text,         // text at (x, y)
  };
  enum class Surface { Grid, Titles };  // TrackPic, TrackTitlePic
  Kind kind = Kind::Picture;
  Surface surface = Surface::Grid;
  std::string picture;        // store name, e.g. "TrackDrawnPic(4)"
  double x = 0, y = 0, w = 0, h = 0;
  double x2 = 0, y2 = 0;      // Line
  double sourceFraction = 1;  // Picture: the left part of the picture that is drawn
  int32_t track = 0;          // TunePicture
  std::string text;           // Text
};

// Inner widths and heights (pixels) of the window's picture stores, by store name.
using StoreSize = std::function<double(const std::string& store)>;

// The scroll bars' ranges after a full drawing.
struct ScrollRange {
  int32_t maximum = 1;
  bool enabled = true;
};

struct GridDrawing {
  std::vector<GridOp> ops;
  int32_t VisibleRows = 0;
  ScrollRange vertical, horizontal;
  int32_t TrackAddBtnTop = 0, TrackAddRecBtnTop = 0, TrackTopLblTop = 0;
};

// What the title column is: its inner size.
struct TitleColumn {
  double Width = 151;
  double Height = 0;
};

// The top band: back colour, the time-scale picture, a mark over every slot in view that any
// track paints, and the seconds labels every 5 s (no labels at a tempo ≤ 0).
void DrawTrackTop(GridDrawing& out, const GridView& view, const StoreSize& width, const StoreSize& height);
// The title row and the grid row of track T, when visible; sets VisibleRows.
void DrawTrackOne(GridDrawing& out, int32_t t, const GridView& view, const TitleColumn& titles,
                  const StoreSize& width);
// Clamps the view (FirstVisibleTrack into 1..TrackCount, FirstVisibleSlot at least 1), clears
// both surfaces, draws the top band and every track, and sets the scroll ranges and the places of
// the add-track buttons.
GridDrawing DrawTracksAll(GridView& view, const TitleColumn& titles, const StoreSize& width,
                          const StoreSize& height);

// The number f of the TrackDrawnPic over track T's painted runs: (T mod 10) + 1 for a tune track,
// 0 for an audio track.
int32_t RunPictureNumber(int32_t t, int32_t kind);
// Slots after which a tune (its StepCount) or a recording (its length at 320 slots a minute)
// starts again; at least 1.
int32_t RepeatInterval(int32_t t);

}  // namespace composer::songwindow
