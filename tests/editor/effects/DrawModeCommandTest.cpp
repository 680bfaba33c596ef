// Pen drawing switched on and off through its menu bindings, with the view question scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/effects/DrawModeCommand.h"
#include "editor/effects/EffectCommands.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace {

using platform::ui::MsgAnswer;
using qvtest::CallLog;

// The test compares the whole text for equality, so wording, spelling and the \r\n breaks must
// match the command's message exactly.
constexpr const char* kQuestion =
    "Zoom in (+) to draw with mouse.\r\nView less then one second duration\r\non screen and try again to "
    "draw\r\n\r\nIt is better to draw viewing 1:1.\r\nDo you want to change the view to 1:1?";

// Binds the effect commands for each test and clears the bindings afterwards, so an action bound
// inside one test, such as the view action, can't reach the next. IsDrawStart lives in the global
// main window state and is therefore reset at both ends.
class DrawModeTest : public qvtest::EffectsTest {
 protected:
  DrawModeTest() {
    editor::effects::BindEffectCommands();
    FileOf(std::vector<int16_t>(100, 0));
    editor::core::MainWindow().IsDrawStart = false;
  }
  ~DrawModeTest() override {
    editor::core::ClearActions();
    editor::core::MainWindow().IsDrawStart = false;
  }
  // Looks the slot up afresh on each call, so tests read the state as the command left it.
  editor::core::MonkSlot& S() { return Slot(current); }
  void Run(const char* item) {
    // The log is emptied before the action, so MenuUpdates counts the latest run only. Shown
    // messages are not cleared here. A failed ASSERT in this helper leaves Run but does not stop
    // the calling test.
    core.log.clear();
    ASSERT_TRUE(editor::core::RunAction(item));
  }
  bool DrawStart() const { return editor::core::MainWindow().IsDrawStart; }
  int MenuUpdates() const { return static_cast<int>(std::count(core.log.begin(), core.log.end(), "MainMenuSetForDraw")); }
};

TEST_F(DrawModeTest, AViewOfOneSecondStartsDrawingAtOnceAndModeTwoEndsIt) {
  // The longest view that starts drawing without a question; the next test uses 44101 and is
  // asked.
  S().ViewLength = 44100;
  S().MouseMode = 6;  // zoom in at a click
  Run("Draw_Mnu(1)");
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_EQ(S().MouseSubMode, 7);
  EXPECT_EQ(S().MouseMode, 0);
  EXPECT_EQ(MenuUpdates(), 1);
  EXPECT_TRUE(DrawStart());
  ASSERT_EQ(core.guides->shown.size(), 1u);
  EXPECT_EQ(core.guides->shown[0].GuideLbl,
            "With this command scratch with mouse to draw. Use draw done after finishing drawing.");

  S().MouseMode = 8;
  Run("Draw_Mnu(2)");
  EXPECT_EQ(S().MouseSubMode, 0);
  EXPECT_EQ(S().MouseMode, 8);  // leaving touches the sub-mode only
  // One update again, not two, because Run cleared the log: leaving draw mode refreshes the menu
  // once itself.
  EXPECT_EQ(MenuUpdates(), 1);
  EXPECT_FALSE(DrawStart());
  EXPECT_EQ(S().FileMemo->UnDoListNo(), 0);
}

TEST_F(DrawModeTest, AWiderViewAsksAndOnlyYesGoesOnThroughTheViewAction) {
  int views = 0;
  std::deque<int32_t> oneToOne;  // what the bound view action shows, call by call
  // Stands in for the real 1:1 view. Each call takes the next length from the deque, which must
  // hold one entry per expected call, since front() on an empty deque is undefined. It stays empty
  // during the No and Cancel rounds, where the action must not run.
  editor::core::BindAction("ViewCommand(3)", [&] {
    ++views;
    S().ViewLength = oneToOne.front();
    oneToOne.pop_front();
  });
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
    S().ViewLength = 44101;
    S().MouseMode = 6;
    ui.messages.Answer(answer);
    Run("Draw_Mnu(1)");
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text, kQuestion);
    EXPECT_EQ(ui.messages.shown[0].title, "Draw with mouse");
    EXPECT_EQ(ui.messages.shown[0].buttons, platform::ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(S().ViewLength, 44101);
    EXPECT_EQ(S().MouseSubMode, 0);
    EXPECT_EQ(S().MouseMode, 6);
    EXPECT_EQ(MenuUpdates(), 0);
    EXPECT_FALSE(DrawStart());
    // Messages pile up across runs, so they are cleared to let the next round, and the Yes case
    // after the loop, count from zero.
    ui.messages.shown.clear();
  }
  EXPECT_EQ(views, 0);

  // 1:1 that still shows more than a second asks again; Yes to a view within it starts drawing.
  oneToOne = {50000, 1000};
  // Two answers are queued before the run because the command asks twice: 50000 samples are still
  // over the limit of 44100, then 1000 are within it.
  ui.messages.Answer(MsgAnswer::Yes);
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Draw_Mnu(1)");
  EXPECT_EQ(views, 2);
  EXPECT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(S().ViewLength, 1000);
  EXPECT_EQ(S().MouseSubMode, 7);
  EXPECT_EQ(S().MouseMode, 0);
  EXPECT_TRUE(DrawStart());
}

// ViewCommand(3) is not bound here, so Yes cannot change the view. The command must stop after one
// question instead of asking for ever about the same 88200 samples.
TEST_F(DrawModeTest, WithoutAViewActionYesEndsTheCommandAndOtherModesDoNothing) {
  S().ViewLength = 88200;
  ui.messages.Answer(MsgAnswer::Yes);
  Run("DrawModeCommand(1)");
  EXPECT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(S().MouseSubMode, 0);
  EXPECT_FALSE(DrawStart());

  // A sub-mode that neither entering (7) nor leaving (0) would set, so a write by an unknown mode
  // would show.
  S().MouseSubMode = 3;
  for (int mode : {0, 3, -1}) editor::effects::DrawModeCommand(mode);
  EXPECT_EQ(S().MouseSubMode, 3);
  // The direct calls do not clear the log, so this also covers the run above that ended without a
  // view action.
  EXPECT_TRUE(core.log.empty());

  // No current file: nothing at all.
  editor::core::CurrentMonkNo = 0;
  Run("Draw_Mnu(1)");
  Run("Draw_Mnu(2)");
  EXPECT_TRUE(core.log.empty());
  // Still the one question from the first run; with no current file, the command returns before it
  // asks.
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

}  // namespace
