/*
 * Drives the insert, delete, replace and format-change calls of a document and checks what they do
 * to samples, block ids, undo entries and bookmarks. Channels and expected values are written as
 * runs of {kind, count, first value}: kinds 2 and 3 count upward from the first value, kind 5 is
 * silence. Sample positions start at 1, and channel 0 means both, 1 left and 2 right. The last
 * argument of an edit tells whether it closes its undo group, so an operation made of several
 * calls passes false until its final one, and a later Undo takes the group back as a whole.
 */
#include "DocumentFixture.h"

namespace qvtest {
namespace {

using namespace editor::store;

using Edits = DocumentTest;

// Joins the runs in the order given, so a channel with a piece cut out can be compared as one
// vector. An empty list gives an empty vector.
std::vector<int16_t> Concat(std::initializer_list<std::vector<int16_t>> parts) {
  std::vector<int16_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

TEST_F(Edits, InsertAtLengthPlusOneAppendsWithoutSplittingOrShifting) {
  Fill(1, {{2, 10, 1}});
  const int32_t original = doc->ChannelBlocks(1)[0];
  auto c = Carrier({{2, 5, 100}});
  // The ten samples fill positions 1 to 10, so 11 is the last position an insert accepts; the
  // error cases below show 12 being refused.
  EXPECT_TRUE(doc->WaveDataInsert(11, 1, c.get(), nullptr, "Paste", true));
  ASSERT_EQ(doc->ChannelBlocks(1).size(), 2u);
  EXPECT_EQ(doc->ChannelBlocks(1)[0], original);
  EXPECT_EQ(store->Block(original).Start, 1);
  EXPECT_EQ(Samples(1), Expected({{2, 10, 1}, {2, 5, 100}}));
  EXPECT_EQ(doc->WavWaveINos, 15);
  EXPECT_TRUE(doc->DataChanged);
  EXPECT_EQ(c->WaveINos, 5);  // the caller's carrier is not consumed
}

TEST_F(Edits, InsertInsideABlockSplitsItFirstHalfInPlace) {
  Fill(1, {{2, 10, 1}});
  auto c = Carrier({{2, 3, 100}});
  // Position 4 falls inside the block, so samples 1 to 3 stay in it and samples 4 to 10 become a
  // second block. That block first starts at 4 and is pushed to 7 by the three inserted samples.
  doc->WaveDataInsert(4, 1, c.get(), nullptr, "Paste", true);
  const auto& ids = doc->ChannelBlocks(1);
  ASSERT_EQ(ids.size(), 3u);
  // The id list is not sorted by position: the starts run 1, 7, 4. Code that looks for a position
  // must go by Start and not by a block's place in the list.
  EXPECT_EQ(store->Block(ids[0]).Start, 1);
  EXPECT_EQ(store->Block(ids[0]).Length, 3);
  EXPECT_EQ(store->Block(ids[1]).Start, 7);  // second half, appended and moved back
  EXPECT_EQ(store->Block(ids[2]).Start, 4);  // the inserted copy
  EXPECT_EQ(Samples(1), Expected({{2, 3, 1}, {2, 3, 100}, {2, 7, 4}}));
}

TEST_F(Edits, AnEditAtTheFirstSampleOfABlockSplitsNothing) {
  Fill(1, {{2, 5, 1}, {2, 5, 6}});
  const std::vector<int32_t> before = doc->ChannelBlocks(1);
  auto c = Carrier({{2, 2, 50}});
  // The blocks cover 1 to 5 and 6 to 10, so 6 is a block's first sample and the insert only has to
  // move the second block.
  doc->WaveDataInsert(6, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(doc->ChannelBlocks(1)[0], before[0]);
  EXPECT_EQ(doc->ChannelBlocks(1)[1], before[1]);
  // Positions 6 and 7 are exactly the inserted block, so the delete removes it whole and the list
  // returns to the same ids in the same order.
  doc->WaveDataDelete(6, 1, 2, "Delete", true);
  EXPECT_EQ(doc->ChannelBlocks(1), before);
  EXPECT_EQ(Samples(1), Expected({{2, 10, 1}}));
}

TEST_F(Edits, ALeftOnlyInsertIntoStereoPadsTheRightChannel) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1000}});
  AddBookmark("after", 60, 70);
  auto c = Carrier({{2, 10, 500}});
  // Only the left channel grows, from 100 to 110. The right one gets ten silent samples at its
  // end, not at position 50, so both lengths stay equal.
  doc->WaveDataInsert(50, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(doc->LeftLength(), 110);
  EXPECT_EQ(doc->RightLength(), 110);
  EXPECT_EQ(Samples(2), Expected({{2, 100, 1000}, {5, 10}}));
  ASSERT_EQ(doc->UnDoListNo(), 2);
  // Entries are numbered from 1, oldest first.
  const UndoRecord& insert = doc->UndoEntry(1);
  EXPECT_EQ(insert.Kind, UndoKind::Insert);
  EXPECT_EQ(insert.WorkChn, 1);
  EXPECT_EQ(insert.Length, 10);
  EXPECT_EQ(insert.HasBookmarks, 0);
  // The padding comes last, so it closes the group and carries the name, although the caller's
  // insert was the call that passed true. It starts at 101, one past the right channel's old end.
  const UndoRecord& pad = doc->UndoEntry(2);
  EXPECT_EQ(pad.Kind, UndoKind::Padding);
  EXPECT_EQ(pad.PosStart, 101);
  EXPECT_EQ(pad.WorkChn, 2);
  EXPECT_EQ(pad.Length, 10);
  EXPECT_TRUE(pad.IsLastOperation);
  EXPECT_EQ(pad.UndoName, "Paste");
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"after", 60, 70}}));

  // One undo removes both the insert and its padding, because they form one group.
  doc->Undo();
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(Samples(1), Expected({{2, 100, 1}}));
  EXPECT_EQ(Samples(2), Expected({{2, 100, 1000}}));
  EXPECT_EQ(doc->WavWaveINos, 100);
}

