// The record command over the recording fake: which recorder opens for the installed DirectX
// version, how the frame hides or locks, a shown recorder, a cancelled set-up, no current file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/TransportButtons.h"
#include "fakes/RecorderFakes.h"

namespace {

using namespace editor::core;
using editor::mainwindow::FrameGeometry;
using V = std::vector<std::string>;

// A frame on a fixed screen that remembers only whether it is visible; the other setters do
// nothing, so a test can observe hiding but no move or change of window state.
struct ShownFrame : FrameGeometry {
  bool visible = true;
  double ScreenWidthTwips() const override { return 28800; }
  double ScreenHeightTwips() const override { return 16200; }
  State WindowState() const override { return Normal; }
  void SetWindowState(State) override {}
  std::array<double, 4> Geometry() const override { return {0, 0, 16275, 9000}; }
  void SetGeometry(double, double, double, double) override {}
  void SetFrameVisible(bool v) override { visible = v; }
};

class RecordCommandTest : public qvtest::CoreTest {
 protected:
  // The actions are cleared before the model binds its own, so none from elsewhere can answer, and
  // again in the destructor, whose body runs while the model still exists.
  RecordCommandTest() {
    ClearActions();
    CurrentMonkNo = VisibleMonkNo = NewSlot(1000);
    model.BindCommands();
  }
  ~RecordCommandTest() override { ClearActions(); }
  // Returns only the calls of this one command, because the log is emptied first. An empty `hide`
  // leaves the stored setting as it was, and the fakes' visible flags are not reset, so a recorder
  // shown by an earlier call still counts as shown.
  V Record(const std::string& directX, const std::string& hide = "") {
    SetIniValue("Debug", "DirectXVersion", directX);
    if (!hide.empty()) SetIniValue("Record", "HideMainWindow", hide);
    recorders.fake->log.clear();
    model.MainRecordCommand();
    return recorders.fake->log;
  }
  qvtest::ScopedFakeRecorders recorders;
  ShownFrame frame;
  editor::mainwindow::MotherModel model{frame};
};

TEST_F(RecordCommandTest, TheVersionChoosesTheRecorderAndTheSettingHidesOrLocksTheFrame) {
  // EnterRecordMode is expected exactly where the frame stays visible: the command either hides
  // the frame or locks it, not both. "1.2" hides just as "1" does, while "0", "2" and "x" lock.
  const struct {
    std::string directX, hide;
    V calls;
    bool frameShown;
  } cases[] = {
      {"0", "0", {"Recd_Frm.InitilizeForm", "Recd_Frm.InitilizeDriver", "EnterRecordMode", "Recd_Frm.Show"}, true},
      {"8", "2", {"Recd_Frm.InitilizeForm", "Recd_Frm.InitilizeDriver", "EnterRecordMode", "Recd_Frm.Show"}, true},
      {"8", "1", {"Recd_Frm.InitilizeForm", "Recd_Frm.InitilizeDriver", "Recd_Frm.Show"}, false},
      {"9", "0", {"RecdDx9_Frm.InitilizeForm", "RecdDx9_Frm.InitilizeDriver", "EnterRecordMode", "RecdDx9_Frm.Show"}, true},
      {"9", "1.2", {"RecdDx9_Frm.InitilizeForm", "RecdDx9_Frm.InitilizeDriver", "RecdDx9_Frm.Show"}, false},
      {"9", "x", {"RecdDx9_Frm.InitilizeForm", "RecdDx9_Frm.InitilizeDriver", "EnterRecordMode", "RecdDx9_Frm.Show"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("version " + c.directX + ", hide " + c.hide);
    // The case before left its recorder shown and perhaps the frame hidden. Without this reset a
    // shown recorder would only get the focus and the expected set-up calls would be missing.
    recorders.fake->recd.visible = recorders.fake->recdDx9.visible = false;
    frame.visible = true;
    EXPECT_EQ(Record(c.directX, c.hide), c.calls);
    EXPECT_EQ(frame.visible, c.frameShown);
  }
}

TEST_F(RecordCommandTest, AShownRecorderOnlyGetsTheFocus) {
  recorders.fake->recdDx9.visible = true;
  EXPECT_EQ(Record("9"), V{"RecdDx9_Frm.SetFocus"});
  // Both recorders are now shown, and the version alone decides which one gets the focus.
  recorders.fake->recd.visible = true;
  EXPECT_EQ(Record("8"), V{"Recd_Frm.SetFocus"});
}

TEST_F(RecordCommandTest, ACancelledSetUpOrACaptureThatCannotStartShowsNoRecorder) {
  // A refused form ends the command before the driver is set up. Only the DirectX 9 recorder is
  // then unloaded.
  recorders.fake->recd.formAnswer = recorders.fake->recdDx9.formAnswer = false;
  EXPECT_EQ(Record("8"), V{"Recd_Frm.InitilizeForm"});
  EXPECT_TRUE(recorders.fake->recd.loaded);  // the older recorder stays loaded, hidden
  EXPECT_EQ(Record("9"), (V{"RecdDx9_Frm.InitilizeForm", "RecdDx9_Frm.Unload"}));
  recorders.fake->recdDx9.formAnswer = true;
  // Here the form is accepted and the driver refused, so the refusal comes one step later but ends
  // in the same Unload.
  recorders.fake->recdDx9.driverAnswer = false;
  EXPECT_EQ(Record("9"), (V{"RecdDx9_Frm.InitilizeForm", "RecdDx9_Frm.InitilizeDriver", "RecdDx9_Frm.Unload"}));
  // The older recorder's engine choice is not examined.
  recorders.fake->recd.formAnswer = true;
  recorders.fake->recd.driverAnswer = false;
  EXPECT_EQ(Record("8"), (V{"Recd_Frm.InitilizeForm", "Recd_Frm.InitilizeDriver", "EnterRecordMode", "Recd_Frm.Show"}));
  EXPECT_TRUE(frame.visible);
}

TEST_F(RecordCommandTest, WithoutACurrentFileTheCommandSaysSoAndTheButtonDoesNothing) {
  CurrentMonkNo = 0;
  ui.messages.Allow();
  // The hide setting is 1, yet the frame must stay visible: the missing file has to be noticed
  // before anything is hidden.
  EXPECT_EQ(Record("9", "1"), V{});
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "No current window selected to record\r\nMake a new file or open a file to record");
  EXPECT_EQ(ui.messages.shown[0].title, "Quilvatone Audio Editor");  // no title of its own
  EXPECT_EQ(ui.messages.shown[0].buttons, platform::ui::MsgButtons::Ok);
  EXPECT_TRUE(frame.visible);
  editor::mainwindow::TransportButtons buttons;
  // With a play already started, the button's silence below can come only from the missing file.
  MainWindow().IsPlayStart = true;
  buttons.MouseDown(7, 1);
  buttons.Click(7);
  EXPECT_EQ(recorders.fake->log, V{});
  // Still the one message of the direct command; the button adds none.
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

TEST_F(RecordCommandTest, TheRecordButtonAndTheMenuItemRunTheCommand) {
  SetIniValue("Debug", "DirectXVersion", "9");
  editor::mainwindow::TransportButtons buttons;
  buttons.MouseDown(7, 1);
  buttons.Click(7);  // before any play too
  EXPECT_EQ(recorders.fake->log.back(), "RecdDx9_Frm.Show");
  recorders.fake->log.clear();
  // The click above left the recorder shown, so the menu item reaches the same command but only
  // moves the focus.
  EXPECT_TRUE(RunAction(editor::mainwindow::kRecordItem));
  EXPECT_EQ(recorders.fake->log, V{"RecdDx9_Frm.SetFocus"});
}

TEST_F(RecordCommandTest, TheEmptySetOpensNothingAndSaysNothing) {
  // Installing null leaves a set whose windows can still be asked for and answer that they are not
  // visible, so callers need no null check.
  RecorderWindows::Install(nullptr);
  for (const char* version : {"9", "8"}) {
    SetIniValue("Debug", "DirectXVersion", version);
    model.MainRecordCommand();
    EXPECT_EQ(ui.messages.Texts(), V{}) << version;
    EXPECT_FALSE(Recorders().RecdDx9_Frm().Visible());
    EXPECT_FALSE(Recorders().Recd_Frm().Visible());
    EXPECT_TRUE(frame.visible);
  }
}

}  // namespace
