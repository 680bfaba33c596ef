// The pitch vocoder on fresh instances: accepted frames and factors, its transform, the lag, the
// level and the frequency of steady tones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "services/service5/PitchVocoder.h"
#include "support/ReferenceVocoder.h"

namespace {

using services::service5::PitchVocoder;
constexpr int32_t kBlock = PitchVocoder::kBlock;
constexpr double kRate = 44100;

std::vector<int16_t> Sine(double freq, double amplitude, size_t n) {
  std::vector<int16_t> v(n);
  for (size_t i = 0; i < n; ++i)
    v[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * freq * static_cast<double>(i) / kRate)));
  return v;
}

// Streams Signal (a whole number of blocks) through V.
std::vector<int16_t> Stream(PitchVocoder& v, float factor, std::vector<int16_t> signal, int32_t frame = 512) {
  for (size_t at = 0; at + kBlock <= signal.size(); at += kBlock)
    EXPECT_EQ(v.ShiftBlock(factor, static_cast<int32_t>(kRate), frame, signal.data() + at), 1);
  return signal;
}

// Blocks × 8192 samples of Wave(i, t, noise) rounded, the noise uniform over ±Width / 2 from a
// linear congruence started at Seed.
std::vector<int16_t> Signal(int blocks, uint32_t seed, double width,
                            const std::function<double(size_t, double, double)>& wave) {
  std::vector<int16_t> in(static_cast<size_t>(blocks) * kBlock);
  for (size_t i = 0; i < in.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * width;
    in[i] = static_cast<int16_t>(std::lrint(wave(i, static_cast<double>(i) / kRate, noise)));
  }
  return in;
}

uint64_t Fnv1a(const std::vector<int16_t>& samples) {
  uint64_t hash = 1469598103934665603ull;
  for (const int16_t x : samples) {
    hash ^= static_cast<uint16_t>(x);
    hash *= 1099511628211ull;
  }
  return hash;
}

double Rms(const std::vector<int16_t>& v, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += static_cast<double>(v[i]) * v[i];
  return std::sqrt(s / static_cast<double>(to - from));
}

// The frequency of a steady tone from its zero crossings, interpolated between samples.
double ToneFrequency(const std::vector<int16_t>& v, size_t from, size_t to) {
  double first = -1, last = -1;
  int32_t crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    if (v[i - 1] < 0 && v[i] >= 0) {
      const double t = static_cast<double>(i - 1) + static_cast<double>(-v[i - 1]) / (v[i] - v[i - 1]);
      if (first < 0) first = t;
      else ++crossings;
      last = t;
    }
  }
  return crossings * kRate / (last - first);
}

