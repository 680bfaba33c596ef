// The vocoder's per-bin arithmetic: the forms that take eight (or four) bins at once against the
// one-at-a-time forms and the C library, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "services/service5/PhaseMath.h"

namespace {

using namespace services::service5;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Points from every interval the arc tangent reduces to, both signs, ratios from 2^-40 to 2^40,
// and the points the library treats apart: zeros of either sign, x = ±1, infinities, NaNs, the
// smallest and largest floats.
std::vector<float> Points() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-40, 40), kind(0, 9);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float edges[] = {0.0f, -0.0f, 1.0f, -1.0f, inf, -inf, nan, std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(), 0.4375f, 0.6875f, 1.1875f, 2.4375f, 0x1p25f, 0x1p-29f};
  std::vector<float> v;
  for (const float a : edges)
    for (const float b : edges) {
      v.push_back(a);
      v.push_back(b);
    }
  while (v.size() < 2 * 200000) {
    const int k = kind(rng);
    v.push_back(k < 4 ? unit(rng) : std::ldexp(unit(rng), exponent(rng)));
  }
  return v;
}

TEST(PhaseMath, EightPointsAtOnceGiveTheLibrarysMagnitudesAndArcTangentsBitForBit) {
  const std::vector<float> points = Points();
  const auto n = static_cast<int32_t>(points.size() / 2);
  // Every count from 0 to 17 (the vector body, its tail and both) and then the whole set.
  for (int32_t count = 0; count <= n; count = count < 17 ? count + 1 : n) {
    std::vector<float> m1(static_cast<size_t>(count)), p1(m1.size()), m8(m1.size()), p8(m1.size());
    MagnitudesAndPhasesOneByOne(points.data(), count, m1.data(), p1.data());
    MagnitudesAndPhases(points.data(), count, m8.data(), p8.data());
    for (int32_t k = 0; k < count; ++k) {
      const float re = points[static_cast<size_t>(2 * k)], im = points[static_cast<size_t>(2 * k + 1)];
      ASSERT_TRUE(SameBits(p8[static_cast<size_t>(k)], std::atan2(im, re))) << "atan2(" << im << ", " << re << ")";
      ASSERT_TRUE(SameBits(p8[static_cast<size_t>(k)], p1[static_cast<size_t>(k)]));
      ASSERT_TRUE(SameBits(m8[static_cast<size_t>(k)], m1[static_cast<size_t>(k)])) << "at " << k;
    }
    if (count == n) break;
  }
}

TEST(PhaseMath, SumsWrappedFourAtOnceEqualTheOneByOneSumsAndStayWithinPi) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> increment(-120.0f, 120.0f), sum(-3.1415927f, 3.1415927f);
  constexpr int32_t kBins = 4099;
  std::vector<float> inc(kBins), one(kBins), four(kBins), out1(kBins), out4(kBins);
  for (int round = 0; round < 200; ++round) {
    for (int32_t k = 0; k < kBins; ++k) {
      inc[static_cast<size_t>(k)] = increment(rng);
      // Sums that land on odd multiples of π (ties between two multiples of 2π) and on −π.
      if (k % 7 == 0) inc[static_cast<size_t>(k)] = std::round(inc[static_cast<size_t>(k)] / std::numbers::pi_v<float>) * std::numbers::pi_v<float>;
      one[static_cast<size_t>(k)] = four[static_cast<size_t>(k)] = k % 11 == 0 ? std::numbers::pi_v<float> : sum(rng);
    }
    // A range that starts and ends off the groups of four.
    AdvanceWrappedOneByOne(1, kBins - 1, inc.data(), one.data(), out1.data());
    AdvanceWrapped(1, kBins - 1, inc.data(), four.data(), out4.data());
    for (int32_t k = 0; k < kBins; ++k) {
      ASSERT_TRUE(SameBits(one[static_cast<size_t>(k)], four[static_cast<size_t>(k)])) << "bin " << k;
      if (k == 0 || k == kBins - 1) continue;
      ASSERT_TRUE(SameBits(out1[static_cast<size_t>(k)], out4[static_cast<size_t>(k)]));
      EXPECT_GT(four[static_cast<size_t>(k)], -std::numbers::pi_v<float>);
      EXPECT_LE(four[static_cast<size_t>(k)], std::numbers::pi_v<float>);
    }
  }
}

TEST(PhaseMath, TrueFrequenciesEightAtOnceEqualTheOneByOneForm) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> angle(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
  constexpr int32_t kBins = 4097;
  std::vector<float> phase(kBins), last(kBins), one(kBins), eight(kBins);
  // The vocoder's frames of 32, 512 and 8192 at 44.1 kHz, and phase differences in the billions
  // (multiples of π beyond 32 bits), which the vector form leaves to the one-by-one form.
  for (const int32_t frame : {32, 512, 8192}) {
    const float advance = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame / 16) / static_cast<float>(frame);
    const float binWidth = 44100.0f / static_cast<float>(frame);
    for (int round = 0; round < 20; ++round) {
      for (int32_t k = 0; k < kBins; ++k) {
        phase[static_cast<size_t>(k)] = angle(rng);
        last[static_cast<size_t>(k)] = angle(rng);
      }
      if (round == 1) {
        phase[100] = 1e10f;
        phase[2001] = -5e9f;
        last[3000] = 4e9f;
      }
      for (const int32_t count : {0, 1, 7, 8, 9, 17, frame / 2 + 1, kBins}) {
        TrueFrequenciesOneByOne(phase.data(), last.data(), count, advance, binWidth, 16.0f, one.data());
        TrueFrequencies(phase.data(), last.data(), count, advance, binWidth, 16.0f, eight.data());
        for (int32_t k = 0; k < count; ++k)
          ASSERT_TRUE(SameBits(one[static_cast<size_t>(k)], eight[static_cast<size_t>(k)]))
              << "frame " << frame << " bin " << k << ": " << one[static_cast<size_t>(k)] << " and "
              << eight[static_cast<size_t>(k)];
      }
    }
  }
}

// The signed zeros of a bin without magnitude, for a spread of the floats within [−π, π] and the
// edges at ±π/2 and ±π (checked once for every such float: the same).
TEST(PhaseMath, ZeroTimesCosAndSinGiveTheProductsSignedZeros) {
  std::vector<float> angles = {0.0f, -0.0f, 1.57079625f, 1.57079637f, -1.57079625f, -1.57079637f,
                               3.14159250f, 3.14159274f, -3.14159250f, -3.14159274f, 1e-40f, -1e-40f};
  for (uint32_t bits = 0; bits <= 0x40490FDBu; bits += 4099) {
    float a;
    std::memcpy(&a, &bits, sizeof a);
    angles.push_back(a);
    angles.push_back(-a);
  }
  for (const float a : angles) {
    ASSERT_TRUE(ZeroProductsKnown(a)) << a;
    EXPECT_TRUE(SameBits(ZeroTimesCos(a), 0.0f * std::cos(a))) << a;
    EXPECT_TRUE(SameBits(ZeroTimesSin(a), 0.0f * std::sin(a))) << a;
  }
  EXPECT_FALSE(ZeroProductsKnown(3.1415930f));
  EXPECT_FALSE(ZeroProductsKnown(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
