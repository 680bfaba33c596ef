// The waveform display: the colours read from the settings, the view's normalisation, the scales,
// the selection and the bounded number of lines per channel.
#include <gtest/gtest.h>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/WaveDrawing.h"

namespace {

using namespace composer::songwindow;
namespace eng = composer::engine;

// Draws generated waves through DrawWaveForm into a WaveDrawingLog, which keeps the drawing calls
// as text in ops, so the tests can check geometry, colours and order without pixels. Wave builds a
// constant signal of a given length, and a WaveViewState carries the wanted view in and the
// corrected view and scales out. The colours are shared state behind WaveColorsNow, so the fixture
// resets them before each test.
eng::WaveRec Wave(int32_t count, int bits = 16, int channels = 1, int16_t value = 100) {
  eng::WaveRec w;
  w.Bits = bits;
  w.Channels = channels;
  w.Rate = 44100;
  w.Count = count;
  w.Left.assign(size_t(count) + 1, value);
  w.Right.assign(channels == 2 ? size_t(count) + 1 : 1, value);
  return w;
}

class WaveDrawingTest : public qvtest::EngineTest {
 protected:
  WaveDrawingTest() { WaveColorsNow() = WaveColors{}; }
};

TEST_F(WaveDrawingTest, TheColoursComeFromTheSettingsWithinRange) {
  // 16777216 is one more than the largest 24-bit colour, 16777215. Values outside the range, and
  // text such as "green", leave the default in place; they are not clamped, or NormalL would read
  // 16777215.
  eng::SetIniValue("Color", "WaveFormNormalColorL", "16777216");
  eng::SetIniValue("Color", "WaveFormNormalColorR", "-1");
  eng::SetIniValue("Color", "CenterLineColor", "123.4");
  eng::SetIniValue("Color", "NormalBackColor", "green");
  eng::SetIniValue("Color", "SelectBackColor", "16777215");
  LoadWaveColors();
  const WaveColors& c = WaveColorsNow();
  EXPECT_EQ(c.NormalL, 255u);
  EXPECT_EQ(c.NormalR, 65535u);
  EXPECT_EQ(c.CenterLine, 123u);
  EXPECT_EQ(c.NormalBack, 10485760u);
  EXPECT_EQ(c.SelectBack, 16777215u);
  EXPECT_EQ(c.PlayPosIndi, 16711935u);  // missing
}

TEST_F(WaveDrawingTest, TheViewIsNormalisedAndTheScalesSet) {
  struct Row {
    int32_t count, first, span;
    int32_t wantFirst, wantSpan;
  };
  // A span of 0 means the whole wave from sample 1. A span of 4 is raised to 10, but a wave of 5
  // samples limits it to 5. A view past the end moves back: 995 with span 10 becomes 1000 - 10 =
  // 990.
  for (const Row& r : {Row{5, 0, 0, 1, 5}, Row{1000, 1, 4, 1, 10}, Row{1000, 995, 10, 990, 10}, Row{1000, 0, 2000, 1, 1000},
                       Row{1000, 500, 0, 1, 1000}}) {
    WaveDrawingLog log(377, 101);
    WaveViewState v;
    v.First = r.first;
    v.Span = r.span;
    DrawWaveForm(log, Wave(r.count), v);
    EXPECT_EQ(v.First, r.wantFirst) << r.count << " " << r.first << " " << r.span;
    EXPECT_EQ(v.Span, r.wantSpan) << r.count << " " << r.first << " " << r.span;
    EXPECT_EQ(v.WaveCount, r.count);
    // The span is spread over the width less one: 377 - 1 = 376 pixels.
    EXPECT_DOUBLE_EQ(v.XScale, 376.0 / v.Span);
  }
  // An 8-bit 127 in a box 101 high lies 49.6 pixels above the centre.
  WaveDrawingLog log(377, 101);
  WaveViewState v;
  DrawWaveForm(log, Wave(100, 8, 1, 127), v);
  EXPECT_DOUBLE_EQ(v.CenterY, 50.5);
  // YScale is the height less one over the 256 levels of an 8-bit sample, here 100 / 256.
  EXPECT_DOUBLE_EQ(v.CenterY - 127 * v.YScale, 50.5 - 127 * 100.0 / 256);  // 49.6 pixels above
  // No samples: only the background.
  WaveDrawingLog empty(377, 101);
  WaveViewState none;
  DrawWaveForm(empty, Wave(0), none);
  EXPECT_EQ(empty.ops, (std::vector<std::string>{"Clear 10485760"}));
}

TEST_F(WaveDrawingTest, SelectionsAndTheirOrderOfDrawing) {
  WaveViewState v;
  // Both ends lie beyond the 1000 samples, so the selection is dropped and written back as 0 and
  // 0.
  v.SelStart = 1200;
  v.SelEnd = 1500;
  WaveDrawingLog cleared(377, 101);
  DrawWaveForm(cleared, Wave(1000), v);
  EXPECT_EQ(v.SelStart, 0);
  EXPECT_EQ(v.SelEnd, 0);
  EXPECT_EQ(cleared.ops[1], "Line 0,50.5 377,50.5 8421504");  // no selection: the centre line next
  v = WaveViewState{};
  v.SelStart = v.SelEnd = 501;
  WaveDrawingLog point(377, 101);
  DrawWaveForm(point, Wave(1000), v);
  // Equal ends draw a dashed line in place of a box, at (501 - 1) * 376 / 1000 = 188.
  EXPECT_EQ(point.ops[1], "Dashed 188,2 188,99 25600");
  v = WaveViewState{};
  v.First = 101;
  v.Span = 100;
  v.SelStart = 50;
  v.SelEnd = 150;
  WaveDrawingLog range(377, 101);
  DrawWaveForm(range, Wave(1000), v);
  // The left end, 50, lies before the view and is cut to 0. The right end is (150 - 101) * 376 /
  // 100 = 184.24.
  EXPECT_EQ(range.ops[1], "Box 0,-1 184.24,101 25600");
}

TEST_F(WaveDrawingTest, AThreeMinuteWaveDrawsAboutOneLinePerColumnAndChannel) {
  WaveDrawingLog log(377, 101);
  WaveViewState v;
  v.FitAll = true;
  // That is 7,938,000 samples per channel, so one line per sample would be far too many. The
  // channels have different colours, which lets LinesIn count them apart.
  DrawWaveForm(log, Wave(180 * 44100, 16, 2), v);
  EXPECT_LE(log.LinesIn(WaveColorsNow().NormalL), 378u);
  EXPECT_LE(log.LinesIn(WaveColorsNow().NormalR), 378u);
  // The lower limit keeps an almost empty drawing from passing.
  EXPECT_GE(log.LinesIn(WaveColorsNow().NormalL), 370u);
}

}  // namespace
