// The time ruler as a play control over a real document: clicks and drags mark and play, the
// right press moves the nearer end and opens the pop-up, the pointer's read-outs, QuickPlay off.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "NoPictures.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/editwindow/RulerPlay.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/FakeTimers.h"

namespace {

using namespace editor::core;
using editor::editwindow::RulerPlay;
using V = std::vector<std::string>;

struct RecordingRuler : editor::editwindow::RulerView {
  // Keeps the last text for each display position, so a test can put in an old text and see
  // whether it gets cleared.
  std::map<int, std::string> pos;
  int32_t lineX = -1;
  bool first = false, second = false, hover = false;
  int dispPosDraws = 0;
  void SetDisplayPos(int i, const std::string& t) override { pos[i] = t; }
  void ShowMouseLines(int32_t x, bool a, bool b) override {
    lineX = x;
    first = a;
    second = b;
  }
  // Returns what SetRulerHover stored, so the ruler finds its own earlier hover state on the next
  // move, as it would with a real view.
  bool RulerHover() override { return hover; }
  void SetRulerHover(bool on) override { hover = on; }
  void DrawDispPos() override { ++dispPosDraws; }
};

// A shown stereo file of 10,000 samples at 1,000 Hz, viewed from sample 1,000 at 10 samples a pixel.
class RulerPlayTest : public qvtest::CoreTest {
 protected:
  RulerPlayTest() {
    VisibleMonkNo = CurrentMonkNo = NewSlot(10000, 1000, 2);
    MonkSlot& s = Shown();
    s.ViewStart = 1000;
    s.ViewLength = 5000;
    // With 0.1 pixels per sample and the view starting at 1000, a pointer at x stands on sample
    // 1000 + 10x; x = 10 is sample 1100. The positions in the tests below follow from this.
    s.PixelsPerSample = 0.1;
    s.BothChannelsSelected = true;
    Settings().QuickPlay = true;
    PlayContext = PlayContextRec{};
    RulerUsed = false;
    MainWindow().IsPlayStart = false;
    // Both flags start raised so that a play started from the ruler has something to clear.
    MainWindow().IsStopPressed = MainWindow().IsPausePressed = true;
    ui.random.values.assign(16, 0.9f);
  }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  void EndWait() {
    // The wait timer belongs to the window model and not to the ruler. It is fired only while
    // enabled, because a press that the ruler ignores need not have started it.
    auto* t = static_cast<qvtest::FakeTimer*>(window.MouseMoveWaitTimer.get());
    if (t->enabled) t->Fire();
  }
  // A left press at X, moves through Path (after the 70 ms wait unless Quick), release at the
  // last point; the transport calls made.
  V Left(double x, std::vector<double> path = {}, bool quick = false) {
    core.log.clear();
    ruler.MouseDown(1, x);
    if (!quick) EndWait();
    // With quick set the wait is still running during these moves; otherwise it has just ended and
    // they count as a drag.
    for (double p : path) ruler.MouseMove(p);
    ruler.MouseUp(path.empty() ? x : path.back());
    return Transport();
  }
  // A right press at X with the pop-up answered Choice; the transport calls made.
  V Right(double x, int choice = -1) {
    core.log.clear();
    // The pop-up opens inside MouseDown, so its answer must be ready beforehand. The choice is an
    // index into the items and -1 stands for a dismissed menu.
    ui.menus.answers = {choice};
    ruler.MouseDown(2, x);
    return Transport();
  }
  // Keeps only the play commands, in order, so redraws and other logged calls do not disturb the
  // comparisons.
  V Transport() const {
    V out;
    for (const auto& c : core.log)
      if (c.rfind("PlayCommand", 0) == 0) out.push_back(c);
    return out;
  }
  std::pair<int32_t, int32_t> Range() { return {Shown().RulerPlayStart, Shown().RulerPlayEnd}; }

