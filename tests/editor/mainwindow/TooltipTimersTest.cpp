// The tip timers: the text tip of the tool pictures and the picture tip of the menu items, their
// places and their timing, tick by tick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/mainwindow/TooltipTimers.h"
#include "fakes/FakeTimers.h"
#include "platform/ui/Timers.h"

namespace {

using editor::mainwindow::TooltipTimers;

struct RecordingTips : editor::mainwindow::TipWindows {
  bool textShown = false, pictureShown = false;
  std::vector<int> textPlace, picturePlace;
  std::string text;
  int pictureShows = 0;
  void ShowToolTip(const std::string& t, int l, int tp, int w, int h) override {
    textShown = true;
    text = t;
    textPlace = {l, tp, w, h};
  }
  void HideToolTip() override { textShown = false; }
  void ShowHelpTooltip(int l, int t) override {
    pictureShown = true;
    ++pictureShows;
    picturePlace = {l, t};
  }
  void HideHelpTooltip() override { pictureShown = false; }
  int MainLeftPixels() const override { return 200; }
  double MainTopTwips() const override { return 1500; }
  double MenuItemBottomTwips() const override { return 390 + 1950; }
};

class TipTimers : public ::testing::Test {
 protected:
  TipTimers() : previous_(platform::ui::Timers::Install(std::make_unique<qvtest::FakeTimerFactory>())) {
    tips.Tips = &windows;
  }
  ~TipTimers() override { platform::ui::Timers::Install(std::move(previous_)); }
  bool Fire(platform::ui::Timer& t) { return static_cast<qvtest::FakeTimer&>(t).Fire(); }
  // The pointer enters a tool picture (as its hover arms the tip) or leaves it.
  void Enter() {
    tips.ToolPicHovered = true;
    tips.BtnToolTipShowTimer().SetEnabled(true);
    tips.BtnToolTipAutoHideTimer().SetEnabled(false);
    tips.BtnToolTipAutoHideTimer().SetEnabled(true);
  }
  void Leave() {
    tips.ToolPicHovered = false;
    tips.BtnToolTipHideTimer().SetEnabled(false);
    tips.BtnToolTipHideTimer().SetEnabled(true);
  }
  TooltipTimers tips;
  RecordingTips windows;

 private:
  std::unique_ptr<platform::ui::TimerFactory> previous_;
};

TEST_F(TipTimers, TheTextTipShowsAtItsTickOnlyWhileHoveredAndHidesOnLeavingOrAfterFiveSeconds) {
  EXPECT_EQ(tips.BtnToolTipShowTimer().Interval(), 1700);
  EXPECT_EQ(tips.BtnToolTipHideTimer().Interval(), 700);
  EXPECT_EQ(tips.BtnToolTipAutoHideTimer().Interval(), 5000);
  tips.ToolTipText = "Play ";
  tips.ToolTipPlace = {3007.5, 1500, 900, 240};
  // Left before the show tick: nothing shows.
  Enter();
  Leave();
  EXPECT_TRUE(Fire(tips.BtnToolTipShowTimer()));
  EXPECT_FALSE(windows.textShown);
  EXPECT_FALSE(tips.BtnToolTipShowTimer().Enabled());
  // Resting on the picture: shown at the show tick, at its place in pixels (halves to even).
  Enter();
  EXPECT_TRUE(Fire(tips.BtnToolTipShowTimer()));
  EXPECT_TRUE(windows.textShown);
  EXPECT_EQ(windows.textPlace, (std::vector<int>{200, 100, 60, 16}));
  EXPECT_EQ(windows.text, "Play ");
  // The hide timer does nothing while the pointer is still over a tool picture ...
  tips.BtnToolTipHideTimer().SetEnabled(true);
  Fire(tips.BtnToolTipHideTimer());
  EXPECT_TRUE(windows.textShown);
  // ... the five-second timer hides it in any case, and stops itself.
  EXPECT_TRUE(Fire(tips.BtnToolTipAutoHideTimer()));
  EXPECT_FALSE(windows.textShown);
  EXPECT_FALSE(tips.BtnToolTipAutoHideTimer().Enabled());
  // Shown again and left: the hide tick hides it.
  Enter();
  Fire(tips.BtnToolTipShowTimer());
  Leave();
  EXPECT_TRUE(Fire(tips.BtnToolTipHideTimer()));
  EXPECT_FALSE(windows.textShown);
}

TEST_F(TipTimers, ThePictureTipShowsAtTheFirstTickUnderTheItemsAndHidesAfterTheSixth) {
  EXPECT_EQ(tips.TooltipTimerShow().Interval(), 1000);
  EXPECT_EQ(tips.TooltipTimerHide().Interval(), 10);
  EXPECT_EQ(tips.TooltipMenuItem, -2);
  tips.TooltipX = 37;
  tips.HoverTipItem();
  EXPECT_TRUE(tips.TooltipTimerShow().Enabled());
  Fire(tips.TooltipTimerHide());
  EXPECT_TRUE(Fire(tips.TooltipTimerShow()));
  EXPECT_TRUE(windows.pictureShown);
  // x: the main window's left plus TooltipX; y: (top + item panel bottom + 450) twips in pixels.
  EXPECT_EQ(windows.picturePlace,
            (std::vector<int>{237, static_cast<int>(std::nearbyint((1500 + 2340 + 450) / 15.0))}));
  EXPECT_EQ(tips.TooltipTicks, 1);
  for (int i = 2; i <= 5; ++i) Fire(tips.TooltipTimerShow());
  EXPECT_TRUE(tips.TooltipTimerShow().Enabled());
  EXPECT_EQ(windows.pictureShows, 1);
  Fire(tips.TooltipTimerShow());  // the sixth
  EXPECT_FALSE(tips.TooltipTimerShow().Enabled());
  EXPECT_TRUE(tips.TooltipTimerHide().Enabled());
  EXPECT_EQ(tips.TooltipTicks, 0);
  EXPECT_TRUE(Fire(tips.TooltipTimerHide()));
  EXPECT_FALSE(windows.pictureShown);
}

TEST_F(TipTimers, AMoveToAnotherItemHidesWithinTheHideTickAndTheNextShowTickShowsTheNewPlace) {
  tips.TooltipX = 10;
  tips.HoverTipItem();
  Fire(tips.TooltipTimerShow());
  Fire(tips.TooltipTimerShow());
  ASSERT_TRUE(windows.pictureShown);
  // The next item: the show timer keeps running, the hide timer hides the old tip.
  tips.TooltipX = 90;
  tips.HoverTipItem();
  EXPECT_TRUE(tips.TooltipTimerShow().Enabled());
  EXPECT_TRUE(Fire(tips.TooltipTimerHide()));
  EXPECT_FALSE(windows.pictureShown);
  EXPECT_EQ(tips.TooltipTicks, 0);
  Fire(tips.TooltipTimerShow());
  EXPECT_TRUE(windows.pictureShown);
  EXPECT_EQ(windows.picturePlace[0], 290);
  // Leaving the items: the show timer stops, the tip hides at the next hide tick.
  tips.LeaveTipPanels();
  EXPECT_FALSE(tips.TooltipTimerShow().Enabled());
  Fire(tips.TooltipTimerHide());
  EXPECT_FALSE(windows.pictureShown);
}

}  // namespace
