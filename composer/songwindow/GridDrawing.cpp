/*
 * Turns the open song's tracks and their painted slots into an ordered list of drawing steps.
 * DrawTracksAll is the full pass: it clamps the view, clears both surfaces, adds the top band and
 * the track rows, and finally works out scroll ranges and button places. Steps are appended back
 * to front, so backgrounds must stay ahead of the runs, lines and texts that lie on them. Song
 * data comes from the global OpenSong, while the view decides which part is in sight.
 */
#include "composer/songwindow/GridDrawing.h"

#include <algorithm>
#include <cmath>

#include "composer/engine/Globals.h"
#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

namespace {

using composer::engine::OpenSong;
using editor::core::ToInt32HalfEven;

const composer::engine::TrackRec* Track(int32_t t) {
  // Tracks count from 1, so entry 0 is refused along with numbers past the end.
  if (t < 1 || static_cast<size_t>(t) >= OpenSong.Tracks.size()) return nullptr;
  return &OpenSong.Tracks[static_cast<size_t>(t)];
}

int32_t SlotValue(const composer::engine::TrackRec& track, int32_t s) {
  // A slot outside the array reads as 0, which callers treat as unpainted.
  return static_cast<size_t>(s) < track.Slots.size() && s >= 1 ? track.Slots[static_cast<size_t>(s)] : 0;
}

GridOp Pic(GridOp::Surface surface, const std::string& name, double x, double y, double w, double h,
           double fraction = 1) {
  GridOp op;
  op.kind = GridOp::Kind::Picture;
  op.surface = surface;
  op.picture = name;
  op.x = x, op.y = y, op.w = w, op.h = h;
  op.sourceFraction = fraction;
  return op;
}

GridOp Line(double x, double y, double x2, double y2) {
  GridOp op;
  op.kind = GridOp::Kind::Line;
  op.x = x, op.y = y, op.x2 = x2, op.y2 = y2;
  return op;
}

GridOp Text(GridOp::Surface surface, const std::string& text, double x, double y) {
  GridOp op;
  op.kind = GridOp::Kind::Text;
  op.surface = surface;
  op.text = text;
  op.x = x, op.y = y;
  return op;
}

std::string Indexed(const std::string& name, int32_t i) { return name + "(" + std::to_string(i) + ")"; }

// Copies of picture B (inner width B) side by side from x = 0 while x ≤ Limit.
void Tile(GridDrawing& out, GridOp::Surface surface, const std::string& b, double bw, double top,
          double limit) {
  // With a width of 0 the loop below would never advance.
  if (bw <= 0) return;
  for (double x = 0; x <= limit; x += bw) out.ops.push_back(Pic(surface, b, x, top + 2, bw, 42));
}

}  // namespace

// Tune tracks cycle through 1 to 10: track 9 gives 10 and track 10 gives 1.
int32_t RunPictureNumber(int32_t t, int32_t kind) { return kind == 0 ? (t % 10) + 1 : 0; }

int32_t RepeatInterval(int32_t t) {
  const auto* track = Track(t);
  if (!track) return 1;
  int32_t j = 1;
  if (track->Kind == 0) {
    j = track->Tune.StepCount;
  } else if (track->AudioWave.Rate > 0) {
    // A slot lasts 60 / 320 = 0.1875 s here, so a recording of 10 s gives 53.33, rounded to 53
    // slots.
    j = ToInt32HalfEven(static_cast<double>(track->AudioWave.Count) / track->AudioWave.Rate / (60.0 / 320.0));
  }
  // DrawTrackOne steps by this value and divides by it, so 0 would mean an endless loop and a
  // division by zero.
  return std::max(j, 1);
}

