// The view controller of a slot: histories, showing, the play cursor and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CoreFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/WavBoxController.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Timers.h"

namespace {

using namespace editor::core;
using platform::ui::MsgAnswer;

// Slots are numbered from 1, and a test reaches a slot's controller through Box, which
// dereferences the slot's WavBox pointer, so the slot must have been made by NewSlot first.
class ViewController : public qvtest::CoreTest {
 protected:
  editor::store::QvWavBoxClass& Box(int32_t no) { return *Slot(no).WavBox; }
  // The answer starts at -1, so a test that passes answered can tell a button reported by
  // QueryCanUnload from an answer that was never written. Tests that care only whether the slot
  // closed leave the pointer out.
  bool Close(int32_t no, int32_t questionState, int32_t* answered = nullptr) {
    int32_t a = -1;
    const bool r = Box(no).QueryCanUnload(questionState, a);
    if (answered) *answered = a;
    return r;
  }
};

TEST_F(ViewController, MakeVisibleShowsOneSlotAndDrawsItInOrder) {
  NewSlot(1000);
  NewSlot(1000);
  Box(1).MakeVisible();
  // The log is emptied after the first showing, so the list below holds the calls of the second
  // one alone and their exact order can be compared.
  core.log.clear();
  Box(2).MakeVisible();
  EXPECT_FALSE(Box(1).ThisMonkVisible);
  EXPECT_TRUE(Box(2).ThisMonkVisible);
  EXPECT_EQ(VisibleMonkNo, 2);
  EXPECT_EQ(CurrentMonkNo, 2);
  EXPECT_EQ(core.log, (qvtest::CallLog{"ShowSlotParts", "RedrawWaveWindow", "DrawPlayScale", "DrawScrollScale",
                                        "ShowSelectionViewInfo(0)", "SetCaption(New)", "ResetMousePtrIcon",
                                        "MainMenuSetAllForThisWindow", "MainMenuSetForFormat",
                                        "ShowFormatOnStatusBar", "HideMouseLines", "Refresh"}));
  // -2 is the parked position: a negative pixel, off the strip. Showing a slot parks both channel
  // lines and the scroll marker, so no cursor of the previously shown slot stays behind.
  EXPECT_EQ(core.editor->playLine[1], -2);
  EXPECT_EQ(core.editor->playLine[2], -2);
  EXPECT_EQ(core.editor->scrollMarker, -2);
  // A hidden slot's forwarders draw nothing.
  core.log.clear();
  Box(1).RefreshView();
  Box(1).SetBoxCaption();
  Box(1).RefreshPlayScale();
  EXPECT_TRUE(core.log.empty());
}

TEST_F(ViewController, TheFiftyFirstViewOverwritesTheFirstAndStepsBackToTheFiftieth) {
  const int32_t no = NewSlot(100000);
  MonkSlot& s = Slot(no);
  ASSERT_EQ(s.ViewHistoryIndex, 1);  // the new file's view (1, 100000)
  // The history is a ring of 50 entries numbered from 1. Entry 1 holds the new file's view, k = 2
  // to 50 fill entries 2 to 50, and k = 51 wraps round to entry 1 and replaces that first view.
  for (int32_t k = 2; k <= 51; ++k) {
    s.ViewStart = k;
    s.ViewLength = 1000 + k;
    Box(no).ViewPrevNoteValues();
    Box(no).ViewPrevNoteValues();  // the same view again adds nothing
  }
  EXPECT_EQ(s.ViewHistoryIndex, 1);
  EXPECT_EQ(s.ViewHistoryStart[1], 51);
  // Stepping back from entry 1 wraps to entry 50, which was noted for k = 50: start 50 and length
  // 1000 + 50 = 1050.
  Box(no).ViewPrevious();
  EXPECT_EQ(s.ViewHistoryIndex, 50);
  EXPECT_EQ(s.ViewStart, 50);
  EXPECT_EQ(s.ViewLength, 1050);
  EXPECT_FALSE(s.ViewFitsFile);

  // A step back to an empty entry does nothing.
  const int32_t other = NewSlot(1000);
  Slot(other).ViewStart = 7;
  // This slot has noted one view, so the step back wraps to an entry that was never written. Index
  // 1 and the hand-set start 7 must both survive.
  Box(other).ViewPrevious();
  EXPECT_EQ(Slot(other).ViewHistoryIndex, 1);
  EXPECT_EQ(Slot(other).ViewStart, 7);
}

TEST_F(ViewController, SelectionHistoryFollowsADraggedEndAndStepsBackPastTheStart) {
  const int32_t no = NewSlot(1000);
  MonkSlot& s = Slot(no);
  // A ring never filled: stepping back from index 0 reaches position 50, (0, 0), no selection.
  s.SelectionStart = 5;
  s.SelectionEnd = 9;
  // Unlike the view ring, this one accepts an unwritten entry, because (0, 0) is a valid selection
  // state: nothing selected. The old selection 5 to 9 is therefore replaced and the index does
  // move.
  Box(no).SelectPrevious();
  EXPECT_EQ(s.SelectionHistoryIndex, 50);
  EXPECT_EQ(s.SelectionStart, 0);
  EXPECT_EQ(s.SelectionEnd, 0);

  // Back to index 0, so the next noted selection goes into entry 1.
  s.SelectionHistoryIndex = 0;
  s.SelectionStart = 10;
  // A dragged end keeps its start, so the three notes share entry 1 and its end goes from 20 to 30
  // to 40. One drag is thus undone by one step instead of one step for each mouse movement.
  for (int32_t end : {20, 30, 40}) {
    s.SelectionEnd = end;
    Box(no).SelectPrevNoteValues();
  }
  EXPECT_EQ(s.SelectionHistoryIndex, 1);
  EXPECT_EQ(s.SelectionHistoryEnd[1], 40);
  s.SelectionStart = 100;
  s.SelectionEnd = 200;
  // The new start 100 opens entry 2. The second call notes the same selection again and must not
  // open a third.
  Box(no).SelectPrevNoteValues();
  Box(no).SelectPrevNoteValues();
  EXPECT_EQ(s.SelectionHistoryIndex, 2);
  Box(no).SelectPrevious();
  EXPECT_EQ(s.SelectionStart, 10);
  EXPECT_EQ(s.SelectionEnd, 40);
  EXPECT_EQ(s.SelectionHistoryIndex, 1);
}

TEST_F(ViewController, SelectAllAndClearSelection) {
  const int32_t no = NewSlot(1234);
  Box(no).MakeVisible();
  // A non-zero mode is set beforehand so that its return to 0 can be seen as the work of
  // SelectAllSub.
  Slot(no).MouseMode = 8;
  Box(no).SelectAllSub();
  EXPECT_EQ(Slot(no).SelectionStart, 1);
  EXPECT_EQ(Slot(no).SelectionEnd, 1234);
  EXPECT_EQ(Slot(no).MouseMode, 0);
  EXPECT_EQ(Slot(no).SelectionHistoryIndex, 1);
  core.log.clear();
  Box(no).ClearSelection();
  EXPECT_EQ(Slot(no).SelectionStart, 0);
  // Clearing adds no history entry: the index stays at the 1 that selecting all gave it.
  EXPECT_EQ(Slot(no).SelectionHistoryIndex, 1);
  EXPECT_EQ(core.log, (qvtest::CallLog{"ClearSelectionSub", "ResetMousePtrIcon", "RedrawWaveWindow"}));
}

TEST_F(ViewController, ClosingAChangedUntitledFileAsksAboutNew) {
  const int32_t no = NewSlot(1000);
  Slot(no).FileMemo->DataChanged = true;
  // The answer is queued before the call, because the question is asked and answered inside
  // QueryCanUnload.
  ui.messages.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(Close(no, 0));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "The file <New> is changed.\r\nDo you want to save it?");
  EXPECT_EQ(ui.messages.shown[0].buttons, platform::ui::MsgButtons::YesNoCancel);
  EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_FALSE(Slot(no).SlotFree);
  // Cancel must leave the document in place, not just the slot marked as used, since the second
  // attempt closes the same file.
  ASSERT_NE(Slot(no).FileMemo, nullptr);

