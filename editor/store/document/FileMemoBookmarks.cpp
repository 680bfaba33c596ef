/*
 * Keeps a slot's bookmarks in step with its document's edits and their undo. An insert or delete
 * shifts the list and compacts it, and a delete saves the bookmarks it removed in its undo entry,
 * from where undoing the delete brings them back. An entry number of 0 means that the edit
 * recorded no undo entry.
 */
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/BookmarkMoves.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::store {

void FileMemoClass::BookmarksOnInsert(int32_t pos, int32_t length, int32_t entry) {
  if (entry > 0) undoList_[static_cast<size_t>(entry - 1)].HasBookmarks = 1;
  editor::core::MonkSlot* s = Slot();
  if (!s) return;
  ShiftBookmarksForInsert(s->BookmarkList, s->BookmarkCount, pos, length);
  CompactBookmarks(s->BookmarkList, s->BookmarkCount);
}

void FileMemoClass::BookmarksOnDelete(int32_t pos, int32_t length, int32_t entry) {
  if (entry > 0) undoList_[static_cast<size_t>(entry - 1)].HasBookmarks = 1;
  editor::core::MonkSlot* s = Slot();
  if (!s) return;
  std::vector<editor::core::BookmarkRec> removed =
      ShiftBookmarksForDelete(s->BookmarkList, s->BookmarkCount, pos, length);
  // Without an undo entry the removed bookmarks have nowhere to go and are lost.
  if (entry > 0 && !removed.empty()) {
    UndoRecord& e = undoList_[static_cast<size_t>(entry - 1)];
    AppendBookmarks(e.SavedBookmarks, e.SavedBookmarkCount, removed);
  }
  CompactBookmarks(s->BookmarkList, s->BookmarkCount);
}

void FileMemoClass::BookmarksOnUndoInsert(int32_t pos, int32_t length) {
  editor::core::MonkSlot* s = Slot();
  if (!s) return;
  // Bookmarks inside the audio being taken out again are dropped; the returned copies are not
  // kept.
  ShiftBookmarksForDelete(s->BookmarkList, s->BookmarkCount, pos, length);
  CompactBookmarks(s->BookmarkList, s->BookmarkCount);
}

void FileMemoClass::BookmarksOnUndoDelete(int32_t pos, int32_t length, int32_t entry) {
  editor::core::MonkSlot* s = Slot();
  if (!s) return;
  // The shift comes before the append: the saved bookmarks hold their positions from before the
  // delete and would otherwise be moved a second time.
  ShiftBookmarksForInsert(s->BookmarkList, s->BookmarkCount, pos, length);
  const UndoRecord& e = undoList_[static_cast<size_t>(entry - 1)];
  if (e.SavedBookmarkCount > 0)
    AppendBookmarks(s->BookmarkList, s->BookmarkCount,
                    std::vector<editor::core::BookmarkRec>(e.SavedBookmarks.begin() + 1,
                                                           e.SavedBookmarks.end()));
}

}  // namespace editor::store