TEST_F(Edits, PaddingIsCutIntoBlocksOfTheBlockSize) {
  Fill(2, {{5, 10}}, {{5, 10}});
  doc->SwitchUndoOff = true;
  // For a block size B the insert is 2B + 7 samples long, so the right channel needs as much
  // padding, cut into B, B and 7.
  auto big = Carrier({{5, 2 * doc->BlockSize() + 7}});
  doc->WaveDataInsert(11, 1, big.get(), nullptr, "", true);
  doc->SwitchUndoOff = false;
  std::vector<int32_t> lengths;
  // Starts at 1 to skip the original ten-sample block.
  for (size_t i = 1; i < doc->ChannelBlocks(2).size(); ++i)
    lengths.push_back(store->Block(doc->ChannelBlocks(2)[i]).Length);
  EXPECT_EQ(lengths, (std::vector<int32_t>{doc->BlockSize(), doc->BlockSize(), 7}));
  EXPECT_EQ(doc->UnDoListNo(), 0);
}

TEST_F(Edits, AReplaceOnBothChannelsRecordsTwoDeletesAndAnInsertAndMovesNoBookmark) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1001}});
  AddBookmark("later", 60, 70);
  AddBookmark("inside", 52, 52);
  auto l = Carrier({{2, 10, -1}});
  auto r = Carrier({{2, 10, -101}});
  doc->WaveDataReplace(50, 0, l.get(), r.get(), "Volume", true);
  ASSERT_EQ(doc->UnDoListNo(), 3);
  // A replace deletes the range from each channel on its own, then puts in both carriers with a
  // single insert, whose channel 0 stands for both.
  const std::pair<int32_t, int32_t> expected[] = {{UndoKind::Delete, 1}, {UndoKind::Delete, 2},
                                                  {UndoKind::Insert, 0}};
  for (int32_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(doc->UndoEntry(k).Kind, expected[k - 1].first);
    EXPECT_EQ(doc->UndoEntry(k).WorkChn, expected[k - 1].second);
    EXPECT_EQ(doc->UndoEntry(k).Length, 10);
    EXPECT_EQ(doc->UndoEntry(k).IsLastOperation, k == 3);
    // Inside a replace only the closing entry is named. The format-change test below shows the
    // other case, a named entry that closes nothing.
    EXPECT_EQ(doc->UndoEntry(k).UndoName, k == 3 ? "Volume" : "");
  }
  // A plain delete of 50 to 59 would drop "inside" and shift "later"; a replace leaves both where
  // they are.
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 60, 70}, {"inside", 52, 52}}));
  EXPECT_EQ(Samples(1), Expected({{2, 49, 1}, {2, 10, -1}, {2, 41, 60}}));
  EXPECT_EQ(Samples(2), Expected({{2, 49, 1001}, {2, 10, -101}, {2, 41, 1060}}));

  // A replace that runs past the end lengthens the channel.
  auto longer = Carrier({{2, 10, 7}});
  // Positions 95 to 104 are written, but only 95 to 100 exist to be deleted, so the length becomes
  // 94 + 10 = 104.
  doc->WaveDataReplace(95, 1, longer.get(), nullptr, "Volume", false);
  EXPECT_EQ(doc->LeftLength(), 104);
  // Two undos bring back the starting samples, although the second replace passed false and never
  // closed its group.
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(Samples(1), Expected({{2, 100, 1}}));
  EXPECT_EQ(Samples(2), Expected({{2, 100, 1001}}));
}

