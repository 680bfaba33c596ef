// The samples the pitch shift and the time stretch make, pinned: a stereo file of more than one
// block, through both commands one after the other in a fresh process (the service's stream is
// one for the process, so this is a program of its own with one test). The hashes were taken
// before the commands and the vocoder were made faster; any change to a sample shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "PitchServiceFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/EffectCommands.h"
#include "fakes/ScriptedPresenter.h"

namespace {

namespace fs = std::filesystem;
using Vec = std::vector<int16_t>;

uint64_t Fnv1a(const Vec& samples) {
  uint64_t hash = 1469598103934665603ull;
  for (const int16_t x : samples) {
    hash ^= static_cast<uint16_t>(x);
    hash *= 1099511628211ull;
  }
  return hash;
}

class PitchShiftExactTest : public qvtest::PitchServiceTest {
};

TEST_F(PitchShiftExactTest, ThreeKeysUpThenAStretchTo150PercentGiveTheSamplesOfBefore) {
  // Past one block of 524,288 samples: a glide and a tone on the left, another tone and noise on
  // the right.
  const int32_t n = 600000;
  Vec l(n), r(n);
  uint32_t seed = 99;
  for (int32_t i = 0; i < n; ++i) {
    const double t = i / 44100.0;
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 3000;
    l[static_cast<size_t>(i)] = static_cast<int16_t>(std::lrint(9000 * std::sin(2 * M_PI * (200 + 30 * t) * t) +
                                                                5000 * std::sin(2 * M_PI * 1234.5 * t)));
    r[static_cast<size_t>(i)] = static_cast<int16_t>(std::lrint(11000 * std::sin(2 * M_PI * 523.25 * t) + noise));
  }
  FileOf(l, r);
  qvtest::ScriptedPresenter<editor::effectdialogs::EntPitchShiftModel> pitch;
  pitch.fake->steps = {[](editor::effectdialogs::EntPitchShiftModel& m) {
    m.ShiftTypeOpn = 0;
    m.KeyNosCmb = 2;
    m.KeySideCmb = 0;
    m.Ok();
  }};
  ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));
  EXPECT_EQ(Fnv1a(Read(1)), 0x8bab78d3f0399070ull);
  EXPECT_EQ(Fnv1a(Read(2)), 0xbf56dc50599c1004ull);
  qvtest::ScriptedPresenter<editor::effectdialogs::EntTimeStretchModel> stretch;
  AnswerStretchTo150(stretch);
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  EXPECT_EQ(Fnv1a(Read(1)), 0xdc80dbb68e6554a1ull);
  EXPECT_EQ(Fnv1a(Read(2)), 0xc9ddfaee7ceb7625ull);
}

}  // namespace
