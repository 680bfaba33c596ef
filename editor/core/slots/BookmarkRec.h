#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::core {

// One bookmark of an open file: a named point or range of its audio.
struct BookmarkRec {
  std::string Name;
  std::string Remark;         // lines separated by CR LF; empty for a new bookmark
  int32_t Type = 0;           // 1 point ("Flag (One point)"), 2 range ("Range (2 points)")
  int32_t PositionFrom = 0;   // first sample, counted from 1
  int32_t PositionTo = 0;     // last sample of a range; equals PositionFrom for a point
  int32_t Floating = 0;       // 1: moves with audio inserted or deleted before it; else fixed
  int32_t Height = 0;         // percent of the tallest mark, 10 to 100 in steps of 10
  int32_t Color = 0;          // red + 256 * green + 65536 * blue

  bool operator==(const BookmarkRec&) const = default;
};

// The title of the colour chooser of a bookmark (the tool strip's colour button, the bookmark editor).
inline constexpr const char* kBookmarkColorTitle = "Select Color for Bookmark";

// The bookmarks of one file as a slot holds them: elements 1 to the count are in use, element 0
// is present and never used, so the array holds count + 1 elements.
using BookmarkArray = std::vector<BookmarkRec>;

// A whole bookmark list taken as one value (the manager's Cancel snapshot, a loaded file that
// replaces the list).
struct BookmarkList {
  BookmarkArray Items = BookmarkArray(1);
  int32_t Count = 0;
  int32_t Current = 0;  // may point past Count; users check it before use
  bool Changed = false;

  bool operator==(const BookmarkList&) const = default;
};

}  // namespace editor::core
