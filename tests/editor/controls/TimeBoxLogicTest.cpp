/*
 * Drives the time box logic without widgets: set times, keys, clicks and focus go in, and the
 * tests read back the field values, the event count and the paint calls recorded for the face and
 * the spin picture. A fixture sizes the box first, as positions are in twips and the field borders
 * follow from the width. Paint calls pile up in the logs until they are emptied, so tests that
 * look at a single repaint empty them just before it.
 */
#include "editor/controls/TimeBoxLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ControlFakes.h"

namespace {

using namespace editor::controls;

// A time box of the designed size (face + spin 1350 or 1110 × 360 twips) on recorded surfaces.
struct Box {
  explicit Box(TimeBoxKind kind) : logic(kind, face, spin, faceHost, spinHost) {
    logic.ValueChanged = [this] { ++events; };
    logic.Resize(kind == TimeBoxKind::Clock ? 1350 : 1110, 360);
    // The count and both logs are cleared after the layout, so tests start from zero whatever
    // Resize raised or painted.
    events = 0;
    face.Forget();
    spin.Forget();
  }
  // The texts of the last text pass, fields joined by the colons ("12:00:00 AM").
  std::string Shown() const {
    std::string fields[4];
    int n = 0;
    // Each text that is not a colon fills the next slot, and after four the slots are used again,
    // so the latest clock pass wins. Passes that print another number of texts would not line up,
    // so such a log must hold a single pass.
    for (const PaintOp& op : face.Of(PaintOp::Kind::Print))
      if (op.text != ":") fields[n++ % 4] = op.text;
    std::string s = fields[0] + ":" + fields[1] + ":" + fields[2];
    if (logic.Kind() == TimeBoxKind::Clock) s += " " + fields[3];
    return s;
  }
  void Last() {  // keep only what the next call paints
    face.Forget();
    spin.Forget();
  }
  PaintLog face, spin;
  qvtest::FakeControlHost faceHost, spinHost;
  TimeBoxLogic logic;
  int events = 0;
};

// Reading back is not the inverse of setting. An all-zero time reads as 1, and so do negative and
// NaN input, while 25 hours is shown but reads as 0. Seconds round without a carry: 3599.6 shows
// 00:59:60 and reads 59 * 60 + 60 = 3600. Huge input stops at 32767:59:59.
TEST(TimeBoxLogic, SetTimeShowsAndGetTimeReads) {
  struct Case {
    TimeBoxKind kind;
    float set;
    const char* shown;
    float got;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {TimeBoxKind::Clock, 0, "12:00:00 AM", 1},         {TimeBoxKind::Clock, 43200, "12:00:00 PM", 43200},
      {TimeBoxKind::Clock, 46800, "01:00:00 PM", 46800}, {TimeBoxKind::Clock, 86399, "11:59:59 PM", 86399},
      {TimeBoxKind::Clock, 59.6f, "12:00:60 AM", 60},    {TimeBoxKind::Duration, 0, "00:00:00", 1},
      {TimeBoxKind::Duration, 30, "00:00:30", 30},       {TimeBoxKind::Duration, 3599.6f, "00:59:60", 3600},
      {TimeBoxKind::Duration, 46800, "13:00:00", 46800}, {TimeBoxKind::Duration, 90000, "25:00:00", 0},
      {TimeBoxKind::Duration, -5, "00:00:00", 1},        {TimeBoxKind::Duration, nan, "00:00:00", 1},
      {TimeBoxKind::Duration, 1e12f, "32767:59:59", 0},
  };
  for (const Case& c : cases) {
    Box b(c.kind);
    b.logic.setTime(c.set);
    EXPECT_EQ(b.Shown(), c.shown) << c.set;
    EXPECT_EQ(b.logic.GetTime(), c.got) << c.set;
    EXPECT_EQ(b.events, 1);
    EXPECT_TRUE(b.face.Of(PaintOp::Kind::Draw, "picSelBG").empty()) << "setTime repaints plainly";
  }
}

TEST(TimeBoxLogic, ANeverSetClockIsNoonPm) {
  Box b(TimeBoxKind::Clock);
  // This call does the painting that the fixture then reads. Hours 0 with PM count as noon, the
  // same 43200 as 12:00:00 PM.
  b.logic.Shown();
  EXPECT_EQ(b.Shown(), "00:00:00 PM");
  EXPECT_EQ(b.logic.GetTime(), 43200);
}

TEST(TimeBoxLogic, DigitsAppendOrStartTheFieldAnew) {
  Box clock(TimeBoxKind::Clock);
  clock.logic.setTime(0);
  const double w = clock.logic.FieldWidth();
  clock.logic.FaceMouseDown(w / 2);  // hours chosen by a click: the next digit replaces
  std::string seen;
  // The 1 replaces the old 12, the 2 makes 12, and the 3 would make 123, beyond the range of the
  // hours, so the field becomes 3.
  for (int key : {'1', '2', '3'}) {
    clock.logic.KeyDown(key);
    seen += std::to_string(clock.logic.Hr) + " ";
  }
  EXPECT_EQ(seen, "1 12 3 ");
  clock.logic.KeyDown('0');
  EXPECT_EQ(clock.logic.Hr, 0) << "30 is out of range: the field starts anew with the digit (00)";

  Box dur(TimeBoxKind::Duration);
  dur.logic.setTime(0);
  dur.logic.FaceMouseDown(dur.logic.FieldWidth() / 2.0);
  dur.logic.KeyDown('1');
  dur.logic.KeyDown('3');
  // Typed hours stop at 12 here too, although setTime accepts 13 or 25: after the 1, the digit 3
  // gives 3 and not 13.
  EXPECT_EQ(dur.logic.Hr, 3);

  // Minutes 5 reached by Right: the digit is appended; after a click on them it replaces.
  Box m(TimeBoxKind::Clock);
  m.logic.setTime(5 * 60);
  m.logic.FaceMouseDown(w / 2);
  m.logic.KeyDown(39);
  m.logic.KeyDown('3');
  EXPECT_EQ(m.logic.min, 53);
  m.logic.FaceMouseDown(1.5 * w);
  m.logic.KeyDown('3');
  EXPECT_EQ(m.logic.min, 3);
}

TEST(TimeBoxLogic, ArrowKeysAndSpinArrowsStepTheField) {
  Box b(TimeBoxKind::Clock);
  b.logic.setTime(0);  // 12:00:00 AM
  const double w = b.logic.FieldWidth();
  b.logic.FaceMouseDown(1.5 * w);  // minutes 0
  b.logic.KeyDown(38);
  EXPECT_EQ(b.logic.min, 59) << "Up lowers";
  b.logic.KeyDown(40);
  EXPECT_EQ(b.logic.min, 0) << "Down raises";
  b.logic.KeyDown(38);
  b.logic.SpinMouseDown(10);  // the upper arrow raises
  EXPECT_EQ(b.logic.min, 0);

  Box d(TimeBoxKind::Duration);
  struct Case {
    bool key;
    int codeOrY;  // key code, or y on the spin picture
    int hours;
  };
  // From 13 hours a step down gives 12, but a step up wraps to 1. The Up key and the lower arrow
  // step down, the Down key and the upper arrow step up.
  for (const Case c : {Case{true, 38, 12}, Case{true, 40, 1}, Case{false, 10, 1}, Case{false, 300, 12}}) {
    d.logic.setTime(46800);
    d.logic.FaceMouseDown(d.logic.FieldWidth() / 2.0);
    if (c.key)
      d.logic.KeyDown(c.codeOrY);
    else
      d.logic.SpinMouseDown(c.codeOrY);
    EXPECT_EQ(d.logic.Hr, c.hours) << c.codeOrY;
  }
}

TEST(TimeBoxLogic, MeridianKeysAndIgnoredKeys) {
  Box b(TimeBoxKind::Clock);
  b.logic.setTime(3600);  // 01:00:00 AM
  b.logic.KeyDown(37);    // Left from the hours wraps to AM/PM
  EXPECT_EQ(b.logic.SelField(), 4);
  b.logic.KeyDown('P');
  // The second press shows that P sets PM and does not toggle it; false stands for PM.
  b.logic.KeyDown('P');
  EXPECT_FALSE(b.logic.meridian);
  b.logic.KeyDown(34);
  EXPECT_TRUE(b.logic.meridian);
  b.events = 0;
  b.logic.KeyDown('7');  // a digit on AM/PM changes nothing but repaints
  EXPECT_TRUE(b.logic.meridian);
  EXPECT_EQ(b.events, 1);
  b.logic.KeyDown(39);
  EXPECT_EQ(b.logic.SelField(), 1);

  Box d(TimeBoxKind::Duration);
  d.logic.setTime(3661);
  d.Last();
  d.events = 0;
  // These are A, P, Page Up, Page Down, X and F1. Without an AM/PM field none of them may repaint
  // or raise an event.
  for (int code : {65, 80, 33, 34, 88, 112}) d.logic.KeyDown(code);
  EXPECT_EQ(d.events, 0);
  EXPECT_TRUE(d.face.ops.empty());
  EXPECT_EQ(d.logic.GetTime(), 3661);
  d.logic.KeyDown(37);
  EXPECT_EQ(d.logic.SelField(), 3) << "Left on the hours wraps to the seconds";
}

TEST(TimeBoxLogic, ClicksOnABorderSelectNothing) {
  Box b(TimeBoxKind::Clock);
  b.logic.setTime(0);
  const double w = b.logic.FieldWidth();
  EXPECT_EQ(w, std::nearbyint((1350 - 240) / 4.0));
  b.events = 0;
  // With w = 278 (277.5 rounded to even) the borders are 0, 278, 556 and 834, so 835 already
  // belongs to the AM/PM field.
  for (double x : {0.0, w, 2 * w, 3 * w}) b.logic.FaceMouseDown(x);
  EXPECT_EQ(b.events, 0);
  EXPECT_EQ(b.logic.SelField(), 1);
  b.logic.FaceMouseDown(3 * w + 1);
  EXPECT_EQ(b.logic.SelField(), 4);
  EXPECT_EQ(b.events, 1);
  EXPECT_FALSE(b.logic.AppendDigits());

  Box d(TimeBoxKind::Duration);
  d.logic.setTime(0);
  d.events = 0;
  d.logic.FaceMouseDown(3.0 * d.logic.FieldWidth() + 5);  // right of the seconds
  EXPECT_EQ(d.events, 0);
}

TEST(TimeBoxLogic, HighlightSitsInTheSelectedField) {
  Box b(TimeBoxKind::Clock);
  b.logic.setTime(0);
  const double w = b.logic.FieldWidth();
  b.Last();
  b.logic.FaceMouseDown(1.5 * w);
  const auto sel = b.face.Of(PaintOp::Kind::Draw, "picSelBG");
  ASSERT_EQ(sel.size(), 1u);
  // The minutes start at 278, so the highlight lies at x 323 and is 253 wide; 330 is the height
  // 360 less 15 above and below.
  EXPECT_EQ(sel[0].rect, (Rect{w + 45, 15, w - 25, 330}));
  b.Last();
  b.logic.KeyDown(27);  // Escape: plain, AppendDigits kept
  EXPECT_TRUE(b.face.Of(PaintOp::Kind::Draw, "picSelBG").empty());
  b.logic.FocusIn();
  EXPECT_EQ(b.face.Of(PaintOp::Kind::Draw, "picSelBG").size(), 1u);
}

TEST(TimeBoxLogic, SpinPictureTracksHoverAndSkipsTheSameLook) {
  Box b(TimeBoxKind::Duration);
  b.logic.SpinMouseMove(100, 50);  // first move: capture only
  EXPECT_TRUE(b.logic.IsTracking());
  EXPECT_EQ(b.spinHost.captures, 1);
  EXPECT_TRUE(b.spin.ops.empty());
  b.logic.SpinMouseMove(100, 60);
  b.logic.SpinMouseMove(100, 70);  // same half: nothing more
  EXPECT_EQ(b.spin.Of(PaintOp::Kind::Draw, "picUpArrowUp").size(), 1u);
  EXPECT_EQ(b.logic.ArrowLook(), 3);
  b.logic.SpinMouseMove(100, 250);
  EXPECT_EQ(b.spin.Of(PaintOp::Kind::Draw, "picDownArrowUp").size(), 1u);
  b.logic.SpinMouseDown(250);
  EXPECT_EQ(b.spin.Of(PaintOp::Kind::Draw, "picDownArrowDown").size(), 1u);
  b.logic.SpinMouseUp(250);
  EXPECT_EQ(b.logic.ArrowLook(), 2);
  EXPECT_FALSE(b.logic.IsTracking());
  // A first move inside only captures, but this one outside puts the plain picture back at once,
  // even though tracking has already ended.
  b.logic.SpinMouseMove(-1, -1);
  EXPECT_EQ(b.logic.ArrowLook(), 0);
  EXPECT_EQ(b.spin.Of(PaintOp::Kind::Draw, "picTimeArrow").size(), 1u);
}

}  // namespace