TEST_F(Edits, AFormatChangeWithAReplaceUndoesInOneStepDataFirst) {
  Fill(2, {{2, 20, 1}}, {{2, 20, 101}});
  auto l = Carrier({{2, 20, 50}});
  auto r = Carrier({{2, 20, 60}});
  // The 0 keeps the channel count as it is. This call has no closing flag, so its entry stays open
  // and joins the group that the replace below finishes.
  doc->WaveDataChangeFmt(0, 8, 22050, "Convert");
  EXPECT_EQ(doc->WavFmtBits, 8);
  EXPECT_EQ(doc->WavFmtFreq, 22050);
  EXPECT_EQ(doc->WavFmtChannel, 2);
  doc->WaveDataReplace(1, 0, l.get(), r.get(), "Convert", true);
  // One format entry, two deletes and one insert.
  ASSERT_EQ(doc->UnDoListNo(), 4);
  EXPECT_EQ(doc->UndoEntry(1).Kind, UndoKind::Format);
  EXPECT_FALSE(doc->UndoEntry(1).IsLastOperation);
  EXPECT_EQ(doc->UndoEntry(1).UndoName, "Convert");

  std::vector<int16_t> leftWhenFormatRestored;
  box->onCall = [&] {
    // Keeps only the samples seen at the first call, which shows that the data is already back
    // when the restored format is announced.
    if (leftWhenFormatRestored.empty()) leftWhenFormatRestored = Samples(1);
  };
  doc->Undo();
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(doc->WavFmtBits, 16);
  EXPECT_EQ(doc->WavFmtFreq, 44100);
  EXPECT_EQ(box->calls, (std::vector<std::string>{"SetMainMenuForThis", "ShowFormatOnStatusBar"}));
  EXPECT_EQ(leftWhenFormatRestored, Expected({{2, 20, 1}}));
  EXPECT_EQ(Samples(2), Expected({{2, 20, 101}}));
}

TEST_F(Edits, AFormatChangeOfNothingStillRecordsAnEntry) {
  Fill(1, {{2, 5, 1}});
  // Zero leaves a value unchanged, so nothing is altered here, yet an entry is still made.
  doc->WaveDataChangeFmt(0, 0, 0, "Nothing");
  EXPECT_EQ(doc->UnDoListNo(), 1);
  // A format entry keeps the old format in fields that otherwise describe a range: PosStart holds
  // the 16 bits, WorkChn the one channel and Length the rate of 44100.
  EXPECT_EQ(doc->UndoEntry(1).PosStart, 16);
  EXPECT_EQ(doc->UndoEntry(1).WorkChn, 1);
  EXPECT_EQ(doc->UndoEntry(1).Length, 44100);
  EXPECT_FALSE(doc->DataChanged);
  EXPECT_TRUE(menu.states.empty());
}

