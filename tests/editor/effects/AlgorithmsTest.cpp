// The sample rules on plain arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "editor/effects/algorithms/ChannelMix.h"
#include "editor/effects/algorithms/FormatConversions.h"
#include "editor/effects/algorithms/GainRamp.h"
#include "editor/effects/algorithms/PasteRules.h"
#include "editor/effects/algorithms/Reverb.h"
#include "editor/effects/algorithms/SampleTransforms.h"
#include "editor/effects/algorithms/SilenceScan.h"

namespace {

using namespace editor::effects;

// Runs the sample routines on plain arrays and compares them with values worked out by hand or
// with the rule written out sample by sample. Small helpers wrap the routines: they take the
// samples by value, build the gain, reverb or silence object and return the result. Several
// routines get a selection in pieces, so they need the position within it or keep state between
// calls, and the tests vary the piece length to show that it does not change the result.
std::vector<int16_t> Ramp(float start, float end, std::vector<int16_t> s, int32_t bits = 16) {
  GainRamp(start, end, static_cast<int64_t>(s.size()), SampleLimits::ForBits(bits))
      .Apply(s.data(), static_cast<int32_t>(s.size()), 0);
  return s;
}

TEST(RoundToEvenTest, AgreesWithNearbyintOverTheSampleRange) {
  // Quarter steps are exact in binary, so the loop meets true halves such as 2.5, which must go to
  // 2. The range includes 20 * 32768 = 655360, the largest product of a 16-bit sample and the
  // highest gain used below.
  for (double x = -700000.0; x <= 700000.0; x += 0.25) ASSERT_EQ(RoundToEven(x), std::nearbyint(x)) << x;
  // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 and rounding down would give 1
  // for it, where 0 is right.
  for (double x : {0.49999999999999994, -0.5, 1.5, 2.5, -2.5, 3.4999999, 8.5000002, 655359.5})
    EXPECT_EQ(RoundToEven(x), std::nearbyint(x)) << x;
}

TEST(GainRampTest, FadesReachTheEndGainOneSampleAfterTheSelection) {
  // The gain at position k of n is start + (end - start) * k / n, here 1, 0.75, 0.5 and 0.25. The
  // end gain of 0 would fall on position 4, just past the selection.
  EXPECT_EQ(Ramp(1, 0, {1000, 1000, 1000, 1000}), (std::vector<int16_t>{1000, 750, 500, 250}));
  EXPECT_EQ(Ramp(0, 1, {1000, 1000, 1000, 1000}), (std::vector<int16_t>{0, 250, 500, 750}));
}

TEST(GainRampTest, ConstantGainsRoundHalvesToEvenAndClipToTheBitDepth) {
  struct Case {
    float gain;
    int16_t in, out;
    int32_t bits;
  };
  // 1.5 and 2.5 both round to 2. 0.70f lies just under 0.7, so 5 gives 3.4999999 and then 3, while
  // 0.85f lies just over 0.85, so 10 gives 8.5000002 and then 9. Products rounded to float first
  // would be 3.5 and 8.5 and come out as 4 and 8.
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
  // The last argument is the run's position in the selection. At 4 the gain is 1.2 - 4 * 0.11 =
  // 0.76, so the first sample becomes 760; passing 0 would start the ramp again at 1.2.
  ramp.Apply(parts.data() + 4, 6, 4);
  EXPECT_EQ(parts, whole);
}

// A steady gain over a long selection gives each sample value what it gives over a short one.
TEST(GainRampTest, ASteadyGainOverALongSelectionMatchesTheShortRule) {
  std::vector<int16_t> every(65536);
  // Covers each 16-bit value once, from -32768 at k = 0 to 32767 at k = 65535.
  for (size_t k = 0; k < every.size(); ++k) every[k] = static_cast<int16_t>(static_cast<int32_t>(k) - 32768);
  for (const float gain : {2.0478f, 0.5f, 1.0f, 0.7f}) {
    for (const int32_t bits : {8, 16}) {
      std::vector<int16_t> longRun = every, shortRun = every;
      // The run lies far inside a selection of 268435456 samples, so a gain that drifted with the
      // position would show here.
      GainRamp(gain, gain, int64_t{1} << 28, SampleLimits::ForBits(bits)).Apply(longRun.data(), 65536, 123456789);
      for (auto& s : shortRun) GainRamp(gain, gain, 1, SampleLimits::ForBits(bits)).Apply(&s, 1, 0);
      EXPECT_EQ(longRun, shortRun) << gain << " " << bits;
    }
  }
}

TEST(PasteRulesTest, EachModeCombinesClipAndFileWithinTheSymmetricScale) {
  struct Case {
    PasteRule rule;
    int16_t clip, file;
    int16_t out;
    int32_t bits;
  };
  // Mix adds and clips to equal limits on both sides, so even -32768 + 0 becomes -32767. The
  // Modulate rows fit clip / full scale * file * 0.95: 32767 with 1000 gives 950, and at 8 bits
  // 127 with 100 gives 95.
  const Case cases[] = {
      {PasteRule::Mix, -32768, 0, -32767, 16},   {PasteRule::Mix, 30000, 10000, 32767, 16},
      {PasteRule::Mix, -100, -100, -127, 8},     {PasteRule::Mix, 5, -7, -2, 16},
      {PasteRule::Modulate, 32767, 1000, 950, 16}, {PasteRule::Modulate, 0, 1000, 0, 16},
      {PasteRule::Modulate, -32767, -1000, -950, 16}, {PasteRule::Modulate, 127, 100, 95, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rule)) + ": " + std::to_string(c.clip) + ", " +
                 std::to_string(c.file));
    // Copied because the rule writes its result over the clip sample.
    int16_t clip = c.clip;
    const SampleLimits full = SampleLimits::SymmetricForBits(c.bits);
    ApplyPasteRule(c.rule, &clip, &c.file, 1, 0, 1, full);
    EXPECT_EQ(clip, c.out);
  }
}

