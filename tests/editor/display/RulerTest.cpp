// The time ruler: label step, labels, play range, hover pictures and hint.
#include "DisplayFixture.h"
#include "editor/controls/skins/SkinStore.h"

namespace qvtest {
namespace {

using Ruler = DisplayTest;

// Sixty seconds over ten label slots is 6 s a slot, and the step chosen is 8 s, so labels stand at
// 0, 8 and so on up to 56. The next one, 64, would lie past the end of the view.
TEST_F(Ruler, ASixtySecondViewIsLabelledEveryEightSeconds) {
  FillSilence(1, 44100, 44100 * 70);
  View(1, 44100 * 60);
  Area(650, 200);
  display->RedrawWaveWindow();
  std::vector<QString> texts;
  for (const auto& [x, text] : display->RulerLabels) texts.push_back(text);
  EXPECT_EQ(texts, (std::vector<QString>{"0:00:00", "0:00:08", "0:00:16", "0:00:24", "0:00:32", "0:00:40", "0:00:48",
                                         "0:00:56"}));
  EXPECT_NEAR(display->RulerLabels.front().first, 0, 0.001);  // time 0 lies one sample left of the view
  EXPECT_EQ(display->ScalePic.ForeColor, qRgb(255, 255, 255));
}

TEST_F(Ruler, StepsBelowASecondShowTheFractionSoNeighboursNeverReadTheSame) {
  FillSilence(1, 1000, 100'000);
  Area(650, 200);  // ten label slots
  // The step and its decimals follow from length / 1000 Hz / 10 slots: 3,000 samples give 0.3 s a
  // slot and a step of 0.5; 1,000 give 0.1 and 0.15; 500 give 0.05 and 0.075, hence three
  // decimals; 12,000 give 1.2 and 1.5. The third view starts at 61 s, and its first label is
  // 61.050, which is 814 × 0.075, the first multiple inside the view.
  struct Case {
    int32_t start, length;
    std::vector<QString> firstThree;
  };
  for (const Case& c : {Case{1, 3'000, {"0:00:00.0", "0:00:00.5", "0:00:01.0"}},
                        Case{1, 1'000, {"0:00:00.00", "0:00:00.15", "0:00:00.30"}},
                        Case{61'001, 500, {"0:01:01.050", "0:01:01.125", "0:01:01.200"}},
                        // A step of 1.5 s, above a second but not whole: every other label falls on a half second.
                        Case{1, 12'000, {"0:00:00.0", "0:00:01.5", "0:00:03.0"}}}) {
    View(c.start, c.length);
    display->RedrawWaveWindow();
    std::vector<QString> texts;
    for (const auto& [x, text] : display->RulerLabels) texts.push_back(text);
    // This has to stop the test on failure, since the next line forms begin() + 3.
    ASSERT_GE(texts.size(), 3u) << c.length;
    EXPECT_EQ(std::vector<QString>(texts.begin(), texts.begin() + 3), c.firstThree) << c.length;
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_NE(texts[i], texts[i - 1]) << c.length;
  }
}

TEST_F(Ruler, TheStepIsTheSmallestTableEntryAboveTheSecondsPerLabelSlot) {
  FillSilence(1, 1000, 10'000'000);
  Area(650, 200);  // ten label slots
  struct Case {
    int32_t length;
    float step;
  };
  // At 1000 Hz with ten slots the seconds per slot are 7, 10, 0.004, 900 and 0.1, and the steps
  // expected are the next larger table entries.
  for (const Case& c : {Case{70'000, 8}, Case{100'000, 15}, Case{40, 0.01f}, Case{9'000'000, 1200}, Case{1000, 0.15f}}) {
    View(1, c.length);
    display->RedrawWaveWindow();
    // The start value -1 makes sure that the 0 expected below was written by the call.
    float first = -1, step = 0;
    display->GetScaleStep(first, step);
    EXPECT_FLOAT_EQ(step, c.step) << c.length;
    EXPECT_FLOAT_EQ(first, 0) << c.length;
  }
  // The first value is the multiple of the step at or before the start of the view: from about 65
  // s with a step of 8 that is 64, not 72. It can therefore lie to the left of the picture.
  View(65'000, 70'000);
  display->RedrawWaveWindow();
  float first = 0, step = 0;
  display->GetScaleStep(first, step);
  EXPECT_FLOAT_EQ(first, 64);
}

TEST_F(Ruler, ANarrowPictureUsesOneLabelSlot) {
  FillSilence(1, 1000, 100'000);
  Area(400, 200);
  display->RedrawWaveWindow();
  // Narrowed after the redraw, so GetScaleStep must take the width from the picture at the time of
  // the call. A width below one slot still has to count as one.
  display->Wave_Pic[1].Resize(40, display->Wave_Pic[1].Height());
  float first = 0, step = 0;
  display->GetScaleStep(first, step);  // 100 s in one slot
  EXPECT_FLOAT_EQ(step, 120);
}

TEST_F(Ruler, HoverSwitchesTheBackgroundAndThePlayPointToTheirOtherLook) {
  FillSilence(1, 1000, 100'000);
  // Equal start and end make a play point instead of a range. It sits near the right end, clear of
  // the background pixel tested at x = 7.
  Slot().RulerPlayStart = Slot().RulerPlayEnd = 90'000;
  Area(400, 200);
  display->RedrawWaveWindow();
  auto& menu = editor::controls::skins::Menuresfrm();
  // Samples count from 1, so the distance from the left edge is (sample - 1) × PixelsPerSample.
  const int pin = static_cast<int>(std::nearbyint((90'000 - 1) * Slot().PixelsPerSample));
  auto ruler = [&](int x, int y) { return display->ScalePic.Image.pixel(x, y) & 0xFFFFFF; };
  for (bool hover : {false, true}) {
    display->RulerHover = hover;
    // Drawing the ruler alone is enough to show a changed hover state; the wave is not redrawn.
    display->DrawPlayScale();
    const QImage& tile = menu.Picture(hover ? "picTimelineMiddleO" : "picTimelineMiddle");
    const QImage& point = menu.Picture(hover ? "picTimlinePlayO" : "picTimlinePlay");
    EXPECT_EQ(ruler(7, 18), tile.pixel(2, 18) & 0xFFFFFF) << hover;
    // The point's picture has its top left corner at (pin, 3), so its pixel (6, 12) lands at (pin
    // + 6, 15).
    EXPECT_EQ(ruler(pin + 6, 3 + 12), point.pixel(6, 12) & 0xFFFFFF) << hover;
  }
}

TEST_F(Ruler, APlayRangeIsDrawnWithItsPicturesAndDroppedWhenPastTheFile) {
  FillSilence(1, 1000, 100'000);
  Area(400, 200);
  auto& menu = editor::controls::skins::Menuresfrm();
  Slot().RulerPlayStart = 20'001;
  Slot().RulerPlayEnd = 60'001;
  display->RedrawWaveWindow();
  const double pps = Slot().PixelsPerSample;
  const int x1 = static_cast<int>(std::nearbyint(20'000 * pps)), x2 = static_cast<int>(std::nearbyint(60'000 * pps));
  // Row 17 of the ruler is row 14 of the range pictures, which are drawn from y = 3 like the play
  // point.
  EXPECT_EQ(display->ScalePic.Image.pixel(x1, 17) & 0xFFFFFF, menu.Picture("picPlaySelLeft").pixel(0, 14) & 0xFFFFFF);
  EXPECT_EQ(display->ScalePic.Image.pixel(x2 + 1, 17) & 0xFFFFFF, menu.Picture("picPlaySelRight").pixel(1, 14) & 0xFFFFFF);
  EXPECT_EQ(display->ScalePic.Image.pixel((x1 + x2) / 2, 17) & 0xFFFFFF,
            menu.Picture("picPlaySelMiddle").pixel(0, 14) & 0xFFFFFF);
  // The file ends at sample 100,000, so this end is one past it. Drawing the ruler then clears
  // both ends of the range in the slot itself instead of clipping them.
  Slot().RulerPlayEnd = 100'001;
  display->DrawPlayScale();
  EXPECT_EQ(Slot().RulerPlayStart, 0);
  EXPECT_EQ(Slot().RulerPlayEnd, 0);
}

TEST_F(Ruler, TheHintIsTheRulersToolTipWhileItIsOn) {
  FillSilence(1, 1000, 1000);
  Area(400, 200);
  editor::core::RulerHintOn = false;
  display->RedrawWaveWindow();
  EXPECT_EQ(display->ScalePic.ToolTip, "");
  editor::core::RulerHintOn = true;
  // The hint flag is read while the ruler is drawn, so a change to it reaches the tool tip at the
  // next drawing.
  display->DrawPlayScale();
  EXPECT_EQ(display->ScalePic.ToolTip, "Click or drag on this scale to play");
}

TEST_F(Ruler, AnEmptyFileShowsTheBackgroundOnly) {
  Area(400, 200);
  display->RedrawWaveWindow();
  EXPECT_TRUE(display->RulerLabels.empty());
  auto& menu = editor::controls::skins::Menuresfrm();
  EXPECT_EQ(display->ScalePic.Image.pixel(7, 5) & 0xFFFFFF, menu.Picture("picTimelineMiddle").pixel(2, 5) & 0xFFFFFF);
}

}  // namespace
}  // namespace qvtest