void DrawTrackTop(GridDrawing& out, const GridView& v, const StoreSize& width, const StoreSize& height) {
  GridOp fill;
  fill.kind = GridOp::Kind::Fill;
  fill.w = v.Width;
  fill.h = kTopBandHeight;
  out.ops.push_back(fill);
  out.ops.push_back(Pic(GridOp::Surface::Grid, "TimeSlide", -5, 2, 2560, height("TimeSlide")));
  const int32_t last = std::min(v.SlotsPerTrack, ToInt32HalfEven(v.Width / kSlotWidth + v.FirstVisibleSlot));
  // Entry 0 is no track, so the highest usable number is one below the array's size.
  const int32_t tracks = std::min<int32_t>(OpenSong.TrackCount, static_cast<int32_t>(OpenSong.Tracks.size()) - 1);
  for (int32_t s = v.FirstVisibleSlot; s <= last; ++s) {
    bool painted = false;
    for (int32_t t = 1; t <= tracks && !painted; ++t) painted = SlotValue(OpenSong.Tracks[static_cast<size_t>(t)], s) == 1;
    if (!painted) continue;
    // The mark alternates every eight slots: 1 to 8 use picture 1, 9 to 16 use picture 0.
    const int32_t n = ((s - 1) / 8) % 2 == 0 ? 1 : 0;
    out.ops.push_back(Pic(GridOp::Surface::Grid, Indexed("TrackDrawnTopPic", n),
                          (s - v.FirstVisibleSlot) * kSlotWidth, 0, 3, 17));
  }
  (void)width;
  if (OpenSong.Tempo <= 0) return;  // no time scale can be drawn at no tempo
  // Seconds per slot; 0.1875 at a tempo of 320.
  const float p = 60.0f / static_cast<float>(OpenSong.Tempo);
  const float L = p * static_cast<float>(v.SlotsPerTrack);
  const int32_t end = ToInt32HalfEven(static_cast<double>(L) + 5);
  for (int32_t n = 0; n <= end; n += 5) {
    // Slot 1 begins at time 0. At a tempo of 320 with slot 1 first in view, the label for 5 s lies
    // 26.67 slots in, at x = 80.
    const float x = (static_cast<float>(n) / p - static_cast<float>(v.FirstVisibleSlot) + 1.0f) * 3.0f;
    // The margin of 5 pixels keeps a label whose start has just scrolled off the left edge.
    if (x > -5 && x <= v.Width) out.ops.push_back(Text(GridOp::Surface::Grid, std::to_string(n), x, 0));
  }
}

void DrawTrackOne(GridDrawing& out, int32_t t, const GridView& v, const TitleColumn& titles,
                  const StoreSize& width) {
  const int32_t r = t - v.FirstVisibleTrack;
  if (r < 0) return;
  out.VisibleRows = ToInt32HalfEven(titles.Height / kRowPitch);
  if (r > out.VisibleRows) return;
  const auto* track = Track(t);
  if (!track) return;
  const double top = RowTop(t, v.FirstVisibleTrack);
  // Every kind other than 1 is drawn as a tune.
  const int32_t kind = track->Kind == 1 ? 1 : 0;
  const std::string blank = Indexed("TrackBlankPic", kind);
  const double bw = width(blank);
  // The title row.
  Tile(out, GridOp::Surface::Titles, blank, bw, top, titles.Width);
  if (kind == 0) {
    GridOp tune;
    tune.kind = GridOp::Kind::TunePicture;
    tune.surface = GridOp::Surface::Titles;
    tune.track = t;
    tune.x = 24, tune.y = top + 7, tune.w = 32, tune.h = 32;
    out.ops.push_back(tune);
  } else {
    out.ops.push_back(Pic(GridOp::Surface::Titles, "RecordButtonPic", 24, top + 7, 32, 32));
  }
  out.ops.push_back(Text(GridOp::Surface::Titles, std::to_string(t), t < 10 ? 6 : 2, top + 13));
  out.ops.push_back(Pic(GridOp::Surface::Titles, "DeleteButtonPic", 70, top + 15, width("DeleteButtonPic"), 19));
  out.ops.push_back(Pic(GridOp::Surface::Titles, "PlayPic", 102, top + 7, width("PlayPic"), 32));
  // The grid row.
  Tile(out, GridOp::Surface::Grid, blank, bw, top, v.Width);
  const int32_t first = v.FirstVisibleSlot;
  const int32_t last = ToInt32HalfEven(first + v.Width / kSlotWidth);
  const std::string run = Indexed("TrackDrawnPic", RunPictureNumber(t, kind));
  const double d = width(run);
  const double T = top + 7, U = T + 32;
  const int32_t J = RepeatInterval(t);
  // Bounded by the array as well, because the loops below index Slots without further checks.
  const int32_t spt = std::min<int32_t>(OpenSong.SlotsPerTrack, static_cast<int32_t>(track->Slots.size()) - 1);
  bool painted = false;
  for (int32_t a = 1; a <= spt; ++a) {
    if (track->Slots[static_cast<size_t>(a)] != 1) continue;
    int32_t b = a;
    while (b < spt && track->Slots[static_cast<size_t>(b) + 1] == 1) ++b;
    painted = true;
    const int32_t runStart = a;
    // Jumps to the end of the run before any continue, so the outer loop resumes behind it and
    // does not handle its slots twice.
    a = b;
    // A run outside the view is skipped after painted was set, so the hint at the end stays away
    // from a track painted elsewhere.
    if (!(runStart <= last && b >= first)) continue;
    const int32_t e = std::min(b, last);
    // The start is not cut at the left edge and may be negative. That keeps the tiles and repeat
    // marks in step with the run's true start while scrolling.
    const double xs = (runStart - first) * kSlotWidth;
    const double xe = (e - first + 1) * kSlotWidth;
    if (d > 0) {
      double x = xs;
      do {
        double w = d, fraction = 1;
        // The last tile is cut to fit: a run 120 wide with tiles of 50 gets 50, 50 and 20, the
        // last showing 0.4 of the picture.
        if (x + d > xe) {
          w = xe - x;
          fraction = w / d;
        }
        if (x + d >= 0) out.ops.push_back(Pic(GridOp::Surface::Grid, run, x, T, w, 32, fraction));
        x += d;
      } while (x < xe);
    }
    out.ops.push_back(Line(xs, T, xe, T));
    out.ops.push_back(Line(xs, U, xe, U));
    // Marks where the music starts over, counted from the run's own start: a run from slot 3 with
    // an interval of 8 is marked at 3, 11 and 19. The first mark has full height, the later ones
    // are short ticks at both edges.
    for (int32_t z = runStart; z <= e; z += J) {
      const double x = (z - first) * kSlotWidth;
      if (z == runStart) {
        out.ops.push_back(Line(x, T, x, U));
      } else {
        out.ops.push_back(Line(x, T, x, T + 5));
        out.ops.push_back(Line(x, U - 5, x, U));
      }
    }
    // A run that ends on a complete repeat closes one pixel earlier: slots 3 to 18 at an interval
    // of 8 are 16 slots, so the line sits at xe - 1.
    const double x = (e - runStart + 1) % J == 0 ? xe - 1 : xe;
    out.ops.push_back(Line(x, T, x, U));
  }
  if (!painted)
    out.ops.push_back(Text(GridOp::Surface::Grid, "Please paint on this track to play with others.", 10, top + 13));
}