TEST(PasteRulesTest, CrossFadeEndsOnTheClipSample) {
  std::vector<int16_t> clip(4, 1000), file(4, 0);
  ApplyPasteRule(PasteRule::CrossFade, clip.data(), file.data(), 4, 0, 4, SampleLimits::SymmetricForBits(16));
  // The clip's share at position k is (k + 1) / 4, so it starts at a quarter and reaches the whole
  // on the last sample. The gain ramp above differs: it begins on its start gain and stops short
  // of its end gain.
  EXPECT_EQ(clip, (std::vector<int16_t>{250, 500, 750, 1000}));
  std::vector<int16_t> clip2(4, 0), file2(4, 1000);
  // Only the second half is passed, from position 2 of 4. The file's share there is 1 - 3/4,
  // giving 250, and then 0.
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
  // The negative of -32768 is 32768, which 16 bits cannot hold, so it is clipped to 32767; at 8
  // bits -128 becomes 127 in the same way.
  const Case cases[] = {{1000, -1000, 16}, {0, 0, 16},    {-32768, 32767, 16}, {32767, -32767, 16},
                        {-128, 127, 8},    {127, -127, 8}, {5, -5, 8}};
  for (const auto& c : cases) {
    int16_t s = c.in;
    editor::effects::InvertRun(&s, 1, SampleLimits::ForBits(c.bits));
    EXPECT_EQ(s, c.out) << c.in << " at " << c.bits << " bits";
  }
}

TEST(SampleTransformsTest, MoveOffsetsRoundHalvesToEvenAndSamplesClip) {
  // 20 % of 32767 is 6553.4, rounded to 6553.
  EXPECT_EQ(editor::effects::MoveOffset(20, 32767), 6553);
  EXPECT_EQ(editor::effects::MoveOffset(-100, 32767), -32767);
  EXPECT_EQ(editor::effects::MoveOffset(50, 127), 64);  // 63.5
  std::vector<int16_t> s{30000, 0, -30000};
  editor::effects::OffsetRun(s.data(), 3, 6553, SampleLimits::ForBits(16));
  // 30000 + 6553 = 36553 is clipped to 32767. The next offset starts from these clipped values, so
  // the first sample then ends at 0 and not at 3786.
  EXPECT_EQ(s, (std::vector<int16_t>{32767, 6553, -23447}));
  editor::effects::OffsetRun(s.data(), 3, -32767, SampleLimits::ForBits(16));
  EXPECT_EQ(s, (std::vector<int16_t>{0, -26214, -32768}));
}