TEST(PitchVocoder, RefusesFramesAndFactorsOutsideItsRangeAndLeavesTheSamplesAlone) {
  struct Case {
    int32_t frame;
    float factor;
    int32_t result;
  };
  const Case cases[] = {{16, 1, 0}, {3000, 1, 0}, {512, 0.09f, 0}, {512, 4.01f, 0},
                        {512, 0.1f, 1}, {512, 4, 1}, {0, 1, 1}, {8192, 1, 1}, {32, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    PitchVocoder v;
    std::vector<int16_t> block(kBlock, 1234);
    EXPECT_EQ(v.ShiftBlock(c.factor, 44100, c.frame, block.data()), c.result);
    if (c.result == 0) EXPECT_EQ(block, std::vector<int16_t>(kBlock, 1234));
  }
  PitchVocoder v;
  EXPECT_EQ(v.ShiftBlock(1, 44100, 512, nullptr), 0);
}

TEST(PitchVocoder, FrameZeroActsAs2048) {
  const auto in = Sine(700, 10000, 4 * kBlock);
  PitchVocoder a, b;
  EXPECT_EQ(Stream(a, 1.3f, in, 0), Stream(b, 1.3f, in, 2048));
}

TEST(PitchVocoder, TheTransformOfARampAndBack) {
  std::vector<float> d(16);
  for (int32_t k = 0; k < 8; ++k) d[2 * k] = static_cast<float>(k + 1);
  PitchVocoder::Transform(d.data(), 8, -1);
  const float re[] = {36, -4, -4, -4, -4, -4, -4, -4};
  const float im[] = {0, 9.6569f, 4, 1.6569f, 0, -1.6569f, -4, -9.6569f};
  for (int32_t k = 0; k < 8; ++k) {
    EXPECT_NEAR(d[2 * k], re[k], 1e-3);
    EXPECT_NEAR(d[2 * k + 1], im[k], 1e-3);
  }
  PitchVocoder::Transform(d.data(), 8, 1);
  for (int32_t k = 0; k < 8; ++k) EXPECT_NEAR(d[2 * k] / 8, static_cast<float>(k + 1), 1e-4);
}

TEST(PitchVocoder, TheFirstHopOfAFreshVocoderIsSilentAndTheOutputLagsOneFrame) {
  std::mt19937 rng(7);
  std::normal_distribution<double> noise(0, 4000);
  // Band-limited noise: white noise through a short moving average.
  std::vector<double> white(4 * kBlock + 8);
  for (auto& x : white) x = noise(rng);
  std::vector<int16_t> in(4 * kBlock);
  for (size_t i = 0; i < in.size(); ++i) {
    double s = 0;
    for (size_t k = 0; k < 8; ++k) s += white[i + k];
    in[i] = static_cast<int16_t>(std::lround(s / 4));
  }
  PitchVocoder v;
  const auto out = Stream(v, 1, in);
  for (int32_t i = 0; i < 32; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], 0) << i;
  int32_t best = -1;
  double bestCorrelation = -1;
  for (int32_t lag = 400; lag <= 600; ++lag) {
    double c = 0;
    for (size_t i = kBlock; i < in.size(); ++i) c += static_cast<double>(out[i]) * in[i - static_cast<size_t>(lag)];
    if (c > bestCorrelation) {
      bestCorrelation = c;
      best = lag;
    }
  }
  EXPECT_EQ(best, 512);
}

// The frames' overlap-add gain 2 × window / (half × 16) sums a steady tone to 1.5 times its
// level, and the block's output gain takes 0.8 of that.
TEST(PitchVocoder, AtFactorOneASteadyToneComesBackAtSixFifthsOfItsLevel) {
  const auto in = Sine(1000, 16384, 8 * kBlock);
  PitchVocoder v;
  const auto out = Stream(v, 1, in);
  const double ratio = Rms(out, 2 * kBlock, out.size()) / Rms(in, 2 * kBlock, in.size());
  EXPECT_NEAR(ratio, 1.2, 0.012);
  EXPECT_NEAR(ToneFrequency(out, 2 * kBlock, out.size()), 1000, 1);
}

// Steady tones shifted two keys up (the pitch shift) and by 1.5 from two thirds of their frequency
// (what a stretch to 150 % shifts): the level the vocoder's arithmetic written out plainly gives.
TEST(PitchVocoder, ShiftedTonesComeOutAtTheLevelOfTheVocodersArithmetic) {
  struct Case {
    float factor;
    double freq;
  };
  const Case cases[] = {{std::pow(2.0f, 2.0f / 12.0f), 440}, {1.5f, 440 / 1.5}, {1.5f, 1000}, {0.75f, 660}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.factor << " " << c.freq);
    const auto in = Sine(c.freq, 12000, 8 * kBlock);
    PitchVocoder v;
    const auto out = Stream(v, c.factor, in);
    qvtest::ReferenceVocoder reference(c.factor, kRate, 512);
    std::vector<int16_t> expected(in.size());
    for (size_t i = 0; i < in.size(); ++i) expected[i] = static_cast<int16_t>(std::lrint(reference.Next(in[i])));
    const double level = Rms(out, 2 * kBlock, out.size()), referenceLevel = Rms(expected, 2 * kBlock, expected.size());
    EXPECT_NEAR(level / referenceLevel, 1, 0.01) << level << " against " << referenceLevel;
  }
}

