// The sample rules on plain arrays.
#include <gtest/gtest.h>

#include <vector>

#include "editor/effects/algorithms/GainRamp.h"
#include "editor/effects/algorithms/PasteRules.h"
#include "editor/effects/algorithms/SampleTransforms.h"

namespace {

using namespace editor::effects;

std::vector<int16_t> Ramp(float start, float end, std::vector<int16_t> s, int32_t bits = 16) {
  GainRamp(start, end, static_cast<int64_t>(s.size()), SampleLimits::ForBits(bits))
      .Apply(s.data(), static_cast<int32_t>(s.size()), 0);
  return s;
}

TEST(GainRampTest, FadesReachTheEndGainOneSampleAfterTheSelection) {
  EXPECT_EQ(Ramp(1, 0, {1000, 1000, 1000, 1000}), (std::vector<int16_t>{1000, 750, 500, 250}));
  EXPECT_EQ(Ramp(0, 1, {1000, 1000, 1000, 1000}), (std::vector<int16_t>{0, 250, 500, 750}));
}

TEST(GainRampTest, ConstantGainsRoundHalvesToEvenAndClipToTheBitDepth) {
  struct Case {
    float gain;
    int16_t in, out;
    int32_t bits;
  };
  const Case cases[] = {
      {0.70f, 5, 3, 16},     {0.85f, 10, 9, 16},      {0.50f, 3, 2, 16},  {0.50f, 5, 2, 16},
      {0.50f, -3, -2, 16},   {2.0f, 20000, 32767, 16}, {2.0f, -20000, -32768, 16},
      {2.0f, 100, 127, 8},   {2.0f, -100, -128, 8},   {0.0f, 1234, 0, 16}, {20.0f, 2000, 32767, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gain) + " of " + std::to_string(c.in));
    EXPECT_EQ(Ramp(c.gain, c.gain, {c.in}, c.bits)[0], c.out);
  }
}

TEST(GainRampTest, ARunInTheMiddleOfTheSelectionContinuesTheRamp) {
  std::vector<int16_t> whole(10, 1000);
  const GainRamp ramp(1.2f, 0.1f, 10, SampleLimits::ForBits(16));
  std::vector<int16_t> parts = whole;
  ramp.Apply(whole.data(), 10, 0);
  ramp.Apply(parts.data(), 4, 0);
  ramp.Apply(parts.data() + 4, 6, 4);
  EXPECT_EQ(parts, whole);
}

TEST(PasteRulesTest, EachModeCombinesClipAndFileWithinTheSymmetricScale) {
  struct Case {
    PasteRule rule;
    int16_t clip, file;
    int16_t out;
    int32_t bits;
  };
  const Case cases[] = {
      {PasteRule::Mix, -32768, 0, -32767, 16},   {PasteRule::Mix, 30000, 10000, 32767, 16},
      {PasteRule::Mix, -100, -100, -127, 8},     {PasteRule::Mix, 5, -7, -2, 16},
      {PasteRule::Modulate, 32767, 1000, 950, 16}, {PasteRule::Modulate, 0, 1000, 0, 16},
      {PasteRule::Modulate, -32767, -1000, -950, 16}, {PasteRule::Modulate, 127, 100, 95, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rule)) + ": " + std::to_string(c.clip) + ", " +
                 std::to_string(c.file));
    int16_t clip = c.clip;
    const SampleLimits full = SampleLimits::SymmetricForBits(c.bits);
    ApplyPasteRule(c.rule, &clip, &c.file, 1, 0, 1, full);
    EXPECT_EQ(clip, c.out);
  }
}

TEST(PasteRulesTest, CrossFadeEndsOnTheClipSample) {
  std::vector<int16_t> clip(4, 1000), file(4, 0);
  ApplyPasteRule(PasteRule::CrossFade, clip.data(), file.data(), 4, 0, 4, SampleLimits::SymmetricForBits(16));
  EXPECT_EQ(clip, (std::vector<int16_t>{250, 500, 750, 1000}));
  std::vector<int16_t> clip2(4, 0), file2(4, 1000);
  ApplyPasteRule(PasteRule::CrossFade, clip2.data() + 2, file2.data() + 2, 2, 2, 4, SampleLimits::SymmetricForBits(16));
  EXPECT_EQ(clip2[2], 250);
  EXPECT_EQ(clip2[3], 0);
}

}  // namespace

namespace {

using editor::effects::SampleLimits;

TEST(SampleTransformsTest, InvertTurnsTheMinimumIntoTheMaximum) {
  struct Case {
    int16_t in, out;
    int32_t bits;
  };
  const Case cases[] = {{1000, -1000, 16}, {0, 0, 16},    {-32768, 32767, 16}, {32767, -32767, 16},
                        {-128, 127, 8},    {127, -127, 8}, {5, -5, 8}};
  for (const auto& c : cases) {
    int16_t s = c.in;
    editor::effects::InvertRun(&s, 1, SampleLimits::ForBits(c.bits));
    EXPECT_EQ(s, c.out) << c.in << " at " << c.bits << " bits";
  }
}

TEST(SampleTransformsTest, MoveOffsetsRoundHalvesToEvenAndSamplesClip) {
  EXPECT_EQ(editor::effects::MoveOffset(20, 32767), 6553);
  EXPECT_EQ(editor::effects::MoveOffset(-100, 32767), -32767);
  EXPECT_EQ(editor::effects::MoveOffset(50, 127), 64);  // 63.5
  std::vector<int16_t> s{30000, 0, -30000};
  editor::effects::OffsetRun(s.data(), 3, 6553, SampleLimits::ForBits(16));
  EXPECT_EQ(s, (std::vector<int16_t>{32767, 6553, -23447}));
  editor::effects::OffsetRun(s.data(), 3, -32767, SampleLimits::ForBits(16));
  EXPECT_EQ(s, (std::vector<int16_t>{0, -26214, -32768}));
}

TEST(SampleTransformsTest, ReverseMirrorsARun) {
  const std::vector<int16_t> in{1, 2, 3, 4};
  std::vector<int16_t> out(4);
  editor::effects::ReverseRun(in.data(), out.data(), 4);
  EXPECT_EQ(out, (std::vector<int16_t>{4, 3, 2, 1}));
}

}  // namespace
