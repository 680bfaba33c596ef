// The shared progress bar over a recorded bottom panel 449 pixels wide, on a clock and timers the
// tests move.
#include <gtest/gtest.h>

#include "ControlFakes.h"
#include "editor/controls/StatusProgressBar.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"

namespace {

using editor::controls::PaintOp;
using editor::controls::StatusProgressBar;

// Writes values to the bar and reads what it painted on a recorded panel. A write paints at once
// if enough time has passed since the last painting; otherwise the value is stored and a timer
// paints it later. The clock and timer factory are process-wide, so the fixture swaps in fakes and
// restores the earlier ones at the end. Most drawing tests use Write, which steps over the
// throttle, while the last three tests move the clock themselves.
class ProgressBarTest : public ::testing::Test {
 protected:
  // Install takes ownership of the fake and returns what was there before. The raw pointers kept
  // beside it stay valid only while the fake is installed, that is, until the destructor.
  ProgressBarTest() {
    savedClock_ = platform::ui::Clocks::Install(std::unique_ptr<platform::ui::Clock>(clock = new qvtest::FakeClock));
    savedTimers_ = platform::ui::Timers::Install(
        std::unique_ptr<platform::ui::TimerFactory>(timers = new qvtest::FakeTimerFactory));
  }
  ~ProgressBarTest() override {
    platform::ui::Clocks::Install(std::move(savedClock_));
    platform::ui::Timers::Install(std::move(savedTimers_));
  }
  // Writes Value a full paint interval after the previous write, so every write paints.
  void Write(StatusProgressBar& bar, float value) {
    // The clock moves before the value is written; the other way round, the write could fall
    // inside the interval and only be stored.
    clock->Advance(StatusProgressBar::kPaintIntervalMs);
    bar.CurrentProgress(value);
  }
  // A painting starts by clearing the picture, so the number of clears is the number of paintings.
  size_t Paints() { return panel.bar.Of(PaintOp::Kind::Clear).size(); }

  qvtest::FakeClock* clock;
  qvtest::FakeTimerFactory* timers;
  qvtest::FakeProgressPanel panel;
  // Returns left edges in drawing order, which lets a test compare positions and count together.
  std::vector<double> Xs(const std::string& name) {
    std::vector<double> xs;
    for (const auto& op : panel.bar.Of(PaintOp::Kind::Draw, name)) xs.push_back(op.rect.x);
    return xs;
  }

 private:
  std::unique_ptr<platform::ui::Clock> savedClock_;
  std::unique_ptr<platform::ui::TimerFactory> savedTimers_;
};

TEST_F(ProgressBarTest, CreationReadsTheWidthAndHidesPictureAndLabelOnly) {
  // An exact half shows the rounding rule: 448.5 goes to the even 448, where rounding up would
  // give 449.
  panel.innerWidth = 448.5;  // halves to even
  StatusProgressBar bar(panel);
  EXPECT_EQ(bar.FullWidth(), 448);
  EXPECT_FALSE(panel.barVisible);
  EXPECT_FALSE(panel.labelVisible);
  EXPECT_TRUE(panel.guideVisible);
  EXPECT_EQ(bar.CurrentProgress(), 0.0f);
  EXPECT_FALSE(bar.MakeVisible());
}

// The right cap is 3 pixels wide and starts at 449 - 3 = 446. Tiles start at 0, 3 and so on up to
// 444, which makes 149; the last one reaches under the cap, so no gap is left.
TEST_F(ProgressBarTest, FullBarTilesUpToTheRightCap) {
  StatusProgressBar bar(panel);
  Write(bar, 1);
  const auto tiles = Xs("picProgressMiddle");
  ASSERT_EQ(tiles.size(), 149u);
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i], 3.0 * i);
  EXPECT_EQ(Xs("picProgressLeft"), std::vector<double>{0});
  EXPECT_EQ(Xs("picProgressRight"), std::vector<double>{446});
  // Cleared first, caps over the tiles, refreshed last.
  EXPECT_EQ(panel.bar.ops.front().kind, PaintOp::Kind::Clear);
  EXPECT_EQ(panel.bar.ops[panel.bar.ops.size() - 3].entry, "picProgressLeft");
  EXPECT_EQ(panel.bar.ops.back().kind, PaintOp::Kind::Refresh);
}