TEST(PitchVocoder, FactorTwoDoublesTheFrequency) {
  const auto in = Sine(1000, 12000, 8 * kBlock);
  PitchVocoder v;
  const auto out = Stream(v, 2, in);
  EXPECT_NEAR(ToneFrequency(out, 2 * kBlock, out.size()), 2000, 20);
}

TEST(PitchVocoder, TwentySecondsOfAHighToneKeepTheirFrequencyAndLevel) {
  const size_t n = (20 * 44100 / kBlock + 1) * kBlock;
  const auto in = Sine(20000, 16000, n);
  PitchVocoder v;
  const auto out = Stream(v, 1, in);
  const size_t from = n - 66150;  // the last 1.5 s
  EXPECT_NEAR(Rms(out, from, n) / Rms(in, from, n), 1.2, 0.006);
  // 20 kHz sits near the top: follow its phase against a 20 kHz reference over 50 ms pieces
  // (unambiguous within ±10 Hz); the phase drifts by 2π × the frequency's offset × time.
  const size_t piece = 2205;
  double previous = 0, drift = 0;
  for (size_t at = from; at + piece <= n; at += piece) {
    double re = 0, im = 0;
    for (size_t i = at; i < at + piece; ++i) {
      const double a = 2 * M_PI * 20000 * static_cast<double>(i) / kRate;
      re += out[i] * std::cos(a);
      im += out[i] * std::sin(a);
    }
    const double phase = std::atan2(im, re);
    if (at > from) drift += std::remainder(phase - previous, 2 * M_PI);
    previous = phase;
  }
  const double seconds = static_cast<double>((n - from) / piece - 1) * piece / kRate;
  const double offset = drift / (2 * M_PI * seconds);
  EXPECT_NEAR(offset, 0, 2);
}

}  // namespace

// The hashes below pin samples of the frame-by-frame arithmetic; they were taken anew when the
// overlap-add gain went from 1 / (12 × half) to 2 × window / (half × 16), which changed nothing else.

// A minute of a gliding tone, a steady one and noise, shifted 7 keys up in 8192-sample blocks (the
// frame size halved after 200 blocks): the frames computed ahead on the effect threads give the
// samples of the frame-by-frame path exactly, and both the samples this vocoder gave before it
// computed ahead (their FNV-1a hash).
TEST(PitchVocoder, FramesComputedAheadGiveTheFrameByFrameSamplesBitForBit) {
  constexpr int kBlocks = 323;
  const std::vector<int16_t> in = Signal(kBlocks, 12345, 2000.0, [](size_t, double t, double noise) {
    return 9000.0 * std::sin(2 * M_PI * (300.0 + 40.0 * t) * t) + 5000.0 * std::sin(2 * M_PI * 1234.5 * t) + noise;
  });
  PitchVocoder ahead(PitchVocoder::Schedule::FramesAhead), byFrame(PitchVocoder::Schedule::FrameByFrame);
  std::vector<int16_t> a = in, b = in;
  const float factor = std::pow(2.0f, 7.0f / 12.0f);
  for (int k = 0; k < kBlocks; ++k) {
    const int32_t frame = k < 200 ? 2048 : 1024;
    ASSERT_EQ(ahead.ShiftBlock(factor, 44100, frame, a.data() + static_cast<size_t>(k) * kBlock), 1);
    ASSERT_EQ(byFrame.ShiftBlock(factor, 44100, frame, b.data() + static_cast<size_t>(k) * kBlock), 1);
  }
  size_t first = 0;
  while (first < a.size() && a[first] == b[first]) ++first;
  EXPECT_EQ(first, a.size()) << "the two paths part at sample " << first;
  EXPECT_EQ(Fnv1a(a), 0x5f7c0212e30a7f83ull);
}