TEST_F(Edits, DeletingMovesFloatingBookmarksAndUndoBringsThemBack) {
  Fill(1, {{5, 10000}});
  AddBookmark("after", 5000, 6000);
  AddBookmark("spans", 500, 3000);
  AddBookmark("inside", 1500, 4000);
  // The trailing 0 makes the bookmark a fixed one, which edits do not shift.
  AddBookmark("fixed", 5000, 6000, 0);
  // Removes 1000 to 1999. "after" moves down by 1000, "spans" loses 1000 only at its end, and
  // "inside" is dropped because its start lies in the removed range.
  doc->WaveDataDelete(1000, 1, 1000, "Delete", true);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"after", 4000, 5000}, {"spans", 500, 2000},
                                            {"fixed", 5000, 6000}}));
  EXPECT_EQ(doc->UndoEntry(1).HasBookmarks, 1);
  // Only the dropped "inside" has to be saved; the moved ones are shifted back. Undo adds it again
  // at the end of the list, so the order differs from the original.
  EXPECT_EQ(doc->UndoEntry(1).SavedBookmarkCount, 1);
  EXPECT_FALSE(Slot().BookmarksChanged);
  doc->Undo();
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"after", 5000, 6000}, {"spans", 500, 3000},
                                            {"fixed", 5000, 6000}, {"inside", 1500, 4000}}));
}

TEST_F(Edits, InsertingMovesFloatingBookmarks) {
  Fill(1, {{5, 5000}});
  AddBookmark("at", 1000, 1000);
  AddBookmark("later", 1050, 1050);
  AddBookmark("reaching", 900, 1000);
  AddBookmark("before", 100, 999);
  AddBookmark("gone", 0, 0, 0);  // both positions 0: dropped by the next move
  auto c = Carrier({{5, 100}});
  // Each floating position at or after 1000 moves up by 100, start and end judged separately:
  // "reaching" only stretches, and "before" stays because 999 is below the insert point.
  doc->WaveDataInsert(1000, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"at", 1100, 1100}, {"later", 1150, 1150},
                                            {"reaching", 900, 1100}, {"before", 100, 999}}));
  EXPECT_EQ(doc->UndoEntry(1).HasBookmarks, 1);
  // The bookmark dropped by the insert does not return with the undo.
  doc->Undo();
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"at", 1000, 1000}, {"later", 1050, 1050},
                                            {"reaching", 900, 1000}, {"before", 100, 999}}));
}

TEST_F(Edits, WithUndoOffBookmarksStillMoveAndDeletedBlocksAreFreedAtOnce) {
  editor::core::Settings().UndoOptionON = false;
  Fill(1, {{2, 100, 1}, {2, 100, 101}, {2, 100, 201}});
  AddBookmark("later", 250, 260);
  auto c = Carrier({{2, 10, 7}});
  doc->WaveDataInsert(1, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 260, 270}}));
  // Releases the carrier's own blocks, so that the live count below covers the document alone.
  c.reset();
  const std::vector<int32_t> before = doc->ChannelBlocks(1);
  // After the ten-sample insert, 111 to 210 is exactly the second of the original blocks.
  doc->WaveDataDelete(111, 1, 100, "Delete", true);
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 160, 170}}));
  // No undo entry holds on to the deleted block, so the live blocks are just those the channel
  // lists.
  EXPECT_EQ(LiveBlocks(), static_cast<int32_t>(doc->ChannelBlocks(1).size()));
  EXPECT_EQ(Samples(1), Expected({{2, 10, 7}, {2, 100, 1}, {2, 100, 201}}));
  EXPECT_EQ(menu.Last().Caption, "Undo [Off]");
}

TEST_F(Edits, WithSwitchUndoOffNothingIsRecordedAndNoBookmarkMoves) {
  Fill(1, {{2, 100, 1}});
  AddBookmark("later", 50, 60);
  // Stronger than the undo option tested above: with this switch set, bookmarks stay put as well.
  doc->SwitchUndoOff = true;
  doc->WaveDataDelete(1, 1, 10, "Delete", true);
  auto c = Carrier({{2, 5, 1}});
  doc->WaveDataInsert(1, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 50, 60}}));
}