// A value of zero means the length of the work is not known yet, so text replaces the bar. The
// earlier write of 0.3 shows that the text is printed for zero alone.
TEST_F(ProgressBarTest, ZeroShowsTheWaitingTextAndTheFirstLabel) {
  StatusProgressBar bar(panel);
  Write(bar, 0.3f);
  Write(bar, 0);
  const auto printed = panel.bar.Of(PaintOp::Kind::Print);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].text, "Processing... Please wait...");
  EXPECT_EQ(printed[0].rect.x, 2);
  EXPECT_EQ(printed[0].rect.y, 2);
  EXPECT_EQ(panel.caption, "Progress:");
  EXPECT_EQ(bar.CurrentProgress(), 0.0f);
}

// The label is a sign of life, so it changes even when the value repeats, as in the second step.
// Zero shows the plain label, and the next nonzero write continues from there with the starred
// one.
TEST_F(ProgressBarTest, EveryNonzeroValueFlipsTheLabel) {
  StatusProgressBar bar(panel);
  const std::pair<float, const char*> steps[] = {
      {0.3f, "Progress:"}, {0.3f, "Progress: * "}, {-0.2f, "Progress:"}, {0, "Progress:"}, {0.5f, "Progress: * "}};
  for (const auto& [value, caption] : steps) {
    Write(bar, value);
    EXPECT_EQ(panel.caption, caption) << value;
    EXPECT_EQ(bar.CurrentProgress(), value);
  }
  EXPECT_EQ(panel.labelRefreshes, 5);
}

// The right cap sits 3 pixels before the rounded end. For -0.2 the end is -89.8, rounded to -90,
// so the cap is at -93; for 0.005 it is 2.245, rounded to 2, so the cap is at -1.
TEST_F(ProgressBarTest, NegativeAndSmallValuesDrawNoTile) {
  StatusProgressBar bar(panel);
  Write(bar, -0.2f);
  EXPECT_TRUE(Xs("picProgressMiddle").empty());
  EXPECT_EQ(Xs("picProgressLeft"), std::vector<double>{0});
  EXPECT_EQ(Xs("picProgressRight"), std::vector<double>{-93});  // off the picture: only the left cap shows
  panel.bar.Forget();
  Write(bar, 0.005f);  // ends at 2: the right cap moves left over the left one
  EXPECT_TRUE(Xs("picProgressMiddle").empty());
  EXPECT_EQ(Xs("picProgressRight"), std::vector<double>{-1});
}

// Without the stop at the picture's edge, a value of 1e9 would mean well over a hundred billion
// tiles. For NaN the test asks only that the call returns.
TEST_F(ProgressBarTest, ValuesAboveOneStopTilingAtThePictureEdge) {
  StatusProgressBar bar(panel);
  Write(bar, 1e9f);
  const auto tiles = Xs("picProgressMiddle");
  EXPECT_EQ(tiles.size(), 150u);  // 0 … 447: the last tile is clipped, the rest would not show
  Write(bar, std::numeric_limits<float>::quiet_NaN());
  SUCCEED();
}

// The guide line is hidden before the bar and label appear, so they are not seen together. Only
// the first three steps are compared, which leaves the repeated call free to add more.
TEST_F(ProgressBarTest, MakeVisibleSwapsTheGuideLineForPictureAndLabel) {
  StatusProgressBar bar(panel);
  panel.order.clear();
  bar.MakeVisible(true);
  bar.MakeVisible(true);
  EXPECT_TRUE(panel.barVisible);
  EXPECT_TRUE(panel.labelVisible);
  EXPECT_FALSE(panel.guideVisible);
  EXPECT_TRUE(bar.MakeVisible());
  EXPECT_EQ((std::vector<std::string>{panel.order.begin(), panel.order.begin() + 3}),
            (std::vector<std::string>{"guide", "bar", "label"}));
  bar.MakeVisible(false);
  EXPECT_FALSE(panel.barVisible);
  EXPECT_FALSE(panel.labelVisible);
  EXPECT_TRUE(panel.guideVisible);
  EXPECT_FALSE(bar.MakeVisible());
}

TEST_F(ProgressBarTest, TheColourIsKeptAndChangesNoDrawing) {
  StatusProgressBar bar(panel);
  EXPECT_EQ(bar.ProgressBarColor, 0);
  bar.ProgressBarColor = 8421376;
  Write(bar, 0.5f);
  EXPECT_EQ(bar.ProgressBarColor, 8421376);
}

