/*
 * Checks how recorded edits are taken back and how their undo data is released, by call, by the
 * clearing dialog and by the disk space dialog. Entries form groups, and an undo replays the
 * newest group backwards. Releasing works from the oldest end: released entries keep their numbers
 * but can no longer be undone, and the list empties once all of it is released. The menu caption
 * names the operation that the next undo would take, and is updated only for the current document.
 */
#include "DocumentFixture.h"

#include <filesystem>

#include "editor/store/ChkDskSpcModel.h"
#include "editor/store/document/DocumentHooks.h"

namespace qvtest {
namespace {

using namespace editor::store;

using Undo = DocumentTest;

// Cuts Length samples at Pos of every channel as one operation named Name.
void Cut(FileMemoClass& doc, int32_t pos, int32_t length, const std::string& name) {
  // Cutting both channels of a stereo document keeps their lengths equal, so no padding entry is
  // added and each call makes one entry.
  doc.WaveDataDelete(pos, doc.WavFmtChannel == 2 ? 0 : 1, length, name, true);
}

TEST_F(Undo, UndoRestoresTheSelectionAndViewFromBeforeTheGroup) {
  Fill(1, {{2, 100, 1}});
  Slot().SelectionStart = 10;
  Slot().SelectionEnd = 19;
  Slot().ViewStart = 1;
  Slot().ViewLength = 100;
  // The selection and view in force at this first edit of the group are the ones the undo must
  // bring back; what changes later, within the group or after it, is ignored.
  doc->WaveDataDelete(10, 1, 5, "Trim", false);
  Slot().SelectionStart = 3;  // as a command might change it between its calls
  doc->WaveDataDelete(1, 1, 5, "Trim", true);
  Slot().SelectionStart = Slot().SelectionEnd = 0;
  Slot().ViewStart = 7;
  Slot().ViewLength = 20;
  // Cleared so that the check below proves the undo itself marks the document as changed.
  doc->DataChanged = false;
  doc->Undo();
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(Samples(1), Expected({{2, 100, 1}}));
  EXPECT_EQ(Slot().SelectionStart, 10);
  EXPECT_EQ(Slot().SelectionEnd, 19);
  EXPECT_EQ(Slot().ViewStart, 1);
  EXPECT_EQ(Slot().ViewLength, 100);
  EXPECT_TRUE(doc->DataChanged);
  EXPECT_FALSE(progress.bar.visible);
  ASSERT_FALSE(progress.bar.progress.empty());
  EXPECT_EQ(progress.bar.progress.front().color, 16711680);
  EXPECT_FLOAT_EQ(progress.bar.progress.back().value, 0.5f);
}

TEST_F(Undo, EachUndoTakesOneGroupNewestFirst) {
  Fill(1, {{2, 100, 1}});
  Cut(*doc, 1, 10, "Cut");
  auto c = Carrier({{2, 5, 500}});
  doc->WaveDataInsert(1, 1, c.get(), nullptr, "Paste", true);
  EXPECT_EQ(menu.Last().Caption, "Undo [Paste]");
  doc->Undo();
  // Only the paste is gone; the earlier cut of samples 1 to 10 still holds.
  EXPECT_EQ(Samples(1), Expected({{2, 90, 11}}));
  EXPECT_EQ(menu.Last().Caption, "Undo [Cut]");
  doc->Undo();
  EXPECT_EQ(Samples(1), Expected({{2, 100, 1}}));
  EXPECT_EQ(menu.Last().Caption, "Undo [Nothing]");
}

TEST_F(Undo, UndoWithEverythingReleasedResetsAndClearsTheSelection) {
  Fill(1, {{2, 100, 1}});
  Cut(*doc, 1, 10, "Cut");
  // Releases the only operation, which empties the list, so the next cut is entry 1 again.
  doc->UndoInfoReleaseUpto(1);
  Cut(*doc, 1, 10, "Cut");
  doc->WaveDataChangeFmt(0, 8, 0, "Convert");  // an unfinished group is no undoable operation
  // Entry 1 is released, but the open format entry 2 keeps the list from being emptied until it is
  // released as well.
  doc->UndoInfoReleaseUpto(1);
  EXPECT_EQ(doc->UndoReleasedNo(), 1);
  EXPECT_EQ(doc->UnDoListNo(), 2);
  doc->UndoInfoReleaseUpto(2);
  EXPECT_EQ(doc->UnDoListNo(), 0);

  Cut(*doc, 1, 10, "Cut");
  doc->UndoInfoReleaseUpto(1);
  Slot().SelectionStart = 5;
  Slot().SelectionEnd = 9;
  doc->DataChanged = false;
  // Nothing is left to replay, so the samples stay at 100 - 3 * 10 = 70. The undo still clears the
  // selection and marks the document as changed.
  doc->Undo();
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(doc->LeftLength(), 70);
  EXPECT_EQ(Slot().SelectionStart, 0);
  EXPECT_EQ(Slot().SelectionEnd, 0);
  EXPECT_TRUE(doc->DataChanged);
  EXPECT_EQ(menu.Last().Caption, "Undo [Nothing]");
}

TEST_F(Undo, TheMenuFollowsTheCurrentDocumentOnly) {
  Fill(1, {{2, 100, 1}});
  Cut(*doc, 1, 10, "Cut");
  EXPECT_EQ(menu.Last(), MakeUndoMenuState(true, 0, 1, "Cut"));
  const size_t shown = menu.states.size();
  // Makes another document current. Neither an edit nor a direct request from this one may change
  // the menu then.
  editor::core::CurrentMonkNo = 2;
  Cut(*doc, 1, 10, "Cut");
  doc->UndoInfoUpdateMenu();
  EXPECT_EQ(menu.states.size(), shown);
  editor::core::CurrentMonkNo = 1;
  editor::core::Settings().UndoOptionON = false;
  doc->UndoInfoUpdateMenu();
  EXPECT_EQ(menu.Last().Caption, "Undo [Off]");
  EXPECT_FALSE(menu.Last().ItemsEnabled);
  EXPECT_EQ(menu.Last().EditGroupItem2, (MenuPicture{"picUndoOff", -1}));
  // Switching undo off releases everything.
  doc->UndoInfoReset();
  EXPECT_EQ(doc->UnDoListNo(), 0);
  // The blocks that the entries held are freed, leaving only those of the channel.
  EXPECT_EQ(LiveBlocks(), static_cast<int32_t>(doc->ChannelBlocks(1).size()));
}

TEST_F(Undo, ClearFirstOneReleasesTheOldestOperationWithItsPadding) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1}});
  doc->WaveDataDelete(1, 1, 10, "Left cut", true);  // entries 1 and its padding 2
  Cut(*doc, 1, 10, "Cut");                          // entry 3
  auto c = Carrier({{2, 5, 1}});
  doc->WaveDataInsert(1, 0, c.get(), c.get(), "Paste", true);  // entry 4
  undoClear.dialog->Then(ScriptedUndoClear::Click(1));
  undoClear.dialog->Then(ScriptedUndoClear::Close());
  doc->UndoClearFiles_UserAssisted();
  ASSERT_EQ(undoClear.dialog->shownRows.size(), 2u);
  const auto& first = undoClear.dialog->shownRows[0];
  // Four entries give three rows: padding gets no row of its own, and ItemData is the number of
  // the operation's first entry, so it jumps from 1 to 3.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].Text, "Left cut");
  EXPECT_EQ(first[0].ItemData, 1);
  EXPECT_EQ(first[1].ItemData, 3);
  EXPECT_EQ(first[2].Text, "Paste");
  EXPECT_EQ(undoClear.dialog->shownRows[1].size(), 2u);
  // Releasing the first operation takes its padding along, hence 2. The list length stays at 4
  // because released entries keep their places.
  EXPECT_EQ(doc->UndoReleasedNo(), 2);
  EXPECT_EQ(doc->UnDoListNo(), 4);
  EXPECT_EQ(undoClear.dialog->unloads, 1);
  // The released operation can no longer be undone.
  doc->Undo();
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(doc->LeftLength(), 100);
  EXPECT_EQ(Samples(1), Expected({{2, 90, 11}, {5, 10}}));
}

