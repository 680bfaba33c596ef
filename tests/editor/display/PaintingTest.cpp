// Pixels of the channel pictures: tiles, gradient, selection, centre line, grid, waveform styles.
#include "DisplayFixture.h"

namespace qvtest {
namespace {

using Painting = DisplayTest;
using editor::core::WaveFormDrawStyle;
using editor::display::Px;

// Draws a document and compares single pixels with the expected colours. Each test loads samples,
// chooses settings and style, sizes the area and redraws; a changed setting shows after the next
// redraw. Sample positions become coordinates through the slot's PixelsPerSample, AmplitudeScale
// and WaveCenterY, which that redraw has just set. The probed rows and columns are picked so that
// one layer, such as grid, selection or bar, is on top there.
constexpr QRgb kTile = Rgb(52, 52, 52), kCentre = Rgb(192, 192, 192), kBar = Rgb(170, 170, 170),
               kAmber = Rgb(163, 93, 23), kGrid = Rgb(100, 100, 100), kBlack = Rgb(0, 0, 0);

TEST_F(Painting, TileCentreLineBarsSelectionGridAndStripBand) {
  std::vector<int16_t> samples(1000, 0);
  for (int i = 500; i < 1000; ++i) samples[static_cast<size_t>(i)] = 16384;
  Fill(1, 1000, samples);
  Settings().BmStyle = 0;
  WaveFormDrawStyle = 2;
  Slot().SelectionStart = 101;
  Slot().SelectionEnd = 300;
  Area(400, 300);
  display->RedrawWaveWindow();
  const int cy = 160;  // 278 / 2 + 21
  ASSERT_EQ(Slot().WaveCenterY, cy);
  // At 399 / 1000 pixels per sample, column 80 is about sample 200, silent and inside the
  // selection 101 to 300. Column 330 is about sample 827, in the loud half and outside it.
  const int selected = 80, plain = 330, grid = 90;  // top 21 + 278 / 4 = 90.5, to even
  EXPECT_EQ(Pixel(1, plain, 250), kTile);
  EXPECT_EQ(Pixel(1, selected, cy), kCentre);
  EXPECT_EQ(Pixel(1, plain, cy), kCentre);
  EXPECT_EQ(Pixel(1, selected, 250), kAmber);
  EXPECT_EQ(Pixel(1, selected, grid), kGrid);
  EXPECT_EQ(Pixel(1, plain, cy - 30), kBar);  // a bar of 16384 rises 69.5 px
  EXPECT_EQ(Pixel(1, plain, cy + 30), kTile);
  // The selection does not colour the frequency band at the top, which stays black even in a
  // selected column.
  for (int y : {0, 10, 20}) EXPECT_EQ(Pixel(1, selected, y), kBlack) << y;
  EXPECT_EQ(Pixel(1, selected, 22), kAmber);

  // Without the grid the quarter lines are gone.
  Settings().GridShowOnScreen = false;
  display->RedrawWaveWindow();
  EXPECT_EQ(Pixel(1, selected, grid), kAmber);
}

// The tile covers columns up to 1799, so column 1850 shows the gradient. The strip is switched off
// because it would blacken the top rows, where the first gradient colour is read.
TEST_F(Painting, TheGradientShowsPastTheTileAndIsRenderedOncePerColourAndSize) {
  Fill(1, 1000, std::vector<int16_t>(1000, 0));
  Settings().FrqScaleVisible = false;
  Settings().GridShowOnScreen = false;
  Area(1900, 100);
  display->RedrawWaveWindow();
  display->RedrawWaveWindow();
  EXPECT_EQ(display->GradientRenders, 1);
  EXPECT_EQ(Pixel(1, 1850, 0), Rgb(72, 100, 108));
  // Read from the background picture, because in the channel picture the centre line lies at 99 /
  // 2 = 49.5, right by this row.
  EXPECT_EQ(display->BackGroundProcessPic.Image.pixel(1850, 50) & 0xFFFFFF, Rgb(80, 95, 114));
  EXPECT_EQ(Pixel(1, 1850, 99), Rgb(72, 90, 120));
  EXPECT_EQ(Pixel(1, 1799, 99), kTile);
  // White, packed as red + green * 256 + blue * 65536. A changed colour has to cause a second
  // render, where the repeated redraw above caused none.
  editor::core::DisplayColors[4].Color = 255 + 255 * 256 + 255 * 65536;
  display->RedrawWaveWindow();
  EXPECT_EQ(display->GradientRenders, 2);
  EXPECT_EQ(Pixel(1, 1850, 99), Rgb(230, 230, 255));
}

TEST_F(Painting, ASelectionPastTheTileIsFilledWithItsColour) {
  Fill(2, 1000, std::vector<int16_t>(1000, 0), std::vector<int16_t>(1000, 0));
  Settings().FrqScaleVisible = false;
  Settings().GridShowOnScreen = false;
  Slot().BothChannelsSelected = true;
  Slot().SelectionStart = 1;
  Slot().SelectionEnd = 1000;
  Area(2000, 1000);
  display->RedrawWaveWindow();
  EXPECT_EQ(Pixel(1, 1950, 100), kAmber);
  EXPECT_EQ(Pixel(2, 100, 450), kAmber);  // below the 400-px tile of picture 2
  // Row 397 still lies within the tile, whose selected shade differs slightly from the plain fill
  // below it.
  EXPECT_EQ(Pixel(2, 100, 397), Rgb(165, 93, 25));
}

// The view 201 to 600 is 400 samples on 400 columns, almost one pixel each, so 301 to 400 colours
// about 100 pixels. The tolerance of 1 covers rounding at the edges. A selection that ends past
// sample 1000 is reset to start 0, while one merely outside the view keeps its start.
TEST_F(Painting, SelectionsAreDroppedOrDrawnByWhereTheyLie) {
  Fill(2, 1000, std::vector<int16_t>(1000, 0), std::vector<int16_t>(1000, 0));
  Settings().GridShowOnScreen = false;
  Area(400, 400);
  View(201, 400);
  struct Case {
    Selection selection;
    int amberLeft, amberRight;  // selected pixels in the middle row of each picture
    int32_t keptStart;
  };
  for (const Case& c : {Case{{301, 400, false, 2}, 0, 100, 301},    // right only
                        Case{{1, 1000, true, 1}, 400, 400, 1},      // covers the view
                        Case{{50, 150, true, 1}, 0, 0, 50},         // left of the view
                        Case{{300, 1005, true, 1}, 0, 0, 0},        // past the end: dropped
                        Case{{400, 400, true, 1}, 0, 0, 400}}) {    // one point: dashed black
    SCOPED_TRACE(testing::Message() << c.selection.start << ".." << c.selection.end);
    Select(c.selection);
    display->RedrawWaveWindow();
    auto amberInRow = [&](int k) {
      // Forty rows below the centre line, clear of it and of the silent waveform.
      const int y = static_cast<int>(Slot().WaveCenterY) + 40;
      int n = 0;
      for (int x = 0; x < 400; ++x) n += Pixel(k, x, y) == kAmber;
      return n;
    };
    EXPECT_NEAR(amberInRow(1), c.amberLeft, 1);
    EXPECT_NEAR(amberInRow(2), c.amberRight, 1);
    EXPECT_EQ(Slot().SelectionStart, c.keptStart);
  }
  // The point's dashed line in both pictures.
  const int x = static_cast<int>(std::nearbyint((400 - 201) * Slot().PixelsPerSample));
  // The one-point selection must be the last case, since its redraw is the one still in the
  // pictures. Between 21 and 119 black pixels in 120 rows means the line is neither missing nor
  // solid.
  int black = 0;
  for (int y = 30; y < 150; ++y) black += Pixel(1, x, y) == kBlack;
  EXPECT_GT(black, 20);
  EXPECT_LT(black, 120);
}

// Twenty samples over 400 columns give 399 / 20 = 19.95 pixels per sample, so each dot stands
// apart. Refilled with 2000 samples the scale is about 0.2, and no pixel may have the bar colour.
TEST_F(Painting, LineStyleDotsEveryDrawnSampleButTheLastWhenZoomedIn) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 20; ++i) samples.push_back(i % 2 ? 8000 : -8000);
  Fill(1, 1000, samples);
  WaveFormDrawStyle = 1;
  Settings().GridShowOnScreen = false;
  Area(400, 300);
  display->RedrawWaveWindow();
  const double pps = Slot().PixelsPerSample;
  ASSERT_GT(pps, 1);
  for (int i = 0; i < 20; ++i) {
    const int x = static_cast<int>(std::nearbyint(i * pps));
    const int y = static_cast<int>(std::nearbyint(Slot().WaveCenterY - samples[static_cast<size_t>(i)] * Slot().AmplitudeScale));
    EXPECT_EQ(Pixel(1, x, y) == kBar, i < 19) << i;
  }
  // At one pixel per sample or less there are no dots, and style 1 draws no bars.
  doc->StorageReset();
  Fill(1, 1000, std::vector<int16_t>(2000, 3000));
  display->RedrawWaveWindow();
  EXPECT_EQ(Count(1, kBar), 0);
}

