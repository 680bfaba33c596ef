/*
 * Converts between pixels of the track grid and its slots and rows. GridHitTest finds the slot and
 * row under the pointer, and HoverOverGrid turns that hit into the pointer shape, texts and
 * locator place. PlayMarkerPlace goes the other way, from a play position to pixels. Both
 * directions count from the view's first visible slot and track, so they must use the same
 * geometry constants.
 */
#include "composer/songwindow/GridGeometry.h"

#include <algorithm>
#include <cmath>

#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

using editor::core::ToInt32HalfEven;

GridHit GridHitTest(double x, double y, const GridView& v) {
  GridHit h;
  // Rounds to the nearest slot edge, so the right half of a slot already counts as the next: 2.6
  // slot widths with slot 1 first gives slot 4.
  h.Slot = ToInt32HalfEven(x / kSlotWidth) + v.FirstVisibleSlot;
  const int32_t last = ToInt32HalfEven(v.Width / kSlotWidth + v.FirstVisibleSlot);
  if (y > 0 && y <= kTopBandHeight) {
    h.Row = -1;
  } else {
    h.Row = static_cast<int32_t>(std::floor((y - kFirstRowTop) / kRowPitch)) + v.FirstVisibleTrack;
    const int32_t r = h.Row - v.FirstVisibleTrack;
    // Leaves before Hit is set; Slot and Row are filled in all the same.
    if (h.Row > v.TrackCount || h.Row <= 0 || r < 0 || r > v.Height / kRowPitch) return h;
  }
  h.Hit = v.FirstVisibleSlot <= h.Slot && h.Slot <= std::min(v.SlotsPerTrack, last);
  return h;
}

uint32_t LocatorColour(int32_t slot) {
  // Marks the first slot of every group of eight: 1, 9, 17 and so on.
  return (slot - 1) % 8 == 0 ? 0x8080FF : 0xFFFFC0;
}

GridHover HoverOverGrid(double x, double y, const GridView& v, bool dragging, int32_t dragTrack) {
  GridHover out;
  const GridHit hit = GridHitTest(x, y, v);
  if (hit.Hit && hit.Row == -1) {
    out.pointer = GridHover::Pointer::PlayTool;
    out.readOut = " " + std::to_string(hit.Slot);
    out.clue = "Main Song Track (all tracks mixed), use play tool and click on this to play song from there.";
    out.locatorKept = true;
  } else if (hit.Hit) {
    out.pointer = GridHover::Pointer::GridTool;
    out.clue = "Music tracks, use the paint brush and eraser to draw here. Or use play tool to play";
    out.readOut = " " + std::to_string(hit.Slot);
    out.locatorColour = LocatorColour(hit.Slot);
    out.locatorLeft = (hit.Slot - v.FirstVisibleSlot) * kSlotWidth;
    // During a drag the locator stays on the dragged track's row while its slot follows the
    // pointer. That row may have scrolled out of view, hence the range test.
    const int32_t r = (dragging ? dragTrack : hit.Row) - v.FirstVisibleTrack;
    if (r >= 0 && r <= v.Height / kRowPitch) {
      out.locatorTop = kRowPitch * r + 27;
      out.locatorShown = true;
    }
  }
  return out;
}

}  // namespace composer::songwindow

namespace composer::songwindow {

PlayMarker PlayMarkerPlace(int32_t position, int32_t rate, int32_t tempo, int32_t startSlot, int32_t trackNo,
                           int32_t firstVisibleTrack, int32_t firstVisibleSlot, int32_t visibleRows) {
  PlayMarker m;
  // A tempo or rate of 0 would divide by zero below.
  if (tempo <= 0 || rate <= 0 || trackNo == 0) return m;
  // Position 441000 at a rate of 44100 is 10 s; at a tempo of 320 from slot 1 that is 53.33 + 1,
  // rounded to slot 54.
  const int32_t s = ToInt32HalfEven(static_cast<double>(position) / rate / (60.0 / tempo) + startSlot);
  m.left = (s - firstVisibleSlot) * kSlotWidth;
  // A negative track number stands for all tracks, so the marker needs no row.
  if (trackNo < 0) {
    m.allShown = true;
    return m;
  }
  const int32_t r = trackNo - firstVisibleTrack;
  if (r >= 0 && r <= visibleRows) {
    m.rowShown = true;
    m.top = kRowPitch * r + 27;
  }
  return m;
}

}  // namespace composer::songwindow