TEST_F(Undo, ReleasingTheLastOperationEmptiesTheListAndDeletesItsSwapFiles) {
  Fill(1, {{3, 100, 1}, {2, 100, 1}});
  Cut(*doc, 1, 100, "Cut");  // the swap block now belongs to the entry alone
  const int32_t swapBlock = doc->UndoEntry(1).SavedLeft[1];
  // The path is copied now, because the block and its file will be gone after the release.
  const std::string swapPath = store->SwapFile(store->Block(swapBlock).FileIndex).Path;
  ASSERT_TRUE(std::filesystem::exists(swapPath));
  undoClear.dialog->Then(ScriptedUndoClear::Click(1));
  doc->UndoClearFiles_UserAssisted();
  // The dialog ends by itself once the list is empty; no closing step is scripted and no second
  // set of rows is shown.
  EXPECT_EQ(undoClear.dialog->shownRows.size(), 1u);
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(doc->UndoReleasedNo(), 0);
  EXPECT_EQ(menu.Last().Caption, "Undo [Nothing]");
  EXPECT_FALSE(std::filesystem::exists(swapPath));
  EXPECT_EQ(Samples(1), Expected({{2, 100, 1}}));
}

TEST_F(Undo, ClearUpToTheSelectedItemAndClearAll) {
  Fill(1, {{2, 100, 1}});
  for (const char* name : {"A", "B", "C"}) Cut(*doc, 1, 5, name);
  // Rows count from 0, so row 1 is "B". Clearing up to it releases "A" and "B" and leaves "C" for
  // the next step.
  undoClear.dialog->Then(ScriptedUndoClear::Click(2, 1));
  undoClear.dialog->Then(ScriptedUndoClear::Click(3));
  doc->UndoClearFiles_UserAssisted();
  ASSERT_EQ(undoClear.dialog->shownRows.size(), 2u);
  EXPECT_EQ(undoClear.dialog->shownRows[1].size(), 1u);
  EXPECT_EQ(undoClear.dialog->shownRows[1][0].Text, "C");
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_EQ(LiveBlocks(), static_cast<int32_t>(doc->ChannelBlocks(1).size()));
}

