// The resampler over real carriers at the smallest store budget (blocks of 524,288 samples).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "editor/core/CoreFixture.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace {

using editor::effects::ResampleBuffer;
using editor::effects::ResamplePair;
using editor::store::BlkCarrBuffClass;

// The resampling rule walked segment by segment over plain samples: the step at input sample I is
// the start step + (end step − start step) / N × I, the fraction in hundredths rounded half to even.
std::vector<int16_t> SegmentBySegment(const std::vector<int16_t>& in, double start, double end, int32_t bits) {
  // With fewer than three samples the input comes back as it is, whatever the percentages, which
  // the one- and two-sample cases of the first test also expect.
  const auto n = static_cast<int32_t>(in.size());
  if (n < 3) return in;
  // Positions count from 1. Clamping them lets the first and last sample stand in for neighbours
  // outside the input, so segment 1 reads at(0) as at(1).
  auto at = [&](int32_t pos) { return static_cast<double>(in[static_cast<size_t>(std::clamp(pos, 1, n) - 1)]); };
  const double lo = bits == 8 ? -128 : -32768, hi = bits == 8 ? 127 : 32767;
  // Steps are measured in input samples per output sample: 200 % gives 0.5 and 50 % gives 2.
  // Dividing by n spreads the change over the input, so the step would reach its end value at i =
  // n.
  const double s0 = 1.0 / (start / 100.0), delta = (1.0 / (end / 100.0) - s0) / n;
  std::vector<int16_t> out;
  double p = 1.0;
  // Emits the samples between inputs i and i + 1 from a cubic Bezier curve whose inner points lean
  // on the outer neighbours by a fifth of a difference. The position p is shared by all segments,
  // and a call gives at least one sample even when p already lies past last.
  auto segment = [&](int32_t i, double last) {
    const double q0 = at(i - 1), p1 = at(i), p2 = at(i + 1), q3 = at(i + 2);
    const double c1 = p1 + (p2 - q0) / 5.0, c2 = p2 - (q3 - p1) / 5.0;
    do {
      // For ramp6 at 200 %, p = 1.5 gives t = 0.5 with points 0, 20, 60 and 100. The sum is 7.5 +
      // 22.5 + 12.5 = 42.5, which rounds to the even 42. The clamp to 1 covers a position at or
      // beyond the segment's right end.
      const double t = std::clamp(std::nearbyint((p - i) * 100.0), 0.0, 100.0) / 100.0, u = 1.0 - t;
      const double v = std::nearbyint(p1 * (u * u * u) + c1 * (3.0 * u * u * t) + c2 * (3.0 * u * t * t) + p2 * (t * t * t));
      out.push_back(static_cast<int16_t>(std::clamp(v, lo, hi)));
      // The step depends on the segment number i, not on p, so samples within one segment are
      // evenly spaced even on a ramp.
      p += delta * i + s0;
    } while (!(p > last));
  };
  int32_t i = 1;
  while (i <= n - 2) {
    segment(i, i + 1.0);
    // Large steps jump over whole segments. At 50 %, p = 3 after segment 1 is not above 3, so
    // segment 2 gives input 3 at t = 1; then p = 5 is above 4 and the walk goes straight to
    // segment 5.
    i = p > i + 2.0 ? static_cast<int32_t>(std::floor(p)) : i + 1;
  }
  // The last segment stands apart because it applies only while p has not passed the end, and its
  // right neighbour at(n + 1) is clamped to the last sample.
  if (p <= n) segment(n - 1, n);
  return out;
}

class ResampleTest : public qvtest::CoreTest {
 protected:
  std::unique_ptr<BlkCarrBuffClass> Carrier(const std::vector<int16_t>& samples) {
    auto c = std::make_unique<BlkCarrBuffClass>();
    if (samples.empty()) return c;
    c->ReDimSize(static_cast<int32_t>(samples.size()));
    // WaveLR is addressed from 1, the vector from 0.
    for (size_t k = 0; k < samples.size(); ++k) c->WaveLR(static_cast<int32_t>(k + 1), samples[k]);
    return c;
  }
  static std::vector<int16_t> Samples(BlkCarrBuffClass& c) {
    std::vector<int16_t> s(static_cast<size_t>(c.WaveINos));
    if (!s.empty()) c.QuickBuffGet(1, s.data(), c.WaveINos);
    return s;
  }
  std::vector<int16_t> Resample(const std::vector<int16_t>& in, double start, double end, int32_t bits = 16) {
    auto c = Carrier(in);
    std::unique_ptr<BlkCarrBuffClass> out;
    ResampleBuffer(*c, bits, start, end, out, 1.0f);
    return Samples(*out);
  }
};

