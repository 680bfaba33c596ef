// The noise filter's transforms, profile and filter on small frames.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editor/effects/algorithms/FFTDrelkoMod.h"
#include "fakes/UiFakes.h"

namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

// Checks the FFT, the noise profile and the filter directly on sample vectors, without a document.
// ReaderOf turns a vector into the reader that the profile and the filter fetch samples through,
// and Filtered passes a copy of the input through a new filter in runs of a chosen length. The
// profile is shared state behind NoiseProfile(), so a test has to set or measure it before it
// filters. The transform shares state too: the imaginary half of a spectrum is reached through
// FftImaginary().
SampleReader ReaderOf(const Vec& v) {
  // The vector is held by reference and must outlive the reader. Reader positions count from 1,
  // whereas the offset given to Apply counts from 0.
  return [&v](int64_t pos, int16_t* dest, int32_t count) {
    for (int32_t k = 0; k < count; ++k) dest[k] = v[static_cast<size_t>(pos - 1 + k)];
  };
}

Vec Filtered(const Vec& in, int32_t runLength) {
  Vec out = in;
  FftNoiseFilter filter(static_cast<int64_t>(in.size()), ReaderOf(in));
  for (size_t at = 0; at < out.size(); at += static_cast<size_t>(runLength)) {
    const auto count = static_cast<int32_t>(std::min(out.size() - at, static_cast<size_t>(runLength)));
    filter.Apply(out.data() + at, count, static_cast<int64_t>(at));
  }
  return out;
}

TEST(NoiseFilterTransform, ForwardOfARampAndBack) {
  const Vec frame{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<float> re(8);
  FftForward(frame.data(), re.data(), 8);
  // Bin 0 is the sum 1 + 2 + ... + 8 = 36, and bin 4 is the alternating sum 1 - 2 + 3 - ... - 8 =
  // -4.
  const float expectRe[] = {36, -4, -4, -4, -4, -4, -4, -4};
  const float expectIm[] = {0, -9.6569f, -4, -1.6569f, 0, 1.6569f, 4, 9.6569f};
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_NEAR(re[k], expectRe[k], 1e-3);
    EXPECT_NEAR(FftImaginary()[k], expectIm[k], 1e-3);
  }
  std::vector<int32_t> back(8);
  // Only the real half is passed in, so the inverse must follow the forward transform of the same
  // frame.
  FftInverse(re.data(), back.data(), 8);
  EXPECT_EQ(back, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // In three bits 001 reversed is 100, or 4, and 110 reversed is 011, or 3.
  EXPECT_EQ(ReverseBits(1, 3), 4);
  EXPECT_EQ(ReverseBits(6, 3), 3);
}

TEST(NoiseFilterTransform, RandomFramesComeBackWithinOne) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> d(-32768, 32767);
  Vec frame(2048);
  std::vector<float> re(2048);
  std::vector<int32_t> back(2048);
  for (int round = 0; round < 4; ++round) {
    for (auto& s : frame) s = static_cast<int16_t>(d(rng));
    FftForward(frame.data(), re.data(), 2048);
    FftInverse(re.data(), back.data(), 2048);
    for (size_t i = 0; i < frame.size(); ++i) ASSERT_NEAR(back[i], frame[i], 1) << i;
  }
}

TEST(NoiseFilterTransform, ASizeThatIsNoPowerOfTwoIsRefused) {
  qvtest::UiFakes ui;
  ui.messages.Allow();
  EXPECT_FALSE(FftInit(12));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "Failed to FFT");
  EXPECT_TRUE(FftInit(8));
}

TEST(NoiseFilter, AnEmptyProfileKeepsTheFramesUnderTheOverlappedWindows) {
  auto& p = NoiseProfile();
  p = NoiseProfileRecord{8, 16, 44100, std::vector<float>(8, 0.0f)};
  Vec in;
  for (int i = 0; i < 4; ++i) in.insert(in.end(), {0, 1000, 0, -1000});
  // With a zero profile only the windows shape the result; frames of 8 start every 4 samples.
  // Index 1 lies in the first frame alone and keeps 0.188 of 1000. Index 5 gets 0.611 from that
  // frame and 0.188 from the next, together 799. Index 13 has no following frame and stays at 611.
  const Vec expect{0, 188, 0, -950, 0, 799, 0, -950, 0, 799, 0, -950, 0, 611, 0, 0};
  // The result must not depend on how the caller cuts its runs, even when a run is shorter than a
  // frame.
  for (int32_t run : {1, 5, 16}) EXPECT_EQ(Filtered(in, run), expect) << run;
  // Past the last whole frame: silence.
  Vec longer = in;
  longer.insert(longer.end(), {500, 500, 500});
  const Vec out = Filtered(longer, 4);
  EXPECT_EQ(Vec(out.end() - 3, out.end()), (Vec{0, 0, 0}));
}

TEST(NoiseFilter, TheProfileAveragesTheWholeFramesAndMatchesItsFormat) {
  Vec noise(8 * 3 + 5, 0);
  for (size_t i = 0; i < 24; ++i) noise[i] = static_cast<int16_t>(i % 2 ? 100 : -100);
  for (size_t i = 24; i < noise.size(); ++i) noise[i] = 30000;  // after the last whole frame: unused
  FftNoiseProfile(8, static_cast<int64_t>(noise.size()), ReaderOf(noise), 16, 22050);
  const auto& p = NoiseProfile();
  EXPECT_EQ(p.N, 8);
  // Eight samples of size 100 add up in step to 800, and averaging three equal frames leaves that
  // value.
  EXPECT_NEAR(p.Mags[4], 800, 1e-3);  // the alternating frame sits wholly in bin 4
  EXPECT_NEAR(p.Mags[1], 0, 1e-3);
  EXPECT_TRUE(FftProfileMatches(16, 22050, 8));
  EXPECT_FALSE(FftProfileMatches(8, 22050, 8));
  EXPECT_FALSE(FftProfileMatches(16, 44100, 8));
  EXPECT_FALSE(FftProfileMatches(16, 22050, 16));
  // Filtering that noise with its own profile silences it (bins smaller than the profile's become 0).
  const Vec out = Filtered(Vec(noise.begin(), noise.begin() + 24), 7);
  // These 24 samples are whole frames only, so the zeros come from the profile and not from the
  // silence after the last whole frame.
  EXPECT_EQ(out, Vec(24, 0));
}

}  // namespace