  qvtest::NoPictures pictures;
  editor::editwindow::WaveEditorModel window{pictures};
  RecordingRuler view;
  // Takes the window and the view declared above, so it must come after them.
  RulerPlay ruler{window, view};
};

TEST_F(RulerPlayTest, ADragMarksARangeAndPlaysItInTheDragsDirection) {
  // The last direction is set against the coming drag both times, which shows that the drag
  // decides: 11 plays forwards and 12 backwards.
  PlayContext.PlayDirection = -1;
  EXPECT_EQ(Left(10, {30, 50}), V{"PlayCommand(11,0)"});
  EXPECT_EQ(Range(), std::make_pair(1100, 1500));
  PlayContext.PlayDirection = 1;
  EXPECT_EQ(Left(50, {40, 20}), V{"PlayCommand(12,0)"});
  // The drag ran from 1500 down to 1200, but the range is stored with the smaller sample first.
  EXPECT_EQ(Range(), std::make_pair(1200, 1500));
  EXPECT_TRUE(MainWindow().IsPlayStart);
  EXPECT_FALSE(MainWindow().IsStopPressed || MainWindow().IsPausePressed);
  EXPECT_FALSE(ruler.RulerPressed || ruler.RulerDragged);
}

TEST_F(RulerPlayTest, AnyPressNotesThatTheRulerWasUsed) {
  // 4 is neither the left nor the right button as used here, and it still counts as a use of the
  // ruler.
  for (int button : {1, 2, 4}) {
    RulerUsed = false;
    ruler.MouseDown(button, 10);
    ruler.MouseUp(10);
    EXPECT_TRUE(RulerUsed) << button;
  }
}

TEST_F(RulerPlayTest, AClickInsideTheRangeReplaysItFromThereAndOutsideItPlaysFromThePoint) {
  Shown().RulerPlayStart = 2000;
  Shown().RulerPlayEnd = 3000;
  const struct {
    int32_t lastDirection;
    double x;
    V calls;
    std::pair<int32_t, int32_t> range;
  } cases[] = {
      {1, 150, {"PlayCommand(13,500)"}, {2000, 3000}},   // sample 2,500
      {-1, 100, {"PlayCommand(14,0)"}, {2000, 3000}},    // the start itself is inside
      {1, 200, {"PlayCommand(13,1000)"}, {2000, 3000}},  // and so is the end
      {-1, 210, {"PlayCommand(12,0)"}, {3100, 3100}},
      {1, 10, {"PlayCommand(11,0)"}, {1100, 1100}},
  };
  // The cases build on one another. The first three leave the range at 2000 to 3000, with the
  // offset counted from its start: sample 2500 gives 500. The fourth collapses it to 3100, so the
  // last click, at 1100, is outside again. The last direction picks 13 or 14 inside the range and
  // 11 or 12 outside it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    PlayContext.PlayDirection = c.lastDirection;
    EXPECT_EQ(Left(c.x), c.calls);
    EXPECT_EQ(Range(), c.range);
  }
}

TEST_F(RulerPlayTest, MovesDuringTheWaitAfterAPressDoNotMakeADrag) {
  // The release is at x = 30, yet play starts at 1100, the sample of the press, because the moves
  // came before the wait was over.
  EXPECT_EQ(Left(10, {60, 30}, true), V{"PlayCommand(11,0)"});
  EXPECT_EQ(Range(), std::make_pair(1100, 1100));
}

TEST_F(RulerPlayTest, TheRightPressMovesTheNearerEndAndThePopupReplaysOrPlaysFromThePress) {
  Shown().RulerPlayStart = 2000;
  Shown().RulerPlayEnd = 3000;
  // Sample 2200 is 200 from the start and 800 from the end, so the start moves. Replaying from
  // here is then possible and replaying up to here is not, as the enabled flags below show.
  EXPECT_EQ(Right(120, 1), V{"PlayCommand(11,0)"});  // 2,200: nearer the start
  EXPECT_EQ(Range(), std::make_pair(2200, 3000));
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  const auto& items = ui.menus.shown[0];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].caption, "Play from here");
  EXPECT_EQ(items[1].caption, "Replay from here");
  EXPECT_EQ(items[2].caption, "Replay upto here");
  EXPECT_EQ((std::vector<bool>{items[0].enabled, items[1].enabled, items[2].enabled}),
            (std::vector<bool>{true, true, false}));
  PlayContext.PlayDirection = -1;
  // Against the range 2200 to 3000, sample 2700 is 500 from the start and 300 from the end, so
  // this time the end moves.
  EXPECT_EQ(Right(170, 2), V{"PlayCommand(12,0)"});  // 2,700: nearer the end
  EXPECT_EQ(Range(), std::make_pair(2200, 2700));
  EXPECT_TRUE(ruler.ReplayUptoEnabled && !ruler.ReplayFromEnabled);
  // Sample 2450 is 250 from either end of 2200 to 2700. With no nearer end the range shrinks to
  // the point, which leaves nothing to replay and disables both replay items.
  EXPECT_EQ(Right(145, 0), V{"PlayCommand(12,0)"});  // 2,450 midway: collapsed, then played from it
  EXPECT_EQ(Range(), std::make_pair(2450, 2450));
  EXPECT_FALSE(ruler.ReplayFromEnabled || ruler.ReplayUptoEnabled);
  EXPECT_FALSE(ui.menus.shown.back()[1].enabled || ui.menus.shown.back()[2].enabled);
  EXPECT_EQ(Right(300, 1), V{});  // a disabled item does nothing
  EXPECT_EQ(Right(300), V{});     // nor does a dismissed menu
  EXPECT_FALSE(ruler.RulerPressed);
}

