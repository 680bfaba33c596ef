// The frequency strip: analysed over five timer ticks after a redraw, painted on the sixth as
// five 4-pixel rows of band colours across the top of each channel picture.
#include <cmath>

#include "DisplayFixture.h"
#include "editor/display/DisplayShared.h"
#include "fakes/FakeTimers.h"

namespace qvtest {
namespace {

using FreqStrip = DisplayTest;
using editor::display::FreqWindowSamples;

constexpr QRgb kBlack = Rgb(0, 0, 0);

FakeTimer& StripTimer(editor::display::DisplayMod& d) { return static_cast<FakeTimer&>(*d.FreqDispTimer); }

std::vector<int16_t> Sine(int32_t frames, double hz, int32_t rate, double amp) {
  std::vector<int16_t> v(static_cast<size_t>(frames));
  for (int32_t i = 0; i < frames; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(amp * std::sin(6.283185307 * hz * i / rate));
  return v;
}

// Black pixels of the strip's 20 rows of picture K over its columns 0 to Width − 1.
int BlackInStrip(const editor::display::DisplayMod& d, int k, int width) {
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < width; ++x) n += (d.Wave_Pic[static_cast<size_t>(k)].Image.pixel(x, y) & 0xFFFFFF) == kBlack;
  return n;
}

TEST_F(FreqStrip, TheWindowIsTwentyFiveMillisecondsWithinItsLimits) {
  EXPECT_EQ(FreqWindowSamples(44100), 1102);
  EXPECT_EQ(FreqWindowSamples(8000), 512);
  EXPECT_EQ(FreqWindowSamples(192000), 4096);
}

TEST_F(FreqStrip, LevelsBecomeBandColoursInterpolatedOverEachGroup) {
  Area(400, 300);
  Fill(1, 44100, std::vector<int16_t>(44100, 0));
  ShowAll();
  display->RedrawWaveWindow();
  display->ComputeFreqStrip(0, 20, 100);  // silence: allocated, all zero
  ASSERT_EQ(display->FreqStripWidth, Slot().DrawnWidth + 100);
  display->StripLevelAt(0, 1, 1) = 1.0f;   // band 1 at 1/5 of full scale: weight 5 gives 1
  display->StripLevelAt(20, 1, 1) = 1.0f;
  display->StripLevelAt(0, 5, 1) = 3.0f;   // beyond full colour shows as full colour
  display->StripLevelAt(20, 5, 1) = 3.0f;
  display->StripLevelAt(60, 1, 1) = 1.0f;  // group 40..60 from 0 to full
  display->DrawFreqStrip(0, 20, 20);
  for (int y = 16; y <= 19; ++y) EXPECT_EQ(Pixel(1, 10, y), Rgb(0, 255, 255)) << y;
  EXPECT_NE(Pixel(1, 10, 15), Rgb(0, 255, 255));
  for (int y = 0; y <= 3; ++y) EXPECT_EQ(Pixel(1, 10, y), Rgb(24, 114, 78)) << y;
  EXPECT_EQ(Pixel(1, 50, 17), Rgb(0, 128, 128));  // halfway: 127.5, halves to even
  for (int y = 0; y < 20; ++y) EXPECT_EQ(Pixel(1, 0, y), kBlack) << y;  // column 0 stays black
  EXPECT_EQ(Pixel(1, 30, 17), Rgb(0, 128, 128));  // 20..40 falls from full to 0
}

TEST_F(FreqStrip, FiveTicksComputeTheSixthDrawsAndAHeldButtonWaits) {
  Area(400, 300);
  Fill(2, 44100, Sine(44100, 440, 44100, 20000), Sine(44100, 5000, 44100, 20000));
  ShowAll();
  display->RedrawWaveWindow();
  FakeTimer& timer = StripTimer(*display);
  ASSERT_TRUE(timer.Enabled());
  EXPECT_FALSE(display->FreqStripTick(true));  // a held button: nothing
  EXPECT_EQ(display->FreqStripWidth, 0);
  for (int tick = 1; tick <= 5; ++tick) {
    EXPECT_FALSE(display->FreqStripTick(false)) << tick;
    EXPECT_TRUE(display->FreqSliceDone[static_cast<size_t>((tick - 1) * 20)]);
  }
  EXPECT_EQ(BlackInStrip(*display, 1, Slot().DrawnWidth), 20 * Slot().DrawnWidth);  // not drawn yet
  EXPECT_TRUE(display->FreqStripTick(false));
  EXPECT_FALSE(timer.Enabled());
  EXPECT_LT(BlackInStrip(*display, 1, Slot().DrawnWidth), 20 * Slot().DrawnWidth / 2);
  EXPECT_LT(BlackInStrip(*display, 2, Slot().DrawnWidth), 20 * Slot().DrawnWidth / 2);
  EXPECT_EQ(display->WaveBak_Pic[1].Image, display->Wave_Pic[1].Image);
  // The low sine lights band 1 of the left picture; the high one not in the right.
  EXPECT_NE(Pixel(1, 100, 17), kBlack);
}

TEST_F(FreqStrip, SilenceStaysBlackAndEightBitsUseTheirOwnFullScale) {
  Area(400, 300);
  Fill(1, 44100, std::vector<int16_t>(44100, 0));
  ShowAll();
  display->RedrawWaveWindow();
  for (int tick = 0; tick < 6; ++tick) display->FreqStripTick(false);
  EXPECT_EQ(BlackInStrip(*display, 1, Slot().DrawnWidth), 20 * Slot().DrawnWidth);

  // The same relative loudness in 8 and 16 bits gives the same colours.
  std::vector<QRgb> strips[2];
  for (int i = 0; i < 2; ++i) {
    const bool eight = i == 0;
    std::vector<int16_t> v = Sine(44100, 300, 44100, eight ? 100 : 100 * 256);
    Fill(1, 44100, v, {}, eight ? 8 : 16);
    ShowAll();
    display->RedrawWaveWindow();
    for (int tick = 0; tick < 6; ++tick) display->FreqStripTick(false);
    for (int x = 1; x < 200; ++x) strips[i].push_back(display->Wave_Pic[1].Image.pixel(x, 17));
  }
  // Alike up to the rounding of 8-bit samples; a wrong full scale would differ 256-fold.
  double sum[2] = {0, 0};
  for (int i = 0; i < 2; ++i)
    for (QRgb c : strips[i]) sum[i] += qGreen(c);
  EXPECT_GT(sum[1], 150 * 20);
  EXPECT_GT(sum[0] / sum[1], 0.5);
  EXPECT_LT(sum[0] / sum[1], 2.0);
}

}  // namespace
}  // namespace qvtest
