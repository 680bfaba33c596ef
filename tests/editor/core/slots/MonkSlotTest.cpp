/*
 * Checks the table of slots, the lookup by number and the copying of bookmark lists between slots.
 * Slot numbers and bookmark numbers both start at 1, so element 0 of either list is a placeholder
 * that exists even when the count is 0. The table, its count and the current numbers are globals.
 */
#include <gtest/gtest.h>

#include "editor/core/slots/MonkSlot.h"

using namespace editor::core;

namespace {

// Resets on both sides, so a test neither inherits slots nor leaves them to tests outside this
// fixture.
class MonkSlotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMonkSlots(); }
  void TearDown() override { ResetMonkSlots(); }
};

TEST_F(MonkSlotTest, ANewSlotIsAllZeroWithAnEmptyBookmarkList) {
  MonkSlot s;
  EXPECT_FALSE(s.SlotFree);
  EXPECT_EQ(s.BookmarkCount, 0);
  ASSERT_EQ(s.BookmarkList.size(), 1u);
  EXPECT_EQ(s.ViewHistoryStart.size(), 51u);
  EXPECT_EQ(s.ViewHistoryStart[0], 0);
  EXPECT_EQ(s.Mp3Tag, Id3v1Record{});
  EXPECT_EQ(s.Mp3Tag.Title[0], '\0');
}

TEST_F(MonkSlotTest, FindMonkSlotAcceptsOnlyNumbersOfTheTable) {
  EXPECT_EQ(FindMonkSlot(0), nullptr);
  EXPECT_EQ(FindMonkSlot(1), nullptr);
  // The table needs one element more than the count, because element 0 is no slot.
  MonkSlots.resize(3);
  MonkSlotCount = 2;
  EXPECT_EQ(FindMonkSlot(0), nullptr);
  EXPECT_EQ(FindMonkSlot(1), &MonkSlots[1]);
  EXPECT_EQ(FindMonkSlot(2), &MonkSlots[2]);
  EXPECT_EQ(FindMonkSlot(3), nullptr);
  EXPECT_EQ(FindMonkSlot(-1), nullptr);
}

TEST_F(MonkSlotTest, ResetClearsTheTableAndTheNumbers) {
  MonkSlots.resize(3);
  MonkSlotCount = 2;
  CurrentMonkNo = VisibleMonkNo = PlayingMonkNo = 2;
  CreationCounter = UseCounter = 7;
  ResetMonkSlots();
  EXPECT_EQ(MonkSlots.size(), 1u);
  EXPECT_EQ(MonkSlotCount, 0);
  EXPECT_EQ(CurrentMonkNo, 0);
  EXPECT_EQ(VisibleMonkNo, 0);
  EXPECT_EQ(PlayingMonkNo, 0);
  EXPECT_EQ(CreationCounter, 0);
  EXPECT_EQ(UseCounter, 0);
}

TEST_F(MonkSlotTest, ABookmarkListIsTakenAndPutBackAsOneValue) {
  MonkSlot s;
  BookmarkRec b;
  b.Name = "New-1";
  b.Type = 1;
  b.PositionFrom = b.PositionTo = 10;
  // Lands at index 1, behind the placeholder, which is why CurrentBookmark is 1.
  s.BookmarkList.push_back(b);
  s.BookmarkCount = 1;
  s.CurrentBookmark = 1;
  s.BookmarksChanged = true;
  const BookmarkList snapshot = TakeBookmarkList(s);
  EXPECT_EQ(snapshot.Count, 1);
  EXPECT_EQ(snapshot.Items[1], b);

  MonkSlot other;
  PutBookmarkList(other, snapshot);
  EXPECT_EQ(TakeBookmarkList(other), snapshot);

  // Even a list without its placeholder must leave the slot with one.
  PutBookmarkList(other, BookmarkList{{}, 0, 0, false});
  EXPECT_EQ(other.BookmarkList.size(), 1u);  // element 0 always exists
  EXPECT_EQ(other.BookmarkCount, 0);
}

}  // namespace
