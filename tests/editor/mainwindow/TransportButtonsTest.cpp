// The player panel's ten buttons over the scripted transport: which clicks play, pictures on
// hover and at rest, tips, record and loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/TransportButtons.h"
#include "fakes/FakePlayDll.h"
#include "fakes/ToolImgFakes.h"

namespace {

using namespace editor::core;
using editor::mainwindow::TransportButtons;
using V = std::vector<std::string>;

class PlayerButtonsTest : public qvtest::CoreTest {
 protected:
  // The transport state, the action table and the current file number are shared by all tests, so
  // the constructor puts them in a known state: no bound actions, a fresh slot both current and
  // visible, and no play started. The draws of 0.9 keep tips away; the tip test replaces them with
  // 0.1.
  PlayerButtonsTest() {
    ClearActions();
    CurrentMonkNo = VisibleMonkNo = NewSlot(1000);
    MainWindow().IsPlayStart = false;
    ui.random.values.assign(64, 0.9f);  // no tips unless a test asks
  }
  // Actions bound by a test may capture its locals by reference, so they must be gone before
  // another test can run them. Resetting the holder likewise keeps a fake player from reaching the
  // next test.
  ~PlayerButtonsTest() override {
    ClearActions();
    PlaybackHolder.reset();
  }
  // A left press and its click on button I; the transport calls it made.
  V Press(int i, int button = 1) {
    // Clearing the log first means the returned calls belong to this click alone. Click takes no
    // button number, so the buttons have to remember from MouseDown whether the press was a left
    // one (1) or a right one (2).
    core.log.clear();
    buttons.MouseDown(i, button);
    buttons.Click(i);
    return core.log;
  }
  TransportButtons buttons;
  qvtest::ScopedToolImg tools;
};

TEST_F(PlayerButtonsTest, ClicksPlayByTheirModesAndTheReplayStopPauseAndTurnWaitForAFirstPlay) {
  // The constructor left IsPlayStart false, and these five buttons stay silent until button 3
  // raises it. Buttons 1 and 2 play at once but leave the flag down, which is why the order of the
  // checks matters.
  for (int i : {0, 4, 5, 6, 9}) EXPECT_EQ(Press(i), V{}) << i;
  EXPECT_EQ(Press(1), V{"PlayCommand(1,0)"});
  EXPECT_EQ(Press(2), V{"PlayCommand(16,0)"});
  EXPECT_FALSE(MainWindow().IsPlayStart);
  EXPECT_EQ(Press(3), V{"PlayCommand(15,0)"});
  EXPECT_TRUE(MainWindow().IsPlayStart);  // whether or not the transport played
  // Pairs a button with the mode it sends, now that the flag is up: button 0, silent above, logs
  // "PlayCommand(12,0)".
  const struct {
    int button, mode;
  } modes[] = {{0, 12}, {4, 11}, {5, 3}, {6, 2}, {9, 4}};
  for (const auto& m : modes) EXPECT_EQ(Press(m.button), V{"PlayCommand(" + std::to_string(m.mode) + ",0)"});
}

TEST_F(PlayerButtonsTest, ARightPressThenAClickDoesNothingAndNeitherDoesAClickWithoutAFile) {
  EXPECT_EQ(Press(1, 2), V{});
  // The left press shows that the refused right press is not remembered.
  EXPECT_EQ(Press(1, 1), V{"PlayCommand(1,0)"});
  bool recorded = false;
  BindAction("Record_Mnu", [&] { recorded = true; });
  // Number 0 stands for no current file. Button 8 is among the ten pressed, so the loop flag is
  // compared with its earlier value as well as the log.
  CurrentMonkNo = 0;
  const bool loop = Settings().LoopOn;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Press(i), V{}) << i;
  EXPECT_FALSE(recorded);
  EXPECT_EQ(Settings().LoopOn, loop);
  CurrentMonkNo = 1;
  Press(7);
  EXPECT_TRUE(recorded);
}