TEST_F(ResampleTest, ConstantAndRampedRatiosGiveTheBezierSamples) {
  using V = std::vector<int16_t>;
  const V ramp6{0, 100, 200, 300, 400, 500};
  V tens;
  for (int v = 10; v <= 200; v += 10) tens.push_back(static_cast<int16_t>(v));
  struct Case {
    V in;
    double start, end;
    V out;
  };
  // The ramped row starts with step 2 and a change of (0.5 − 2) / 20 = −0.075 per input sample, so
  // its second position is already 1 + 1.925 = 2.925 and gives 29.
  const Case cases[] = {
      {ramp6, 200, 200, {0, 42, 100, 150, 200, 250, 300, 350, 400, 458, 500}},
      {ramp6, 50, 50, {0, 200, 400}},
      {ramp6, 100, 100, ramp6},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 50, 50, {1, 3, 5, 7, 9}},
      {{0, 1000, -1000, 1000, -1000, 0, 500}, 150, 150, {0, 878, 401, -1000, 490, 534, -1000, -432, 239}},
      {tens, 50, 200, {10, 29, 48, 65, 80, 94, 107, 120, 132, 142, 152, 160, 168, 176, 184, 190, 197}},
      {{7}, 200, 200, {7}},
      {{7, -9}, 50, 300, {7, -9}},
  };
  for (const Case& c : cases) EXPECT_EQ(Resample(c.in, c.start, c.end), c.out) << c.start << "~" << c.end;
}

TEST_F(ResampleTest, ClipsToTheBitDepthAndLeavesSilenceSilent) {
  // A curve point can leave the 8-bit range: between the first two samples it is 127 + 128 / 5 =
  // 152.6. The check is therefore on the samples that come out.
  for (int16_t v : Resample({0, 127, -128, 127, -128, 127}, 170, 170, 8)) {
    EXPECT_LE(v, 127);
    EXPECT_GE(v, -128);
  }
  for (int16_t v : Resample(std::vector<int16_t>(1000, 0), 37, 390)) EXPECT_EQ(v, 0);
}

TEST_F(ResampleTest, ReadsAndWritesAcrossBlockEdges) {
  const int32_t n = 1100000;  // crosses two block edges
  std::vector<int16_t> in(static_cast<size_t>(n));
  // The pattern repeats every 20,000 samples, which does not divide the block size, so a sample
  // taken from the same place in a neighbouring block would differ.
  for (int32_t k = 0; k < n; ++k) in[static_cast<size_t>(k)] = static_cast<int16_t>((k * 37) % 20000 - 10000);
  const auto half = Resample(in, 50, 50);
  // Step 2 visits positions 1, 3, 5 up to 1,099,999, which makes 550,000 samples, each landing
  // exactly on an input sample.
  ASSERT_EQ(half.size(), static_cast<size_t>((n - 1) / 2 + 1));
  for (size_t k = 0; k < half.size(); ++k) ASSERT_EQ(half[k], in[2 * k]) << k;
  const auto twice = Resample(in, 200, 200);
  ASSERT_EQ(twice.size(), static_cast<size_t>(2 * n - 1));
  for (size_t k = 0; k < twice.size(); k += 2) ASSERT_EQ(twice[k], in[k / 2]) << k;
}

TEST_F(ResampleTest, LengthsFollowTheAccumulatedPosition) {
  // An exact sixth would give 7999 × 6 + 1 = 47,995 samples. The summed doubles have drifted past
  // 8000 by the last one, so it is not produced; computing positions by multiplication could
  // change this length.
  EXPECT_EQ(Resample(std::vector<int16_t>(8000, 0), 600, 600).size(), 47994u);
  // Here 44,099 / 0.91875 is about 47,998.9, so 47,998 steps fit after the first sample.
  EXPECT_EQ(Resample(std::vector<int16_t>(44100, 0), 48000.0 * 100 / 44100, 48000.0 * 100 / 44100).size(), 47999u);
}

