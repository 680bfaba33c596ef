#pragma once
#include <cstdint>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::store {

// How a file's bookmarks follow inserted and deleted audio. Each function works on a slot's
// list (elements 1 to Count of Items, element 0 unused) and changes only bookmarks whose
// Floating is exactly 1. None of them sorts the list or touches its changed flag.

// Moves floating bookmarks for Length samples inserted at Pos: a bookmark from Pos on moves
// forward, one that starts before Pos and ends at or after it grows. Nothing is removed.
void ShiftBookmarksForInsert(editor::core::BookmarkArray& items, int32_t count, int32_t pos,
                             int32_t length);

// Moves floating bookmarks for the samples Pos to Pos + Length - 1 deleted: one after the range
// moves back, one spanning it shrinks, one with either end inside it is marked removed (both
// positions 0). Returns copies of the removed bookmarks, as they were, in list order.
std::vector<editor::core::BookmarkRec> ShiftBookmarksForDelete(editor::core::BookmarkArray& items,
                                                               int32_t count, int32_t pos,
                                                               int32_t length);

// Drops every bookmark whose two positions are both 0, whatever its mode; the rest keep their
// order. Count and Items shrink to what remains.
void CompactBookmarks(editor::core::BookmarkArray& items, int32_t& count);

// Appends Saved at the end of the list in its order.
void AppendBookmarks(editor::core::BookmarkArray& items, int32_t& count,
                     const std::vector<editor::core::BookmarkRec>& saved);

}  // namespace editor::store