TEST_F(Undo, ClearUpToSelectedWithoutARowAsksForOneAndKeepsTheData) {
  Fill(1, {{2, 100, 1}});
  Cut(*doc, 1, 5, "A");
  // Permits message boxes, since an unexpected one would fail the test.
  fakes.messages.Allow();
  undoClear.dialog->Then(ScriptedUndoClear::Click(2));
  doc->UndoClearFiles_UserAssisted();
  EXPECT_EQ(fakes.messages.Texts(),
            (std::vector<std::string>{
                "Please select an item in the list and\r\nclick \"Clear up to selected item\""}));
  EXPECT_EQ(doc->UnDoListNo(), 1);
  EXPECT_EQ(doc->UndoReleasedNo(), 0);
}

TEST_F(Undo, NothingToClearIsSaidAndChangesNothing) {
  Fill(1, {{2, 100, 1}});
  fakes.messages.Allow();
  doc->UndoClearFiles_UserAssisted();
  EXPECT_EQ(fakes.messages.Texts(), (std::vector<std::string>{"No undo data is left to clear."}));
  EXPECT_EQ(fakes.messages.shown[0].title, platform::ui::ProgramTitle());
  // With no undo data the message takes the dialog's place, and no rows are ever shown.
  EXPECT_TRUE(undoClear.dialog->shownRows.empty());
}

TEST_F(Undo, TheDiskSpaceDialogClearsUndoDataOfTheCurrentDocument) {
  Fill(1, {{2, 100, 1}});
  Cut(*doc, 1, 5, "A");
  BindDocumentHooks();
  undoClear.dialog->Then(ScriptedUndoClear::Click(3));
  {
    ChkDskSpcModel disk(1000, 1000, 0);
    disk.ClearUndoDataBtnClick();
  }
  // Empties the hook so that it does not stay bound after this test.
  SetClearUndoDataHook({});
  EXPECT_EQ(undoClear.dialog->shownRows.size(), 1u);
  EXPECT_EQ(doc->UnDoListNo(), 0);
}

TEST_F(Undo, AFailedReplayIsShownAndGivesUpTheListButNotRecording) {
  Fill(1, {{2, 100, 1}});
  auto c = Carrier({{2, 10, 500}});
  // The new samples take positions 91 to 100, the range an undo has to delete again.
  doc->WaveDataInsert(91, 1, c.get(), nullptr, "Paste", true);
  doc->SwitchUndoOff = true;
  // Unrecorded, it cuts the length from 110 to 95, so deleting 91 to 100 must fail.
  doc->WaveDataDelete(1, 1, 15, "", false);  // the recorded insert now runs past the end
  doc->SwitchUndoOff = false;
  fakes.messages.Allow();
  doc->Undo();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].title, "Undo Error");
  EXPECT_NE(fakes.messages.shown[0].text.find("past the end"), std::string::npos);
  EXPECT_EQ(fakes.messages.shown[0].buttons, platform::ui::MsgButtons::Ok);
  EXPECT_EQ(doc->UnDoListNo(), 0);
  // The switch must be back to false after the failure, or the cut below would not be recorded.
  EXPECT_FALSE(doc->SwitchUndoOff);
  EXPECT_FALSE(progress.bar.visible);
  EXPECT_TRUE(doc->DataChanged);
  EXPECT_EQ(menu.Last().Caption, "Undo [Nothing]");
  Cut(*doc, 1, 5, "Cut");
  EXPECT_EQ(doc->UnDoListNo(), 1);
}

TEST_F(Undo, AFailedReplayFreesNoBlockTwice) {
  Fill(1, {{2, 1000, 1}});
  doc->WaveDataDelete(900, 1, 50, "Cut thrice", false);
  doc->WaveDataDelete(50, 1, 10, "Cut thrice", false);
  doc->WaveDataDelete(10, 1, 10, "Cut thrice", true);
  doc->SwitchUndoOff = true;
  // The three cuts leave 930 samples, and this removes 101 to 930 without recording it.
  doc->WaveDataDelete(101, 1, 830, "", false);  // 100 samples left
  doc->SwitchUndoOff = false;
  fakes.messages.Allow();
  // The two newer inserts fit (the second reuses the ids the first one's blocks had), the
  // oldest does not.
  doc->Undo();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(doc->LeftLength(), 120);
  // A block put back into the channel must not be freed again when the list is given up, so none
  // listed may be free and the live count must match the list.
  for (int32_t id : doc->ChannelBlocks(1)) EXPECT_NE(store->Block(id).Kind, BlockKind::Free);
  EXPECT_EQ(LiveBlocks(), static_cast<int32_t>(doc->ChannelBlocks(1).size()));
  EXPECT_EQ(Samples(1), Expected({{2, 120, 1}}));
}

}  // namespace
}  // namespace qvtest
