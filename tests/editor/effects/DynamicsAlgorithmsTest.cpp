// The peak scale and the dynamic compressor on small buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "editor/effects/algorithms/DynCompress.h"
#include "editor/effects/algorithms/PeakScale.h"

namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

// The compressor over In, handed to it in runs of RunLength.
Vec Compress(const Vec& in, int32_t rate, int32_t bits, float duration, int32_t target, int32_t cutOff,
             int32_t runLength = 3) {
  // The result is built in a copy because Apply overwrites its buffer, while the windows must be
  // averaged over the original samples, which the callback reads from in.
  Vec out = in;
  const auto levels = DynLevels::For(rate, bits, duration, target, cutOff, static_cast<int64_t>(in.size()));
  DynCompressor c(levels, static_cast<int64_t>(in.size()), [&](int64_t pos, int16_t* dest, int32_t count) {
    // The compressor asks by positions counted from 1, hence the -1. The offset given to Apply
    // below counts from 0.
    for (int32_t k = 0; k < count; ++k) dest[k] = in[static_cast<size_t>(pos - 1 + k)];
  });
  for (size_t at = 0; at < out.size(); at += static_cast<size_t>(runLength)) {
    // The last run is shortened to what remains: 8 samples in runs of 3 go in as 3, 3 and 2.
    const auto count = static_cast<int32_t>(std::min(out.size() - at, static_cast<size_t>(runLength)));
    c.Apply(out.data() + at, count, static_cast<int64_t>(at));
  }
  return out;
}

TEST(DynCompress, LevelsFollowDurationRateAndPercentages) {
  const auto l = DynLevels::For(50, 16, 0.1f, 100, 3, 8);
  // W is duration times rate, 0.1 × 50 = 5. T is 32767 / 2 × 0.75 rounded to 12288 at 100 percent,
  // and C is 3 percent of that, 369.
  EXPECT_EQ(l.W, 5);
  EXPECT_EQ(l.h, 2);
  EXPECT_EQ(l.T, 12288);
  EXPECT_EQ(l.C, 369);
  // Half of W is rounded with ties going to the even number: 2.5 gave 2 above, and 3.5 gives 4
  // here.
  EXPECT_EQ(DynLevels::For(70, 16, 0.1f, 100, 3, 100).h, 4);  // W 7
  // 4 s at 44100 would be 176400 samples, but a window longer than the 1000 samples present could
  // not be filled.
  EXPECT_EQ(DynLevels::For(44100, 16, 4, 100, 3, 1000).W, 1000);  // no longer than the channel
}

TEST(DynCompress, EachSampleIsScaledByTheTargetOverItsWindowsMean) {
  struct Case {
    Vec in, out;
    int32_t rate, bits;
    float duration;
  };
  const Case cases[] = {
      {{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000},
       {4096, 8192, 9216, 9830, 10240, 12288, 14336, 16384}, 50, 16, 0.1f},
      {{100, -200, 300, -100, 50, 20000, -20000, 100}, {100, -200, 893, -152, 76, 30529, -30529, 153}, 50, 16, 0.1f},
      {{10, 20, -30, 40, 50, 60}, {24, 48, -48, 48, 48, 58}, 10, 8, 0.3f},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 50, 16, 0.1f},
  };
  for (const auto& c : cases) {
    // The result must not depend on how the caller splits the channel: sample by sample, in
    // threes, or all in one call, as 100 is longer than any case.
    for (int32_t run : {1, 3, 100}) {
      EXPECT_EQ(Compress(c.in, c.rate, c.bits, c.duration, 100, 3, run), c.out) << run;
    }
  }
}

TEST(DynCompress, WithNoCutOffASilentWindowLeavesItsSamples) {
  // The first window sums to 1, a mean of 0.2 that rounds to 0, so its samples pass through
  // without a division. The last windows sum to 10, mean 2, and 5 × 12288 / 2 = 30720.
  EXPECT_EQ(Compress({1, 0, 0, 0, 0, 0, 5, 5}, 50, 16, 0.1f, 100, 0), (Vec{1, 0, 0, 0, 0, 0, 30720, 30720}));
}