TEST_F(RulerPlayTest, TheReplayItemsPlayOnTheChannelsTheSelectionNames) {
  Shown().BothChannelsSelected = false;
  Shown().SelectedChannel = 2;
  Shown().RulerPlayStart = 2000;
  Shown().RulerPlayEnd = 3000;
  Right(120, 1);
  EXPECT_EQ(PlayContext.PlayChannelCode, 2);
  // Cleared so that a 2 written by the next call would show up.
  PlayContext.PlayChannelCode = 0;
  Right(120, 0);  // "Play from here" keeps what the last play left
  EXPECT_EQ(PlayContext.PlayChannelCode, 0);
}

TEST_F(RulerPlayTest, WithQuickPlayOffTheRulerOnlyMarksAndSometimesOffersTheTip) {
  Settings().QuickPlay = false;
  Shown().RulerPlayStart = 2000;
  Shown().RulerPlayEnd = 3000;
  // The first click draws 0.9 and the drag 0.01. One guide is expected in all, so a low draw
  // brings the tip and a high one does not; the fixture's row of 0.9 keeps it away elsewhere.
  ui.random.values = {0.9f, 0.01f};
  EXPECT_EQ(Left(150), V{});
  EXPECT_EQ(Left(10, {30, 50}), V{});
  EXPECT_EQ(Range(), std::make_pair(1100, 1500));
  ASSERT_EQ(core.guides->shown.size(), 1u);
  EXPECT_EQ(core.guides->shown[0].GuideLbl,
            "For \"Quick play\" by clicking or selecting on this scale, set it \"ON\" in options.");
  EXPECT_EQ(Right(20, 0), V{});
  // Playing from here marks the point even with quick play off: 1000 + 10 * 20 = 1200 replaces the
  // range 1100 to 1500, while no transport call is made.
  EXPECT_EQ(Range(), std::make_pair(1200, 1200));
  EXPECT_EQ(Right(20, 1), V{});
  EXPECT_TRUE(MainWindow().IsPlayStart);
}

TEST_F(RulerPlayTest, ThePointerShowsTimeSampleLinesAndBandLevelsOfTheSelectedChannel) {
  // Positions 2 and 4 get old texts to prove that a move over the ruler empties them while it
  // fills 1 and 3.
  view.pos[2] = view.pos[4] = "old";
  ruler.MouseMove(250);  // sample 3,500
  // Sample 3500 at 1,000 Hz is 3.5 seconds.
  EXPECT_EQ(view.pos[1], SecondsToTimeText(3.5));
  EXPECT_EQ(view.pos[3], "3500");
  EXPECT_EQ(view.pos[2], "");
  EXPECT_EQ(view.pos[4], "");
  EXPECT_EQ(view.lineX, 250);
  EXPECT_TRUE(view.first && view.second);
  EXPECT_TRUE(view.hover);
  EXPECT_EQ(view.dispPosDraws, 1);
  Shown().BothChannelsSelected = false;
  Shown().SelectedChannel = 2;
  core.display->bandLevelsAt.clear();
  core.log.clear();
  // By the scale this would be sample 51,000, so the read-out and the band levels are held at the
  // last sample, 10,000.
  ruler.MouseMove(5000);  // past the end
  EXPECT_EQ(view.pos[3], "10000");
  EXPECT_TRUE(!view.first && view.second);
  EXPECT_EQ(core.display->bandLevelsAt, (std::vector<std::pair<int32_t, int32_t>>{{10000, 2}}));
  EXPECT_EQ(std::count(core.log.begin(), core.log.end(), "DrawPlayScale"), 0);  // hover was on already
  EXPECT_EQ(MainWindow().StatusGuidsLbl, editor::editwindow::kRulerStatus);
}

TEST_F(RulerPlayTest, AnEmptyFileOnlyShowsTheStatusAndNoShownFileLeavesEverySlotAlone) {
  VisibleMonkNo = NewSlot(100, 1000, 2);
  // Deleting all 100 samples leaves a slot that is shown but has nothing to play, which is a
  // different case from having no shown file, tested further down.
  Shown().FileMemo->WaveDataDelete(1, 0, 100, "Test", true);
  ASSERT_EQ(Shown().FileMemo->WavWaveINos, 0);
  view.pos[1] = view.pos[3] = "old";
  Left(10, {30});
  Right(10, 0);
  // Unlike a press over a file with samples, this one must not count as a use of the ruler.
  EXPECT_FALSE(RulerUsed);
  EXPECT_EQ(Range(), std::make_pair(0, 0));
  EXPECT_TRUE(ui.menus.shown.empty());
  EXPECT_EQ(view.pos[1], "");
  EXPECT_EQ(view.pos[3], "");
  EXPECT_FALSE(view.hover);
  VisibleMonkNo = 0;
  core.log.clear();
  Left(10, {30});
  Right(10, 0);
  EXPECT_TRUE(core.log.empty());
  EXPECT_FALSE(MainWindow().IsPlayStart);
}

}  // namespace