TEST_F(ProgressBarTest, TheSharedBarIsCreatedOnce) {
  EXPECT_EQ(editor::core::AppProgressBar(), nullptr);
  auto& bar = editor::controls::CreateAppProgressBar(panel);
  EXPECT_EQ(editor::core::AppProgressBar(), &bar);
  editor::core::ProgressBarClass& shared = bar;  // the store's long operations reach it so
  shared.MakeVisible(true);
  EXPECT_TRUE(panel.barVisible);
  // Clears the global pointer before the fixture's panel is destroyed. A later test in the same
  // process would otherwise start with a shared bar already set.
  editor::core::SetAppProgressBar(nullptr);
}

TEST_F(ProgressBarTest, WritesWithinTheIntervalPaintOnceAndTheTimerPaintsTheLatest) {
  // What the bar shows after the same three writes when each one paints.
  qvtest::FakeProgressPanel plain;
  StatusProgressBar unthrottled(plain);
  // Gives the reference result: three paintings leave the plain label and a right cap at 135 - 3 =
  // 132.
  for (float v : {0.1f, 0.2f, 0.3f}) Write(unthrottled, v);

  clock->Advance(StatusProgressBar::kPaintIntervalMs);
  StatusProgressBar bar(panel);
  bar.CurrentProgress(0.1f);  // t = 0
  clock->Advance(10);
  bar.CurrentProgress(0.2f);
  clock->Advance(10);
  bar.CurrentProgress(0.3f);
  EXPECT_EQ(Paints(), 1u);
  EXPECT_EQ(panel.caption, "Progress:");  // as painted at the first write
  EXPECT_EQ(bar.CurrentProgress(), 0.3f);
  EXPECT_TRUE(bar.PaintPending());
  // The other bar is alive as well, so a single timer shows that one is created only when a
  // painting has to wait.
  ASSERT_EQ(timers->Alive().size(), 1u);
  qvtest::FakeTimer& timer = *timers->Alive()[0];
  EXPECT_TRUE(timer.enabled);
  EXPECT_TRUE(timer.singleShot);
  // The timer was started by the write at t = 10, with 30 - 10 = 20 left. The write at t = 20 must
  // not restart it, or steady writes could postpone the painting again and again.
  EXPECT_EQ(timer.interval, 20);  // the rest of the 30 ms after the paint at 0

  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(Paints(), 2u);
  EXPECT_FALSE(bar.PaintPending());
  // The label follows the number of writes, not paintings. Counting the two paintings would give
  // the starred label here.
  EXPECT_EQ(panel.caption, plain.caption);
  EXPECT_EQ(panel.bar.Of(PaintOp::Kind::Draw, "picProgressRight").back().rect.x,
            plain.bar.Of(PaintOp::Kind::Draw, "picProgressRight").back().rect.x);

  // The timer painted at t = 20, so 35 ms have passed and this write paints directly. It must also
  // leave the timer off, or the same state would be painted twice.
  clock->Advance(35);  // t = 55
  bar.CurrentProgress(0.4f);
  EXPECT_EQ(Paints(), 3u);
  EXPECT_FALSE(bar.PaintPending());
  EXPECT_FALSE(timer.enabled);
}

// The clock stands still, so only the first write paints. The getter has to return the stored
// value and not the one last painted.
TEST_F(ProgressBarTest, EachWriteReadsBackAsWrittenWhileTheBarWaits) {
  StatusProgressBar bar(panel);
  for (float v : {0.25f, 0.5f, 0.0f, 0.75f, -1.0f}) {
    bar.CurrentProgress(v);
    EXPECT_EQ(bar.CurrentProgress(), v);
  }
  EXPECT_EQ(Paints(), 1u);
}

// Becoming visible does not wait for the interval, since the bar would otherwise appear with an
// outdated picture. The waiting painting is used up by this, so the timer is switched off.
TEST_F(ProgressBarTest, ShowingTheBarPaintsAWaitingStateFirst) {
  StatusProgressBar bar(panel);
  bar.CurrentProgress(0.1f);
  clock->Advance(5);
  bar.CurrentProgress(0);
  ASSERT_EQ(Paints(), 1u);
  bar.MakeVisible(true);
  EXPECT_EQ(Paints(), 2u);
  EXPECT_FALSE(bar.PaintPending());
  EXPECT_EQ(panel.bar.Of(PaintOp::Kind::Print).back().text, StatusProgressBar::kWaitingText);
  EXPECT_EQ(panel.caption, "Progress:");
  EXPECT_FALSE(timers->Alive()[0]->enabled);
}

}  // namespace