TEST(DynCompress, ALongLoudWindowSumsBeyond32Bits) {
  // The window holds 176400 samples of 20000, a sum of 3,528,000,000, which a signed 32-bit total
  // cannot hold.
  const Vec in(200000, 20000);
  const Vec out = Compress(in, 44100, 16, 4, 100, 3, 4096);
  EXPECT_EQ(out, Vec(200000, 12288));
}

// Each sample against its window's mean formed afresh, on loud and quiet noise with windows of
// even and odd length (means that fall on halves included).
TEST(DynCompress, TheRunningMeanMatchesEachWindowSummedAfresh) {
  std::mt19937 random(29);
  // At 0.1 s these rates give windows of 2, 3, 4 and 40 samples.
  for (const int32_t rate : {20, 30, 41, 400}) {
    for (const int32_t amplitude : {3, 300, 32767}) {
      Vec in(1500);
      std::uniform_int_distribution<int32_t> value(-amplitude, amplitude);
      for (auto& s : in) s = static_cast<int16_t>(value(random));
      // The silent stretch of 100 is longer than the widest window, so some windows average
      // exactly 0.
      for (size_t k = 600; k < 700; ++k) in[k] = 0;
      const auto n = static_cast<int64_t>(in.size());
      const auto l = DynLevels::For(rate, 16, 0.1f, 100, 0, n);
      Vec expected(in.size());
      for (int64_t pos = 1; pos <= n; ++pos) {
        // The window keeps its full length at both ends by sliding inwards. With W 3 and h 2 over
        // 1500 samples, positions 1 and 2 start at 1, position 3 starts at 2, and position 1500
        // starts at 1498.
        const int64_t first = pos <= l.h ? 1 : pos > n - (l.W - l.h) ? n - l.W + 1 : pos - l.h + 1;
        int64_t sum = 0;
        for (int64_t p = first; p < first + l.W; ++p) sum += std::abs(in[static_cast<size_t>(p - 1)]);
        // In the default rounding mode ties go to the even number, so a sum of 5 over 2 samples
        // gives 2, not 3. The running mean must round the same way.
        const auto mean = static_cast<int32_t>(std::nearbyint(static_cast<double>(sum) / l.W));
        const int16_t x = in[static_cast<size_t>(pos - 1)];
        // The gain is rounded to float before it is multiplied in double. Another precision here
        // could shift a result by one and break the exact comparison.
        const float gain = mean > 0 ? static_cast<float>(l.T) / static_cast<float>(mean) : 0.0f;
        expected[static_cast<size_t>(pos - 1)] =
            mean == 0 ? x : l.Limits.Clip(std::nearbyint(static_cast<double>(gain) * x));
      }
      // Runs of 97 do not divide 1500, so the last one is short, and their edges fall at varied
      // places in the signal.
      EXPECT_EQ(Compress(in, rate, 16, 0.1f, 100, 0, 97), expected) << rate << " " << amplitude;
    }
  }
}

TEST(PeakScale, PeaksAndFactors) {
  const Vec v{3, -32768, 100};
  // The magnitude of -32768 is 32768, one more than int16_t can hold, so the peak needs a wider
  // type.
  EXPECT_EQ(PeakOf(v.data(), 3, 0), 32768);
  // The last argument is the peak found so far. The single sample 3 does not lower it, so a peak
  // can be gathered over several buffers.
  EXPECT_EQ(PeakOf(v.data(), 1, 7), 7);
  // A peak of 0 must not lead to a division by zero: the factors come out as for a peak of 1,
  // 32767 and half of it.
  const auto f = FactorsForPeak(1, 0.5f, 0, 16);
  EXPECT_FLOAT_EQ(f.Start, 32767);
  EXPECT_FLOAT_EQ(f.End, 16383.5f);
  // In 8 bits full scale is 127, so a signal that already peaks there is left at factor 1.
  EXPECT_FLOAT_EQ(FactorsForPeak(1, 1, 127, 8).Start, 1);
}

}  // namespace
