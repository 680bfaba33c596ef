#pragma once
#include <cstdint>

#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// The skin pictures of one scroll bar: the strip's background, the thumb's start cap, its body
// tile, its grip and its end cap.
struct ScrollBarPictures {
  const char* back;
  const char* startCap;
  const char* body;
  const char* grip;
  const char* endCap;
};

// The skinned scroll bar of the list box, the combo box's list and the file list view: a strip
// of an arrow, a track and an arrow, with a thumb as long as the track less the content's
// overflow (never shorter than MinThumb), so that while the thumb is longer than its minimum one
// twip of thumb travel scrolls one twip of content. All lengths in twips along the bar; a
// horizontal bar is the vertical one turned.
class ScrollBarLogic {
 public:
  ScrollBarLogic(bool vertical, double arrowLength, double thickness, double minThumb, ScrollBarPictures pictures);

  int32_t TrackLength = 0;
  int32_t ThumbTop = 0;  // the thumb's start in the track (ThumbLeft of a horizontal bar)
  int32_t ThumbSize = 0;
  bool ThumbDragging = false;
  int32_t ThumbGrabOffset = 0;

  // Track of a strip StripLength long (the arrows take the rest).
  void SetStripLength(double stripLength);
  // Sizes and clamps the thumb for Content twips shown on a strip StripLength long, then paints
  // the strip (background, body tiles, grip, caps) on Strip. Arrows are areas of their own.
  void Draw(SkinPainter& strip, int64_t content, double stripLength);
  // The content's scroll offset for the thumb (0 or negative): the whole overflow of Content
  // over Visible at the end of the track. A track not longer than the thumb gives 0.
  int32_t Offset(int64_t content, double visible) const;

  // Input along the strip. Arrow: −1 the start arrow, +1 the end arrow (100 twips; the next
  // Draw clamps). Press and Move return true when the thumb moved and the owner must repaint.
  void ArrowClick(int direction) { ThumbTop += direction * 100; }
  void Press(double pos);
  bool Move(double pos);
  void Release() { ThumbDragging = false; }

  double ArrowLength() const { return arrow_; }
  int32_t Travel() const { return TrackLength - ThumbSize; }

 private:
  Rect Along(double start, double length, double across) const;

  bool vertical_;
  double arrow_;
  double thickness_;
  double minThumb_;
  ScrollBarPictures pictures_;
};

// Row under a position: Distance from the first row's top divided by Pitch, rounded to one
// decimal (halves to even) and then cut towards zero, so the lowest twentieth of each pitch
// already counts as the next row.
int32_t RowAtDistance(double distance, double pitch);

}  // namespace editor::controls
