#pragma once
#include <cstdint>
#include <vector>

namespace editor::core {

// One bookmark shape in one pixel column of the channel pictures: the bookmark's index in the
// shown slot's list and the top y (pixels) of its shape there.
struct BookmarkColumnHit {
  int32_t Bookmark = 0;
  int32_t Top = 0;
};

// Which bookmarks cover each pixel column of the channel pictures, filled by the bookmark bar's
// mountain style while it draws: columns 0 to BookmarkColumnMapWidth, each with its hits in
// drawing order. A redraw empties it (width 0) before drawing; the dotted style leaves it empty.
// The mouse hover reads it. User-interface thread only.
struct BookmarkColumns {
  std::vector<std::vector<BookmarkColumnHit>> BookmarkColumnMap;
  int32_t BookmarkColumnMapWidth = 0;

  // Columns 0 to Width, all empty.
  void Reset(int32_t width);
  // The hit in column X (rounded) whose top is at or above Y, the last drawn first; 0 when none,
  // when X lies outside the map or when the hit's index is above Count (a map older than the list).
  int32_t HitAt(double x, double y, int32_t count) const;
};

// The editor's one map.
BookmarkColumns& BookmarkColumnMapOf();

}  // namespace editor::core