// Two minutes and a half of silence, then a tone, a glide and noise, through fresh vocoders at the
// frame and factors the editor's pitch shift and time stretch use (and two others), both ways of
// computing the frames: the FNV-1a hashes of the samples this vocoder gave before its per-bin
// arithmetic went eight bins at once.
TEST(PitchVocoder, TheVectorArithmeticGivesTheSamplesOfBeforeBitForBit) {
  constexpr int kBlocks = 120;
  const std::vector<int16_t> in = Signal(kBlocks, 777, 3000.0, [](size_t i, double t, double noise) {
    return i < 100000 ? 0.0
                      : 12000.0 * std::sin(2 * M_PI * 440.0 * t) + 4000.0 * std::sin(2 * M_PI * (150.0 + 90.0 * t) * t) +
                            noise;
  });
  struct Case {
    float factor;
    int32_t frame;
    uint64_t hash;
  };
  const Case cases[] = {{1.5f, 512, 0x931740cecb55bbb9ull},
                        {std::pow(2.0f, 7.0f / 12.0f), 512, 0x0797365df56a8dc7ull},
                        {0.75f, 256, 0x4310c1594116c151ull},
                        {3.0f, 4096, 0x5d257d17844050e5ull}};
  for (const auto& c : cases)
    for (const auto schedule : {PitchVocoder::Schedule::FramesAhead, PitchVocoder::Schedule::FrameByFrame}) {
      SCOPED_TRACE(::testing::Message() << c.factor << " " << c.frame << " " << static_cast<int>(schedule));
      PitchVocoder v(schedule);
      std::vector<int16_t> a = in;
      for (int k = 0; k < kBlocks; ++k) ASSERT_EQ(v.ShiftBlock(c.factor, 44100, c.frame, a.data() + static_cast<size_t>(k) * kBlock), 1);
      EXPECT_EQ(Fnv1a(a), c.hash);
    }
}

// The frame size changing every 13 blocks, up and down through 32 .. 8192, and the factor once:
// the frames computed ahead give the frame-by-frame samples, and both the samples of before (a
// larger frame then starts from what the queues held past the smaller one's end).
TEST(PitchVocoder, FrameSizesChangingUpAndDownGiveTheSamplesOfBefore) {
  constexpr int kBlocks = 90;
  const std::vector<int16_t> in = Signal(kBlocks, 4242, 2500.0, [](size_t, double t, double noise) {
    return 10000.0 * std::sin(2 * M_PI * (200.0 + 60.0 * t) * t) + 6000.0 * std::sin(2 * M_PI * 987.0 * t) + noise;
  });
  const int32_t frames[] = {512, 4096, 256, 2048, 32, 8192, 1024};
  for (const auto schedule : {PitchVocoder::Schedule::FramesAhead, PitchVocoder::Schedule::FrameByFrame}) {
    SCOPED_TRACE(static_cast<int>(schedule));
    PitchVocoder v(schedule);
    std::vector<int16_t> a = in;
    for (int k = 0; k < kBlocks; ++k)
      ASSERT_EQ(v.ShiftBlock(k < 60 ? 1.5f : 0.7f, 44100, frames[(k / 13) % 7], a.data() + static_cast<size_t>(k) * kBlock), 1);
    EXPECT_EQ(Fnv1a(a), 0xbc074c85b5bf174eull);
  }
}

// The synthesis takes each bin's sine and cosine from one sincosf call: the C library gives its
// sinf's and cosf's results bit for bit over the phase sums' range (within ±π; here ±4).
TEST(PitchVocoder, TheLibrarysSincosfGivesItsSinfAndCosfBitForBit) {
  uint32_t four = 0;
  const float f4 = 4.0f;
  std::memcpy(&four, &f4, 4);
  int32_t differing = 0;
  for (uint32_t u = 0; u <= four; u += 997)
    for (const uint32_t sign : {0u, 0x80000000u}) {
      const uint32_t bits = u | sign;
      float x = 0, s = 0, c = 0;
      std::memcpy(&x, &bits, 4);
      ::sincosf(x, &s, &c);
      const float s1 = ::sinf(x), c1 = ::cosf(x);
      differing += std::memcmp(&s, &s1, 4) != 0 || std::memcmp(&c, &c1, 4) != 0;
    }
  EXPECT_EQ(differing, 0);
}
