/*
 * The thumb's size and place are worked out from the content's overflow, and its place is turned
 * back into a scroll offset. SetStripLength must run before Draw, and Draw before Offset, Press or
 * Move, since they rely on the ThumbSize it sets. ArrowClick may push ThumbTop out of range until
 * the next Draw.
 */
#include "editor/controls/ScrollBarLogic.h"

#include <algorithm>
#include <cmath>

#include "editor/controls/SkinCatalog.h"
#include "editor/core/base/Numbers.h"

namespace editor::controls {

using editor::core::RoundHalfEven;
using editor::core::ToInt32HalfEven;

ScrollBarLogic::ScrollBarLogic(bool vertical, double arrowLength, double thickness, double minThumb,
                               ScrollBarPictures pictures)
    : vertical_(vertical), arrow_(arrowLength), thickness_(thickness), minThumb_(minThumb), pictures_(pictures) {}

void ScrollBarLogic::SetStripLength(double stripLength) { TrackLength = ToInt32HalfEven(stripLength - 2 * arrow_); }

Rect ScrollBarLogic::Along(double start, double length, double across) const {
  return vertical_ ? Rect{0, start, across, length} : Rect{start, 0, length, across};
}

void ScrollBarLogic::Draw(SkinPainter& strip, int64_t content, double stripLength) {
  // With a track of 1740, a strip of 2220 and content of 3000, the overflow is 780 and the thumb
  // 960, leaving a travel of 780.
  const double size = RoundHalfEven(static_cast<double>(TrackLength) - (static_cast<double>(content) - stripLength));
  ThumbSize = size < minThumb_ ? static_cast<int32_t>(minThumb_) : ToInt32HalfEven(size);
  if (ThumbTop < 0) ThumbTop = 0;
  // A track not longer than the thumb leaves no travel: the thumb stays at its start.
  if (ThumbTop > Travel()) ThumbTop = std::max(0, Travel());

  strip.Clear();
  strip.Draw(ResourceFrmEntry(pictures_.back), Along(0, stripLength, thickness_));
  auto length = [this](const SkinEntry& e) { return vertical_ ? e.HeightTwips() : e.WidthTwips(); };
  auto across = [this](const SkinEntry& e) { return vertical_ ? e.WidthTwips() : e.HeightTwips(); };
  const double s = arrow_ + ThumbTop;
  const SkinEntry& body = ResourceFrmEntry(pictures_.body);
  // A body picture without length would make this loop endless. The caps are drawn later and so
  // cover the tiles they overlap.
  if (length(body) > 0)
    for (double p = s; p < s + ThumbSize; p += length(body)) strip.Draw(body, Along(p, length(body), across(body)));
  const SkinEntry& grip = ResourceFrmEntry(pictures_.grip);
  const SkinEntry& startCap = ResourceFrmEntry(pictures_.startCap);
  const SkinEntry& endCap = ResourceFrmEntry(pictures_.endCap);
  // The grip is centred, and left out when it and the caps do not fit within the thumb.
  if (length(grip) + length(startCap) + length(endCap) < ThumbSize)
    strip.Draw(grip, Along(s + (ThumbSize - length(grip)) / 2, length(grip), across(grip)));
  strip.Draw(startCap, Along(s, length(startCap), across(startCap)));
  strip.Draw(endCap, Along(s + ThumbSize, length(endCap), across(endCap)));
  strip.Refresh();
}

int32_t ScrollBarLogic::Offset(int64_t content, double visible) const {
  if (Travel() <= 0) return 0;
  // Thumb at 720 of a travel of 1440 with an overflow of 7780 gives -3890.
  return ToInt32HalfEven(-(static_cast<double>(content) - visible) * ThumbTop / Travel());
}

void ScrollBarLogic::Press(double pos) {
  const double s = arrow_ + ThumbTop;
  if (pos > s && pos < s + ThumbSize) {
    ThumbDragging = true;
    // Remembers where in the thumb it was grabbed, so that it does not jump on the first move.
    ThumbGrabOffset = ToInt32HalfEven(pos - ThumbTop - arrow_);
  }
}

bool ScrollBarLogic::Move(double pos) {
  if (!ThumbDragging) return false;
  const double t = RoundHalfEven(pos - ThumbGrabOffset);
  // A position beyond either end is refused, not clamped: the thumb stays where it was.
  if (t < arrow_ || t > arrow_ + Travel()) return false;
  ThumbTop = ToInt32HalfEven(t - arrow_);
  return true;
}

int32_t RowAtDistance(double distance, double pitch) {
  if (pitch <= 0) return 0;
  // At a pitch of 345, distance 1015 gives 2.9 and row 2, while 1020 rounds to 3.0 and gives row
  // 3.
  return static_cast<int32_t>(std::trunc(RoundHalfEven(distance / pitch * 10.0) / 10.0));
}

}  // namespace editor::controls