TEST_F(ResampleTest, ProgressGoesUpByItsShareFromTheBarsValue) {
  progress.bar.MakeVisible(true);
  editor::core::ProgressDisplay display = editor::core::ProgressDisplay::Join();
  display.Set(0.5f);
  auto c = Carrier(std::vector<int16_t>(50000, 3));
  std::unique_ptr<BlkCarrBuffClass> out;
  ResampleBuffer(*c, 16, 100, 100, out, 0.5f, &display);
  // The last report comes at input sample 40,000 of 50,000, so the bar stops at 0.5 + 0.5 × 0.8 =
  // 0.9 and not at the end of its share.
  EXPECT_FLOAT_EQ(display.Current(), 0.5f + 0.5f * 40000.0f / 50000.0f);
}

TEST_F(ResampleTest, BlockRunsGiveTheSegmentBySegmentSamples) {
  // Loud noise (clipping included) at percentages whose positions land on input samples, near them
  // and between them; long enough for several batches and block edges.
  std::mt19937 draw(7);
  std::uniform_int_distribution<int> sample(-32768, 32767);
  std::vector<int16_t> noise(1300000);
  for (int16_t& v : noise) v = static_cast<int16_t>(sample(draw));
  std::vector<int16_t> eightBit(noise.begin(), noise.begin() + 5000);
  // Division truncates toward zero and maps the 16-bit range onto −128 to 127.
  for (int16_t& v : eightBit) v = static_cast<int16_t>(v / 256);
  const double rates[] = {48000.0 * 100 / 44100, 10000.0 / 120, 200, 50, 100, 37.5, 333.3, 0.5, 20000};
  for (double f : rates) {
    // The extreme rates use a shorter input: 20,000 % makes about 200 output samples for each
    // input sample, some four million from 20,000.
    const std::vector<int16_t> in(noise.begin(), noise.begin() + (f < 1 || f > 1000 ? 20000 : 1300000));
    ASSERT_EQ(Resample(in, f, f), SegmentBySegment(in, f, f, 16)) << f;
    ASSERT_EQ(Resample(eightBit, f, f, 8), SegmentBySegment(eightBit, f, f, 8)) << f;
  }
  // At these lengths the clamped neighbours of both ends take part in a large share of the
  // segments; with n = 3 there is one ordinary segment and then the last.
  for (size_t n : {3u, 4u, 5u, 7u})
    for (double f : {30.0, 99.0, 101.0, 250.0}) {
      const std::vector<int16_t> in(noise.begin(), noise.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_EQ(Resample(in, f, f), SegmentBySegment(in, f, f, 16)) << n << " at " << f;
    }
  // The ramped walk keeps its own loop; it follows the rule too.
  const std::vector<int16_t> some(noise.begin(), noise.begin() + 200000);
  EXPECT_EQ(Resample(some, 50, 200), SegmentBySegment(some, 50, 200, 16));
}

TEST_F(ResampleTest, PairGivesEachChannelsOwnResampling) {
  std::vector<int16_t> l(700000), r(700000);
  for (size_t k = 0; k < l.size(); ++k) {
    l[k] = static_cast<int16_t>(std::lround(20000 * std::sin(0.01 * static_cast<double>(k))));
    // The subtraction may wrap in size_t, but the cast keeps the low 16 bits, so k = 0 gives
    // −32768.
    r[k] = static_cast<int16_t>((k * 7919) % 65536 - 32768);
  }
  // One rate above 100 %, one below and one ramp. The channels hold different signals, so swapped
  // outputs would fail too.
  for (auto [s, e] : {std::pair{108.843537, 108.843537}, std::pair{83.3333, 83.3333}, std::pair{60.0, 140.0}}) {
    auto cl = Carrier(l), cr = Carrier(r);
    std::unique_ptr<BlkCarrBuffClass> ol, orr;
    ResamplePair(*cl, *cr, 16, s, e, ol, orr, 0.5f);
    EXPECT_EQ(Samples(*ol), SegmentBySegment(l, s, e, 16)) << s;
    EXPECT_EQ(Samples(*orr), SegmentBySegment(r, s, e, 16)) << s;
  }
}

}  // namespace
