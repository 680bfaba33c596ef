// The editing window's keys over a real document: view moves, play and stop, mouse modes, the key
// table's commands and the bookmark hot keys while a file plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "NoPictures.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/editwindow/EditKeys.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/error/ProjectError.h"

namespace {

using namespace editor::core;
using editor::editwindow::EditKeys;

// A shown file of 10,000 samples; every command item the keys may run records its name.
class Keys : public qvtest::CoreTest {
 protected:
  Keys() {
    // The action table outlives a single test, so it is emptied before the recorders go in.
    ClearActions();
    // The new slot becomes both the shown and the current one, while PlayingMonkNo stays 0. Tests
    // that need the file to be the one last played set that themselves.
    VisibleMonkNo = CurrentMonkNo = NewSlot(10000);
    PlayingMonkNo = 0;
    PlayContext = PlayContextRec{};
    MainWindow().IsPlayStart = MainWindow().IsStopPressed = MainWindow().IsPausePressed = false;
    for (const std::string item :
         {"ViewCommand(1)", "ViewCommand(2)", "ViewCommand(3)", "ViewCommand(4)", "UndoCommand(1)",
          "AddBookmark(0)", "ManageBookmarks", "SelectBookmarkRange", "MainSaveCommand(2)",
          "MainSelectAllCommand", "Edit_Copy_Mnu", "Edit_Delete_Mnu", "File_Close_Mnu"})
      BindAction(item, [this, item] { ran.push_back(item); });
    // The second number holds the modifier bits of the key event: 1 for Shift, 2 for Ctrl, so 3 is
    // both. Code 65 with 2 is therefore Ctrl+A.
    BindKey(65, 2, "MainSelectAllCommand");
    BindKey(67, 2, "Edit_Copy_Mnu");
    BindKey(46, 0, "Edit_Delete_Mnu");
    BindKey(115, 2, "File_Close_Mnu");
    editor::editwindow::BindEditKeyTable();
  }
  // The recorders capture this fixture, so they must leave the table before the fixture is
  // destroyed.
  ~Keys() override { ClearActions(); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  // Sends a full press and release and returns only the bound items run by it. Transport calls and
  // redraws go to core.log instead, so an empty result does not mean that the key did nothing.
  std::vector<std::string> Ran(int32_t code, int32_t shift) {
    ran.clear();
    keys.Form_KeyDown(code, shift);
    keys.Form_KeyUp(code, shift);
    return ran;
  }
  // Sets what the fake transport reports. The position counts from PlayContext.PlayStart, so with
  // a start of 1000 a position of 4000 means sample 5000 of the file.
  void Playing(int32_t state, int32_t position) {
    core.transport->state = state;
    core.transport->position = position;
  }

  // Members are built in the order of declaration and each of these three is passed to the next,
  // so pictures, model and keys must stay in this order.
  qvtest::NoPictures pictures;
  editor::editwindow::WaveEditorModel model{pictures};
  EditKeys keys{model};
  std::vector<std::string> ran;
};

using V = std::vector<std::string>;

// The match is looser than the bindings suggest: Ctrl+Shift+A still runs the item bound to Ctrl+A,
// and Ctrl+Delete the one bound to plain Delete. Where two bindings share a code the modifier
// decides, as with 115, which closes the file with Ctrl and runs a view command without it.
TEST_F(Keys, CommandKeysRunTheirItemsByTheCtrlAndShiftOfTheEvent) {
  struct Case {
    int32_t code, shift;
    V items;
  } cases[] = {
      {65, 2, {"MainSelectAllCommand"}}, {65, 3, {"MainSelectAllCommand"}}, {65, 0, {}},
      {67, 2, {"Edit_Copy_Mnu"}},        {46, 0, {"Edit_Delete_Mnu"}},     {46, 2, {"Edit_Delete_Mnu"}},
      {66, 0, {"AddBookmark(0)"}},       {77, 0, {"ManageBookmarks"}},     {77, 2, {"ManageBookmarks"}},
      {77, 3, {"MainSaveCommand(2)"}},   {83, 0, {"SelectBookmarkRange"}}, {115, 2, {"File_Close_Mnu"}},
      {115, 0, {"ViewCommand(3)"}},      {113, 0, {"ViewCommand(2)"}},     {114, 4, {"ViewCommand(1)"}},
      {116, 0, {"ViewCommand(4)"}},      {38, 0, {"ViewCommand(1)"}},      {38, 2, {"ViewCommand(3)"}},
      {40, 0, {"ViewCommand(2)"}},       {40, 2, {"ViewCommand(4)"}},      {40, 1, {}},
      {68, 2, {}},                       {13, 0, {}},                      {220, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ran(c.code, c.shift), c.items) << c.code << " shift " << c.shift;
}

TEST_F(Keys, CtrlZUndoesOnlyWhileTheUndoItemIsEnabledAndCtrlShiftZZoomsBySelecting) {
  bool enabled = false;
  // The callback reads the local by reference, so changing enabled below changes the answer for
  // the next key without setting the callback again.
  keys.UndoEnabled = [&] { return enabled; };
  EXPECT_EQ(Ran(90, 2), V{});
  enabled = true;
  EXPECT_EQ(Ran(90, 2), V{"UndoCommand(1)"});
  // Undo is still enabled here, so the empty result shows that Shift takes the key away from undo;
  // it sets mouse mode 4 instead.
  EXPECT_EQ(Ran(90, 3), V{});
  EXPECT_EQ(Shown().MouseMode, 4);
  // The mode is put back so that the 6 below can only come from the X key.
  Shown().MouseMode = 0;
  Ran(88, 0);
  EXPECT_EQ(Shown().MouseMode, 6);
}

// A plain arrow moves by a tenth of the view length, 2.5 samples for 25, and the result is rounded
// half to even. Home and End centre the view on an end of the selection: with 500 to 800 and a
// length of 100 they give 500 - 50 = 450 and 800 - 50 = 750. With Ctrl the view goes to sample 1
// or to the last full view, 10000 - 100 + 1 = 9901.
TEST_F(Keys, ArrowsHomeAndEndMoveTheViewThenRedraw) {
  struct Case {
    int32_t code, shift, viewStart, viewLength, selStart, selEnd, expected;
  } cases[] = {
      {37, 0, 1000, 25, 0, 0, 998},     // 1000 - 2.5, halves to even
      {39, 0, 1000, 25, 0, 0, 1002},    // 1002.5
      {37, 2, 1000, 25, 0, 0, 1},       {39, 2, 1000, 25, 0, 0, 10000 - 25 + 1},
      {37, 1, 1000, 25, 0, 0, 1000},    {39, 4, 1000, 25, 0, 0, 1000},
      {36, 0, 1000, 100, 0, 0, 1000},   {36, 0, 1000, 100, 500, 800, 450},
      {35, 0, 1000, 100, 500, 800, 750}, {35, 2, 1000, 100, 500, 800, 10000 - 100 + 1},
      {36, 2, 1000, 100, 500, 800, 1},
  };
  for (const auto& c : cases) {
    MonkSlot& s = Shown();
    s.ViewStart = c.viewStart;
    s.ViewLength = c.viewLength;
    s.SelectionStart = c.selStart;
    s.SelectionEnd = c.selEnd;
    // The log is emptied for each case so that its first and last entries belong to this key
    // alone.
    core.log.clear();
    Ran(c.code, c.shift);
    EXPECT_EQ(Shown().ViewStart, c.expected) << c.code << " shift " << c.shift;
    // The redraw comes last even in the cases where the view start does not change, such as an
    // arrow with Shift.
    EXPECT_EQ(core.log.back(), "RedrawWaveWindow");
    // Both sides are booleans: the mouse lines must be hidden first when only Shift is held, and
    // must not come first in the other cases.
    EXPECT_EQ(core.log.front() == "HideMouseLines", c.shift == 1);
  }
}

TEST_F(Keys, SpacePlaysTheSelectionFirstThenTheRulerRangeAndStopsWhatPlays) {
  Ran(32, 0);
  EXPECT_EQ(core.log.back(), "PlayCommand(1,0)");
  EXPECT_TRUE(MainWindow().IsPlayStart);
  // Now the shown file is also the one last played and nothing is playing, so Space turns from the
  // selection, command 1, to the ruler range, command 11.
  PlayingMonkNo = VisibleMonkNo;
  Ran(32, 0);
  EXPECT_EQ(core.log.back(), "PlayCommand(11,0)");
  for (int32_t state : {1, 2, 3}) {
    Playing(state, 0);
    // Reset on each pass, so that each of the three states has to set the flag by itself.
    MainWindow().IsStopPressed = false;
    Ran(32, 0);
    EXPECT_EQ(core.log.back(), "PlayCommand(2,0)");
    EXPECT_TRUE(MainWindow().IsStopPressed);
  }
  Ran(85, 0);
  EXPECT_EQ(core.log.back(), "PlayCommand(4,0)");
  // These are the characters ` and ~, which arrive through Form_KeyPress and not as key codes. The
  // transport still reports state 3 from the loop above, yet they start a play where Space would
  // stop.
  for (int32_t ch : {96, 126}) {
    core.log.clear();
    keys.Form_KeyPress(ch);
    EXPECT_EQ(core.log, V{"PlayCommand(1,0)"});
  }
}

TEST_F(Keys, HotKeysDropCloseReopenAndRemoveBookmarksAtThePlayPosition) {
  PlayContext.PlayStart = 1000;
  // The bookmark lands at 1000 + 4000 = 5000, the play start plus the transport position.
  Playing(1, 4000);
  keys.Form_KeyPress('\\');
  MonkSlot& s = Shown();
  ASSERT_EQ(s.BookmarkCount, 1);
  // Bookmarks are numbered from 1, so the first one is at index 1.
  EXPECT_EQ(s.BookmarkList[1].Name, "New-1");
  EXPECT_EQ(s.BookmarkList[1].Remark, "Hot key \\");
  EXPECT_EQ(s.BookmarkList[1].Type, 1);
  EXPECT_EQ(s.BookmarkList[1].PositionFrom, 5000);
  EXPECT_TRUE(s.BookmarksChanged);
  // The second press comes at 1000 + 3000 = 4000, before the open point at 5000. It closes that
  // point into a range instead of adding a bookmark, and the ends are put in order, 4000 to 5000.
  Playing(1, 3000);
  // The flag is cleared between keys throughout this test, so that each key has to raise it again.
  s.BookmarksChanged = false;
  keys.Form_KeyPress('\\');
  EXPECT_EQ(s.BookmarkCount, 1);
  EXPECT_EQ(s.BookmarkList[1].Remark, "Hot keys \\\\");
  EXPECT_EQ(s.BookmarkList[1].Type, 2);
  EXPECT_EQ(s.BookmarkList[1].PositionFrom, 4000);
  EXPECT_EQ(s.BookmarkList[1].PositionTo, 5000);
  EXPECT_TRUE(s.BookmarksChanged);
  s.BookmarksChanged = false;
  // Backspace works in two steps: the first turns the range back into a point, with PositionTo
  // equal to the start at 4000, and the second removes the bookmark.
  keys.Form_KeyPress(8);
  EXPECT_EQ(s.BookmarkList[1].Type, 1);
  EXPECT_EQ(s.BookmarkList[1].PositionTo, 4000);
  EXPECT_TRUE(s.BookmarksChanged);
  s.BookmarksChanged = false;
  keys.Form_KeyPress(8);
  EXPECT_EQ(s.BookmarkCount, 0);
  EXPECT_TRUE(s.BookmarksChanged);
  EXPECT_EQ(core.log.back(), "RedrawWaveWindow");

  // - drops a point; ] makes it a range up to the play position, swapped when it lies before.
  Playing(3, 6000);
  keys.Form_KeyPress('-');
  EXPECT_EQ(s.BookmarkList[1].Remark, "Hot key <");
  // This is sample 1500, before the point at 7000, so ] must give 1500 to 7000 and not the
  // reverse.
  Playing(3, 500);
  keys.Form_KeyPress(']');
  EXPECT_EQ(s.BookmarkList[1].Type, 2);
  EXPECT_EQ(s.BookmarkList[1].PositionFrom, 1500);
  EXPECT_EQ(s.BookmarkList[1].PositionTo, 7000);
  EXPECT_EQ(s.BookmarkList[1].Remark, "Hot keys [\\]");
  Playing(3, 2000);
  keys.Form_KeyPress('[');
  EXPECT_EQ(s.BookmarkList[1].PositionFrom, 3000);
  // The last bookmark is already a closed range, so this key adds a second one.
  keys.Form_KeyPress('*');
  EXPECT_EQ(s.BookmarkCount, 2);
  EXPECT_EQ(s.BookmarkList[2].Name, "New-2");
}

TEST_F(Keys, ClosingAFileWhoseBookmarksAHotKeyChangedAsksAboutThem) {
  for (const int32_t key : {'\\', '_', '-', '*'}) {
    SCOPED_TRACE(key);
    // A new file on each pass, so that the question can only come from the one key just pressed.
    VisibleMonkNo = CurrentMonkNo = NewSlot(10000);
    Playing(1, 2000);
    keys.Form_KeyPress(key);
    // The answer has to be waiting before QueryCanUnload asks. No still lets the file go, as the
    // true result shows.
    ui.messages.Answer(platform::ui::MsgAnswer::No);
    int32_t answered = -1;
    EXPECT_TRUE(Shown().WavBox->QueryCanUnload(0, answered));
    ASSERT_FALSE(ui.messages.shown.empty());
    EXPECT_EQ(ui.messages.shown.back().text, "Bookmarks of the file _new is changed.\r\nDo you want to save it?");
  }
  EXPECT_EQ(ui.messages.shown.size(), 4u);
}

TEST_F(Keys, EqualsRenamesTheLastBookmarkOnlyWhenTheEditorConfirms) {
  Playing(1, 100);
  keys.Form_KeyPress('\\');
  MonkSlot& s = Shown();
  bool confirm = false;
  // The callback changes the name even when it goes on to return false, so the first half proves
  // that a cancelled edit does not reach the list.
  keys.EditBookmarkDialog = [&](BookmarkRec& b) {
    b.Name = "Chorus";
    return confirm;
  };
  s.BookmarksChanged = false;
  keys.Form_KeyPress('=');
  EXPECT_EQ(s.BookmarkList[1].Name, "New-1");
  EXPECT_FALSE(s.BookmarksChanged);
  confirm = true;
  keys.Form_KeyPress('=');
  EXPECT_EQ(s.BookmarkList[1].Name, "Chorus");
  EXPECT_TRUE(s.BookmarksChanged);
}

TEST_F(Keys, HotKeysRefuseWhileStoppedOrWithoutABookmark) {
  // Nothing is playing yet, and that refusal comes before the messages about an absent bookmark.
  // Playing is set only afterwards, so the cases below get past it.
  ui.messages.Allow();
  keys.Form_KeyPress('\\');
  EXPECT_EQ(ui.messages.Texts().back(),
            "These hot keys \\ _ - * [  ] (  ) = and backspace work only while playing\r\nfor bookmarking");
  EXPECT_EQ(Shown().BookmarkCount, 0);
  Playing(1, 10);
  const struct {
    int32_t ch;
    const char* text;
  } cases[] = {
      {'[', "First add a bookmark with \\ _ - or *\r\nafter that you can adjust its start - with [ or ("},
      {')', "First add a bookmark with \\ _ - or *\r\nafter that you can adjust its end - with ] or )"},
      {'=', "No bookmark to rename\r\nIf you add bookmark with keys \\ _ - * [  ] (  ) while playing,\r\n"
            "that you can rename with = key while playing"},
      {8, "No bookmark to delete\r\nIf you add bookmark with keys \\ _ - * [  ] while playing,\r\n"
          "that you can delete with backspace while playing"},
  };
  for (const auto& c : cases) {
    // Each refusal needs its message allowed in advance, so this is repeated for each key.
    ui.messages.Allow();
    keys.Form_KeyPress(c.ch);
    EXPECT_EQ(ui.messages.Texts().back(), c.text);
  }
  EXPECT_EQ(Shown().BookmarkCount, 0);
  EXPECT_FALSE(Shown().BookmarksChanged);
}

TEST_F(Keys, WithoutAShownFileTheKeysLeaveEverySlotAlone) {
  VisibleMonkNo = 0;
  Playing(1, 10);
  // Code 113 runs a view command in the test of the command keys, so an empty result here shows
  // that the table's keys are held back too, not only the ones that move the view or play.
  for (int32_t code : {32, 37, 39, 36, 90, 88, 27, 113, 85}) EXPECT_EQ(Ran(code, 0), V{}) << code;
  keys.Form_KeyPress('\\');
  keys.Form_KeyPress('`');
  EXPECT_TRUE(core.log.empty());
  EXPECT_EQ(Slot(1).BookmarkCount, 0);
}

TEST_F(Keys, FlagsFollowEachKeyDownAndAnyKeyUpClearsThem) {
  keys.Form_KeyDown(17, 2);
  EXPECT_TRUE(keys.IsCtrlPressed);
  keys.Form_KeyDown(16, 3);
  EXPECT_TRUE(keys.IsShiftPressed);
  // The event still carries both modifier bits and the released key is A, yet both flags go down:
  // the release clears them without looking at its shift value.
  keys.Form_KeyUp(65, 3);
  EXPECT_FALSE(keys.IsCtrlPressed);
  EXPECT_FALSE(keys.IsShiftPressed);
}

TEST_F(Keys, AnErrorOfACommandAKeyStartsIsShownAndGoesNoFurther) {
  // Binding the same name again replaces the fixture's recorder with one that throws. The
  // exception must end inside the key handler and come out as a message with its text.
  BindAction("ViewCommand(4)", [] { throw qv::ProjectError("View failed", 5); });
  ui.messages.Allow();
  EXPECT_NO_THROW(Ran(116, 0));
  EXPECT_EQ(ui.messages.Texts().back(), "View failed");
}

}  // namespace
