// The skinned number box: arrows, Enter in the text box, clamping and bad input.
#include <gtest/gtest.h>

#include "ControlFakes.h"
#include "editor/controls/NumericUpDownLogic.h"

namespace {

using editor::controls::NumericUpDownLogic;
using editor::controls::PaintOp;

// The number box logic with its callbacks counted. It takes the paint log and one fake host per
// arrow, so these are declared before it. The tests rely on the starting range of 0 to 100.
class NumericUpDownTest : public ::testing::Test {
 protected:
  NumericUpDownTest() : box(log, left, right) {
    box.ValueChanged = [this] { ++changes; };
    box.MouseHover = [this] { ++hovers; };
    box.ShowText = [this](const std::string& t) { shown = t; };
    box.FocusPanel = [this] { ++panelFocus; };
  }
  editor::controls::PaintLog log;
  qvtest::FakeControlHost left, right;
  NumericUpDownLogic box;
  int changes = 0, hovers = 0, panelFocus = 0;
  std::string shown;
};

TEST_F(NumericUpDownTest, EnterRoundsHalvesToEvenAndClamps) {
  // 2.5 and 3.5 both go to the even neighbour, 2 and 4; 250 and -3 end at the limits 100 and 0.
  const std::pair<const char*, int> rows[] = {{"2.5", 2}, {"3.5", 4}, {"250", 100}, {" 7 ", 7}, {"-3", 0}, {"1e1", 10}};
  for (const auto& [text, expected] : rows) {
    box.TextEnter(text);
    EXPECT_EQ(box.val, expected) << text;
    EXPECT_EQ(shown, std::to_string(expected));
  }
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(panelFocus, 6);
}

TEST_F(NumericUpDownTest, TextThatIsNotANumberKeepsTheOldValue) {
  box.val = 42;
  for (const char* text : {"abc", "", "12abc", "-", "."}) {
    box.TextEnter(text);
    EXPECT_EQ(box.val, 42) << text;
    EXPECT_EQ(shown, "42");
  }
  // Rejected text still raises ValueChanged, and the old value is shown again. "12abc" is not read
  // as 12.
  EXPECT_EQ(changes, 5);
}

TEST_F(NumericUpDownTest, NumbersBeyondSixteenBitsAreTakenToTheLimitThenClamped) {
  box.min = -32768;
  box.max = 32767;
  box.TextEnter("99999");
  EXPECT_EQ(box.val, 32767);
  box.TextEnter("-1e9");
  EXPECT_EQ(box.val, -32768);
  // One step below the lowest 16-bit value must stay there and not wrap round to 32767.
  box.ArrowDown(NumericUpDownLogic::kLeft);
  EXPECT_EQ(box.val, -32768);
  box.max = 100;
  // Too large even for a double, yet it counts as a huge number and not as bad text.
  box.TextEnter("1e400");
  EXPECT_EQ(box.val, 100);
}

TEST_F(NumericUpDownTest, AnArrowPressAtTheLimitStillRaisesTheEvent) {
  box.val = 100;
  box.ArrowDown(NumericUpDownLogic::kRight);
  EXPECT_EQ(box.val, 100);
  EXPECT_EQ(shown, "100");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.ArrowState(NumericUpDownLogic::kRight), 3);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picRight").back().entry, "picNumRightDown");
  box.ArrowDown(NumericUpDownLogic::kLeft);
  EXPECT_EQ(box.val, 99);
}

TEST_F(NumericUpDownTest, MinAboveMaxEndsAtMax) {
  box.min = 50;
  box.max = 10;
  box.val = 0;
  // The maximum is applied last: 0 is raised to 50, then cut to 10.
  box.ClampAndShow();
  EXPECT_EQ(box.val, 10);
}

TEST_F(NumericUpDownTest, UpdateShowsTheRawValueWithoutAnEvent) {
  box.val = 500;
  // Update neither clamps nor writes back, so 500 is shown despite the maximum of 100.
  box.Update();
  EXPECT_EQ(shown, "500");
  EXPECT_EQ(changes, 0);
}

// The arrow states are 1 at rest, 2 hovered and 3 pressed. The first move only takes that arrow's
// capture; the hover event starts with the second.
TEST_F(NumericUpDownTest, ArrowsTrackThePointerWithTheirOwnCapture) {
  using N = NumericUpDownLogic;
  box.ArrowMove(N::kLeft, 5, 5);
  EXPECT_TRUE(left.holdsCapture);
  EXPECT_FALSE(right.holdsCapture);
  EXPECT_EQ(hovers, 0);
  box.ArrowMove(N::kLeft, 6, 5);
  EXPECT_EQ(hovers, 1);
  EXPECT_EQ(box.ArrowState(N::kLeft), 2);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picLeft").back().entry, "picNumLeftUp");
  box.ArrowDown(N::kLeft);
  box.ArrowMove(N::kLeft, 7, 5);  // a pressed arrow shows hover again as soon as the pointer moves
  EXPECT_EQ(box.ArrowState(N::kLeft), 2);
  box.ArrowUp(N::kLeft);
  EXPECT_EQ(box.ArrowState(N::kLeft), 1);
  EXPECT_FALSE(left.holdsCapture);
  box.ArrowMove(N::kLeft, 24, 5);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picLeft").back().entry, "picNumLeft");
  box.TextMouseMove();
  // Two hovering moves over the arrow and one over the text box; the move to x = 24 adds none.
  EXPECT_EQ(hovers, 3);
}

}  // namespace
