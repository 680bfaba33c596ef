// The view and undo commands and the Format items on real documents of the real store.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/display/DisplayMod.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ViewUndoCommands.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/FrameFakes.h"
#include "fakes/ToolImgFakes.h"

namespace {

using editor::mainwindow::ViewCommand;

class Views : public qvtest::CoreTest {
 protected:
  Views() {
    no = NewSlot(20000);
    editor::core::CurrentMonkNo = no;
  }
  // Raises ViewFitsFile on purpose, so that a test can see whether the command under test cleared
  // it.
  void SetView(int32_t start, int32_t length) {
    Slot(no).ViewStart = start;
    Slot(no).ViewLength = length;
    Slot(no).ViewFitsFile = true;
  }
  // Positions count from 1: the whole 20000-sample file is the pair 1, 20000.
  std::pair<int32_t, int32_t> View() { return {Slot(no).ViewStart, Slot(no).ViewLength}; }
  int32_t History() { return Slot(no).ViewHistoryIndex; }
  int32_t no = 0;
};

TEST_F(Views, ZoomStepsKeepTheMiddleAndStayInsideTheFile) {
  struct Case {
    int32_t code, start, length;
    std::pair<int32_t, int32_t> after;
  };
  // Code 1 keeps 60 percent of the length and code 2 divides by 0.6, both about the middle: 1+1000
  // becomes 201+600 and back. A length of 20 is no longer reduced, while 21 gives 12.6, rounded to
  // 13. Near the end the start is pulled back so that start plus length is at most 20000: 19990+30
  // shrinks to 18 and would start at 19996, so it starts at 19982. Zooming out of 19000 would
  // exceed the file and gives the whole of it.
  const Case cases[] = {
      {1, 1, 21, {5, 13}},          {1, 1, 20, {1, 20}},          {1, 1, 1000, {201, 600}},
      {2, 201, 600, {1, 1000}},     {2, 19500, 400, {19333, 667}}, {2, 1, 20000, {1, 20000}},
      {2, 5, 19000, {1, 20000}},    {1, 19990, 30, {19982, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + ": " + std::to_string(c.start) + "+" + std::to_string(c.length));
    SetView(c.start, c.length);
    ViewCommand(c.code);
    EXPECT_EQ(View(), c.after);
    EXPECT_FALSE(Slot(no).ViewFitsFile);  // cleared by every code, a step that does nothing too
  }
  // Each change notes one entry in the view history.
  SetView(3000, 1000);
  const int32_t before = History();
  ViewCommand(1);
  // The history index runs from 1 to 50 and then wraps: 49 is followed by 50, and 50 by 1.
  EXPECT_EQ(History(), before % 50 + 1);
}

TEST_F(Views, OneToOneAllSelectionAndPlayRange) {
  // Code 3 shows one sample per pixel, so the width of this picture, 700, becomes the view length.
  // From 19800 that would pass the end, so the start falls back to 20000 - 700 = 19300.
  editor::display::WaveDisplay().Wave_Pic[1].Resize(700, 100);
  SetView(19800, 100);
  ViewCommand(3);
  EXPECT_EQ(View(), std::make_pair(19300, 700));
  // A file shorter than the picture is wide still gets a length of 700, more than its 100 samples,
  // with the start held at 1.
  const int32_t small = NewSlot(100);
  editor::core::CurrentMonkNo = small;
  Slot(small).ViewStart = 1;
  Slot(small).ViewLength = 50;
  ViewCommand(3);
  EXPECT_EQ(std::make_pair(Slot(small).ViewStart, Slot(small).ViewLength), std::make_pair(1, 700));
  // View and SetView work on slot no, so it has to be current again before the next commands.
  editor::core::CurrentMonkNo = no;

  SetView(100, 500);
  ViewCommand(4);
  // SetView had already raised the flag; unlike the other codes, 4 leaves it up.
  EXPECT_TRUE(Slot(no).ViewFitsFile);
  // Equal ends mean a cursor without a range: the view then runs from there to the end of the
  // file, 20000 - 5000 = 15000. With the end at 6000 it covers just the selected 1000.
  Slot(no).SelectionStart = 5000;
  Slot(no).SelectionEnd = 5000;
  ViewCommand(5);
  EXPECT_EQ(View(), std::make_pair(5000, 15000));
  EXPECT_FALSE(Slot(no).ViewFitsFile);
  Slot(no).SelectionEnd = 6000;
  ViewCommand(5);
  EXPECT_EQ(View(), std::make_pair(5000, 1000));

  Slot(no).RulerPlayStart = 300;
  Slot(no).RulerPlayEnd = 900;
  ViewCommand(6);
  EXPECT_EQ(View(), std::make_pair(300, 600));
  EXPECT_TRUE(ui.messages.Texts().empty());
  // The codes' messages, and codes that do nothing but clear the flag.
  Slot(no).RulerPlayEnd = 300;
  // A start of 0 counts as no selection even though the end still holds 6000, and a playing range
  // whose ends are equal counts as none.
  Slot(no).SelectionStart = 0;
  // Codes 5 and 6 show one message apiece; 7 and 0 show nothing, so two are allowed for four
  // commands.
  ui.messages.Allow(2);
  for (int32_t code : {5, 6, 7, 0}) {
    SetView(100, 500);
    ViewCommand(code);
    EXPECT_EQ(View(), std::make_pair(100, 500));
    EXPECT_FALSE(Slot(no).ViewFitsFile);
  }
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"No selection found", "No playing range found"}));
  // No current file: nothing at all.
  editor::core::CurrentMonkNo = 0;
  // The flag raised here is the probe: had the command got past its check for a current file, the
  // flag would be down.
  SetView(100, 500);
  ViewCommand(1);
  EXPECT_TRUE(Slot(no).ViewFitsFile);
}

