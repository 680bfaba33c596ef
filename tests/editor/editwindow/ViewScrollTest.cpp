// The overview strip and the view-shift arrows over a real document.
#include <gtest/gtest.h>

#include <array>

#include "CoreFixture.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ViewScroll.h"
#include "fakes/FakeTimers.h"

namespace {

using namespace editor::core;
using editor::editwindow::ViewScroll;

// A shown file of 1000 samples on a strip whose grip the test places.
class StripTest : public qvtest::CoreTest {
 protected:
  StripTest() { VisibleMonkNo = CurrentMonkNo = NewSlot(1000); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  void View(int32_t start, int32_t length) {
    Shown().ViewStart = start;
    Shown().ViewLength = length;
  }
  // The cast holds only because the test setup supplies fake timers; firing one by hand replaces
  // real waiting.
  qvtest::FakeTimer& Timer() { return static_cast<qvtest::FakeTimer&>(*scroll.ScrollingTimer); }
  // Element 0 is the pixel the drag was last measured from; 60 and 90 are the grip's first and
  // last pixels, both part of it. It must stay declared before scroll, which is built from it and
  // writes to it.
  std::array<int32_t, 3> thumb{0, 60, 90};
  ViewScroll scroll{thumb};
};

// Paging moves the start by the view's own length: 600 + 300 = 900 to the right, 600 - 300 = 300
// to the left. A press on the grip leaves the view and the log untouched.
TEST_F(StripTest, APressBesideTheGripPagesByAViewAndOnItStartsADrag) {
  const struct {
    double x;
    int32_t expected;
    bool drag;
  } cases[] = {{100, 900, false}, {59, 300, false}, {60, 600, true}, {90, 600, true}, {91, 900, false}};
  for (const auto& c : cases) {
    View(600, 300);
    core.log.clear();
    scroll.StripDown(c.x);
    EXPECT_EQ(Shown().ViewStart, c.expected) << c.x;
    EXPECT_EQ(scroll.GripDrag, c.drag) << c.x;
    EXPECT_EQ(core.log.empty(), c.drag) << c.x;
  }
}

TEST_F(StripTest, DraggingTheGripScrollsInProportionAndStopsAtEitherEnd) {
  View(100, 300);
  scroll.StripDown(70);
  scroll.StripMove(80, 100);  // 10 px of 100 over 1000 samples
  EXPECT_EQ(Shown().ViewStart, 200);
  EXPECT_EQ(thumb[0], 80);
  // At the start, leftward steps are dropped and the anchor stays.
  View(1, 300);
  scroll.StripMove(70, 100);
  EXPECT_EQ(Shown().ViewStart, 1);
  EXPECT_EQ(thumb[0], 80);
  // At the end, only leftward steps apply.
  View(701, 299);
  // The view already ends at 701 + 299 = 1000, so this step is dropped and the anchor stays at 80.
  // The next move to 75 is therefore 5 pixels left, 50 samples: 701 - 50 = 651.
  scroll.StripMove(90, 100);
  EXPECT_EQ(Shown().ViewStart, 701);
  scroll.StripMove(75, 100);
  EXPECT_EQ(Shown().ViewStart, 651);
  scroll.StripUp();
  // After the release a move no longer scrolls.
  scroll.StripMove(10, 100);
  EXPECT_EQ(Shown().ViewStart, 651);
}

TEST_F(StripTest, AHeldArrowShiftsATenthAtOnceThenAfter600AndEvery300MillisecondsUntilThePointerLeaves) {
  View(1, 25);
  scroll.ArrowDown(0, 5, 5);
  EXPECT_EQ(Shown().ViewStart, 4);  // 1 + 2.5, halves to even
  EXPECT_TRUE(Timer().enabled);
  EXPECT_EQ(Timer().interval, 600);
  Timer().Fire();
  EXPECT_EQ(Shown().ViewStart, 6);  // 4 + 2.5 = 6.5
  EXPECT_EQ(Timer().interval, 300);
  // The pointer is still inside the 17 by 17 arrow, so the repeat goes on; at x 18 it has left and
  // the timer stops.
  scroll.ArrowMove(0, 5, 5, 17, 17);
  EXPECT_TRUE(scroll.IsRightArrowOver);
  EXPECT_TRUE(Timer().enabled);
  scroll.ArrowMove(0, 18, 5, 17, 17);
  EXPECT_FALSE(Timer().enabled);
  scroll.ArrowDown(1, 5, 5);
  // Arrow 1 shifts the other way: 6 - 2.5 = 3.5, which rounds to the even 4.
  EXPECT_EQ(Shown().ViewStart, 4);
  scroll.ArrowUp();
  EXPECT_FALSE(Timer().enabled);
  scroll.StripMove(0, 100);
  EXPECT_FALSE(scroll.IsRightArrowOver);
}

TEST_F(StripTest, WithoutAShownFileNothingMoves) {
  View(600, 300);
  // Slot number 0 means no file is shown; the file itself stays open in slot 1, where its start is
  // checked.
  VisibleMonkNo = 0;
  scroll.StripDown(100);
  scroll.ArrowDown(0, 1, 1);
  scroll.ShiftViewTenth(1);
  EXPECT_EQ(Slot(1).ViewStart, 600);
  EXPECT_FALSE(Timer().enabled);
  EXPECT_TRUE(core.log.empty());
}

}  // namespace

namespace {

// The expected steps equal the distance from the outer end in units of 15 pixels, less one: (780 -
// 150) / 15 - 1 = 41 on strip 0, and 150 / 15 - 1 = 9 on strip 1. Where that gives zero or less,
// as at 765, 780 and 0, the view still moves by one sample.
TEST_F(StripTest, FineStripsShiftByThePointersPixelsFromTheirOuterEndThenRepeatAsAHeldShift) {
  const struct {
    int32_t index;
    double x;
    int32_t expected;
  } cases[] = {{0, 150, 541}, {0, 765, 501}, {0, 780, 501}, {1, 0, 499}, {1, 150, 491}};
  for (const auto& c : cases) {
    View(500, 100);
    scroll.FineScrollDown(c.index, c.x, 10, 780, 15);
    EXPECT_EQ(Shown().ViewStart, c.expected) << c.index << " at " << c.x;
    EXPECT_TRUE(Timer().enabled);
    EXPECT_EQ(Timer().interval, 600);
    EXPECT_EQ(scroll.ScrollingTimerIndex, c.index);
    // Stops the repeat, so that the next case's enabled timer can only come from its own press.
    scroll.ArrowUp();
  }
  scroll.FineScrollDown(0, 150, 10, 780, 15);
  EXPECT_FLOAT_EQ(scroll.FineScrollMove(0, 150, 10, 780, 255, 15), 41.0f);
  EXPECT_TRUE(Timer().enabled);
  // 790 lies past the strip's width of 780, which ends the repeat.
  scroll.FineScrollMove(0, 790, 10, 780, 255, 15);
  EXPECT_FALSE(Timer().enabled);
}

}  // namespace
