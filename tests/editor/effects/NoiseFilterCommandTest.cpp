// Choose Pure Noise and Apply Noise Filter through their menu items on real documents.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/NoiseFilterCommand.h"
#include "editor/effects/algorithms/FFTDrelkoMod.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "support/Listening.h"

namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

// Measures noise and filters with it on real documents, through the menu actions or by calling
// NoiseFilterCommand. Argument 0 measures the selection into the shared NoiseProfile(), and
// argument 1 filters the selection with that profile, so measuring has to come first. The profile
// must also fit the document's format and the frame size in the settings, or the filter only shows
// a message. Measuring leaves the undo list alone, while filtering adds one step.
class NoiseFilterCommandTest : public qvtest::EffectsTest {
 protected:
  NoiseFilterCommandTest() {
    // The profile outlives a single test, so it is cleared here and again in the destructor; one
    // left over could match the next document and hide the request to define the noise.
    NoiseProfile() = NoiseProfileRecord{};
    BindEffectCommands();
  }
  ~NoiseFilterCommandTest() override { NoiseProfile() = NoiseProfileRecord{}; }
  // The same seed gives the same samples within a run, so a test can build identical noise again
  // instead of keeping a copy.
  static Vec Noise(size_t n, int32_t level, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> d(-level, level);
    Vec v(n);
    for (auto& s : v) s = static_cast<int16_t>(d(rng));
    return v;
  }
  const std::string kDefineFirst =
      "Please define the noise first. That is :\nSelect a small portion with only noise\n"
      "and use the command 'Choose Pure Noise'";
};

TEST_F(NoiseFilterCommandTest, FilteringWithoutAMatchingProfileAsksForTheNoiseFirst) {
  FileOf(Noise(5000, 100, 1));
  ui.messages.Allow();
  editor::core::RunAction("EffectNoisReduMnu(1)");
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, kDefineFirst);
  // A profile of a 16-bit file does not serve an 8-bit one, nor another frame size.
  editor::core::RunAction("EffectNoisReduMnu(0)");
  EXPECT_EQ(NoiseProfile().N, 2048);
  FileOf(Noise(5000, 100, 1), {}, 8);
  ui.messages.Allow();
  editor::core::RunAction("EffectNoisReduMnu(1)");
  EXPECT_EQ(ui.messages.shown.back().text, kDefineFirst);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  // The setting is a choice and not a size: 1 gives 1024 and 3 gives 4096, while 7 falls back to
  // 2048, the size also used above before the setting was written.
  editor::core::SetIniValue("General", "NoiseSampleSize", "3");
  EXPECT_EQ(NoiseFrameSize(), 4096);
  editor::core::SetIniValue("General", "NoiseSampleSize", "1");
  EXPECT_EQ(NoiseFrameSize(), 1024);
  editor::core::SetIniValue("General", "NoiseSampleSize", "7");
  EXPECT_EQ(NoiseFrameSize(), 2048);
}

TEST_F(NoiseFilterCommandTest, TheNoiseSelectionMustHoldAFrameAndIsCutTo20Seconds) {
  // One sample less than a frame of 2048; the refusal must leave the profile empty, with N at 0.
  FileOf(Noise(2047, 100, 2));
  ui.messages.Allow();
  NoiseFilterCommand(0);
  EXPECT_EQ(ui.messages.shown.back().text, "Selected length is not sufficient for the sample size 2048");
  EXPECT_EQ(NoiseProfile().N, 0);

  FileOf(Noise(25 * 8000, 100, 3));
  // At 8000 Hz the 200000 samples last 25 seconds, so the limit cuts them to 160000.
  Doc().WavFmtFreq = 8000;
  ui.messages.Allow();
  NoiseFilterCommand(0);
  EXPECT_EQ(ui.messages.shown.back().text,
            "You have selected a long noise,\nOnly first 20 seconds will be used to define the noise.");
  EXPECT_EQ(NoiseProfile().N, 2048);
  const auto twenty = NoiseProfile().Mags;
  // The same measurement over exactly the first 20 seconds.
  Select(1, 20 * 8000);
  const size_t shown = ui.messages.shown.size();
  NoiseFilterCommand(0);
  // Exact equality of floats is right here, since the same samples go through the same arithmetic.
  EXPECT_EQ(NoiseProfile().Mags, twenty);
  Select(1, 20 * 8000 + 400);  // 20.05 s: measured whole, no message
  NoiseFilterCommand(0);
  EXPECT_EQ(ui.messages.shown.size(), shown);
  EXPECT_EQ(Doc().UnDoListNo(), 0);  // choosing the noise records nothing
}

