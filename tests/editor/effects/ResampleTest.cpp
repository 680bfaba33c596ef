// The resampler over real carriers at the smallest store budget (blocks of 524,288 samples).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/core/CoreFixture.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace {

using editor::effects::ResampleBuffer;
using editor::store::BlkCarrBuffClass;

class ResampleTest : public qvtest::CoreTest {
 protected:
  std::unique_ptr<BlkCarrBuffClass> Carrier(const std::vector<int16_t>& samples) {
    auto c = std::make_unique<BlkCarrBuffClass>();
    if (samples.empty()) return c;
    c->ReDimSize(static_cast<int32_t>(samples.size()));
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
  for (int16_t v : Resample({0, 127, -128, 127, -128, 127}, 170, 170, 8)) {
    EXPECT_LE(v, 127);
    EXPECT_GE(v, -128);
  }
  for (int16_t v : Resample(std::vector<int16_t>(1000, 0), 37, 390)) EXPECT_EQ(v, 0);
}

TEST_F(ResampleTest, ReadsAndWritesAcrossBlockEdges) {
  const int32_t n = 1100000;  // crosses two block edges
  std::vector<int16_t> in(static_cast<size_t>(n));
  for (int32_t k = 0; k < n; ++k) in[static_cast<size_t>(k)] = static_cast<int16_t>((k * 37) % 20000 - 10000);
  const auto half = Resample(in, 50, 50);
  ASSERT_EQ(half.size(), static_cast<size_t>((n - 1) / 2 + 1));
  for (size_t k = 0; k < half.size(); ++k) ASSERT_EQ(half[k], in[2 * k]) << k;
  const auto twice = Resample(in, 200, 200);
  ASSERT_EQ(twice.size(), static_cast<size_t>(2 * n - 1));
  for (size_t k = 0; k < twice.size(); k += 2) ASSERT_EQ(twice[k], in[k / 2]) << k;
}

TEST_F(ResampleTest, LengthsFollowTheAccumulatedPosition) {
  EXPECT_EQ(Resample(std::vector<int16_t>(8000, 0), 600, 600).size(), 47994u);
  EXPECT_EQ(Resample(std::vector<int16_t>(44100, 0), 48000.0 * 100 / 44100, 48000.0 * 100 / 44100).size(), 47999u);
}

TEST_F(ResampleTest, ProgressGoesUpByItsShareFromTheBarsValue) {
  progress.bar.MakeVisible(true);
  editor::core::ProgressDisplay display = editor::core::ProgressDisplay::Join();
  display.Set(0.5f);
  auto c = Carrier(std::vector<int16_t>(50000, 3));
  std::unique_ptr<BlkCarrBuffClass> out;
  ResampleBuffer(*c, 16, 100, 100, out, 0.5f, &display);
  EXPECT_FLOAT_EQ(display.Current(), 0.5f + 0.5f * 40000.0f / 50000.0f);
}

}  // namespace
