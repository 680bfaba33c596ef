/*
 * Turns mouse presses and moves on the track grid into changed slots of OpenSong, and tells the
 * window what to play or redraw. Press hit-tests the point and, for the brush or eraser on a track
 * row, sets the slot and fills the drag state. Move works from that state, so it does nothing
 * before a press has begun a drag or after Release. A changed slot makes the track's render and
 * the song's mix stale together.
 */
#include "composer/songwindow/GridPainting.h"

#include <algorithm>

#include "composer/engine/Globals.h"
#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

namespace {

using composer::engine::OpenSong;

void MarkStale(int32_t track) {
  OpenSong.Tracks[static_cast<size_t>(track)].TrackWaveValid = false;
  OpenSong.SongWaveValid = false;
  composer::engine::SongChanged = true;
}

// Track numbers count from 1 and index Tracks directly, so the vector's size must exceed the
// number as well.
bool ValidTrack(int32_t t) {
  return t >= 1 && t <= OpenSong.TrackCount && static_cast<size_t>(t) < OpenSong.Tracks.size();
}

}  // namespace

GridPress GridPainter::Press(int32_t tool, bool leftButton, double x, double y, const GridView& view) {
  GridPress out;
  if (!leftButton) return out;
  const GridHit hit = GridHitTest(x, y, view);
  if (!hit.Hit) return out;
  out.slot = hit.Slot;
  if (tool == kBrush || tool == kEraser) {
    if (hit.Row == -1) {
      out.kind = GridPress::Kind::PlaySong;
      return out;
    }
    if (!ValidTrack(hit.Row)) return out;
    auto& slots = OpenSong.Tracks[static_cast<size_t>(hit.Row)].Slots;
    if (static_cast<size_t>(hit.Slot) >= slots.size()) return out;
    out.kind = GridPress::Kind::Painted;
    out.track = hit.Row;
    if (slots[static_cast<size_t>(hit.Slot)] != tool) {
      slots[static_cast<size_t>(hit.Slot)] = tool;
      MarkStale(hit.Row);
      out.slotChanged = true;
    }
    drag.DragDownY = editor::core::ToInt32HalfEven(y);
    drag.DragTrack = hit.Row;
    drag.DragDownSlot = drag.DragMaxSlot = drag.DragMinSlot = hit.Slot;
    // Fresh zero marks for each drag keep undo in Move away from slots painted earlier.
    drag.DragMarks.assign(static_cast<size_t>(std::max(OpenSong.SlotsPerTrack, 0)) + 1, 0);
    drag.PaintDragOn = true;
    out.dragStarted = true;
  } else if (tool == kPlayTool) {
    out.kind = hit.Row == -1 ? GridPress::Kind::PlaySong : GridPress::Kind::PlayTrack;
    out.track = hit.Row == -1 ? 0 : hit.Row;
  }
  return out;
}

bool GridPainter::Move(int32_t tool, double x, const GridView& view) {
  if (!drag.PaintDragOn || !ValidTrack(drag.DragTrack)) return false;
  const int32_t spt = std::min<int32_t>(
      OpenSong.SlotsPerTrack,
      static_cast<int32_t>(OpenSong.Tracks[static_cast<size_t>(drag.DragTrack)].Slots.size()) - 1);
  // std::clamp needs an upper bound no less than its lower one, so a track without a slot 1 ends
  // here.
  if (spt < 1) return false;
  // Hit is ignored, so a pointer outside the view still counts: slot -4 becomes 1.
  const int32_t s = std::clamp(GridHitTest(x, drag.DragDownY, view).Slot, 1, spt);
  auto& slots = OpenSong.Tracks[static_cast<size_t>(drag.DragTrack)].Slots;
  auto& marks = drag.DragMarks;
  if (marks.size() < slots.size()) marks.resize(slots.size(), 0);
  const int32_t D = std::clamp(drag.DragDownSlot, 1, spt);
  bool changed = false;
  auto paint = [&](int32_t k) {
    if (slots[static_cast<size_t>(k)] != 1) {
      slots[static_cast<size_t>(k)] = 1;
      marks[static_cast<size_t>(k)] = 1;
      changed = true;
    }
  };
  auto undo = [&](int32_t k) {
    if (slots[static_cast<size_t>(k)] == marks[static_cast<size_t>(k)] && marks[static_cast<size_t>(k)] == 1) {
      slots[static_cast<size_t>(k)] = 2;
      marks[static_cast<size_t>(k)] = 0;
      changed = true;
    }
  };
  if (tool == kBrush) {
    if (s > D) {
      // Pressing slot 10, moving to 14 and back to 12 paints up to 14, then sets 13 and 14 to 2; a
      // slot 13 that was 1 beforehand has no mark and stays.
      drag.DragMaxSlot = std::min(std::max(drag.DragMaxSlot, s), spt);
      for (int32_t k = D; k <= s; ++k) paint(k);
      for (int32_t k = s + 1; k <= drag.DragMaxSlot; ++k) undo(k);
    } else if (s < D) {
      drag.DragMinSlot = std::max(std::min(drag.DragMinSlot, s), 1);
      for (int32_t k = D; k >= s; --k) paint(k);
      for (int32_t k = s - 1; k >= drag.DragMinSlot; --k) undo(k);
    }
  } else if (tool == kEraser) {
    const int32_t step = s < D ? -1 : 1;
    // The end test follows the work, so both D and s are erased in either direction, and one slot
    // when they are equal.
    for (int32_t k = D;; k += step) {
      if (slots[static_cast<size_t>(k)] != 2) {
        slots[static_cast<size_t>(k)] = 2;
        changed = true;
      }
      if (k == s) break;
    }
  }
  if (changed) MarkStale(drag.DragTrack);
  return changed;
}

}  // namespace composer::songwindow
