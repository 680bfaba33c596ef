#pragma once
#include <cstdint>

#include "editor/core/slots/BookmarkRec.h"
#include "editor/core/slots/MonkSlot.h"

namespace editor::bookmarks {

using editor::core::BookmarkRec;
using editor::core::MonkSlot;

// The slot of the current file (CurrentMonkNo), or null when there is none or it is closed.
MonkSlot* CurrentFileSlot();

// Puts Bookmark after the slot's last one (BookmarkCount grows by one).
void AppendBookmark(MonkSlot& slot, const BookmarkRec& bookmark);
// Removes bookmark K (1 to BookmarkCount); the ones after it move down. Any other K does nothing.
void RemoveBookmark(MonkSlot& slot, int32_t k);

// A new bookmark of a list that holds Count bookmarks: named "New-" and Count + 1, empty remark,
// fixed, 80 % high, in the colour of setting Color/BMColor (rounded; text that is no number gives
// 0, black). A missing key, or a value outside 0 to 16777215, gives WaveformBarsColor.
BookmarkRec NewBookmarkDefaults(int32_t count, int32_t waveformBarsColor);
// Remembers Color as the colour of the next new bookmark (setting Color/BMColor).
void RememberNewBookmarkColor(int32_t color);

}  // namespace editor::bookmarks
