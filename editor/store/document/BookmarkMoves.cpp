/*
 * Moves, marks, drops and appends the bookmarks of a 1-based list when audio is inserted or
 * deleted. ShiftBookmarksForDelete marks a bookmark removed by setting both positions to 0 and
 * leaves it in the list, so CompactBookmarks has to follow to take it out. The copies it returns
 * can go back in through AppendBookmarks.
 */
#include "editor/store/document/BookmarkMoves.h"

#include <algorithm>
#include <limits>

namespace editor::store {
namespace {

using editor::core::BookmarkArray;
using editor::core::BookmarkRec;

bool IsFloating(const BookmarkRec& b) { return b.Floating == 1; }

// Sample numbers are 32-bit; a bookmark beyond the audio must not overflow when moved.
int32_t Add(int32_t a, int64_t b) {
  const int64_t v = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Elements 1 to Count that really exist.
int32_t UsedCount(const BookmarkArray& items, int32_t count) {
  // A list of 5 elements holds 4 bookmarks, so a count of 10 gives 4; an empty list or a negative
  // count gives 0.
  const int64_t present = static_cast<int64_t>(items.size()) - 1;
  return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::max<int64_t>(present, 0)));
}

}  // namespace

void ShiftBookmarksForInsert(BookmarkArray& items, int32_t count, int32_t pos, int32_t length) {
  const int32_t n = UsedCount(items, count);
  for (int32_t i = 1; i <= n; ++i) {
    BookmarkRec& b = items[static_cast<size_t>(i)];
    if (!IsFloating(b)) continue;
    // For 50 samples inserted at 100, a bookmark 100-120 becomes 150-170, 80-100 becomes 80-150,
    // and 80-99 stays.
    if (b.PositionFrom >= pos) {
      b.PositionFrom = Add(b.PositionFrom, length);
      b.PositionTo = Add(b.PositionTo, length);
    } else if (b.PositionTo >= pos) {
      b.PositionTo = Add(b.PositionTo, length);
    }
  }
}

std::vector<BookmarkRec> ShiftBookmarksForDelete(BookmarkArray& items, int32_t count, int32_t pos,
                                                 int32_t length) {
  std::vector<BookmarkRec> removed;
  const int64_t last = static_cast<int64_t>(pos) + length - 1;
  auto inside = [&](int32_t p) { return p >= pos && p <= last; };
  const int32_t n = UsedCount(items, count);
  for (int32_t i = 1; i <= n; ++i) {
    BookmarkRec& b = items[static_cast<size_t>(i)];
    if (!IsFloating(b)) continue;
    // For samples 100 to 149 deleted, 150-160 becomes 100-110, 90-120 is removed, 90-160 becomes
    // 90-110, and 90-99 stays.
    if (b.PositionFrom > last) {
      b.PositionFrom = Add(b.PositionFrom, -static_cast<int64_t>(length));
      b.PositionTo = Add(b.PositionTo, -static_cast<int64_t>(length));
    } else if (inside(b.PositionFrom) || inside(b.PositionTo)) {
      // The copy is taken before the positions are cleared, since undo needs the old ones.
      removed.push_back(b);
      b.PositionFrom = 0;
      b.PositionTo = 0;
    } else if (b.PositionFrom < pos && b.PositionTo > last) {
      b.PositionTo = Add(b.PositionTo, -static_cast<int64_t>(length));
    }
  }
  return removed;
}

void CompactBookmarks(BookmarkArray& items, int32_t& count) {
  const int32_t n = UsedCount(items, count);
  BookmarkArray kept;
  kept.reserve(static_cast<size_t>(n) + 1);
  kept.push_back(items.empty() ? BookmarkRec{} : items[0]);
  for (int32_t i = 1; i <= n; ++i) {
    const BookmarkRec& b = items[static_cast<size_t>(i)];
    if (b.PositionFrom == 0 && b.PositionTo == 0) continue;
    kept.push_back(b);
  }
  // Nothing was dropped and the count was already right, so the list keeps its storage.
  if (static_cast<int32_t>(kept.size()) - 1 == n && n == count) return;
  items = std::move(kept);
  count = static_cast<int32_t>(items.size()) - 1;
}

void AppendBookmarks(BookmarkArray& items, int32_t& count, const std::vector<BookmarkRec>& saved) {
  if (saved.empty()) return;
  // Cuts off elements beyond the count, which would otherwise become live bookmarks, and gives an
  // empty list its unused element 0.
  items.resize(static_cast<size_t>(UsedCount(items, count)) + 1);
  items.insert(items.end(), saved.begin(), saved.end());
  count = static_cast<int32_t>(items.size()) - 1;
}

}  // namespace editor::store