TEST_F(NoiseFilterCommandTest, BothChannelsMeasureTheLeftAndTheRightAloneItself) {
  const Vec quiet(4096, 0), loud = Noise(4096, 5000, 4);
  FileOf(quiet, loud);
  NoiseFilterCommand(0);
  // With both channels selected the loud right must not count at all, so each bin is exactly zero.
  EXPECT_EQ(NoiseProfile().Mags, std::vector<float>(2048, 0.0f));
  Select(1, 4096, 2);
  NoiseFilterCommand(0);
  // Noise of up to 5000 over 2048 samples gives bins of roughly a hundred thousand, so 1000 is a
  // wide margin that only tells noise from silence.
  EXPECT_GT(NoiseProfile().Mags[100], 1000);
}

TEST_F(NoiseFilterCommandTest, FilteringIsOneUndoStepAndSilencesTheMeasuredNoise) {
  const Vec noise = Noise(8192, 300, 5);
  // The noise under the tone repeats the measured 8192 samples, which are four whole frames, so
  // the profile describes exactly what has to be removed.
  Vec tone(8192 * 2);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<int16_t>(noise[i % 8192] + std::lround(8000 * std::sin(2 * M_PI * 1000 * i / 44100.0)));
  Vec left = noise;
  left.insert(left.end(), tone.begin(), tone.end());
  FileOf(left);
  Select(1, 8192);
  NoiseFilterCommand(0);
  // Positions count from 1, so 8193 is the first sample after the pure noise. The end lies 100
  // samples before the file's end, which makes the selection 16284 samples long.
  Select(8193, static_cast<int32_t>(left.size()) - 100);
  editor::core::RunAction("EffectNoisReduMnu(1)");
  ASSERT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Noise Filter");
  const Vec out = Read(1);
  EXPECT_EQ(Vec(out.begin(), out.begin() + 8192), noise);  // outside the selection
  // Frames: 7 whole ones of 2048 in 16284 samples; the rest silent, the start fading in.
  const size_t first = 8192, whole = 7 * 2048;
  for (size_t i = first + whole; i < left.size() - 100; ++i) ASSERT_EQ(out[i], 0) << i;
  EXPECT_EQ(out[first], 0);
  double toneIn = 0, toneOut = 0;
  // The sums skip the first frame, where the window fades in, and stop two frames before the whole
  // ones end, so that neither edge lowers the measured level.
  for (size_t i = first + 2048; i < first + 5 * 2048; ++i) {
    toneIn += std::abs(static_cast<double>(left[i]));
    toneOut += std::abs(static_cast<double>(out[i]));
  }
  EXPECT_GT(toneOut, 0.5 * toneIn);
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
  EXPECT_TRUE(ui.messages.shown.empty());
}

// One second of noise, then a tone in it; the profile from the first second.
TEST_F(NoiseFilterCommandTest, ANoisyToneIsFilteredForListening) {
  // Different seeds keep the noise of the two channels independent. The profile comes from the
  // left alone when both are selected, and it serves the right because both have the same noise
  // level.
  const Vec nl = Noise(3 * 44100, 1500, 6), nr = Noise(3 * 44100, 1500, 7);
  Vec l(nl.size()), r(nr.size());
  for (size_t i = 0; i < l.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    const double tone = i < 44100 ? 0 : 9000 * std::sin(2 * M_PI * 523.25 * t);
    l[i] = static_cast<int16_t>(nl[i] + std::lround(tone));
    r[i] = static_cast<int16_t>(nr[i] + std::lround(tone * 0.8));
  }
  FileOf(l, r);
  editor::files::OpenSaveClass saver;
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("noise-filter-in")));
  // The tone is zero for the first 44100 samples, so this selection holds nothing but noise.
  Select(1, 44100);
  NoiseFilterCommand(0);
  Select(1, static_cast<int32_t>(l.size()));
  NoiseFilterCommand(1);
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("noise-filter")));
}

}  // namespace
