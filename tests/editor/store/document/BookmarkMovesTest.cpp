/*
 * Checks how a bookmark list follows deletes and inserts in the audio. Lists count from 1: element
 * 0 is filler, and the number in use travels beside the array. Removal takes two steps: the shift
 * zeroes both positions and hands back the old record, then compaction erases the zeroed entries
 * and lowers the count.
 */
#include <gtest/gtest.h>

#include <limits>

#include "editor/store/document/BookmarkMoves.h"

using editor::core::BookmarkArray;
using editor::core::BookmarkRec;
using namespace editor::store;

namespace {

// The fixed Height lets a test compare whole records, as it does with the one a delete returns.
BookmarkRec Mark(const std::string& name, int32_t from, int32_t to, int32_t floating = 1) {
  BookmarkRec b;
  b.Name = name;
  b.Type = from == to ? 1 : 2;
  b.PositionFrom = from;
  b.PositionTo = to;
  b.Floating = floating;
  b.Height = 80;
  return b;
}

// The array starts with one default element, so the first mark lands at index 1.
BookmarkArray List(std::initializer_list<BookmarkRec> marks) {
  BookmarkArray a(1);
  a.insert(a.end(), marks);
  return a;
}

struct Span {
  std::string name;
  int32_t from, to;
  bool operator==(const Span&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Span& s) {
  return os << s.name << ' ' << s.from << '-' << s.to;
}

std::vector<Span> Spans(const BookmarkArray& a, int32_t count) {
  std::vector<Span> v;
  for (int32_t i = 1; i <= count; ++i) v.push_back({a[i].Name, a[i].PositionFrom, a[i].PositionTo});
  return v;
}

TEST(BookmarkMoves, DeletingMovesShrinksAndRemovesOnlyFloatingBookmarks) {
  BookmarkArray a = List({Mark("after", 5000, 6000), Mark("spans", 500, 3000),
                          Mark("inside", 1500, 4000), Mark("fixed", 5000, 6000, 0),
                          Mark("before", 100, 999)});
  int32_t count = 5;
  // Deletes 1000 to 1999: "after" moves down by 1000, "spans" keeps its start and ends at 2000,
  // and "inside" goes because its start lies in the range.
  const auto removed = ShiftBookmarksForDelete(a, count, 1000, 1000);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], Mark("inside", 1500, 4000));  // kept as it was
  CompactBookmarks(a, count);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(Spans(a, count), (std::vector<Span>{{"after", 4000, 5000}, {"spans", 500, 2000},
                                                {"fixed", 5000, 6000}, {"before", 100, 999}}));
}

TEST(BookmarkMoves, InsertingMovesFromThePositionOnAndGrowsRangesReachingIt) {
  BookmarkArray a = List({Mark("at", 1000, 1000), Mark("later", 1050, 1050),
                          Mark("reaching", 900, 1000), Mark("before", 100, 999)});
  // A position equal to the insert point moves too, so "reaching" grows to 1100 while "before",
  // ending at 999, stays.
  ShiftBookmarksForInsert(a, 4, 1000, 100);
  EXPECT_EQ(Spans(a, 4), (std::vector<Span>{{"at", 1100, 1100}, {"later", 1150, 1150},
                                            {"reaching", 900, 1100}, {"before", 100, 999}}));
}

TEST(BookmarkMoves, OnlyTheValueOneFloats) {
  for (int32_t mode : {0, 2, -1, 100}) {
    BookmarkArray a = List({Mark("m", 50, 60, mode)});
    int32_t count = 1;
    ShiftBookmarksForInsert(a, count, 1, 10);
    // A floating mark would be at 60-70 by now; an ignored one still starts at 50, inside the
    // deleted 1 to 55.
    EXPECT_EQ(ShiftBookmarksForDelete(a, count, 1, 55).size(), 0u) << mode;
    EXPECT_EQ(Spans(a, count), (std::vector<Span>{{"m", 50, 60}})) << mode;
  }
}

TEST(BookmarkMoves, EdgesOfTheDeletedRange) {
  struct Case {
    int32_t from, to;
    Span expected;  // from 0, to 0: removed
  };
  // Deleting 100 to 199.
  const Case cases[] = {
      {99, 99, {"m", 99, 99}},     {100, 100, {"m", 0, 0}}, {199, 199, {"m", 0, 0}},
      {200, 200, {"m", 100, 100}}, {99, 200, {"m", 99, 100}}, {50, 150, {"m", 0, 0}},
      {150, 250, {"m", 0, 0}},
  };
  // One end inside the range is enough for removal; 99-200 has both ends outside and shrinks to
  // 99-100.
  for (const Case& c : cases) {
    BookmarkArray a = List({Mark("m", c.from, c.to)});
    ShiftBookmarksForDelete(a, 1, 100, 100);
    EXPECT_EQ(Spans(a, 1)[0], c.expected) << c.from << '-' << c.to;
  }
}

TEST(BookmarkMoves, CompactionDropsEveryBookmarkAtZeroWhateverItsMode) {
  BookmarkArray a = List({Mark("a", 0, 0, 0), Mark("b", 5, 5), Mark("c", 0, 0, 1), Mark("d", 0, 7)});
  int32_t count = 4;
  CompactBookmarks(a, count);
  // Both positions must be zero, so "d" at 0-7 survives.
  EXPECT_EQ(Spans(a, count), (std::vector<Span>{{"b", 5, 5}, {"d", 0, 7}}));
  EXPECT_EQ(a.size(), 3u);
}

TEST(BookmarkMoves, RestoredBookmarksGoToTheEndInTheirOrder) {
  BookmarkArray a = List({Mark("a", 10, 10)});
  int32_t count = 1;
  AppendBookmarks(a, count, {Mark("x", 5, 6), Mark("y", 1, 1)});
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Spans(a, count), (std::vector<Span>{{"a", 10, 10}, {"x", 5, 6}, {"y", 1, 1}}));
}

TEST(BookmarkMoves, BookmarksFarBeyondTheAudioDoNotOverflow) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  BookmarkArray a = List({Mark("far", max - 5, max - 1)});
  ShiftBookmarksForInsert(a, 1, 1, 100);
  // Adding 100 would pass the int32_t maximum, so both ends stop there.
  EXPECT_EQ(Spans(a, 1)[0], (Span{"far", max, max}));
}

TEST(BookmarkMoves, ACountBeyondTheArrayIsCutToTheArray) {
  BookmarkArray a = List({Mark("a", 10, 10)});
  int32_t count = 3;
  // The count claims three bookmarks but the array holds one; the shift must not read past it, and
  // compaction corrects the count.
  ShiftBookmarksForInsert(a, count, 1, 1);
  CompactBookmarks(a, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Spans(a, count), (std::vector<Span>{{"a", 11, 11}}));
}

}  // namespace