TEST_F(Edits, AnEditOfOneStereoChannelMovesNoBookmark) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1}});
  AddBookmark("later", 50, 60);
  doc->WaveDataDelete(1, 2, 10, "Delete", true);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 50, 60}}));
  EXPECT_EQ(doc->UndoEntry(1).HasBookmarks, 0);
  EXPECT_EQ(doc->RightLength(), 100);  // padded back
}

TEST_F(Edits, CallersErrorsChangeNothing) {
  Fill(2, {{2, 10, 1}}, {{2, 10, 1}});
  auto c = Carrier({{2, 3, 1}});
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // The channels hold ten samples. Position 12 is one past the last legal insert position, and
  // seven samples from 5 would reach 11. Channel 2 takes its data from the right carrier, which is
  // null in the last case.
  const Case cases[] = {
      {"insert before 1", [&] { doc->WaveDataInsert(0, 0, c.get(), c.get(), "x", true); }},
      {"insert past the end", [&] { doc->WaveDataInsert(12, 1, c.get(), nullptr, "x", true); }},
      {"channel 3", [&] { doc->WaveDataInsert(1, 3, c.get(), c.get(), "x", true); }},
      {"no right carrier", [&] { doc->WaveDataInsert(1, 0, c.get(), nullptr, "x", true); }},
      {"negative length", [&] { doc->WaveDataDelete(1, 0, -1, "x", true); }},
      {"delete past the end", [&] { doc->WaveDataDelete(5, 2, 7, "x", true); }},
      {"delete channel -1", [&] { doc->WaveDataDelete(1, -1, 1, "x", true); }},
      {"replace past the end", [&] { doc->WaveDataReplace(12, 1, c.get(), nullptr, "x", true); }},
      {"replace without carrier", [&] { doc->WaveDataReplace(1, 2, c.get(), nullptr, "x", true); }},
  };
  // The cases share one document, so a change left behind by one of them would also fail those
  // after it.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_THROW(k.call(), editor::core::ProjectError);
    EXPECT_EQ(doc->UnDoListNo(), 0);
    EXPECT_EQ(Samples(1), Expected({{2, 10, 1}}));
    EXPECT_EQ(Samples(2), Expected({{2, 10, 1}}));
    EXPECT_FALSE(doc->DataChanged);
  }
  // A failed replace leaves bookmarks moving again.
  AddBookmark("later", 8, 8);
  doc->WaveDataDelete(1, 0, 2, "Delete", true);
  EXPECT_EQ(Bookmarks(), (std::vector<Span>{{"later", 6, 6}}));
}

TEST_F(Edits, AnUndoableDeleteKeepsItsBlocksInTheEntry) {
  Fill(2, {{2, 100, 1}}, {{3, 100, 1}});
  doc->WaveDataDelete(21, 0, 30, "Cut", true);
  const UndoRecord& e = doc->UndoEntry(1);
  ASSERT_EQ(e.SavedLeftCount, 1);
  ASSERT_EQ(e.SavedRightCount, 1);
  // Saved block lists are used from index 1, and a saved block counts its start from 1 rather than
  // from its old position 21.
  EXPECT_EQ(store->Block(e.SavedLeft[1]).Start, 1);
  EXPECT_EQ(store->Block(e.SavedLeft[1]).Length, 30);
  EXPECT_EQ(store->Block(e.SavedRight[1]).Kind, BlockKind::Swap);  // nothing read
  EXPECT_EQ(Samples(1), Concat({Expected({{2, 20, 1}}), Expected({{2, 50, 51}})}));
  // The extra two are the cut pieces, one per channel, which the entry now holds.
  EXPECT_EQ(LiveBlocks(), static_cast<int32_t>(doc->ChannelBlocks(1).size() +
                                               doc->ChannelBlocks(2).size()) + 2);
}

}  // namespace
}  // namespace qvtest
