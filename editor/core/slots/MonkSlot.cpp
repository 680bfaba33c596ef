/*
 * Holds the table of open files with its counters, and moves a slot's bookmarks in and out as one
 * value.
 */
#include "editor/core/slots/MonkSlot.h"

#include "editor/core/slots/PlayContext.h"

namespace editor::core {

std::vector<MonkSlot> MonkSlots(1);
int32_t MonkSlotCount = 0;
int32_t CurrentMonkNo = 0;
int32_t VisibleMonkNo = 0;
int32_t PlayingMonkNo = 0;
int32_t CreationCounter = 0;
int32_t UseCounter = 0;
PlayContextRec PlayContext;

MonkSlot* FindMonkSlot(int32_t no) {
  // The second bound guards against a count that runs ahead of the table. The returned pointer
  // lasts only until the table grows.
  if (no < 1 || no > MonkSlotCount || no >= static_cast<int64_t>(MonkSlots.size())) return nullptr;
  return &MonkSlots[static_cast<size_t>(no)];
}

void ResetMonkSlots() {
  // Swap out first: releasing a document may look at the table again.
  std::vector<MonkSlot> old(1);
  old.swap(MonkSlots);
  MonkSlotCount = 0;
  CurrentMonkNo = 0;
  VisibleMonkNo = 0;
  PlayingMonkNo = 0;
  CreationCounter = 0;
  UseCounter = 0;
  // The old records are destroyed here, when the table and numbers already read as empty.
  old.clear();
}

BookmarkList TakeBookmarkList(const MonkSlot& slot) {
  BookmarkList list;
  list.Items = slot.BookmarkList;
  list.Count = slot.BookmarkCount;
  list.Current = slot.CurrentBookmark;
  list.Changed = slot.BookmarksChanged;
  return list;
}

void PutBookmarkList(MonkSlot& slot, BookmarkList list) {
  // Element 0 must exist even in an empty list, because bookmarks are indexed from 1.
  if (list.Items.empty()) list.Items.resize(1);
  slot.BookmarkList = std::move(list.Items);
  slot.BookmarkCount = list.Count;
  slot.CurrentBookmark = list.Current;
  slot.BookmarksChanged = list.Changed;
}

}  // namespace editor::core