TEST_F(Views, TheFrameBindsTheViewAndUndoItemsAndItsViewCommandIsTheSameRoutine) {
  qvtest::StillFrame frame;
  {
    // The inner scope ends the model's life before the last two checks, which rely on its bindings
    // going with it; RunAction returns false for a name that is not bound.
    editor::mainwindow::MotherModel model(frame);
    model.BindCommands();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(editor::core::IsActionBound("ViewCommand(" + std::to_string(i) + ")"));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(editor::core::IsActionBound("UndoCommand(" + std::to_string(i) + ")"));
    SetView(1, 1000);
    EXPECT_TRUE(editor::core::RunAction("ViewCommand(1)"));
    EXPECT_EQ(View(), std::make_pair(201, 600));
    model.ViewCommand(2);
    EXPECT_EQ(View(), std::make_pair(1, 1000));
    model.ViewAll_Mnu_Click();
    EXPECT_TRUE(Slot(no).ViewFitsFile);
  }
  // Gone with the frame.
  EXPECT_FALSE(editor::core::RunAction("ViewCommand(1)"));
  EXPECT_FALSE(editor::core::RunAction("UndoCommand(2)"));
}

TEST_F(Views, ClearingUndoDataNeedsTheUndoItemAndTheSwitchDropsEveryFilesHistory) {
  editor::core::MenuItems menu;
  // Code 2 looks at this menu item to decide whether there is anything to clear, so a disabled
  // item leads to the message.
  menu["Undo_Mnu 1"].Enabled = false;
  ui.messages.Allow();
  editor::mainwindow::UndoCommand(2, menu);
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"Nothing to clear"});

  const int32_t other = NewSlot(500);
  for (int32_t s : {no, other}) {
    auto& doc = *Slot(s).FileMemo;
    // Both files get a real undo entry first; without it the zero counts at the end would prove
    // nothing. The second file is there because the switch must reach more than the current one.
    doc.WaveDataDelete(1, 0, 10, "Delete", true);
    ASSERT_GT(doc.UnDoListNo(), 0) << s;
  }
  const bool was = editor::core::Settings().UndoOptionON;
  editor::mainwindow::UndoCommand(3, menu);
  EXPECT_NE(editor::core::Settings().UndoOptionON, was);
  EXPECT_EQ(menu["Undo_Mnu 3"].Checked, !was);
  // The second flip puts the shared setting back to what it was before the test.
  editor::mainwindow::UndoCommand(3, menu);
  EXPECT_EQ(editor::core::Settings().UndoOptionON, was);
  EXPECT_EQ(menu["Undo_Mnu 3"].Checked, was);
  for (int32_t s : {no, other}) EXPECT_EQ(Slot(s).FileMemo->UnDoListNo(), 0) << s;
  // The switch is written at close only.
  EXPECT_EQ(Ini("General", "UndoOptionON"), "<missing>");
}

TEST_F(Views, TheFrameMenuHookSetsTheFormatItemsOfTheFramesTable) {
  qvtest::StillFrame frame;
  editor::mainwindow::MotherModel model(frame);
  editor::mainwindow::FrameMenuHook hook(model);
  const int32_t rare = NewSlot(100, 96000, 2);
  editor::core::CurrentMonkNo = rare;
  hook.MainMenuSetForFormat();
  // Item 9 takes on a rate that has no item of its own: 96000 fills its caption and tag and makes
  // it visible. 44100 is covered by item 2, so item 9 is hidden again for the next file.
  EXPECT_EQ(hook.MenuItem("Format_FrQ_Menu 9").Caption, "96000 Hz");
  EXPECT_EQ(hook.MenuItem("Format_FrQ_Menu 9").Tag, "96000");
  EXPECT_TRUE(hook.MenuItem("Format_FrQ_Menu 9").Checked);
  EXPECT_TRUE(hook.MenuItem("Format_FrQ_Menu 9").Visible);
  EXPECT_TRUE(hook.MenuItem("Format_Channel_Stereo_Menu").Checked);
  EXPECT_TRUE(hook.MenuItem("Interchange_Mnu").Enabled);
  EXPECT_TRUE(hook.MenuItem("ChannelMixMnu").Enabled);
  editor::core::CurrentMonkNo = NewSlot(100, 44100, 1);
  hook.MainMenuSetForFormat();
  EXPECT_FALSE(hook.MenuItem("Format_FrQ_Menu 9").Visible);
  EXPECT_TRUE(hook.MenuItem("Format_FrQ_Menu 2").Checked);
  // Mixing channels needs two of them, and this file has one.
  EXPECT_FALSE(hook.MenuItem("ChannelMixMnu").Enabled);
  // The hook writes into the model's own menu table, not into a copy.
  EXPECT_TRUE(model.Menu.count("Format_FrQ_Menu 2"));
}

}  // namespace