TEST_F(PlayerButtonsTest, HoverShowsTheLitPictureOnlyWhereTheButtonCanActAndRestRestoresThem) {
  // All ten start with the picture made with the second argument true. Hovering then gives the
  // buttons that can act their plain picture, and the one under the pointer its "picPlayCtrlO"
  // picture.
  TransportButtons::InitPlayCtrl();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(MainWindow().picPlayCtrl[static_cast<size_t>(i)], PlayCtrlPicture(i, true));
  buttons.MouseMove(4);
  EXPECT_EQ(MainWindow().picPlayCtrl[4], PlayCtrlPicture(4, true));  // nothing played yet
  EXPECT_EQ(buttons.ToolTip, "Replay");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Use this button to replay the last played (play selection on scale).");
  buttons.MouseMove(1);
  EXPECT_EQ(MainWindow().picPlayCtrl[1], "picPlayCtrlO 1");
  buttons.MouseMove(5);
  EXPECT_EQ(MainWindow().picPlayCtrl[1], PlayCtrlPicture(1));
  EXPECT_EQ(MainWindow().picPlayCtrl[5], PlayCtrlPicture(5, true));  // 5 and 8 keep theirs
  for (int i : {2, 3, 7}) EXPECT_EQ(MainWindow().picPlayCtrl[static_cast<size_t>(i)], PlayCtrlPicture(i));
  EXPECT_EQ(MainWindow().picPlayCtrl[0], PlayCtrlPicture(0, true));
  // With a play started, buttons 0, 4, 6 and 9 join in: 6 lights under the pointer, and
  // DrawPlayerNormCtrl gives all four their plain picture.
  MainWindow().IsPlayStart = true;
  buttons.MouseMove(6);
  EXPECT_EQ(MainWindow().picPlayCtrl[6], "picPlayCtrlO 6");
  buttons.DrawPlayerNormCtrl();
  for (int i : {0, 4, 6, 9}) EXPECT_EQ(MainWindow().picPlayCtrl[static_cast<size_t>(i)], PlayCtrlPicture(i));
}

TEST_F(PlayerButtonsTest, ReplayAndPlayButtonsMayOfferATipEvenWhenTheyDoNothing) {
  ui.random.values.assign({0.1f});
  core.guides->shown.clear();
  EXPECT_EQ(Press(4), V{});
  ASSERT_EQ(core.guides->shown.size(), 1u);
}

TEST_F(PlayerButtonsTest, LoopFlipsTheFlagAndReachesPictureSettingsToolButtonAndComponent) {
  auto fake = std::make_unique<qvtest::FakePlayDll>();
  // The raw pointer is taken before ownership moves into DsPlayClass; it stays valid while
  // PlaybackHolder keeps that object.
  qvtest::FakePlayDll* dll = fake.get();
  PlaybackHolder = std::make_unique<DsPlayClass>(std::move(fake));
  dll->Take();
  // A fixed starting value makes both flips predictable: the first press stores "1" and shows the
  // plain picture, the second stores "0" and brings back the other one.
  Settings().LoopOn = false;
  Press(8);
  EXPECT_TRUE(Settings().LoopOn);
  EXPECT_EQ(Ini("Setting", "LoopOn"), "1");
  EXPECT_EQ(MainWindow().picPlayCtrl[8], PlayCtrlPicture(8));
  EXPECT_EQ(dll->Members(), V{"LoopPlayON"});
  EXPECT_EQ(tools.fake->calls.back(), "Picture(Play Loop,Play Loop On)");
  Press(8);
  EXPECT_EQ(Ini("Setting", "LoopOn"), "0");
  EXPECT_EQ(MainWindow().picPlayCtrl[8], PlayCtrlPicture(8, true));
  // A component that is gone: the error is shown, nothing escapes.
  dll->Lose();
  ui.messages.Allow();
  EXPECT_NO_THROW(Press(8));
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

TEST_F(PlayerButtonsTest, PlayOperationPausesAndContinuesAtOnce) {
  core.log.clear();
  buttons.PlayOperation();
  // Mode 3 is what button 5 sends, and sending it twice pauses and then continues. The direct call
  // works although IsPlayStart is still false, unlike a click on that button.
  EXPECT_EQ(core.log, (V{"PlayCommand(3,0)", "PlayCommand(3,0)"}));
}

}  // namespace
