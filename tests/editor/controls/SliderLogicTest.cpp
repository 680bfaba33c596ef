// The skinned slider: thumb placement, pressing and dragging the thumb, and degenerate ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ControlFakes.h"
#include "editor/controls/SliderLogic.h"

namespace {

using editor::controls::MouseButton;
using editor::controls::PaintOp;
using editor::controls::SliderLogic;

// Puts a 150-pixel slider at half its range and checks how value and thumb position follow from
// each other. The thumb is 11 pixels wide, so it travels 150 - 11 = 139 pixels. Assigning Value
// only stores it; UpdateValue then moves the thumb, paints and raises ValueChanged. Pressing and
// dragging go the other way, from pointer position to value, and the host records capture and
// pointer changes.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() : slider(log, host) {
    slider.ValueChanged = [this] { ++changes; };
    slider.Resize(150);
    slider.Value = 50;
    slider.UpdateValue();
    // UpdateValue above has already raised the event once, so the counter and the log are reset
    // before the test begins.
    changes = 0;
    log.Forget();
  }
  editor::controls::PaintLog log;
  qvtest::FakeControlHost host;
  SliderLogic slider;
  int changes = 0;
};

TEST_F(SliderTest, TheThumbOfHalfAt150PixelsSitsAt70) {
  EXPECT_EQ(slider.ThumbX(), 70);  // 139 × 0.5 = 69.5, halves to even
}

// The strip of track under the old thumb is put back first, at x = 70, and then the thumb is drawn
// at 0. In the reverse order, a short move would let the track cover part of the new thumb.
TEST_F(SliderTest, UpdateValueRepaintsTheOldTrackAndRaisesTheEvent) {
  slider.Value = 0;
  slider.UpdateValue();
  ASSERT_EQ(log.ops.size(), 2u);
  EXPECT_EQ(log.ops[0].kind, PaintOp::Kind::DrawPart);
  EXPECT_EQ(log.ops[0].entry, "picSilenceThresHorzBG");
  EXPECT_EQ(log.ops[0].source, (editor::controls::Rect{0, 0, 11, 17}));
  EXPECT_EQ(log.ops[0].rect.x, 70);
  EXPECT_EQ(log.ops[1].entry, "picSilenceHorzAr");
  EXPECT_EQ(log.ops[1].rect.x, 0);
  EXPECT_EQ(changes, 1);
}

// The press reads the value back from the rounded position, so it shifts slightly even without a
// move: the thumb stands at 70, not 69.5, which makes 50 become 50.36.
TEST_F(SliderTest, ALeftPressOnTheThumbTakesTheValueOfItsWholePixelPosition) {
  slider.MouseDown(MouseButton::Left, 75, 8);
  EXPECT_NEAR(slider.Value, 70.0 / 139.0 * 100.0, 1e-9);
  EXPECT_NEAR(slider.Value, 50.3597, 1e-4);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(slider.Dragging());
  EXPECT_EQ(host.pointers.back(), "picSilenceHorzAr");
  EXPECT_EQ(log.ops[0].entry, "picSilenceHorzArDown");
}

// A press on the track does not make the thumb jump there.
TEST_F(SliderTest, OtherPressesDoNothing) {
  slider.MouseDown(MouseButton::Right, 75, 8);
  slider.MouseDown(MouseButton::Left, 70, 8);  // on the thumb's edge: not strictly inside
  slider.MouseDown(MouseButton::Left, 20, 8);  // on the track
  EXPECT_EQ(slider.Value, 50);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(log.ops.empty());
}

// The press at 75 grabs the thumb 5 pixels from its left edge. At 150 the thumb would start at
// 145, so it is held at 139, which is value 100. x = 150 still counts as inside and 151 does not.
// Had the drag continued, the last move would give 135 and a value near 97.
TEST_F(SliderTest, DraggingClampsAndEndsWhenThePointerLeaves) {
  slider.MouseMove(75, 8);  // captures
  slider.MouseDown(MouseButton::Left, 75, 8);
  slider.MouseMove(150, 8);  // the thumb's grab point at the right edge: past max, clamped
  EXPECT_EQ(slider.Value, 100);
  EXPECT_EQ(slider.ThumbX(), 139);
  EXPECT_EQ(log.ops.back().entry, "picSilenceHorzArDown");
  slider.MouseMove(151, 8);
  EXPECT_FALSE(slider.Dragging());
  EXPECT_FALSE(host.holdsCapture);
  slider.MouseMove(140, 8);
  EXPECT_EQ(slider.Value, 100);  // no longer dragging
}

// As with the push buttons, the first move only captures, and the second shows the hover look.
TEST_F(SliderTest, HoverOverTheThumbAndReleaseRestoreTheTrackPointer) {
  slider.MouseMove(75, 8);
  slider.MouseMove(75, 8);
  EXPECT_EQ(log.ops.back().entry, "picSilenceHorzArUp");
  slider.MouseMove(20, 8);
  EXPECT_EQ(host.pointers.back(), "picSilenceThresHorzBG");
  slider.MouseUp(MouseButton::Left, 20, 8);
  EXPECT_FALSE(slider.Captured());
}

// Only dragging clamps. An assigned value is kept as it is and scaled: 139 × 2 = 278, beyond the
// 150-pixel track.
TEST_F(SliderTest, AValueOutsideTheRangeIsDrawnOutsideTheTrack) {
  slider.Value = 200;
  slider.UpdateValue();
  EXPECT_EQ(slider.ThumbX(), 278);
  EXPECT_EQ(slider.Value, 200);
}

TEST_F(SliderTest, AnEmptyOrUndefinedRangeDividesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One case each for a span of zero, an undefined maximum and an undefined value.
  for (auto [min, max, value] : {std::tuple{5.0, 5.0, 5.0}, {0.0, nan, 3.0}, {0.0, 100.0, nan}}) {
    slider.min = min;
    slider.max = max;
    slider.Value = value;
    slider.UpdateValue();
    EXPECT_EQ(slider.ThumbX(), 0);
    // NaN is unequal to itself, so that case needs its own test.
    EXPECT_TRUE(value == slider.Value || (std::isnan(value) && std::isnan(slider.Value)));
  }
  slider.min = 5;
  slider.max = 5;
  slider.Value = 5;
  slider.UpdateValue();
  // The thumb is at 0, so x = 3 is on it and the press really converts position to value over a
  // span of zero; the value must survive.
  slider.MouseDown(MouseButton::Left, 3, 8);
  EXPECT_EQ(slider.Value, 5);
}

// Track tiles are one pixel wide, hence 20 for 20 pixels. The thumb is missing until it is drawn
// again.
TEST_F(SliderTest, ResizingRetilesTheTrackAndHidesTheThumb) {
  slider.Resize(20);
  EXPECT_EQ(log.ops.front().kind, PaintOp::Kind::Clear);
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw, "picSliderBG").size(), 20u);
  EXPECT_TRUE(log.Of(PaintOp::Kind::Draw, "picSilenceHorzAr").empty());
}

}  // namespace
