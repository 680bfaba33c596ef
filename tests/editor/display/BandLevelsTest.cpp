// The band-level bars: ten orange bars of the bands around one sample, at most once per tick of
// their wait timer.
#include <filesystem>

#include "DisplayFixture.h"
#include "editor/display/DisplayShared.h"
#include "editor/controls/skins/SkinStore.h"
#include "fakes/FakeTimers.h"
#include "support/ScreenshotImage.h"

namespace qvtest {
namespace {

using BandLevels = DisplayTest;

constexpr QRgb kOrange = Rgb(255, 121, 0);

// Alternating ±Amp: all of it in the highest band.
std::vector<int16_t> Alternating(int32_t frames, int16_t amp, int32_t silentFrom = -1) {
  std::vector<int16_t> v(static_cast<size_t>(frames));
  for (int32_t i = 0; i < frames; ++i)
    v[static_cast<size_t>(i)] = silentFrom >= 0 && i >= silentFrom ? 0 : (i % 2 ? -amp : amp);
  return v;
}

// The rows of picture column X that are orange, from the top one down: (first, count).
std::pair<int, int> OrangeRows(const editor::display::Surface& pic, int x) {
  int first = -1, count = 0;
  for (int y = 0; y < pic.Height(); ++y)
    if ((pic.Image.pixel(x, y) & 0xFFFFFF) == kOrange) {
      if (first < 0) first = y;
      ++count;
    }
  return {first, count};
}

int OrangeLeftOf(const editor::display::Surface& pic, int x) {
  int n = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int c = 0; c < x; ++c) n += (pic.Image.pixel(c, y) & 0xFFFFFF) == kOrange;
  return n;
}

const QImage& Background() { return editor::controls::skins::StoreNamed("MotherFrm").Picture("DispFrqVolBG"); }

FakeTimer& WaitTimer(editor::display::DisplayMod& d) { return static_cast<FakeTimer&>(*d.DispDynEqGrpWaitTimer); }

TEST_F(BandLevels, TheBarsRiseFourTimesTheBandsShareOfFullScaleIn8And16Bits) {
  struct Case {
    int32_t bits;
    int16_t amp;
    int top;  // first orange row of bar 10 (37 rows high, 61 wide)
  };
  // 1000 of 32768: 37 − 37 × 1000 / 32768 × 4 = 32.48, so rows 32 to 36; a quarter of full scale
  // or more fills the column whatever the depth.
  for (const Case c : {Case{16, 1000, 32}, Case{16, 16384, 0}, Case{8, 64, 0}}) {
    display->BandLevelsBusy = false;
    Fill(1, 44100, Alternating(4000, c.amp), {}, c.bits);
    display->ShowBandLevelsAt(2000, 1);
    const auto& pic = display->DispFrqVolPic;
    ASSERT_EQ(pic.Width(), 61);
    ASSERT_EQ(pic.Height(), 37);
    // Bar 10 covers columns 57 to 60 (b × w − w + 2 to b × w with w = 6.1); column 56 is the gap.
    for (int x = 57; x <= 60; ++x) EXPECT_EQ(OrangeRows(pic, x), std::make_pair(c.top, 37 - c.top)) << c.amp << " " << x;
    // The other bands hold at most the window edges' leakage.
    for (int x = 0; x < 57; ++x) EXPECT_LE(OrangeRows(pic, x).second, 2) << c.amp << " " << x;
    // Where no bar stands the background picture shows from its top-left corner.
    EXPECT_EQ(pic.Image.pixel(30, 0) & 0xFFFFFF, Background().pixel(30, 0) & 0xFFFFFF);
  }
}

TEST_F(BandLevels, CallsWithinOneTickOfTheWaitTimerDrawNothing) {
  // The first half sounds, the second is silent.
  Fill(1, 44100, Alternating(20000, 16384, 10000));
  int drawn = 0;
  display->BandLevelsDrawn = [&] { ++drawn; };
  display->ShowBandLevelsAt(5000, 1);
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(display->BandLevelsBusy);
  EXPECT_TRUE(WaitTimer(*display).enabled);
  display->ShowBandLevelsAt(15000, 1);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(OrangeRows(display->DispFrqVolPic, 58).second, 37);
  EXPECT_TRUE(WaitTimer(*display).Fire());
  EXPECT_FALSE(display->BandLevelsBusy);
  EXPECT_FALSE(WaitTimer(*display).enabled);
  display->ShowBandLevelsAt(15000, 1);
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(OrangeLeftOf(display->DispFrqVolPic, 61), 0);
}

TEST_F(BandLevels, ChannelOneReadsTheLeftAnyOtherTheRight) {
  Fill(2, 44100, std::vector<int16_t>(4000, 0), Alternating(4000, 16384));
  for (auto [channel, bars] : {std::pair{1, 0}, {2, 37}, {7, 37}}) {
    display->BandLevelsBusy = false;
    display->ShowBandLevelsAt(2000, channel);
    EXPECT_EQ(OrangeRows(display->DispFrqVolPic, 58).second, bars) << channel;
  }
}

TEST_F(BandLevels, AWindowReachingBeforeTheFileIsPaddedWithSilence) {
  // At sample 1 about half of the 1102-sample window lies before the file: bar 10 at about half
  // the height it has in mid-file.
  Fill(1, 44100, Alternating(4000, 4000));
  display->ShowBandLevelsAt(2000, 1);
  const int mid = OrangeRows(display->DispFrqVolPic, 58).second;
  display->BandLevelsBusy = false;
  display->ShowBandLevelsAt(1, 1);
  const int start = OrangeRows(display->DispFrqVolPic, 58).second;
  EXPECT_EQ(mid, 18);
  EXPECT_GT(start, 0);
  EXPECT_LT(start, mid);
}

TEST_F(BandLevels, WithoutAVisibleFileNothingIsDrawn) {
  Fill(1, 44100, Alternating(4000, 16384));
  editor::core::VisibleMonkNo = 0;
  display->ShowBandLevelsAt(2000, 1);
  EXPECT_FALSE(display->BandLevelsBusy);
  EXPECT_EQ(OrangeLeftOf(display->DispFrqVolPic, 61), 0);
}

TEST_F(BandLevels, AClearShowsTheBackgroundPictureAndAFailedAnalysisLeavesTheBarsFree) {
  Fill(1, 44100, Alternating(4000, 3000, 2000));
  display->ShowBandLevelsAt(3000, 1);  // silence around the sample: no bar
  const auto& pic = display->DispFrqVolPic;
  ASSERT_EQ(Background().size(), QSize(69, 54));
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 61; ++x)
      ASSERT_EQ(pic.Image.pixel(x, y) & 0xFFFFFF, Background().pixel(x, y) & 0xFFFFFF) << x << " " << y;
  display->BandLevelsBusy = false;
  display->ShowBandLevelsAt(1000, 1);
  EXPECT_FALSE(qvtest::SaveScreenshotImage(pic.Image.scaled(61 * 4, 37 * 4), "DispFrqVolPic").isEmpty());

  // An analysis that fails (the samples' file is gone) leaves the bars free: the next call draws.
  const std::string wav = WriteWav("gone.wav", 1, 44100, 8000, [](int32_t i, int32_t) { return static_cast<int16_t>(i % 2 ? -9000 : 9000); });
  Open(wav);
  display->BandLevelsBusy = false;
  WaitTimer(*display).SetEnabled(false);
  std::filesystem::remove(wav);
  EXPECT_ANY_THROW(display->ShowBandLevelsAt(4000, 1));
  EXPECT_FALSE(display->BandLevelsBusy);
  EXPECT_FALSE(WaitTimer(*display).Enabled());
  Fill(1, 44100, Alternating(4000, 16384));
  display->ShowBandLevelsAt(2000, 1);
  EXPECT_EQ(OrangeRows(pic, 58).first, 0);
  EXPECT_TRUE(display->BandLevelsBusy);
}

}  // namespace
}  // namespace qvtest