GridDrawing DrawTracksAll(GridView& v, const TitleColumn& titles, const StoreSize& width,
                          const StoreSize& height) {
  GridDrawing out;
  GridOp clear;
  clear.kind = GridOp::Kind::Clear;
  clear.surface = GridOp::Surface::Titles;
  out.ops.push_back(clear);
  clear.surface = GridOp::Surface::Grid;
  out.ops.push_back(clear);
  // Clamping comes before any drawing, since the top band and the rows compute their places from
  // these fields, and it changes the caller's view. With no tracks the first visible track ends up
  // as 0.
  if (v.FirstVisibleTrack <= 0) v.FirstVisibleTrack = 1;
  if (v.TrackCount < v.FirstVisibleTrack) v.FirstVisibleTrack = v.TrackCount;
  if (v.FirstVisibleSlot <= 0) v.FirstVisibleSlot = 1;
  DrawTrackTop(out, v, width, height);
  for (int32_t t = 1; t <= v.TrackCount; ++t) DrawTrackOne(out, t, v, titles, width);
  // Three rows fewer than fit, which lets the user scroll a little past the last track. If 10 rows
  // fit, k is 7: 12 tracks give a maximum of 5, while 8 tracks switch the bar off.
  const int32_t k = static_cast<int32_t>(std::floor((v.Height - kFirstRowTop) / kRowPitch)) - 3;
  if (v.TrackCount - k > 1) {
    out.vertical = {v.TrackCount - k, true};
  } else {
    out.vertical = {1, false};
  }
  const int32_t inView = ToInt32HalfEven(v.Width / kSlotWidth);
  // The extra 10 leaves space to scroll beyond the last slot: 1000 slots with 200 in view give
  // 810.
  out.horizontal = {std::max(v.SlotsPerTrack - inView + 10, 2), true};
  out.TrackAddBtnTop = (v.TrackCount - v.FirstVisibleTrack + 1) * kRowPitch + 30;
  out.TrackTopLblTop = out.TrackAddBtnTop;
  out.TrackAddRecBtnTop = out.TrackAddBtnTop + 55;
  return out;
}

}  // namespace composer::songwindow
