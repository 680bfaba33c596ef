#pragma once
// Header only: bookmarks for the bookmark tests.
#include <string>

#include "editor/core/slots/BookmarkRec.h"

namespace qvtest {

// A point (From = To) or range bookmark named Name, fixed.
inline editor::core::BookmarkRec Mark(const std::string& name, int32_t from, int32_t to, int32_t height = 80,
                                      int32_t color = 255) {
  editor::core::BookmarkRec b;
  b.Name = name;
  b.Type = from == to ? 1 : 2;
  b.PositionFrom = from;
  b.PositionTo = to;
  b.Height = height;
  b.Color = color;
  return b;
}

}  // namespace qvtest
