// The equalizer and band pass models over a real settings file.
#include <gtest/gtest.h>

#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/BandSettings.h"
#include "editor/equalizer/EqualizerModel.h"
#include "fakes/UiFakes.h"

namespace {

using namespace editor::equalizer;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using Ints = std::vector<int32_t>;

// Runs the equalizer and band pass models against stored settings text. Loading parses a key into
// Gains or Passed, Ok writes the key back and fills the shared band gain curve, and Cancel empties
// that curve and leaves the key alone. The shared curve is global and counts bands from 1, so
// Shared skips its element 0 and takes BandCount gains. Where a test seeds a key, it must do so
// before the model loads.
class EqualizerModels : public ::testing::Test {
 protected:
  std::string Stored(const char* key) { return GetIniValue("Effects", key, "<missing>"); }
  Ints Shared() {
    const auto& c = SharedBandGainCurve();
    return Ints(c.Gains.begin() + 1, c.Gains.begin() + 1 + c.BandCount);
  }
  qvtest::UiFakes ui;
};

// Band i of n lies at 20 × 1000^((i − 1) / (n − 1)), cut down to a multiple of 4. For the second
// of 8 bands that is 53.65, so 52.
TEST(BandFrequencies, FollowTheLogarithmicGridTo20kHz) {
  struct Case {
    int32_t n;
    Ints hz;
  } cases[] = {
      {2, {20, 20000}},
      {3, {20, 632, 20000}},
      {5, {20, 112, 632, 3556, 20000}},
      {8, {20, 52, 140, 384, 1032, 2776, 7452, 20000}},
      {15, {20, 32, 52, 84, 140, 232, 384, 632, 1032, 1696, 2776, 4548, 7452, 12208, 20000}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeBandFrequencies(c.n), c.hz) << c.n;
  // Band counts 3k + 1 meet 200 and 2000 in exact arithmetic: either neighbour is right.
  for (int32_t n : {4, 7, 10, 13}) {
    // The cut to a multiple of 4 makes these points touchy: a result a hair below 200 drops to
    // 196, and one a hair below 2000 drops to 1996.
    const Ints hz = ComputeBandFrequencies(n);
    const int32_t at200 = (n - 1) / 3, at2000 = 2 * (n - 1) / 3;
    EXPECT_TRUE(hz[at200] == 196 || hz[at200] == 200) << n;
    EXPECT_TRUE(hz[at2000] == 1996 || hz[at2000] == 2000) << n;
    EXPECT_EQ(hz.back(), 20000);
  }
}

TEST_F(EqualizerModels, TheEqualizerKeyIsReadWholeAndNeverFails) {
  struct Case {
    const char* stored;  // null: no key
    Ints gains;
  } cases[] = {
      {nullptr, Ints(8, 7)},
      {"3,1,2,3,4,5", {1, 2, 3}},
      {"5,10,20", {10, 20, 0, 0, 0}},
      {"150,4,4", {4, 4, 0, 0, 0, 0, 0, 0}},
      {"8,7.5,6.5,99,-99,x,,7,7", {8, 6, 50, -50, 0, 0, 7, 7}},
      {"abc", Ints(8, 0)},
      {"1,5,5", {5, 5, 0, 0, 0, 0, 0, 0}},
      {" 3 , 1 0,2 ,3", {10, 2, 3}},
  };
  for (const Case& c : cases) {
    // Nothing removes the key between cases, so the case without a key has to stay first in the
    // table.
    if (c.stored) SetIniValue("Effects", "Equalizer", c.stored);
    EqualizerModel m;
    m.SetWorkingMode(0, false);
    EXPECT_EQ(m.Gains, c.gains) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(m.BandFrequencies, ComputeBandFrequencies(m.BandCount()));
  }
  EXPECT_EQ(ParseEqualizerSetting(""), Ints(8, 0));
}

TEST_F(EqualizerModels, EightyStoredBandsShowFiftyAndOkHandsTheClampedCurve) {
  std::string eighty = "80";
  for (int i = 1; i <= 80; ++i) eighty += "," + std::to_string(i % 40);
  SetIniValue("Effects", "Equalizer", eighty);
  EqualizerModel m;
  m.SetWorkingMode(0, false);
  EXPECT_EQ(m.BandCount(), 80);
  m.CutToBoxLimit();
  ASSERT_EQ(m.BandCount(), 50);
  // Band 50 was stored as 50 % 40 = 10, so the cut keeps the first 50 bands and drops the tail.
  EXPECT_EQ(m.Gains[49], 10);
  // Gains written straight into the model aren't limited at once. Ok brings them into −50..50 for
  // both the shared curve and the key.
  m.Gains[0] = 70;
  m.Gains[1] = -120;
  m.Ok();
  EXPECT_TRUE(m.OkClicked);
  const Ints handed = Shared();
  ASSERT_EQ(handed.size(), 50u);
  EXPECT_EQ(handed[0], 50);
  EXPECT_EQ(handed[1], -50);
  EXPECT_EQ(Stored("Equalizer"), FormatEqualizerSetting(handed));
  EXPECT_EQ(Stored("Equalizer").back(), '0');  // no trailing comma
  // Three-character gains over 50 bands (about 200 characters) come back unchanged.
  EqualizerModel again;
  again.SetWorkingMode(0, false);
  EXPECT_EQ(again.Gains, handed);
}

TEST_F(EqualizerModels, CancelLeavesTheKeyAndHandsNoCurve) {
  SetIniValue("Effects", "Equalizer", "3,1,2,3");
  EqualizerModel m;
  m.SetWorkingMode(0, true);
  EXPECT_TRUE(m.PreviewButtonHidden);
  m.Gains = {40, 40, 40};
  // Fills the shared curve first, so the zero count below proves that Cancel emptied it.
  SharedBandGainCurve().Set({7, 7});
  m.Cancel();
  EXPECT_EQ(SharedBandGainCurve().BandCount, 0);
  EXPECT_EQ(Stored("Equalizer"), "3,1,2,3");
  // The stand-in keys are gone.
  EXPECT_EQ(GetIniValue("Equalizer", "Curve", "<missing>"), "<missing>");
}

TEST_F(EqualizerModels, BandCountChangesKeepGainsAndAddUnityBands) {
  EqualizerModel m;
  m.SetWorkingMode(0, false);
  m.Gains = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(m.SetBandCount(9));
  EXPECT_EQ(m.Gains, (Ints{1, 2, 3, 4, 5, 6, 7, 8, 7}));
  EXPECT_EQ(m.BandFrequencies, ComputeBandFrequencies(9));
  // 1, 0 and 51 lie outside 2..50, and 9 is refused because it is already the current count.
  for (int32_t refused : {1, 0, 51, 9}) EXPECT_FALSE(m.SetBandCount(refused)) << refused;
  EXPECT_EQ(m.BandCount(), 9);
  EXPECT_TRUE(m.SetBandCount(2));
  EXPECT_EQ(m.Gains, (Ints{1, 2}));
}

TEST_F(EqualizerModels, TheBandStopKeyIsReadWholeAndMended) {
  struct Case {
    const char* stored;  // null: no key
    std::vector<bool> passed;
  } cases[] = {
      // The default text "8,0,0,0,1,1,0,0,1" flags bands 4, 5 and 8.
      {nullptr, {true, true, true, false, false, true, true, false}},
      {"3,1", {false, true, true}},
      {"3,1,1,1,1,1", {false, false, false}},
      {"", std::vector<bool>(8, true)},
      {"5", std::vector<bool>(5, true)},
      {"1,0,1,0,1,0,1,0,1", {true, false, true, false, true, false, true, false}},
      {"101,1,1,0,0,0,0,0,0", {false, false, true, true, true, true, true, true}},
      {"abc,0,0,1", {true, true, false, true, true, true, true, true}},
      {"3,1.2,1.5,0.5", {false, true, true}},
  };
  for (const Case& c : cases) {
    if (c.stored) SetIniValue("Effects", "EqBandStop", c.stored);
    BandPassModel m;
    m.Load();
    EXPECT_EQ(m.Passed, c.passed) << (c.stored ? c.stored : "(none)");
  }
  EXPECT_EQ(ParseBandStopSetting(""), std::vector<bool>(8, false));
}

TEST_F(EqualizerModels, BandPassOkHandsPassedAndStoppedBandsAndRoundTripsFiftyBands) {
  BandPassModel m;
  m.Load();
  EXPECT_EQ(m.BandFrequencies, ComputeBandFrequencies(8));
  m.Ok();
  EXPECT_EQ(Stored("EqBandStop"), "8,0,0,0,1,1,0,0,1");
  // A passed band is handed on as unity, 7, and a stopped one as −50.
  EXPECT_EQ(Shared(), (Ints{7, 7, 7, -50, -50, 7, 7, -50}));
  // 8 → 10 keeps the flags by position and adds two passed bands.
  EXPECT_TRUE(m.SetBandCount(10));
  EXPECT_TRUE(m.Stopped(4) && m.Stopped(5) && m.Stopped(8) && !m.Stopped(9) && !m.Stopped(10));
  // 50 bands, the last two stopped: the saved text is 102 characters and reads back whole.
  m.SetBandCount(50);
  m.Toggle(49);
  m.Toggle(50);
  m.Ok();
  // Two characters for the count plus a comma and a digit for each of the 50 bands: 2 + 50 × 2 =
  // 102.
  EXPECT_EQ(Stored("EqBandStop").size(), 102u);
  BandPassModel again;
  again.Load();
  EXPECT_EQ(again.Passed, m.Passed);
  EXPECT_TRUE(again.Stopped(49) && again.Stopped(50));
  again.Cancel();
  EXPECT_EQ(SharedBandGainCurve().BandCount, 0);
  EXPECT_EQ(GetIniValue("BandPass", "Bands", "<missing>"), "<missing>");
}

}  // namespace