// Long runs give what the rules give sample by sample, whatever the run's length and alignment.
TEST(SampleTransformsTest, LongRunsAgreeWithTheRulesSampleBySample) {
  // An odd length leaves samples over after any loop that works in blocks of an even size.
  std::vector<int16_t> in(70001), right(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    in[i] = static_cast<int16_t>(static_cast<int32_t>(((i * 2654435761u) >> 16) & 0xFFFF) - 32768);
    right[i] = static_cast<int16_t>(static_cast<int32_t>((i * 40503u + 17) & 0xFFFF) - 32768);
  }
  // Makes sure that both minimum values occur, since their negatives do not fit 16 and 8 bits.
  in[5] = -32768;
  in[6] = -128;
  using editor::effects::MixSource;
  for (int32_t bits : {8, 16}) {
    const SampleLimits limits = SampleLimits::ForBits(bits);
    std::vector<int16_t> one, run;
    using Rule = std::function<void(int16_t* s, const int16_t* r, int32_t n)>;
    const std::pair<const char*, Rule> rules[] = {
        {"invert", [&](int16_t* s, const int16_t*, int32_t n) { editor::effects::InvertRun(s, n, limits); }},
        {"offset", [&](int16_t* s, const int16_t*, int32_t n) { editor::effects::OffsetRun(s, n, -6553, limits); }},
        {"average",
         [&](int16_t* s, const int16_t* r, int32_t n) { editor::effects::MixRun(MixSource::Average, s, r, s, n, limits); }},
        {"sum", [&](int16_t* s, const int16_t* r, int32_t n) { editor::effects::MixRun(MixSource::Sum, s, r, s, n, limits); }},
        {"difference", [&](int16_t* s, const int16_t* r, int32_t n) {
           editor::effects::MixRun(MixSource::RightMinusLeft, s, r, s, n, limits);
         }},
    };
    for (const auto& [name, rule] : rules) {
      one = run = in;
      // The reference: each call gets a single sample, so no loop over several samples is
      // involved.
      for (size_t i = 0; i < one.size(); ++i) rule(&one[i], &right[i], 1);
      // Starting at the second sample shifts the run by one element against the array's start. The
      // first sample is done on its own afterwards, so each one is processed exactly once; a
      // second pass would change it again.
      rule(run.data() + 1, right.data() + 1, static_cast<int32_t>(run.size() - 1));
      rule(run.data(), right.data(), 1);
      EXPECT_EQ(run, one) << name << " at " << bits << " bits";
    }
  }
}

TEST(SampleTransformsTest, ReverseMirrorsARun) {
  const std::vector<int16_t> in{1, 2, 3, 4};
  std::vector<int16_t> out(4);
  editor::effects::ReverseRun(in.data(), out.data(), 4);
  EXPECT_EQ(out, (std::vector<int16_t>{4, 3, 2, 1}));
}

}  // namespace

