// The overview strip, the selection markers and flag squares, and the selection hints.
#include "DisplayFixture.h"
#include "editor/controls/skins/SkinStore.h"

namespace qvtest {
namespace {

using Strip = DisplayTest;

// A file of 367 × 100 samples: on a 400-px window the frame is 404 px, the strip between its two
// 18-px arrows 368, so its W is 367: one pixel per 100 samples.
constexpr int32_t kFrames = 36'700;

// The thumb maps samples to strip pixels at 100 to 1. Ten samples from 20,000 would be a tenth of
// a pixel wide at x = 200, so the right end is pushed out to 205.
TEST_F(Strip, TheThumbShowsTheViewAndIsAtLeastFivePixelsWide) {
  FillSilence(1, 1000, kFrames);
  Area(400, 200);
  display->RedrawWaveWindow();
  EXPECT_EQ(display->ScrollThumbExtent[1], 0);
  EXPECT_EQ(display->HScrollPic.Width(), 368);
  EXPECT_EQ(display->ScrollThumbExtent[2], 367);
  View(20'000, 10);
  display->RedrawWaveWindow();
  EXPECT_EQ(display->ScrollThumbExtent[1], 200);
  EXPECT_EQ(display->ScrollThumbExtent[2], 205);
}

TEST_F(Strip, TheGripShowsOnlyOnAThumbWiderThanItPlusFive) {
  FillSilence(1, 1000, kFrames);
  Area(400, 200);
  const QImage& grip = editor::controls::skins::StoreNamed("WaveEditor_Frm").Picture("picScrollGrip");
  // 1600 samples make a thumb of 16 px and 1500 one of 15 px, the two sides of the limit for a
  // 10-px grip plus five.
  for (auto [length, shown] : {std::pair{1600, true}, {1500, false}}) {
    View(10'000, length);
    display->RedrawWaveWindow();
    const double l = 100, r = l + length / 100.0;
    // The grip is centred: half its width is taken off the middle of the thumb, then one pixel
    // added. For 1600 samples that is 100 + 8 - 5 + 1 = 104.
    const int gx = static_cast<int>(std::nearbyint(l + (r - l) / 2 - 5 + 1));
    EXPECT_EQ((display->HScrollPic.Image.pixel(gx + 2, 8) & 0xFFFFFF) == (grip.pixel(2, 8) & 0xFFFFFF), shown) << length;
  }
}

TEST_F(Strip, ASelectionIsMarkedInTheStrip) {
  FillSilence(1, 1000, kFrames);
  Area(400, 200);
  Slot().SelectionStart = Slot().SelectionEnd = 30'000;
  display->RedrawWaveWindow();
  int dotted = 0;
  // Sample 30,000 falls on column 300. The single position is a dotted line, so some of the ten
  // rows carry its colour but not the whole column.
  for (int y = 3; y < 13; ++y) dotted += (display->HScrollPic.Image.pixel(300, y) & 0xFFFFFF) == Rgb(179, 111, 66);
  EXPECT_GT(dotted, 2);
  EXPECT_LT(dotted, 10);

  // A range ORs its texture over the track: brighter there, unchanged beside it.
  Slot().SelectionStart = 10'000;
  Slot().SelectionEnd = 20'000;
  // The view is moved to 30,000 so that its thumb starts at x = 300 and covers neither pixel
  // tested below: 150 inside the selection (100 to 200) and 250 beside it.
  View(30'000, 500);
  display->RedrawWaveWindow();
  // Picture holds the bare track and Image the same with the selection drawn on it, so comparing
  // the two shows what the drawing added.
  const QImage& track = display->HScrollPic.Picture;
  const QRgb inside = display->HScrollPic.Image.pixel(150, 8), under = track.pixel(150, 8);
  EXPECT_EQ(inside & 0xFFFFFF, (under | editor::controls::skins::Menuresfrm().Picture("picScrollWaveSel").pixel(150, 5)) & 0xFFFFFF);
  EXPECT_NE(inside & 0xFFFFFF, under & 0xFFFFFF);
  EXPECT_EQ(display->HScrollPic.Image.pixel(250, 8), track.pixel(250, 8));
}

TEST_F(Strip, MarkersFollowTheSelectionAndTheMarkedChannels) {
  FillSilence(2, 1000, kFrames);
  Area(400, 300);
  View(1001, 1000);
  struct Case {
    Selection selection;
    double start1, end1, square1, start2, end2, square2;  // -10: parked
  };
  // The view starts at sample 1001, so a marker stands at (sample - 1001) × p: 1501 gives 500 ×
  // 0.399 = 199.5. An edge outside the view is parked. The flag square goes one pixel right of the
  // start line, or, when the start is out of view, 10 px left of the end line. A selection of
  // channel 2 alone leaves the markers of channel 1 parked.
  const double p = 399.0 / 1000;
  for (const Case& c : {Case{{1501, 1501, true, 1}, 500 * p, -10, 500 * p + 1, 500 * p, -10, 500 * p + 1},
                        Case{{501, 1601, true, 1}, -10, 600 * p, 600 * p - 10, -10, 600 * p, 600 * p - 10},
                        Case{{1201, 1801, false, 2}, -10, -10, -10, 200 * p, 800 * p, 200 * p + 1},
                        Case{{501, 5001, true, 1}, -10, -10, -10, -10, -10, -10},
                        Case{{5001, 5001, true, 1}, -10, -10, -10, -10, -10, -10}}) {
    SCOPED_TRACE(testing::Message() << c.selection.start << ".." << c.selection.end);
    Select(c.selection);
    display->RedrawWaveWindow();
    EXPECT_DOUBLE_EQ(display->SelectStartLine[1].Left, c.start1);
    EXPECT_DOUBLE_EQ(display->SelectEndLine[1].Left, c.end1);
    EXPECT_DOUBLE_EQ(display->SelFlagSqrPic[1].Left, c.square1);
    EXPECT_DOUBLE_EQ(display->SelectStartLine[2].Left, c.start2);
    EXPECT_DOUBLE_EQ(display->SelectEndLine[2].Left, c.end2);
    EXPECT_DOUBLE_EQ(display->SelFlagSqrPic[2].Left, c.square2);
  }
  // Placing the markers closes an open tool bar.
  display->FlagToolBarOpen = display->FlagSquareShifted = true;
  display->FlagToolBarPic[1].Visible = true;
  display->SelFlagSqrPic[1].Width = 120;
  // Called without a redraw: placing the markers by itself resets the open state, hides the tool
  // bar and brings the widened square back from 120 to 14 px.
  display->PlaceSelectionMarkers();
  EXPECT_FALSE(display->FlagToolBarOpen || display->FlagSquareShifted || display->FlagToolBarPic[1].Visible);
  EXPECT_EQ(display->SelFlagSqrPic[1].Width, 14);
  EXPECT_DOUBLE_EQ(display->SelFlagSqrPic[1].Top, Slot().WaveCenterY - 10 - Slot().WaveHeight * 0.15);
}

TEST_F(Strip, HintsPrintBelowTheFrequencyStripDuringTheFirstFifteenCalls) {
  FillSilence(1, 1000, kFrames);
  Area(400, 300);
  display->SelectionHintCount = 0;
  display->RedrawWaveWindow();
  ASSERT_EQ(display->HintLines.size(), 4u);
  EXPECT_EQ(display->HintLines.front(), " No selection is made - to work on.");
  // Both redraws print the same four lines, so the difference in CurrentY is purely how far the
  // frequency strip pushes the first line down: 21 px.
  const double withStrip = display->Wave_Pic[1].CurrentY;
  Settings().FrqScaleVisible = false;
  display->RedrawWaveWindow();
  EXPECT_DOUBLE_EQ(withStrip - display->Wave_Pic[1].CurrentY, 21);
  Slot().SelectionStart = Slot().SelectionEnd = 5;
  display->RedrawWaveWindow();
  EXPECT_EQ(display->HintLines.size(), 3u);
  Slot().SelectionEnd = 50;
  display->RedrawWaveWindow();
  EXPECT_EQ(display->HintLines.size(), 5u);
  // One count for each of the four redraws above. Counts 0 to 14 still print, and from 15 on the
  // call empties HintLines and leaves the counter as it is.
  EXPECT_EQ(display->SelectionHintCount, 4);
  display->SelectionHintCount = 15;
  display->PrintSelectionHints();
  EXPECT_TRUE(display->HintLines.empty());
  EXPECT_EQ(display->SelectionHintCount, 15);
}

}  // namespace
}  // namespace qvtest