// Samples 5 and 30 have opposite signs. With a height of 278 a bar of 12000 is about 50.9 pixels,
// and it is probed at one and two thirds of that on both sides of the centre.
TEST_F(Painting, UniformBarsAreSymmetricAboutTheZeroLine) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 40; ++i) samples.push_back(i < 20 ? 12000 : -12000);
  Fill(1, 1000, samples);
  Settings().GridShowOnScreen = false;
  Area(400, 300);
  for (int style : {4, 5}) {
    WaveFormDrawStyle = style;
    display->RedrawWaveWindow();
    const double cy = Slot().WaveCenterY, h = 12000 * Slot().AmplitudeScale;
    for (int i : {5, 30}) {
      const int x = static_cast<int>(std::nearbyint(i * Slot().PixelsPerSample));
      for (double d : {h / 3, h * 2 / 3}) {
        EXPECT_EQ(Pixel(1, x, static_cast<int>(cy - d)), kBar) << style << " " << i;
        EXPECT_EQ(Pixel(1, x, static_cast<int>(cy + d)), kBar) << style << " " << i;
      }
    }
  }
  // Plain bars only go one way; a style outside 1 to 5 draws as 3 (bars and lines).
  WaveFormDrawStyle = 2;
  display->RedrawWaveWindow();
  const int x = static_cast<int>(std::nearbyint(5 * Slot().PixelsPerSample));
  // Sample 5 is positive, so its plain bar rises and the area 20 pixels below the centre stays
  // tile.
  EXPECT_EQ(Pixel(1, x, static_cast<int>(Slot().WaveCenterY + 20)), kTile);
  WaveFormDrawStyle = 9;
  display->RedrawWaveWindow();
  // Copied, so that style 9's pixels survive the redraw in style 3 and the whole images can be
  // compared.
  const QImage nine = display->Wave_Pic[1].Image;
  WaveFormDrawStyle = 3;
  display->RedrawWaveWindow();
  EXPECT_EQ(nine, display->Wave_Pic[1].Image);
}

TEST_F(Painting, VerticalGridLinesFallUnderTheRulerLabels) {
  FillSilence(1, 1000, 200'000);
  Settings().FrqScaleVisible = false;
  View(5'001, 70'000);
  Area(650, 300);
  display->RedrawWaveWindow();
  ASSERT_EQ(display->RulerLabels.size(), 8u);  // 8 s apart
  const int y = static_cast<int>(Slot().WaveCenterY) + 40;
  for (const auto& [x, text] : display->RulerLabels) EXPECT_EQ(Pixel(1, Px(x), y), kGrid) << text.toStdString();
  // No other columns: the label left of the view has no line.
  int columns = 0;
  // This row lies between the horizontal grid lines, so each grid-coloured pixel in it belongs to
  // a vertical line.
  for (int x = 0; x < 650; ++x) columns += Pixel(1, x, y) == kGrid;
  EXPECT_EQ(columns, 9);  // the eight labels and 72 s, whose label lies too near the right edge
}

}  // namespace
}  // namespace qvtest
