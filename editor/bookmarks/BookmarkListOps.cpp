/*
 * Adds and removes bookmarks in a slot, finds the current file's slot and supplies the defaults of
 * a new bookmark. Bookmark k sits at index k and element 0 is unused, so a list of Count bookmarks
 * has Count + 1 elements.
 */
#include "editor/bookmarks/BookmarkListOps.h"

#include <string>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::bookmarks {

void AppendBookmark(MonkSlot& slot, const BookmarkRec& bookmark) {
  // Brings the list to exactly Count + 1 elements first, so the new bookmark lands at the right
  // index: with 2 bookmarks, at 3.
  slot.BookmarkList.resize(static_cast<size_t>(slot.BookmarkCount) + 1);
  slot.BookmarkList.push_back(bookmark);
  ++slot.BookmarkCount;
}

MonkSlot* CurrentFileSlot() {
  if (editor::core::CurrentMonkNo == 0) return nullptr;
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && !s->SlotFree ? s : nullptr;
}

void RemoveBookmark(MonkSlot& slot, int32_t k) {
  if (k < 1 || k > slot.BookmarkCount) return;
  slot.BookmarkList.resize(static_cast<size_t>(slot.BookmarkCount) + 1);
  slot.BookmarkList.erase(slot.BookmarkList.begin() + k);
  --slot.BookmarkCount;
}

BookmarkRec NewBookmarkDefaults(int32_t count, int32_t waveformBarsColor) {
  BookmarkRec b;
  b.Name = "New-" + std::to_string(int64_t{count} + 1);
  b.Type = 1;
  b.Floating = 0;
  b.Height = 80;
  constexpr const char* kMissing = "\x01";
  const std::string text = editor::core::GetIniValue("Color", "BMColor", kMissing);
  int64_t color = waveformBarsColor;
  if (text != kMissing) {
    const double v = editor::core::RoundHalfEven(editor::core::LeadingNumber(text).value);
    // The range is tested while the value is still a double, so a huge number never reaches the
    // integer cast.
    if (v >= 0 && v <= 16777215) color = static_cast<int64_t>(v);
  }
  b.Color = static_cast<int32_t>(color);
  return b;
}

void RememberNewBookmarkColor(int32_t color) {
  editor::core::SetIniValue("Color", "BMColor", std::to_string(color));
}

}  // namespace editor::bookmarks
