// The curve and panel geometry and the mouse state machines of the equalizer and band pass
// dialogs, fed with positions (no window).
#include <gtest/gtest.h>

#include <cmath>

#include "editor/equalizer/BandPassEditing.h"
#include "editor/equalizer/CurveGeometry.h"
#include "editor/equalizer/EqualizerEditing.h"
#include "editor/equalizer/PanelGeometry.h"

namespace {

using namespace editor::equalizer;
using Ints = std::vector<int32_t>;

// Feeds mouse coordinates into the equalizer and band pass editing classes and checks two results:
// what changes in the model and what reaches the view. This recorder stands in for both dialogs'
// views, so calls pile up in its vectors while texts and marker state keep just the last value.
// The geometry tests need no view and compare computed positions directly. Bands count from 1 in
// geometry and view calls but from 0 in Gains and Passed, so band 24 is Gains[23]. Capture and
// drag flags live on between calls, so the order of moves, presses and releases matters.
struct RecordingView : EqualizerView, BandPassView {
  std::vector<std::pair<int32_t, int32_t>> curves, columns;  // (start, size), (band, state)
  std::vector<int32_t> played;
  std::string readout, tooltip, status;
  bool markerShown = false;
  float markerLeft = 0, markerTop = 0;
  int stale = 0;
  void RedrawCurve(int32_t start, int32_t size) override { curves.emplace_back(start, size); }
  void DrawBandColumn(int32_t band, int32_t state) override { columns.emplace_back(band, state); }
  void PlaceMarker(float left, float top) override { markerLeft = left, markerTop = top; }
  void ShowMarker(bool visible) override { markerShown = visible; }
  void SetReadout(const std::string& text) override { readout = text; }
  void SetTooltip(const std::string& text) override { tooltip = text; }
  void SetStatus(const std::string& text) override { status = text; }
  void PlayBandPreview(int32_t band) override { played.push_back(band); }
  void EqualizedStale() override { ++stale; }
};

// The bands a redraw window covers after clipping.
std::pair<int32_t, int32_t> Covered(std::pair<int32_t, int32_t> request, int32_t n) {
  // Only the clipping matters here, so the gains are all zero. Start counts the bands before the
  // window: {6, 5} over 8 bands is cut to Start 6 and Size 2, which reads back as bands 7 to 8.
  const CurveWindow w = BuildCurveWindow(Ints(static_cast<size_t>(n), 0), BandSpacing(n), request.first, request.second);
  return {w.Start + 1, w.Start + w.Size};
}

TEST(CurveGeometry, SpacingBandPointsAndTheFlatCurve) {
  // The curve spans 820 pixels shared by n − 1 intervals: 820 / 1 = 820, 820 / 7 ≈ 117.14 and 820
  // / 49 ≈ 16.73.
  EXPECT_FLOAT_EQ(BandSpacing(2), 820.0f);
  EXPECT_NEAR(BandSpacing(8), 117.142857, 1e-4);
  EXPECT_NEAR(BandSpacing(50), 16.734694, 1e-4);
  const Ints flat(8, 0);
  const float s = BandSpacing(8);
  const CurveWindow w = BuildCurveWindow(flat, s, 0, 8);
  ASSERT_EQ(w.Size, 8);
  for (int b = 1; b <= 8; ++b) {
    // h grows upward, from 0 at gain −50 to 187 at gain 50, so gain 0 sits halfway at 93.5. Pixel
    // rows run the other way.
    EXPECT_FLOAT_EQ(w.Points[static_cast<size_t>(b)].h, 93.5f);
    EXPECT_NEAR(w.Points[static_cast<size_t>(b)].x, 15 + (b - 1) * 117.142857, 1e-3);
  }
  const CurveStroke stroke = StrokeCurveWindow(w, s, 8);
  EXPECT_EQ(stroke.EraseLeft, 15);
  EXPECT_EQ(stroke.EraseLeft + stroke.EraseWidth - 1, 834);
  // Band lines round to the nearest pixel: band 5 stands at 15 + 4 × 117.14 = 483.57 and is drawn
  // at 484.
  EXPECT_EQ(stroke.BandLines, (Ints{15, 132, 249, 366, 484, 601, 718, 835}));
  for (auto [x, y] : stroke.Pixels) {
    EXPECT_EQ(y, 94);  // 93.5, halves to even
    EXPECT_TRUE(x >= 15 && x <= 835);
  }
  EXPECT_GT(stroke.Pixels.size(), 1100u);  // one pixel per 0.7 of 820
  // Gain 50 on the top edge, −50 just below the picture.
  EXPECT_FLOAT_EQ(GetBandPoint({50, -50}, 1, 820).h, 187.0f);
  EXPECT_FLOAT_EQ(GetBandPoint({50, -50}, 2, 820).h, 0.0f);
  EXPECT_FLOAT_EQ(GetBandPoint({50, -50}, 9, 820).x, 835.0f);  // clamped to band N
}

TEST(CurveGeometry, TwoBandsGiveTheStraightChordAndSamplesEndOnTheLastBand) {
  const Ints g{50, -50};
  const CurveWindow w = BuildCurveWindow(g, BandSpacing(2), 0, 2);
  const auto samples = CurveSamples(w);
  ASSERT_EQ(samples.size(), 100u);
  // The chord falls from 187 at x = 15 to 0 at x = 835, passing 93.5 at the middle, x = 425.
  for (const CurvePoint& p : samples) EXPECT_NEAR(p.h, 187 - (p.x - 15) * 187 / 820, 1e-2);
  EXPECT_FLOAT_EQ(samples.back().x, 835);
  EXPECT_FLOAT_EQ(IntPower(3, 2), 9);
  EXPECT_FLOAT_EQ(IntPower(3, 0), 1);
  EXPECT_FLOAT_EQ(PointDistance({0, 0}, {3, 4}), 5);
  // Windows are clipped at both ends of the band range.
  EXPECT_EQ(Covered({-2, 5}, 8), std::make_pair(1, 3));
  EXPECT_EQ(Covered({6, 5}, 8), std::make_pair(7, 8));
}

// In the gap table −999 marks a value that isn't checked for that panel. It is not an expected
// gap.
TEST(PanelGeometry, GapsColumnsKnobsAndZones) {
  struct Gap {
    int32_t n, slider, band;
  } gaps[] = {{2, 272, 267}, {8, 79, 78}, {10, 62, -999}, {16, -999, 33}, {20, 24, -999}, {32, -999, 9},
              {47, -999, 1}, {48, -999, 0}, {49, 0, 0}, {50, 0, 0}};
  for (const Gap& g : gaps) {
    if (g.slider != -999) EXPECT_EQ(SliderPanel(g.n).SliderGap, g.slider) << g.n;
    if (g.band != -999) EXPECT_EQ(BandPanel(g.n).ColumnGap, g.band) << g.n;
  }
  const SliderPanel eight(8);
  // The step of 96 is a 17 pixel column plus the gap of 79. With 50 bands the gap is 0, so the
  // columns below stand 17 apart, at 11 and 28.
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(eight.ColumnLeft(b), 90 + (b - 1) * 96);
  EXPECT_EQ(SliderPanel(50).ColumnLeft(1), 11);
  EXPECT_EQ(SliderPanel(50).ColumnLeft(2), 28);
  struct Knob {
    int32_t gain, top;
  } knobs[] = {{50, 8}, {7, 85}, {0, 97}, {-50, 186}};
  // The knob travels 178 pixels for 100 gain steps. Gain 7 lies 43 steps below the top: 8 + 43 ×
  // 1.78 = 84.54, rounded to 85.
  for (const Knob& k : knobs) EXPECT_EQ(SliderPanel::KnobTop(k.gain), k.top) << k.gain;
  // A ninth column would start at 90 + 8 × 96 = 858, so 865 falls inside it, yet the answer must
  // be 0 for no band.
  EXPECT_EQ(eight.ColumnAt(865), 0);  // where a ninth column would stand
  EXPECT_EQ(eight.ColumnAt(91), 1);
  EXPECT_EQ(eight.ColumnAt(90), 0);
  const BandPanel fifty(50);
  EXPECT_EQ(fifty.BandAt(17 * 3), 0);  // a column's left-edge pixel
  EXPECT_EQ(fifty.BandAt(17 * 3 + 1), 4);
  EXPECT_EQ(BandPanel(8).BandAt(857), 0);
  EXPECT_EQ(BandPanel::ZoneAt(1), BandPanel::Zone::None);
  EXPECT_EQ(BandPanel::ZoneAt(100), BandPanel::Zone::Slider);
  EXPECT_EQ(BandPanel::ZoneAt(200), BandPanel::Zone::Play);
  EXPECT_EQ(BandPanel::ZoneAt(230), BandPanel::Zone::None);
  EXPECT_EQ(BandPanel::ZoneAt(270), BandPanel::Zone::Mark);
}

// The editor is built on the model and the view, so both must be declared before it. Bands fills
// the gains directly, with no view call, and its default of 7 is the unity gain.
class EditingTest : public ::testing::Test {
 protected:
  void Bands(int32_t n, int32_t gain = 7) { model.Gains.assign(static_cast<size_t>(n), gain); }
  EqualizerModel model;
  RecordingView view;
  EqualizerEditing edit{model, view};
};

TEST_F(EditingTest, CurvePressesAndDragsSetTheNearestBandAndRedrawTheirWindows) {
  Bands(50);
  // (400 − 15) / 16.73 ≈ 23 intervals from band 1 gives band 24, and row 0 is the top of the
  // range, gain 50. The readout is twice the gain in percent.
  edit.CurveDown(400, 0);
  EXPECT_EQ(model.Gains[23], 50);
  EXPECT_EQ(view.readout, "100%");
  ASSERT_EQ(view.curves.size(), 1u);
  // A press redraws from two bands before the pressed one to seven after it. The drag below
  // reaches further right, to band 38.
  EXPECT_EQ(Covered(view.curves[0], 50), std::make_pair(22, 31));
  EXPECT_EQ(view.columns.back(), std::make_pair(24, 0));
  EXPECT_EQ(view.stale, 1);
  edit.CurveDown(400, 187);
  EXPECT_EQ(model.Gains[23], -50);
  EXPECT_EQ(view.readout, "-100%");
  // A drag: the first move inside only captures; the next ones set the band under the mouse.
  edit.CurveMove(400, 50);
  EXPECT_TRUE(edit.IsCurveCaptured);
  // Drops the windows of the presses so that the size check below counts the second move alone.
  view.curves.clear();
  edit.CurveMove(400, 50);
  ASSERT_EQ(view.curves.size(), 1u);
  EXPECT_EQ(Covered(view.curves[0], 50), std::make_pair(22, 38));
  EXPECT_EQ(view.tooltip, "Drag/Draw the waveform to adjust Equalizer.");
  EXPECT_TRUE(view.markerShown);
  // Leaving ends the drag for good: coming back moves only the marker.
  edit.CurveMove(900, 50);
  EXPECT_FALSE(view.markerShown);
  // If the drag were still alive, the second move to (100, 10) would set band 6 to about 45, so
  // comparing the whole vector catches it.
  const Ints before = model.Gains;
  edit.CurveMove(100, 10);
  edit.CurveMove(100, 10);
  EXPECT_EQ(model.Gains, before);
  EXPECT_TRUE(view.markerShown);
  // Unity reads 14%; zero on rows 93 and 94.
  edit.SetGainFromPoint(400, 93);
  // Row 93 works out to 50 − 93 / 1.87 ≈ 0.27 and row 94 to about −0.27. Both round to gain 0.
  EXPECT_EQ(view.readout, "0%");
  edit.SetGainFromPoint(400, 94);
  EXPECT_EQ(model.Gains[23], 0);
}

TEST_F(EditingTest, FewBandsRedrawTheWholeCurveAndTheMarkerCentresOnTheBand) {
  Bands(8, 0);
  edit.CurveDown(250, 93.5);
  EXPECT_EQ(Covered(view.curves[0], 8), std::make_pair(1, 8));
  // The marker snaps to band 3 at 249.29 instead of staying at the mouse's 250, and it is placed
  // by its top left corner, 8 pixels up and left of the centre.
  EXPECT_NEAR(view.markerLeft, 249.2857 - 8, 1e-3);
  EXPECT_NEAR(view.markerTop, 93.5 - 8, 1e-3);
  edit.CurveUp();
  EXPECT_FALSE(edit.IsCurveDragging);
  EXPECT_FALSE(edit.IsCurveCaptured);
}

// The expected gains fit a knob top six pixels above the mouse. Row 103 gives top 97, which is
// gain 0, and row 17 gives top 11, or 50 − 3 / 1.78 ≈ 48.3, so 48. Near the bottom a press can
// reach −51, and presses further down stay there.
TEST_F(EditingTest, KnobPressesJumpToTheMouseAndDragsStayWithinTheTravel) {
  Bands(8, 7);
  struct Press {
    double y;
    int32_t gain;
  } presses[] = {{9, 49}, {12, 49}, {16, 49}, {17, 48}, {97, 3}, {103, 0}, {192, -50}, {193, -51}, {195, -51}, {198, -51}};
  for (const Press& p : presses) {
    // Column 2 starts at 90 + 96 = 186, and 8 more pixels reach the middle of its 17.
    edit.PanelDown(186 + 8, p.y);
    EXPECT_EQ(model.Gains[1], p.gain) << p.y;
    EXPECT_EQ(view.columns.back(), std::make_pair(2, 1));
    edit.PanelUp();
  }
  EXPECT_EQ(Covered(view.curves.back(), 8), std::make_pair(1, 5));  // bands c − 1 … c + 3
  // A drag: captured by a move, then followed while the knob top stays within 9..184.
  edit.PanelMove(194, 100);
  edit.PanelDown(194, 100);
  // One-pixel steps let the knob reach its last allowed tops. Top 184 gives 50 − 176 / 1.78 ≈
  // −48.9, so −49, and top 9 on the way back gives 49.4, so 49. Rows beyond that leave the gain
  // alone.
  for (double y = 100; y <= 260; y += 1) edit.PanelMove(194, y);
  EXPECT_EQ(model.Gains[1], -49);
  for (double y = 260; y >= 5; y -= 1) edit.PanelMove(194, y);
  EXPECT_EQ(model.Gains[1], 49);
  EXPECT_EQ(view.readout, "98%");
  edit.PanelUp();
  EXPECT_FALSE(edit.IsSliderDragging);
  // Nowhere: a press in the play zone where a ninth column would stand.
  view.columns.clear();
  edit.PanelMove(865, 205);
  edit.PanelMove(865, 205);
  edit.PanelDown(865, 205);
  edit.PanelUp();
  EXPECT_TRUE(view.played.empty());
  EXPECT_EQ(view.tooltip, "");
}

TEST_F(EditingTest, PlayButtonsPlayThePressedBandOnReleaseButNotInBatchUse) {
  Bands(8, 7);
  edit.PanelMove(287, 205);
  edit.PanelMove(287, 205);
  EXPECT_EQ(view.tooltip, "Plays the Short Preview of Current Band.");
  EXPECT_EQ(edit.HoveredBand, 3);
  edit.PanelDown(287, 205);
  // Column 5 starts at 474, so the button is released over another band than the one pressed. Band
  // 3 must still be the one played.
  edit.PanelMove(480, 205);
  edit.PanelUp();
  EXPECT_EQ(view.played, Ints{3});
  model.IsBatchProcess = true;
  edit.PanelMove(287, 205);
  edit.PanelMove(287, 205);
  // The two spaces after "can't" belong to the expected text. The band pass dialog's message has
  // one.
  EXPECT_EQ(view.tooltip, "BatchProcess can't  Play the Short Preview of Current Band.");
  edit.PanelDown(287, 205);
  edit.PanelUp();
  EXPECT_EQ(view.played, Ints{3});
  // Hovering a slider names it and shows the band's value; the panel ignores the mouse while a
  // preset is applied.
  edit.PanelMove(287, 100);
  edit.PanelMove(287, 100);
  EXPECT_EQ(view.tooltip, "Drag to Adjust the db.");
  EXPECT_EQ(view.readout, "14%");
  // Without the flag a press on row 100 would move the knob and set a gain near 2, so an unchanged
  // 7 shows that the press was ignored.
  edit.IsApplyingPreset = true;
  edit.PanelDown(287, 100);
  EXPECT_EQ(model.Gains[2], 7);
}

// Unlike the equalizer, this panel plays a band on the press itself, so no release follows. Clicks
// toggle in both the slider zone and the mark zone, while the frequency box between them does
// nothing.
TEST(BandPassEditing, ClicksToggleHoverNamesAndPlayStrips) {
  BandPassModel model;
  model.Passed = {true, true, true, false, false, true, true, true};
  RecordingView view;
  BandPassEditing edit(model, view);
  const BandPanel panel(8);
  const double x3 = panel.ColumnLeft(3) + 8;
  edit.PanelMove(x3, 100);
  EXPECT_TRUE(view.columns.empty());  // the first move only captures
  edit.PanelMove(x3, 100);
  EXPECT_EQ(view.columns.back(), std::make_pair(3, 1));
  EXPECT_EQ(view.tooltip, "Click to Block the Frequency.");
  EXPECT_EQ(view.status, "Passed");
  edit.PanelDown(x3, 100);
  // Stopped takes a band number from 1, so band 3 is Passed[2].
  EXPECT_TRUE(model.Stopped(3));
  EXPECT_EQ(view.columns.back(), std::make_pair(3, 0));
  EXPECT_EQ(view.stale, 1);
  edit.PanelMove(x3, 270);
  EXPECT_EQ(view.tooltip, "Click to Pass the Frequency.");
  EXPECT_EQ(view.status, "Stopped");
  edit.PanelDown(x3, 270);
  EXPECT_FALSE(model.Stopped(3));
  edit.PanelDown(x3, 230);  // the frequency box
  EXPECT_FALSE(model.Stopped(3));
  edit.PanelDown(x3, 200);
  EXPECT_EQ(view.played, Ints{3});
  edit.PanelDown(850, 200);  // right of the last band
  EXPECT_EQ(view.played, Ints{3});
  model.IsBatchProcess = true;
  edit.PanelMove(x3, 200);
  EXPECT_EQ(view.tooltip, "BatchProcess can't Play the Short Preview of Current Band.");
  edit.PanelDown(x3, 200);
  EXPECT_EQ(view.played, Ints{3});
  // Between columns the labels empty; outside the panel the hover ends.
  edit.PanelMove(panel.ColumnLeft(3) + 40, 100);
  EXPECT_EQ(view.tooltip, "");
  EXPECT_EQ(view.status, "");
  edit.PanelMove(x3, 100);
  edit.PanelMove(-1, 100);
  EXPECT_EQ(edit.HoverBand, -1);
  EXPECT_FALSE(edit.PanelCaptured);
}

// Move, Down and Up return whether the look changed. The first move inside only captures, the
// second switches to the hover state 2, and a third changes nothing and returns false. A press
// shows state 3, and the release returns to 1 and drops the capture, so hovering takes two moves
// again.
TEST(HelpPicture, HoverStartsOnTheSecondMoveAndPressesShowThePressedLook) {
  HelpPictureState help;
  EXPECT_FALSE(help.Move(true));
  EXPECT_TRUE(help.Captured);
  EXPECT_TRUE(help.Move(true));
  EXPECT_EQ(help.State, 2);
  EXPECT_FALSE(help.Move(true));
  EXPECT_TRUE(help.Down());
  EXPECT_EQ(help.State, 3);
  EXPECT_TRUE(help.Up());
  EXPECT_EQ(help.State, 1);
  EXPECT_FALSE(help.Captured);
  help.Move(true);
  help.Move(true);
  EXPECT_TRUE(help.Move(false));
  EXPECT_FALSE(help.Captured);
}

}  // namespace