  ui.messages.Answer(MsgAnswer::No);
  EXPECT_TRUE(Close(no, 0));
  EXPECT_TRUE(Slot(no).SlotFree);
  // No other slot is open, so there is no next current one and the number becomes 0.
  EXPECT_EQ(CurrentMonkNo, 0);
}

TEST_F(ViewController, SavingBeforeClosingKeepsTheSlotUnlessTheSaveSucceeds) {
  struct Case {
    const char* what;
    std::function<void(int32_t& mode, int32_t no)> save;
    bool closes;
  };
  const std::vector<Case> cases = {
      {"saved", [this](int32_t&, int32_t no) { Slot(no).FileMemo->DataChanged = false; }, true},
      {"save dialog cancelled", [](int32_t& mode, int32_t) { mode = -1; }, false},
      {"write failed", [](int32_t&, int32_t) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t no = NewSlot(1000);
    Slot(no).FileMemo->DataChanged = true;
    Slot(no).Title = "song.wav";
    // With no current slot beforehand, the check at the end of the loop proves that closing itself
    // made this slot current before saving.
    CurrentMonkNo = 0;
    core.files->saveAction = c.save;
    ui.messages.Answer(MsgAnswer::Yes);
    EXPECT_EQ(Close(no, 0), c.closes);
    EXPECT_EQ(ui.messages.shown.back().text, "The file song.wav is changed.\r\nDo you want to save it?");
    EXPECT_EQ(Slot(no).SlotFree, c.closes);
    EXPECT_EQ(Slot(no).FileMemo == nullptr, c.closes);
    if (!c.closes) EXPECT_EQ(CurrentMonkNo, no);  // set for the save
  }
}

TEST_F(ViewController, QuestionStatesAndChangedBookmarks) {
  // 3: a changed file closes unsaved, without a question.
  int32_t no = NewSlot(1000);
  Slot(no).FileMemo->DataChanged = true;
  EXPECT_TRUE(Close(no, 3));
  EXPECT_TRUE(ui.messages.shown.empty());

  // 3: changed bookmarks of an unchanged file are still asked about.
  no = NewSlot(1000);
  Slot(no).BookmarksChanged = true;
  ui.messages.Answer(MsgAnswer::Yes);
  core.log.clear();
  EXPECT_TRUE(Close(no, 3));
  EXPECT_EQ(ui.messages.shown.back().text, "Bookmarks of the file _new is changed.\r\nDo you want to save it?");
  // The bookmark file is written before anything else is logged. An untitled file has no path of
  // its own, so its bookmarks go to a file in the test's directory.
  EXPECT_EQ(core.log.front(), "SaveTimeLine(" + dir + "/_QvBok," + std::to_string(no) + ")");

  // A bookmark file that could not be written keeps the slot.
  no = NewSlot(1000);
  Slot(no).BookmarksChanged = true;
  core.files->saveTimeLineResult = false;
  EXPECT_FALSE(Close(no, 2));
  EXPECT_FALSE(Slot(no).SlotFree);
  core.files->saveTimeLineResult = true;
  // The failed attempt left the slot and its changed bookmarks untouched, so the same call
  // succeeds once the write does.
  EXPECT_TRUE(Close(no, 2));

  // 1: the save dialog; its button comes back in AnsweredState.
  for (auto [button, closes] : std::vector<std::pair<int32_t, bool>>{{5, false}, {0, false}, {4, true}, {3, true}}) {
    no = NewSlot(1000);
    Slot(no).FileMemo->DataChanged = true;
    core.saveDialog->answers.push_back(button);
    // -1 is none of the buttons in the list, so a button that is not handed back shows up as a
    // failure.
    int32_t answered = -1;
    EXPECT_EQ(Close(no, 1, &answered), closes) << button;
    EXPECT_EQ(answered, button);
    EXPECT_EQ(core.saveDialog->asked.back(), "The file <New> is changed.");
    // A refused slot still holds a changed file. State 3 drops it without a question, so that no
    // open slot is carried into the next round.
    if (!closes) Close(no, 3);
  }
}

TEST_F(ViewController, TheNextCurrentSlotIsTheNearestBelowThenAbove) {
  for (int i = 0; i < 4; ++i) NewSlot(1000);
  // With slots 1 to 4 open, closing 3 picks 2, the nearest below. Closing 1 finds nothing below
  // and goes up to 2. Closing 2 then passes over the free slots 1 and 3 and reaches 4, and closing
  // 4 leaves 0.
  CurrentMonkNo = 3;
  EXPECT_TRUE(Close(3, 0));
  EXPECT_EQ(CurrentMonkNo, 2);
  CurrentMonkNo = 1;
  EXPECT_TRUE(Close(1, 0));
  EXPECT_EQ(CurrentMonkNo, 2);
  CurrentMonkNo = 2;
  EXPECT_TRUE(Close(2, 0));
  EXPECT_EQ(CurrentMonkNo, 4);
  EXPECT_TRUE(Close(4, 0));
  EXPECT_EQ(CurrentMonkNo, 0);
  // Closing frees a slot but does not remove it, so the count stays at 4 and the slot numbers keep
  // their meaning.
  EXPECT_EQ(MonkSlotCount, 4);
}

TEST_F(ViewController, ClosingTheShownFileTakesItsNameFromTheCaption) {
  const int32_t hidden = NewSlot(1000), shown = NewSlot(1000);
  Slot(shown).Title = "two_New.au";
  Box(shown).MakeVisible();
  ASSERT_EQ(core.editor->caption, "two_New.au");
  // A hidden file's closing leaves the caption alone.
  EXPECT_TRUE(Close(hidden, 0));
  EXPECT_EQ(core.editor->caption, "two_New.au");
  EXPECT_TRUE(Close(shown, 0));
  EXPECT_EQ(core.editor->caption, "");
  // The controller outlives its document: it is read here after its slot was freed.
  EXPECT_FALSE(Box(shown).ThisMonkVisible);
}

TEST_F(ViewController, ClosingThePlayingSlotStopsItAndWaits) {
  const int32_t no = NewSlot(1000);
  PlayingMonkNo = no;
  PlayPosTimer().SetEnabled(true);
  // The waited time is a running total, so the check below compares the difference, 400 ms for
  // this close.
  const int64_t waited = ui.clock.waitedMs;
  core.log.clear();
  EXPECT_TRUE(Close(no, 0));
  // The stop command has to come first, ahead of the other calls that closing logs.
  EXPECT_EQ(core.log.at(0), "PlayCommand(2,0)");
  EXPECT_FALSE(PlayPosTimer().Enabled());
  EXPECT_EQ(PlayPosTimer().Interval(), 40);
  EXPECT_FALSE(core.editor->freqTimerOn);
  EXPECT_EQ(ui.clock.waitedMs - waited, 400);
}

TEST_F(ViewController, ThePlayCursorFollowsThePlayPosition) {
  const int32_t no = NewSlot(441000);
  Box(no).MakeVisible();
  MonkSlot& s = Slot(no);
  // The view covers samples 1001 to 11000, and playing runs from 1001 to 6000. The play end
  // therefore lies inside the view, which lets the cases tell "past the end" from "outside the
  // view".
  s.ViewStart = 1001;
  s.ViewLength = 10000;
  s.PixelsPerSample = 0.09;
  PlayingMonkNo = no;
  PlayContext.PlayStart = 1001;
  PlayContext.PlayEnd = 6000;
  PlayContext.PlayRate = 44100;
  core.editor->stripWidth = 882;
  core.transport->state = 1;

  struct Case {
    // Channel code 0 moves both lines, 1 the first and 2 the second; the line of the other channel
    // is parked at -2.
    int32_t position, channelCode;
    int32_t line1, line2;
    int32_t shownSample;  // 0 for a position outside the view
  };
  // A line's pixel is the distance from the view's start times the pixels per sample, rounded:
  // 4999 × 0.09 = 449.91 gives 450, and 2000 × 0.09 gives 180.
  const int32_t atEnd = static_cast<int32_t>(std::nearbyint((6000 - 1001) * 0.09));
  const int32_t inside = static_cast<int32_t>(std::nearbyint((3001 - 1001) * 0.09));
  const std::vector<Case> cases = {
      {2000, 0, inside, inside, 0},
      {2000, 1, inside, -2, 0},
      {2000, 2, -2, inside, 0},
      {4999, 0, atEnd, atEnd, 6000},  // at the play end
      {9000, 0, atEnd, atEnd, 6000},  // past it
      {20000, 0, -2, -2, 0},          // outside the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    core.transport->position = c.position;
    PlayContext.PlayChannelCode = c.channelCode;
    Box(no).PlayCursorPositioning();
    EXPECT_EQ(core.editor->playLine[1], c.line1);
    EXPECT_EQ(core.editor->playLine[2], c.line2);
    // The transport counts from the start of playing, so its position 0 is sample 1001 of the
    // file.
    const double pos = 1001.0 + c.position;
    // The strip stands for the whole file, and its marker is neither rounded nor held at the play
    // end: position 9000 is sample 10001, at 10001 / 441000 × 882 = 20.002.
    EXPECT_DOUBLE_EQ(core.editor->scrollMarker, pos / 441000 * 882);
    // Within the view the label is held at the play end, so sample 10001 shows the time of 6000.
    // From 11001 on, the first sample past the view, the real position is shown: 21001 / 44100
    // seconds for the last case.
    const double shownSeconds = (pos > 11001 ? pos : std::min(pos, 6000.0)) / 44100;
    EXPECT_EQ(MainWindow().PlayPosLbl, SecondsToTimeText(shownSeconds));
  }
  // Stopped: both lines parked, the label as it was.
  MainWindow().PlayPosLbl = "kept";
  core.transport->state = 0;
  core.transport->position = 2000;
  Box(no).PlayCursorPositioning();
  EXPECT_EQ(core.editor->playLine[1], -2);
  EXPECT_EQ(core.editor->playLine[2], -2);
  EXPECT_EQ(MainWindow().PlayPosLbl, "kept");

  // A document that became empty parks the strip's marker instead of dividing by zero.
  core.transport->state = 1;
  s.FileMemo->StorageReset();
  Box(no).PlayCursorPositioning();
  EXPECT_EQ(core.editor->scrollMarker, -2);

  // Another slot playing, or this one hidden: nothing moves.
  core.editor->scrollMarker = 5;
  PlayingMonkNo = 0;
  Box(no).PlayCursorPositioning();
  EXPECT_EQ(core.editor->scrollMarker, 5);
}

TEST_F(ViewController, ChangesOfTheShownFileRedrawOnceOnTheNextTurn) {
  const int32_t shown = NewSlot(1000);
  const int32_t hidden = NewSlot(1000);
  Box(shown).MakeVisible();
  // RedrawPending belongs to WavBoxController, while a slot hands out the document side's
  // QvWavBoxClass. The cast relies on the slot's box really being a WavBoxController.
  auto& box = static_cast<WavBoxController&>(Box(shown));
  auto redraws = [this] { return std::count(core.log.begin(), core.log.end(), "RedrawWaveWindow"); };
  // Deleting wave data makes the document notify its slot's box, which is how the redraw request
  // arises without any direct call to the controller.
  auto deleteSome = [this](int32_t no) {
    Slot(no).FileMemo->WaveDataDelete(10, 0, 5, "Delete", true);
  };

  core.log.clear();
  deleteSome(shown);
  deleteSome(shown);
  EXPECT_EQ(redraws(), 0);  // asked for, not drawn yet
  EXPECT_TRUE(box.RedrawPending());
  ui.timers.FireAll();
  EXPECT_EQ(redraws(), 1);  // one redraw for both notices
  EXPECT_FALSE(box.RedrawPending());
  // FireAll returns how many timers ran. Zero shows that the request was used up by its one redraw
  // and does not repeat.
  EXPECT_EQ(ui.timers.FireAll(), 0);

  // An explicit refresh in the same turn draws at once and drops the request.
  core.log.clear();
  deleteSome(shown);
  box.RefreshView();
  EXPECT_EQ(redraws(), 1);
  EXPECT_FALSE(box.RedrawPending());
  ui.timers.FireAll();
  EXPECT_EQ(redraws(), 1);

  // A hidden slot draws nothing.
  core.log.clear();
  deleteSome(hidden);
  // For a hidden slot the request is not even made, so nothing is left over to draw if the slot is
  // shown later.
  EXPECT_FALSE(static_cast<WavBoxController&>(Box(hidden)).RedrawPending());
  ui.timers.FireAll();
  EXPECT_EQ(redraws(), 0);
}

}  // namespace
