#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::store {

namespace UndoKind {
constexpr int32_t Insert = 1;   // audio inserted: PosStart, WorkChn, Length
constexpr int32_t Delete = 2;   // audio deleted: the removed blocks are kept in the entry
constexpr int32_t Padding = 3;  // the shorter channel of a stereo file filled with silence
constexpr int32_t Format = 4;   // old format: PosStart bits, WorkChn channels, Length rate
}  // namespace UndoKind

// One recorded edit call of a document. The calls of one user operation form a group that ends
// with the entry whose IsLastOperation is true, followed by the padding entries of that call.
// A format entry is never last.
struct UndoRecord {
  std::string UndoName;  // the operation's name; empty on the not-last calls of inserts/deletes
  int32_t Kind = 0;
  bool IsLastOperation = false;
  // Removed blocks of a delete, at indices 1 to the count (element 0 unused), starts counted
  // from 1. They belong to the entry until it is released or replayed.
  std::vector<int32_t> SavedLeft = std::vector<int32_t>(1);
  int32_t SavedLeftCount = 0;
  std::vector<int32_t> SavedRight = std::vector<int32_t>(1);
  int32_t SavedRightCount = 0;
  int32_t PosStart = 0;
  int32_t WorkChn = 0;
  int32_t Length = 0;
  int32_t SelStartBefore = 0;
  int32_t SelEndBefore = 0;
  int32_t ViewStartBefore = 0;
  int32_t ViewLengthBefore = 0;
  int32_t HasBookmarks = 0;  // 1 when the bookmark procedure ran for this entry
  // Floating bookmarks that a delete dropped, at indices 1 to the count, in their old order.
  std::vector<editor::core::BookmarkRec> SavedBookmarks = std::vector<editor::core::BookmarkRec>(1);
  int32_t SavedBookmarkCount = 0;
};

}  // namespace editor::store
