/*
 * Checks the tab strip against recorded paint calls and a fake capture host, and the wheel-step
 * mapping beside it. A fixture fills a strip with two tabs, lets it lay itself out and then
 * empties the paint log, so a test sees just what its own presses and moves paint.
 */
#include "editor/controls/TabLogic.h"

#include <gtest/gtest.h>

#include "ControlFakes.h"
#include "editor/controls/WheelSteps.h"

namespace {

using namespace editor::controls;

struct Strip {
  Strip() : logic(paint, host) {
    logic.SelectionChanged = [this] { ++changes; };
    logic.SetControlWidth = [this](double twips) { width = twips; };
    logic.Add("Play Sound");
    logic.Add("User Guide");
    logic.Update();
    paint.Forget();
  }
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    for (const PaintOp& op : paint.Of(PaintOp::Kind::Draw)) names.push_back(op.entry);
    return names;
  }
  // The paint log and the host stand before the logic, so they exist when its constructor takes
  // them.
  PaintLog paint;
  qvtest::FakeControlHost host;
  TabLogic logic;
  double width = -1;
  int changes = 0;
};

// Two tabs of 140 pixels make 280, which is 4200 at 15 twips per pixel. An empty strip must still
// report 0 and not leave the width unset.
TEST(TabLogic, TwoTabsAre280PixelsWide) {
  Strip s;
  EXPECT_EQ(s.width, 4200);
  EXPECT_EQ(s.logic.StripWidth(), 280);
  TabLogic empty(s.paint, s.host);
  double w = -1;
  empty.SetControlWidth = [&](double t) { w = t; };
  empty.Update();
  EXPECT_EQ(w, 0);
}

TEST(TabLogic, PressOnTheSelectedTabDoesNothing) {
  Strip s;
  s.logic.MouseDown(30);
  EXPECT_EQ(s.changes, 0);
  EXPECT_TRUE(s.paint.ops.empty());
  s.logic.MouseDown(200);
  EXPECT_EQ(s.changes, 1);
  EXPECT_EQ(s.logic.SelectedIndex, 1);
  EXPECT_EQ(s.Pictures(), (std::vector<std::string>{"picTabUp", "picTabSel"})) << "hover starts at tab 0";
}

TEST(TabLogic, HoverFollowsTheSecondMoveAndLeaves) {
  Strip s;
  s.logic.MouseMove(200, 10);  // first move: capture, nothing painted
  EXPECT_TRUE(s.paint.ops.empty());
  EXPECT_TRUE(s.logic.IsTracking());
  s.logic.MouseMove(200, 10);
  EXPECT_EQ(s.Pictures(), (std::vector<std::string>{"picTabSel", "picTabUp"}));
  s.paint.Forget();
  s.logic.MouseMove(210, 12);  // same tab: nothing
  EXPECT_TRUE(s.paint.ops.empty());
  s.logic.MouseMove(300, 10);  // outside
  EXPECT_EQ(s.Pictures(), (std::vector<std::string>{"picTabSel", "picTab"}));
  EXPECT_FALSE(s.host.holdsCapture);
}

// Exactly 120 or -120 gives a zoom (1 or 2, with scroll codes 0 and 1). The other positive deltas
// here give code 2, while 0 and -240 give code 3.
TEST(WheelSteps, OnlyASingleNotchZooms) {
  struct Case {
    int delta;
    WheelStep step;
  };
  for (const Case c : {Case{120, {1, 0}}, Case{-120, {2, 1}}, Case{240, {0, 2}}, Case{30, {0, 2}},
                       Case{-240, {0, 3}}, Case{0, {0, 3}}})
    EXPECT_EQ(WheelStepFor(c.delta), c.step) << c.delta;
}

}  // namespace
