// The frame's placement, resize minimum, menu states and drops against an injected screen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "CoreFixture.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "support/TempDir.h"

namespace {

using editor::mainwindow::FrameGeometry;
using editor::mainwindow::MotherModel;

// Holds screen size, window state and geometry as plain values, so the model's corrections can be
// read back directly. Geometry is left, top, width, height in twips; the default screen is 1920 by
// 1080 pixels at 15 twips each.
struct FakeFrame : FrameGeometry {
  double screenW = 28800, screenH = 16200;
  State state = Normal;
  std::array<double, 4> geometry{0, 0, 16275, 9000};
  std::vector<State> states;
  double ScreenWidthTwips() const override { return screenW; }
  double ScreenHeightTwips() const override { return screenH; }
  State WindowState() const override { return state; }
  void SetWindowState(State s) override {
    state = s;
    states.push_back(s);
  }
  std::array<double, 4> Geometry() const override { return geometry; }
  void SetGeometry(double l, double t, double w, double h) override { geometry = {l, t, w, h}; }
};

// Joins the model to the fake frame. The frame is declared before the model because the model is
// constructed with it, and members are built in declaration order.
class Frame : public qvtest::CoreTest {
 protected:
  // Reads the flag at call time, so a test can set otherRunning after construction as long as it
  // does so before Restore.
  Frame() { model.AnotherEditorRunning = [this] { return otherRunning; }; }
  void Restore(const std::string& stored) {
    editor::core::SetIniValue("MainWindow", "Window Size", stored);
    // Argument 1 loads the stored placement and 2 saves it.
    model.WindowPosLoadSave(1);
  }
  FakeFrame frame;
  MotherModel model{frame};
  bool otherRunning = false;
};

TEST_F(Frame, RestoresAndCorrectsThePlacement) {
  struct Case {
    std::string stored;
    double screenW;
    FrameGeometry::State state;
    std::array<double, 4> geometry;
  };
  // The stored text is state, left, top, width, height, with state 0 normal, 1 minimized and 2
  // maximized. A state of -1 or a missing field gives a maximized window whose normal geometry is
  // 5% in from the left and top and 90% of the screen: 1440, 810, 25920, 14580. A minimized window
  // reopens as normal. Text that is no number counts as 0, and widths below 14000 or heights of 0
  // are raised to 14000 and 7440. On the 19200 screen, left 100000 becomes 0 and width 20000 falls
  // to 14000.
  const Case cases[] = {
      {"-1,-1,-1,-1,-1", 28800, FrameGeometry::Maximized, {1440, 810, 25920, 14580}},
      {"1,100,100,20000,9000", 28800, FrameGeometry::Normal, {100, 100, 20000, 9000}},
      {"0,0,0,0,0", 28800, FrameGeometry::Normal, {0, 0, 14000, 7440}},
      {"0,100,100,20000", 28800, FrameGeometry::Maximized, {1440, 810, 25920, 14580}},
      {"0,100000,100,20000,9000", 19200, FrameGeometry::Normal, {0, 100, 14000, 9000}},
      {"0,x,y,20000,9000", 28800, FrameGeometry::Normal, {0, 0, 20000, 9000}},
      {"0,100,100,12000,9000", 28800, FrameGeometry::Normal, {100, 100, 14000, 9000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    frame.screenW = c.screenW;
    Restore(c.stored);
    EXPECT_EQ(frame.state, c.state);
    EXPECT_EQ(frame.geometry, c.geometry);
    EXPECT_FALSE(model.IsResizing);
  }
}

TEST_F(Frame, TheFirstResizeWidensANarrowWindowAndShrinkingSnapsBack) {
  Restore("0,0,0,0,0");
  model.Resize();
  // Loading accepts a width of 14000, but resizing demands 16275, so the first resize widens the
  // window. The height of 7440 is already above the resize minimum of 5000 and stays.
  EXPECT_EQ(frame.geometry, (std::array<double, 4>{0, 0, 16275, 7440}));
  frame.geometry = {10, 20, 9000, 3000};
  model.Resize();
  // Both sizes are below their minimum here; the position is left alone.
  EXPECT_EQ(frame.geometry, (std::array<double, 4>{10, 20, 16275, 5000}));
  frame.state = FrameGeometry::Minimized;
  frame.geometry = {10, 20, 900, 300};
  model.Resize();
  EXPECT_EQ(frame.geometry[2], 900);  // nothing happens while minimised
}

TEST_F(Frame, SavingAMaximisedWindowKeepsItsLastNormalGeometry) {
  Restore("0,100,200,20000,9000");
  frame.geometry = {300, 400, 21000, 9500};
  // A resize in the normal state is what records the geometry to be saved later.
  model.Resize();
  frame.state = FrameGeometry::Maximized;
  frame.geometry = {0, 0, 28800, 16200};
  model.Resize();
  model.WindowPosLoadSave(2);
  // State 2 is saved with the geometry from before maximizing. Saving the full-screen 28800 by
  // 16200 instead would lose the size to return to when the window is restored.
  EXPECT_EQ(Ini("MainWindow", "Window Size"), "2,300,400,21000,9500");
}

TEST_F(Frame, AnEditorStartedWhileAnotherRunsWritesNoPlacement) {
  otherRunning = true;
  // It opens at the stored size, moved so that both editors show; a maximized one opens normal,
  // and the move stops at the screen's edge.
  frame.screenW = 28800;
  Restore("2,100,200,20000,9000");
  EXPECT_EQ(frame.state, FrameGeometry::Normal);
  // Left and top both move by 480 twips: 100 becomes 580 and 200 becomes 680.
  EXPECT_EQ(frame.geometry, (std::array<double, 4>{580, 680, 20000, 9000}));
  Restore("0,8500,200,20000,9000");
  // 8500 + 480 = 8980 would push the right edge off the screen, so left stops at 28800 - 20000 =
  // 8800. The top still moves the full 480.
  EXPECT_EQ(frame.geometry, (std::array<double, 4>{8800, 680, 20000, 9000}));
  Restore("0,100,200,20000,9000");
  EXPECT_TRUE(model.PlacementLocked);
  // Differs from the stored placement, so a save that ignored the lock would show in the settings.
  frame.geometry = {5, 5, 20000, 9000};
  model.Resize();
  model.WindowPosLoadSave(2);
  EXPECT_EQ(Ini("MainWindow", "Window Size"), "0,100,200,20000,9000");
}

TEST_F(Frame, AnotherEditorIsSeenByTheLockOfItsInstanceFolder) {
  const std::string other = editor::core::TempBaseFolder + "/qv77";
  std::filesystem::create_directories(other);
  EXPECT_FALSE(editor::mainwindow::OtherEditorHoldsInstanceLock());
  std::ofstream(other + "/instance.lock").put('x');
  EXPECT_FALSE(editor::mainwindow::OtherEditorHoldsInstanceLock());  // a crashed editor's folder
  // flock ties a lock to the open file description, not to the process, so a lock held through
  // this descriptor conflicts with one tried through another. That lets the test play the other
  // editor within a single process. The descriptor has to stay open until the check is done, since
  // closing it releases the lock.
  const int fd = ::open((other + "/instance.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_TRUE(editor::mainwindow::OtherEditorHoldsInstanceLock());
  ::close(fd);
}

TEST_F(Frame, LoadSetsCaptionMenuStatesAndSpeedReadOuts) {
  auto& s = editor::core::Settings();
  s.TempoFor = 0.7f;
  s.TempoRev = 1.5f;
  s.BmStyle = 0;
  model.Load();
  EXPECT_EQ(model.Caption, "Quilvatone Audio Editor");
  EXPECT_EQ(Ini("General", "TwipsX"), "15");
  EXPECT_EQ(Ini("General", "TwipsY"), "15");
  // 0.7f lies just below 0.7, so in double precision 100 times it is 69.999999 and cutting off the
  // fraction leaves 69. 1.5f is exact and gives 150.
  EXPECT_EQ(model.SpeedDispLbl[1], "69%");
  EXPECT_EQ(model.SpeedDispLbl[2], "150%");
  EXPECT_FALSE(model.Item("Bookmark_ShowRem_Mnu").Enabled);
  EXPECT_TRUE(model.Item("Bookmark_Show_Mnu 0").Checked);
  EXPECT_FALSE(model.Item("Bookmark_Show_Mnu 1").Checked);
  EXPECT_FALSE(model.Item("PopMnu").Visible);
  EXPECT_EQ(model.SelMenuItem, -1);
}

TEST_F(Frame, AFailingVolumeReadHidesTheVolumeControlsAndLoadGoesOn) {
  // The exception must not leave Load: the caption and SelMenuItem are expected to end up just as
  // after a load with a working volume.
  model.GetVolume = [] { throw std::runtime_error("no mixer library"); };
  model.Load();
  EXPECT_FALSE(model.VolumeControlsVisible);
  EXPECT_EQ(model.Caption, "Quilvatone Audio Editor");
  EXPECT_EQ(model.SelMenuItem, -1);
}

TEST_F(Frame, ADropTriesOnlyTheFirstFile) {
  std::vector<std::string> tried;
  model.OpenDroppedFiles = [&](const std::string& p) {
    tried.push_back(p);
    return p == "a.wav";
  };
  // The result is 1 when the handler accepts the first path, and 0 when it refuses it or the list
  // is empty. Later paths never reach the handler, even after a success.
  EXPECT_EQ(model.Drop({"a.wav", "b.wav", "c.wav"}), 1);
  EXPECT_EQ(model.Drop({"missing.wav"}), 0);
  EXPECT_EQ(model.Drop({}), 0);
  EXPECT_EQ(tried, (std::vector<std::string>{"a.wav", "missing.wav"}));
}

}  // namespace

namespace {

// Adds one open file that is both current and visible, which the menu commands act on.
class FrameCommands : public Frame {
 protected:
  FrameCommands() {
    no = NewSlot(100000);
    editor::core::CurrentMonkNo = editor::core::VisibleMonkNo = no;
  }
  // Looks the slot up by its own number rather than by CurrentMonkNo, so a test can clear the
  // current file and still inspect the slot.
  editor::core::MonkSlot& S() { return Slot(no); }
  int32_t no = 0;
};

TEST_F(FrameCommands, SelectViewSelectsTheShownRange) {
  S().ViewStart = 501;
  S().ViewLength = 1000;
  S().MouseMode = 6;
  model.MainSelectViewCommand();
  EXPECT_EQ(S().SelectionStart, 501);
  // Selection ends are inclusive: 501 + 1000 - 1 = 1500.
  EXPECT_EQ(S().SelectionEnd, 1500);
  EXPECT_EQ(S().MouseMode, 0);
}

TEST_F(FrameCommands, SelectPlayWithoutARulerRangeSaysSoAndKeepsTheSelection) {
  // An empty selection at 7 makes any change by the refused command visible.
  S().SelectionStart = S().SelectionEnd = 7;
  ui.messages.Allow();
  model.MainSelectPlayCommand();
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text,
            "No play selection exists\r\nMake a selection on the scale to play,\r\nthat can be transfered to "
            "waveform selection with this command");
  EXPECT_EQ(S().SelectionStart, 7);
  S().RulerPlayStart = 300;
  S().RulerPlayEnd = 900;
  model.MainSelectPlayCommand();
  EXPECT_EQ(S().SelectionStart, 300);
  EXPECT_EQ(S().SelectionEnd, 900);
}

TEST_F(FrameCommands, ChannelChoiceAndZoomModes) {
  S().SelectedChannel = 2;
  S().BothChannelsSelected = false;
  model.MainSelChannelCommand(0);
  EXPECT_TRUE(S().BothChannelsSelected);
  // Choosing both channels sets only the flag; the single channel chosen earlier is remembered.
  EXPECT_EQ(S().SelectedChannel, 2);
  model.MainSelChannelCommand(1);
  EXPECT_FALSE(S().BothChannelsSelected);
  EXPECT_EQ(S().SelectedChannel, 1);
  std::vector<int32_t> steps;
  model.ViewCommand = [&](int32_t i) { steps.push_back(i); };
  model.MainZoomCommand(0);
  EXPECT_EQ(S().MouseMode, 4);
  model.MainZoomCommand(1);
  EXPECT_EQ(S().MouseMode, 6);
  model.MainZoomCommand(2);
  model.MainZoomCommand(3);
  model.MainZoomCommand(4);
  EXPECT_EQ(S().MouseMode, 6);
  // Commands 2 to 4 leave the mouse mode alone, and the three calls together send just two view
  // steps.
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 2}));
}

TEST_F(FrameCommands, PanToggleTwiceRestoresSelectModeAndThePanPicture) {
  model.Pan_Mnu_Click();
  EXPECT_EQ(S().MouseMode, 8);
  // While panning is on, entry 5 shows the picture for going back to the mouse; switching it off
  // brings its own picture back.
  EXPECT_EQ(model.picRightMenuItem[5], "picMouse");
  model.Pan_Mnu_Click();
  EXPECT_EQ(S().MouseMode, 0);
  EXPECT_EQ(model.picRightMenuItem[5], "picRightMenuItem 5");
}

TEST_F(FrameCommands, SelectMouseSetsTheSubMode) {
  S().MouseMode = 8;
  // Each pair is the menu index and the sub-mode it must set: 1 gives 2, 2 gives 3 and 0 gives 0.
  // Mode 8 is set once before the loop, so the first pass also proves that the command leaves pan
  // mode.
  for (const auto& [index, sub] : {std::pair{1, 2}, {2, 3}, {0, 0}}) {
    model.MainSelectMouseCommand(index);
    EXPECT_EQ(S().MouseMode, 0);
    EXPECT_EQ(S().MouseSubMode, sub);
  }
  editor::core::CurrentMonkNo = 0;
  S().MouseMode = 8;
  model.MainSelectMouseCommand(1);
  EXPECT_EQ(S().MouseMode, 8);  // no current file: nothing
}

}  // namespace

namespace {

TEST_F(FrameCommands, AnEditSetsTheUndoItems) {
  model.BindCommands();
  // The edit goes straight to the file's memo and the test never asks the model to refresh, so the
  // menu items have to follow through what BindCommands set up beforehand.
  S().FileMemo->WaveDataDelete(10, 1, 5, "Delete", true);
  EXPECT_TRUE(model.Item("Undo_Mnu 1").Enabled);
  EXPECT_TRUE(model.Item("Undo_Mnu 2").Enabled);
  EXPECT_NE(model.Item("Undo_Mnu 1").Caption.find("Delete"), std::string::npos);
  // With its only edit undone, the file has nothing left to undo and the item is disabled again.
  S().FileMemo->Undo();
  EXPECT_FALSE(model.Item("Undo_Mnu 1").Enabled);
}

}  // namespace