namespace {

using namespace editor::effects;

std::vector<int16_t> Reverb(const ReverbTaps& taps, std::vector<int16_t> s, int32_t runLength, int32_t bits = 16) {
  // One buffer serves all runs. Since the output overwrites the input, the buffer itself has to
  // remember the earlier input that later taps read.
  ReverbBuffer reverb(taps, SampleLimits::ForBits(bits));
  for (size_t at = 0; at < s.size(); at += static_cast<size_t>(runLength)) {
    const int32_t n = static_cast<int32_t>(std::min(s.size() - at, static_cast<size_t>(runLength)));
    reverb.Process(s.data() + at, s.data() + at, n);  // in place, as the frame hands runs over
  }
  return s;
}

TEST(ReverbTest, SpacingAndTapCountFollowDensityAndDuration) {
  struct Case {
    int32_t rate;
    float duration;
    int32_t density, spacing, taps;
  };
  // The spacing is rate / 2 / density, with the density held to 1..100: 22050 / 30 = 735, and 250
  // % counts as 100 %. The taps are duration * rate / spacing, rounded: 13230 / 735 = 18, 13230 /
  // 22050 = 0.6 gives 1, and 220.5 / 22050 = 0.01 gives none.
  const Case cases[] = {{44100, 0.3f, 30, 735, 18},  {44100, 2.0f, 100, 220, 401}, {44100, 0.3f, 1, 22050, 1},
                        {44100, 0.005f, 1, 22050, 0}, {400, 0.02f, 100, 2, 4},      {44100, 0.3f, 0, 22050, 1},
                        {44100, 0.3f, 250, 220, 60}};
  for (const auto& c : cases) {
    // A fixed draw in place of a random one makes the taps repeatable; it moves them within their
    // intervals but changes neither spacing nor count.
    const ReverbTaps taps = MakeReverbTaps(c.rate, c.duration, c.density, [] { return 0.5f; });
    EXPECT_EQ(taps.Spacing, c.spacing) << c.duration << " s, " << c.density << " %";
    EXPECT_EQ(taps.Offsets.size(), static_cast<size_t>(c.taps)) << c.duration << " s, " << c.density << " %";
  }
  // One tap at 1 %: its gain is 0, so the output equals the input.
  const ReverbTaps one = MakeReverbTaps(44100, 0.3f, 1, [] { return 0.25f; });
  EXPECT_EQ(one.Gains, (std::vector<float>{0.0f}));
  std::vector<int16_t> in(30000);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>((i * 7919) % 20000);
  EXPECT_EQ(Reverb(one, in, 4096), in);
}

TEST(ReverbTest, TapsLieInTheirIntervalsWithQuarterSineGains) {
  const ReverbTaps at0 = MakeReverbTaps(400, 0.02f, 100, [] { return 0.0f; });
  // 400 * 0.02 = 8 samples in intervals of 2 make four taps. A draw of 0 puts each on the first
  // sample of its interval, a draw of 0.5 on the second.
  EXPECT_EQ(at0.Offsets, (std::vector<int32_t>{1, 3, 5, 7}));
  ASSERT_EQ(at0.Gains.size(), 4u);
  // 0.1 * cos(k * 90° / 4) for k = 1 to 4, so the last tap is silent.
  const float gains[] = {0.0923880f, 0.0707107f, 0.0382683f, 0.0f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(at0.Gains[static_cast<size_t>(i)], gains[i], 1e-7);
  // A single 1000 shows each tap's share at its offset: 92.4, 70.7 and 38.3 round to 92, 71 and
  // 38. With runs of 3, the taps at 3 and 5 read input from an earlier run.
  EXPECT_EQ(Reverb(at0, {1000, 0, 0, 0, 0, 0, 0, 0}, 3), (std::vector<int16_t>{1000, 92, 0, 71, 0, 38, 0, 0}));

  const ReverbTaps atHalf = MakeReverbTaps(400, 0.02f, 100, [] { return 0.5f; });
  EXPECT_EQ(atHalf.Offsets, (std::vector<int32_t>{2, 4, 6, 8}));
  EXPECT_EQ(Reverb(atHalf, {1000, 0, 0, 0, 0, 0, 0, 0}, 8), (std::vector<int16_t>{1000, 0, 92, 0, 71, 0, 38, 0}));
}

TEST(ReverbTest, RunLengthsDoNotChangeTheResultAndSumsRoundAfterEveryTapThenClip) {
  float r = 0;
  // The draws begin 0.3, 0.6, 0.9, 0.1, so the taps sit at varying places in their intervals yet
  // are the same on every run.
  const ReverbTaps taps = MakeReverbTaps(8000, 0.2f, 60, [&r] { return r = r > 0.8f ? 0.1f : r + 0.3f; });
  std::vector<int16_t> in(5000);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(i % 3 == 0 ? 32000 : -1500 + int(i % 97));
  // The sample rule as stated, one position at a time over the whole input.
  std::vector<int16_t> expect(in.size());
  for (size_t p = 0; p < in.size(); ++p) {
    float y = in[p];
    for (size_t i = 0; i < taps.Offsets.size(); ++i) {
      const int64_t from = static_cast<int64_t>(p) - taps.Offsets[i];
      // Rounding follows each tap, not the finished sum: two shares of 0.4 on silence leave 0,
      // where rounding once would give 1. Positions before the start of the input add nothing.
      if (from >= 0) y = std::nearbyint(static_cast<float>(in[static_cast<size_t>(from)]) * taps.Gains[i] + y);
    }
    expect[p] = static_cast<int16_t>(std::clamp(y, -32768.0f, 32767.0f));
  }
  // Runs of 1 are shorter than the taps' reach, while 5000 is the whole input in one call.
  for (int32_t run : {1, 7, 100, 5000}) EXPECT_EQ(Reverb(taps, in, run), expect) << "runs of " << run;
  // 8 bits: clipped to −128..127; silence stays silent.
  const auto eight = Reverb(MakeReverbTaps(400, 0.02f, 100, [] { return 0.0f; }), {127, 127, 127, 127}, 2, 8);
  // 127 plus the first tap's share, 127 * 0.092 = 11.7, would pass the 8-bit limit, so the later
  // samples are clipped back to 127.
  EXPECT_EQ(eight, (std::vector<int16_t>{127, 127, 127, 127}));
  EXPECT_EQ(Reverb(taps, std::vector<int16_t>(300, 0), 64), std::vector<int16_t>(300, 0));
}

}  // namespace

namespace {

using namespace editor::effects;

TEST(ChannelMixTest, TheAverageOfEveryPairOfSumsRoundsHalvesToEven) {
  std::vector<int16_t> l, r, out;
  // Counted in 32 bits, since a 16-bit counter could never get past 32767 and end the loop. The
  // partners 0, 1, -1 and 32767 give both even and odd sums.
  for (int32_t a = -32768; a <= 32767; ++a)
    for (int16_t b : {int16_t{0}, int16_t{1}, int16_t{-1}, int16_t{32767}}) {
      l.push_back(static_cast<int16_t>(a));
      r.push_back(b);
    }
  out.resize(l.size());
  MixRun(MixSource::Average, l.data(), r.data(), out.data(), static_cast<int32_t>(out.size()), SampleLimits::ForBits(16));
  for (size_t i = 0; i < out.size(); ++i)
    ASSERT_EQ(out[i], static_cast<int16_t>(std::nearbyint((l[i] + r[i]) / 2.0))) << l[i] << " + " << r[i];
}

TEST(ChannelMixTest, ComputedSourcesRoundHalvesToEvenAndClip) {
  struct Case {
    MixSource source;
    int16_t l, r, out;
    int32_t bits;
  };
  // 1000.5 goes down to 1000 and 1001.5 up to 1002, the even neighbours, and -0.5 becomes 0. The
  // 8-bit rows clip 200 to 127 and -200 to -128.
  const Case cases[] = {
      {MixSource::Average, 1000, 1001, 1000, 16},       {MixSource::Average, 1001, 1002, 1002, 16},
      {MixSource::Average, -1000, -1001, -1000, 16},    {MixSource::Average, -1001, -1002, -1002, 16},
      {MixSource::Average, -32768, 32767, 0, 16},       {MixSource::Sum, 30000, 10000, 32767, 16},
      {MixSource::LeftMinusRight, -30000, 10000, -32768, 16}, {MixSource::RightMinusLeft, 5, 7, 2, 16},
      {MixSource::Sum, 100, 100, 127, 8},                {MixSource::LeftMinusRight, -100, 100, -128, 8},
  };
  for (const auto& c : cases) {
    int16_t out = 0;
    MixRun(c.source, &c.l, &c.r, &out, 1, SampleLimits::ForBits(c.bits));
    EXPECT_EQ(out, c.out) << static_cast<int>(c.source) << ": " << c.l << ", " << c.r;
  }
  // Silence stays silent.
  const std::vector<int16_t> zero(5, 0);
  // Filled with 9, so a source that wrote nothing would not pass as silence.
  std::vector<int16_t> out(5, 9);
  for (auto s : {MixSource::Average, MixSource::Sum, MixSource::LeftMinusRight, MixSource::RightMinusLeft}) {
    MixRun(s, zero.data(), zero.data(), out.data(), 5, SampleLimits::ForBits(16));
    EXPECT_EQ(out, zero);
  }
}

}  // namespace

namespace {

using namespace editor::effects;

// The kept samples of In (one channel, or two in step when Right is given), fed in runs of RunLength.
std::vector<int16_t> Kept(const SilenceRule& rule, const std::vector<int16_t>& in, int32_t runLength = 3,
                          const std::vector<int16_t>& right = {}) {
  SilenceScan scan(rule);
  for (size_t at = 0; at < in.size(); at += static_cast<size_t>(runLength)) {
    const int32_t n = static_cast<int32_t>(std::min(in.size() - at, static_cast<size_t>(runLength)));
    // A null right pointer means a single channel; otherwise both pointers move on together.
    scan.Feed(in.data() + at, right.empty() ? nullptr : right.data() + at, n);
  }
  std::vector<int16_t> out;
  // The kept ranges count samples from 1 and include both ends, hence the p - 1; a range from 1 to
  // 1 is the first sample alone.
  for (const auto& r : scan.Finish())
    for (int64_t p = r.First; p <= r.Last; ++p) out.push_back(in[static_cast<size_t>(p - 1)]);
  // The count reported by the scan must equal the total length of its ranges.
  EXPECT_EQ(static_cast<int64_t>(out.size()), scan.KeptCount());
  return out;
}

TEST(SilenceScanTest, SilencesShrinkToTheirBalance) {
  using V = std::vector<int16_t>;
  // Rate 10, 16 bits.
  const auto fixed = [](double vol, double bal) { return SilenceRule::From(16, 10, vol, 0.3, 1, bal, 0, 0, 0); };
  // At rate 10 the 0.3 s threshold is 3 samples and the balance of 0.2 s is 2. The five zeros are
  // long enough and shrink to two, while the later pair is too short and stays.
  EXPECT_EQ(Kept(fixed(0.1, 0.2), {5000, 0, 0, 0, 0, 0, 5000, 0, 0, 5000}), (V{5000, 0, 0, 5000, 0, 0, 5000}));
  EXPECT_EQ(Kept(fixed(0.1, 0), {5000, 0, 0, 0, 0, 0, 5000}), (V{5000, 5000}));
  EXPECT_EQ(Kept(fixed(0, 0), {5000, 0, 0, 0, 0, 0, 5000}), (V{5000, 0, 0, 0, 0, 0, 5000}));  // nothing quiet
  EXPECT_EQ(Kept(fixed(0.1, 0), V(8, 0)), V{});                                             // all quiet
  EXPECT_EQ(Kept(fixed(0.1, 1), {5000, 0, 0, 0, 0, 5000}, 1), (V{5000, 0, 0, 0, 0, 5000}));  // no longer than its balance
  EXPECT_EQ(Kept(fixed(0.1, 0), {5000, 0, 0, 5000}), (V{5000, 0, 0, 5000}));  // one short of the threshold
  EXPECT_EQ(Kept(fixed(0.1, 0), {5000, 0, 0, 0}), (V{5000}));           // closed by the end of the input

  const SilenceRule share = SilenceRule::From(16, 10, 0.01, 0.3, 2, 0, 0.3, 0, 100);
  // The level is about 328, so 1 to 10 are all quiet. Of these ten samples 30 % stay, which is 3:
  // one from the front and two from the back, the odd one going to the back.
  EXPECT_EQ(Kept(share, {5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5000}), (V{5000, 1, 9, 10, 5000}));
  // The bounds: at least 0.4 s, at most 0.2 s.
  EXPECT_EQ(Kept(SilenceRule::From(16, 10, 0.01, 0.3, 2, 0, 0.3, 0.4, 100), {5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5000}),
            (V{5000, 1, 2, 9, 10, 5000}));
  EXPECT_EQ(Kept(SilenceRule::From(16, 10, 0.01, 0.3, 2, 0, 0.3, 0, 0.2), {5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5000}),
            (V{5000, 1, 10, 5000}));
}

TEST(SilenceScanTest, TwoChannelsAreQuietOnlyTogetherAndEightBitLevelsFollowTheirScale) {
  const SilenceRule rule = SilenceRule::From(16, 10, 0.01, 0.3, 1, 0, 0, 0, 0);
  const std::vector<int16_t> left{5000, 0, 0, 0, 0, 0, 5000};
  // The 900 on the right splits the common silence into two stretches of 2 samples, each below the
  // threshold of 3, so everything is kept.
  EXPECT_EQ(Kept(rule, left, 2, {0, 0, 0, 900, 0, 0, 0}), left);
  EXPECT_EQ(Kept(rule, left, 2, {0, 0, 0, 0, 0, 0, 0}), (std::vector<int16_t>{5000, 5000}));
  // The level is the rounded share of full scale: 0.01 * 127 = 1.27 gives 1, 0.10 * 127 = 12.7
  // gives 13 and 0.10 * 32767 = 3276.7 gives 3277.
  EXPECT_EQ(SilenceRule::From(8, 10, 0.01, 1, 1, 0, 0, 0, 0).Level, 1);
  EXPECT_EQ(SilenceRule::From(8, 10, 0.10, 1, 1, 0, 0, 0, 0).Level, 13);
  EXPECT_EQ(SilenceRule::From(16, 10, 0.10, 1, 1, 0, 0, 0, 0).Level, 3277);
}

TEST(FormatRunsTest, RunsFollowTheirPerSampleRules) {
  // Loud noise, clipping included, through the vector loops against each rule written per sample.
  std::mt19937 draw(11);
  std::uniform_int_distribution<int> sample(-32768, 32767);
  // 4099 is odd, so a loop working in even blocks has samples left over at the end.
  std::vector<int16_t> a(4099), b(a.size());
  for (size_t k = 0; k < a.size(); ++k) {
    a[k] = static_cast<int16_t>(sample(draw));
    b[k] = static_cast<int16_t>(sample(draw));
  }
  const auto count = static_cast<int32_t>(a.size());
  for (int32_t bits : {8, 16}) {
    const double c = bits == 8 ? 127 : 32767;
    for (bool smooth : {true, false})
      for (int64_t index0 : {int64_t{0}, int64_t{1000}, int64_t{INT32_MAX} - 3000, int64_t{3000000000}}) {
        // The run ends 17 samples before the selection does, so its weights stay below 1. The
        // third start crosses the 32-bit limit within the run and the last lies beyond it, so
        // positions need 64 bits.
        const int64_t n = index0 + count + 17;
        std::vector<int16_t> out(a.size());
        LapRun(a.data(), b.data(), out.data(), count, index0, n, smooth, bits);
        for (int32_t k = 0; k < count; ++k) {
          const double w = static_cast<double>(index0 + k + 1) / static_cast<double>(n);
          // The smooth lap fades a out and b in and rounds twice, first the share of a and then
          // the sum. Rounding once could differ by one. Without smoothing it is the plain sum.
          const double r = smooth ? std::nearbyint(b[k] * w + std::nearbyint(a[k] * (1.0 - w))) : static_cast<double>(a[k]) + b[k];
          ASSERT_EQ(out[static_cast<size_t>(k)], static_cast<int16_t>(std::clamp(r, -c, c)))
              << bits << " " << smooth << " " << index0 << " " << k;
        }
      }
    std::vector<int16_t> merged = a;
    MergeMonoRun(merged.data(), b.data(), count, bits);
    for (int32_t k = 0; k < count; ++k) {
      // The factor is 0.666 and not one half, so two samples of 30000 give 39960 and are clipped.
      // The lower limit here is the full -32768 or -128, unlike the lap's symmetric one.
      const double r = std::nearbyint((a[k] + b[k]) * 0.666);
      ASSERT_EQ(merged[static_cast<size_t>(k)], static_cast<int16_t>(std::clamp(r, bits == 8 ? -128.0 : -32768.0, c)));
    }
  }
  std::vector<int16_t> eight = a;
  // 32767 / 256 = 127.996 rounds to 128 and is held at 127. The low end needs no limit, as -32768
  // / 256 is exactly -128.
  ChangeBitsRun(eight.data(), count, 16, 8);
  for (int32_t k = 0; k < count; ++k)
    ASSERT_EQ(eight[static_cast<size_t>(k)], static_cast<int16_t>(std::min(std::nearbyint(a[k] / 256.0), 127.0))) << a[k];
}

}  // namespace
