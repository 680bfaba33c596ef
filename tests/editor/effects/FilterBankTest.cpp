// The filter bank, band levels, echo, tone, modulation and noise sample functions over real
// channel buffers of the block store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/EchoBuffer.h"
#include "editor/effects/algorithms/ToneBuffers.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace {

using editor::store::BlkCarrBuffClass;
using namespace editor::effects;
using Samples = std::vector<int16_t>;

// Buffer positions count from 1 and vector indexes from 0, hence the i + 1 here and the i - 1 in
// Contents.
std::unique_ptr<BlkCarrBuffClass> Buffer(const Samples& s) {
  auto b = std::make_unique<BlkCarrBuffClass>();
  b->ReDimSize(static_cast<int32_t>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) b->WaveLR(static_cast<int32_t>(i + 1), s[i]);
  return b;
}

Samples Contents(BlkCarrBuffClass& b) {
  Samples out(static_cast<size_t>(b.WaveINos));
  for (int32_t i = 1; i <= b.WaveINos; ++i) out[static_cast<size_t>(i - 1)] = b.WaveLR(i);
  return out;
}

Samples Repeat(const Samples& piece, int times) {
  Samples out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), piece.begin(), piece.end());
  return out;
}

// The first gain belongs to the lowest band, so {-50, 7} mutes the low band and passes the high
// one at nearly its own level.
editor::equalizer::BandGainCurve Curve(const std::vector<int32_t>& gains) {
  editor::equalizer::BandGainCurve c;
  c.Set(gains);
  return c;
}

Samples Equalize(const Samples& in, int32_t rate, const std::vector<int32_t>& gains, int32_t bits = 16) {
  auto b = Buffer(in);
  std::unique_ptr<BlkCarrBuffClass> out;
  EqualizeBuffer(*b, rate, bits, Curve(gains), out, 1.0f);
  return Contents(*out);
}

class FilterBankTest : public qvtest::EffectsTest {};

// The expected edges fit 20 × 1000^((i−1)/(n−1)) cut down to a multiple of 4: for eight bands, the
// second is 53.65 and becomes 52. Element 0 is not an edge, so the comparisons start at begin() +
// 1.
TEST(BandEdgesTest, EdgesHalfWidthsAndWeights) {
  auto five = BandEdges(5);
  EXPECT_EQ(std::vector<int32_t>(five.begin() + 1, five.begin() + 4), (std::vector<int32_t>{20, 112, 632}));
  EXPECT_EQ(five[4], 3556);
  // The exact value 20000 is itself a multiple of 4, so a power that comes out a hair below it is
  // cut to 19996. Both results are accepted.
  EXPECT_TRUE(five[5] == 20000 || five[5] == 19996);
  auto eight = BandEdges(8);
  EXPECT_EQ(std::vector<int32_t>(eight.begin() + 1, eight.begin() + 8),
            (std::vector<int32_t>{20, 52, 140, 384, 1032, 2776, 7452}));
  EXPECT_TRUE(eight[8] == 20000 || eight[8] == 19996);
  // The half widths fit rate / (2 × edge), rounded with halves to even: 44100 / 40 = 1102.5 gives
  // 1102, while 44100 / 280 = 157.5 gives 158.
  const int32_t g[] = {1102, 424, 158, 57, 21, 8, 3, 1};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(BandHalfWidth(44100, eight[i]), g[i - 1]) << i;
  struct W {
    int32_t gain;
    float weight;
  };
  // Gain −50 mutes a band completely, and the weight nearest to 1 belongs to gain 7, not 0. That
  // is why tests that want a band passed almost unchanged use 7.
  for (const W& w : {W{-50, 0.0f}, W{-38, 0.0971191f}, W{0, 0.7718929f}, W{7, 1.0017668f}, W{50, 4.1557989f}})
    EXPECT_NEAR(BandWeight(w.gain), w.weight, 1e-6) << w.gain;
}

TEST_F(FilterBankTest, EqualizeTwoBands) {
  const Samples in = Repeat({0, 1000}, 4);
  // The upper band of this input is ±500, as the split test below shows, and 500 × 1.00177 = 500.9
  // rounds to 501. The lower band adds nothing: its half width of 1102 is longer than the eight
  // samples.
  EXPECT_EQ(Equalize(in, 44100, {-50, 7}), (Samples{-501, 501, -501, 501, -501, 501, -501, 0}));
  const Samples flat = Equalize(in, 44100, {0, 0});
  const Samples loud = Equalize(in, 44100, {-50, 50});
  for (size_t i = 0; i + 1 < in.size(); ++i) {
    // 500 × 0.77189 = 385.9 rounds to 386, and 500 × 4.1558 = 2077.9 rounds to 2078. The last
    // sample is left out of the loop because it comes out as 0.
    EXPECT_EQ(std::abs(flat[i]), 386) << i;
    EXPECT_EQ(std::abs(loud[i]), 2078) << i;
  }
  EXPECT_EQ(flat.back(), 0);
  EXPECT_EQ(loud.back(), 0);
  // A constant level has no content in either band, so it is removed entirely, even where both
  // gains pass the bands.
  EXPECT_EQ(Equalize(Samples(8, 500), 44100, {7, 7}), Samples(8, 0));
}

// Bands are numbered from 1, so the vector holds one element more than there are bands. Band 1
// must still come back as a full-length buffer of zeros although it is too wide for this input.
TEST_F(FilterBankTest, SplitKeepsEachBandAndLeavesTheBarWithNoProgress) {
  auto b = Buffer(Repeat({0, 1000}, 4));
  std::vector<std::unique_ptr<BlkCarrBuffClass>> bands(3);
  progress.bar.CurrentProgress(0.25f);
  // Counted after the bar has been set to 0.25, so that the set-up's own call is not mistaken for
  // one made by the split.
  const size_t calls = progress.bar.progress.size() + progress.bar.visibility.size();
  SplitIntoBands(*b, 44100, 16, 2, bands, 1.0f, true);
  EXPECT_EQ(Contents(*bands[1]), Samples(8, 0));
  EXPECT_EQ(Contents(*bands[2]), (Samples{-500, 500, -500, 500, -500, 500, -500, 0}));
  EXPECT_EQ(progress.bar.progress.size() + progress.bar.visibility.size(), calls);
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(FilterBankTest, BlockEdgesChangeNothing) {
  // Blocks of 524,288 samples at this budget: an impulse just before an edge and one mid-block.
  const int32_t edge = 524288;
  const int32_t length = edge + 4000;
  // Equalizes one impulse and returns the 3000 samples around it. The widest half width at 44100
  // is 1102, so a window reaching 1500 to each side takes in the response of every band.
  auto run = [&](int32_t at) {
    auto b = std::make_unique<BlkCarrBuffClass>();
    b->ReDimSize(length);
    b->WaveLR(at, 20000);
    std::unique_ptr<BlkCarrBuffClass> out;
    EqualizeBuffer(*b, 44100, 16, Curve({0, 10, 20, 30, 40, 50, 20, 7}), out, 1.0f);
    Samples around(3000);
    for (int32_t i = 0; i < 3000; ++i) around[static_cast<size_t>(i)] = out->WaveLR(at - 1500 + i);
    return around;
  };
  // The window of the first run spans the block edge and that of the second lies inside the first
  // block. The samples must match exactly, so a sum that lost or repeated a neighbour at the edge
  // would show.
  EXPECT_EQ(run(edge - 2), run(2000));
  auto dc = std::make_unique<BlkCarrBuffClass>();
  dc->ReDimSize(3 * edge);
  int32_t first = 0, count = 0;
  // WritableRun hands out a contiguous stretch and reports its first position and count. Stepping
  // to first + count visits every stretch once, whatever its length.
  for (int32_t pos = 1; pos <= 3 * edge; pos = first + count) {
    int16_t* r = dc->WritableRun(pos, first, count);
    std::fill(r, r + count, int16_t{1234});
  }
  std::unique_ptr<BlkCarrBuffClass> out;
  EqualizeBuffer(*dc, 44100, 16, Curve({7, 7, 7, 7, 7}), out, 1.0f);
  Samples probe;
  // The probes cover both ends of the channel and both sides of a block edge. A constant must
  // vanish there too, so the filter may not treat the ends as a drop to silence.
  for (int32_t pos : {1, edge - 1, edge, edge + 1, 2 * edge + 7, 3 * edge}) probe.push_back(out->WaveLR(pos));
  EXPECT_EQ(probe, Samples(6, 0));
}

TEST_F(FilterBankTest, ALongChannelEqualizesAsTheSumOfItsSplitBands) {
  // Two and a half million samples of a chord with a noisy walk: the equalizer works on pieces of
  // the channel at once, the split in one pass; every output is the weighted sum of the bands,
  // highest first, rounded and clipped after each.
  const int32_t length = 2'500'000;
  // The gains mix boosts and cuts, so a weight applied to the wrong band changes the result.
  const std::vector<int32_t> gains{50, 38, 25, 12, 0, -12, -25, -38};
  auto b = std::make_unique<BlkCarrBuffClass>();
  b->ReDimSize(length);
  uint32_t seed = 7;
  double walk = 0;
  int32_t first = 0, count = 0;
  for (int32_t pos = 1; pos <= length; pos = first + count) {
    int16_t* r = b->WritableRun(pos, first, count);
    for (int32_t k = 0; k < count; ++k) {
      // The unsigned multiplication wraps by definition, which makes the sequence the same on
      // every platform. The top 12 bits give 0 to 4095, so each step of the walk lies between
      // −2048 and 2047.
      seed = seed * 1664525u + 1013904223u;
      walk = std::clamp(walk + static_cast<double>(seed >> 20) - 2048.0, -3000.0, 3000.0);
      const double t = (first + k) / 44100.0;
      // The peaks add up to at most 3000 + 4000 + 3000 = 10000, so the cast to 16 bits cannot
      // overflow. Time comes from first + k, the position in the channel, which keeps the sines
      // continuous from run to run.
      r[k] = static_cast<int16_t>(walk + 4000 * std::sin(6.2832 * 220 * t) + 3000 * std::sin(6.2832 * 3300 * t));
    }
  }
  std::unique_ptr<BlkCarrBuffClass> out;
  EqualizeBuffer(*b, 44100, 16, Curve(gains), out, 1.0f);
  std::vector<std::unique_ptr<BlkCarrBuffClass>> bands(9);
  SplitIntoBands(*b, 44100, 16, 8, bands, 1.0f, true);
  ASSERT_EQ(out->WaveINos, length);
  const auto edges = BandEdges(8);
  std::vector<std::vector<int16_t>> runs(9, std::vector<int16_t>(65536));
  std::vector<int16_t> got(65536);
  int32_t differing = 0;
  for (int32_t pos = 1; pos <= length; pos += 65536) {
    // The last stretch is shorter: 38 full ones cover 2,490,368 samples and leave 9,632.
    const int32_t n = std::min(65536, length - pos + 1);
    out->QuickBuffGet(pos, got.data(), n);
    for (int32_t band = 1; band <= 8; ++band) bands[band]->QuickBuffGet(pos, runs[band].data(), n);
    for (int32_t k = 0; k < n; ++k) {
      double acc = 0;
      // The order matters because of the clipping after each band. Terms of 30000, 10000 and −5000
      // give 32767 and then 27767 in this order, but 32767 if −5000 is added before the 10000.
      for (int32_t band = 8; band >= 1; --band) {
        // A band whose half width reaches the channel length is left out of the sum. The widest
        // here is 1102, so nothing is skipped at this length.
        if (BandHalfWidth(44100, edges[band]) >= length) continue;
        const double sum = static_cast<double>(BandWeight(gains[band - 1])) * runs[band][k] + acc;
        // nearbyint rounds halves to even in the default rounding mode. The lower limit is −32767,
        // not −32768, which ClippingIsSymmetric checks on its own.
        acc = std::clamp(std::nearbyint(sum), -32767.0, 32767.0);
      }
      // Differences are counted and checked once after the loop, which avoids an assertion for
      // each of the 2.5 million samples.
      differing += got[k] != static_cast<int16_t>(acc);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(FilterBankTest, BothChannelsAtOnceGiveWhatEachGivesAlone) {
  const int32_t length = 1'200'000;
  std::unique_ptr<BlkCarrBuffClass> in[2];
  // The two channels carry different sines, so swapped or mixed channels would fail the
  // comparison. The peak is 9000 + 6 × 300 = 10800, well inside 16 bits.
  for (int c = 0; c < 2; ++c) {
    in[c] = std::make_unique<BlkCarrBuffClass>();
    in[c]->ReDimSize(length);
    int32_t first = 0, count = 0;
    for (int32_t pos = 1; pos <= length; pos = first + count) {
      int16_t* r = in[c]->WritableRun(pos, first, count);
      for (int32_t k = 0; k < count; ++k)
        r[k] = static_cast<int16_t>(9000 * std::sin((first + k) * (c ? 0.031 : 0.0047)) + ((first + k) % 7) * 300);
    }
  }
  const auto curve = Curve({-50, 12, 50, 0, 7, -20});
  std::unique_ptr<BlkCarrBuffClass> both[2], alone[2];
  progress.bar.CurrentProgress(0);
  EqualizeBuffers(*in[0], *in[1], 44100, 16, curve, both[0], both[1], 0.5f);
  // The share of 0.5 applies to each channel, so both together take the bar from 0 to 1. This has
  // to be checked before the single runs below, which are given a share of their own.
  EXPECT_FLOAT_EQ(progress.bar.CurrentProgress(), 1.0f);
  for (int c = 0; c < 2; ++c) {
    EqualizeBuffer(*in[c], 44100, 16, curve, alone[c], 0.5f);
    std::vector<int16_t> a(static_cast<size_t>(length)), b(static_cast<size_t>(length));
    both[c]->QuickBuffGet(1, a.data(), length);
    alone[c]->QuickBuffGet(1, b.data(), length);
    EXPECT_EQ(a, b) << c;
  }
}

TEST_F(FilterBankTest, BothChannelsModulatedAtOnceGiveWhatEachGivesAlone) {
  const int32_t length = 200'000;
  std::unique_ptr<BlkCarrBuffClass> modulator;
  SineSweepBuffer(modulator, length, kModulatorAmp, 200, 1000, 44100, 0.2f);
  std::unique_ptr<BlkCarrBuffClass> in[2];
  for (int c = 0; c < 2; ++c) {
    // Odd samples sit at −32768 and even ones near 32767, which drives the products to both limits
    // of the range. The two channels fall away from the top at different periods.
    Samples s(static_cast<size_t>(length));
    for (int32_t k = 0; k < length; ++k)
      s[static_cast<size_t>(k)] = static_cast<int16_t>(k % 2 ? -32768 : 32767 - (c ? k % 3000 : k % 7000));
    in[c] = std::make_unique<BlkCarrBuffClass>();
    in[c]->ReDimSize(length);
    WriteSamples(*in[c], 1, s.data(), length);
  }
  std::unique_ptr<BlkCarrBuffClass> both[2], alone[2];
  // The bar starts at 0.2, and two channels at 0.4 each bring it to 1.
  progress.bar.CurrentProgress(0.2f);
  ModulateBuffers(*modulator, *in[0], *in[1], 16, both[0], both[1], 0.4f);
  EXPECT_FLOAT_EQ(progress.bar.CurrentProgress(), 1.0f);
  for (int c = 0; c < 2; ++c) {
    ModulateBuffer(*modulator, *in[c], 16, alone[c], 0.4f);
    EXPECT_EQ(Contents(*both[c]), Contents(*alone[c])) << c;
  }
}

TEST_F(FilterBankTest, ClippingIsSymmetric) {
  // A top band that passes −32768 unchanged gives −32767.
  Samples in(64, 0);
  in[30] = -32768;
  // Gain 50 multiplies by about 4.16, which takes the impulse far past the range in the top band.
  // A limit of −32768 would fail the check below.
  const Samples out = Equalize(in, 44100, {-50, 50});
  for (int16_t v : out) EXPECT_GE(v, -32767);
}

TEST(FreqBandLevelsTest, Levels) {
  // Puts an unused element in front, since FreqBandLevels reads its samples from index 1, just as
  // it writes its levels from index 1.
  auto piece = [](const Samples& s) {
    Samples a{0};
    a.insert(a.end(), s.begin(), s.end());
    return a;
  };
  std::vector<int32_t> levels(6, 0);
  FreqBandLevels(piece(Repeat({1000, -1000}, 8)), 5, 44100, 16, levels);
  EXPECT_EQ(levels, (std::vector<int32_t>{0, 146, 146, 146, 96, 1000}));
  levels.assign(6, 0);
  FreqBandLevels(piece(Samples(16, 300)), 5, 44100, 16, levels);
  EXPECT_EQ(levels, (std::vector<int32_t>{0, 300, 300, 300, 0, 0}));
  for (int call = 0; call < 2; ++call) {
    // Filling with 7 shows which levels are written. At 8000 Hz the edges of bands 9 and 10, near
    // 9280 and 20000, give half widths that round to 0, and those two levels keep the 7. The
    // second pass must give the same levels, so nothing may carry over from the first call.
    std::vector<int32_t> ten(11, 7);
    ten[0] = 0;
    FreqBandLevels(piece(Repeat({1000, -1000}, 8)), 10, 8000, 16, ten);
    EXPECT_EQ(ten, (std::vector<int32_t>{0, 169, 169, 169, 169, 85, 54, 0, 1000, 7, 7})) << call;
  }
}

// The braces fill EchoParams by position, so this parameter order has to follow the order of its
// fields. Times are in seconds, and volume, variation and hiFi in percent.
editor::effectdialogs::EchoParams Echo(float first, float next, int32_t repeats, int32_t volume, int32_t variation = 0,
                                       int32_t hiFi = 100) {
  return {first, next, repeats, volume, variation, hiFi};
}

TEST_F(FilterBankTest, EchoRepeatsAndClips) {
  auto in = Buffer({1000, 2000, 3000, 4000});
  std::unique_ptr<BlkCarrBuffClass> out;
  EchoBuffer(*in, 8, 16, Echo(0.25f, 0.125f, 2, 50), out, 1.0f);
  // At 8 samples a second the repeats come 2 and 3 samples late with gains 0.5 and 0.25. The
  // fourth sample is 0.5 × 2000 + 0.25 × 1000 = 1250. The result holds the echoes alone, without
  // the input, and is 4 + 3 samples long.
  EXPECT_EQ(Contents(*out), (Samples{0, 0, 500, 1250, 2000, 2750, 1000}));
  auto small = Buffer({100, -100});
  EchoBuffer(*small, 8, 8, Echo(0.125f, 0.125f, 3, 150), out, 1.0f);
  // Clipping follows each repeat. The third sample starts as −100 × 1.5 = −150, is held at −128,
  // and then takes 100 × 2.25 = 225 to reach 97; clipping only the final sum would give 75.
  EXPECT_EQ(Contents(*out), (Samples{0, 127, 97, 127, -128}));
}

TEST(EchoCurveTest, HiFiCurves) {
  auto gains = [](int32_t hiFi) {
    auto c = HiFiCurve(hiFi);
    return std::vector<int32_t>(c.Gains.begin() + 1, c.Gains.end());
  };
  // The top gain fits (hiFi − 100) / 2 below 100 and (hiFi − 100) / 6 above it, with half and a
  // quarter of that on the bands beneath. For 200 that is 16.7, 8.3 and 4.2, rounded to 17, 8 and
  // 4.
  EXPECT_EQ(gains(1), (std::vector<int32_t>{0, -12, -25, -50}));
  EXPECT_EQ(gains(200), (std::vector<int32_t>{0, 4, 8, 17}));
  // Around 100 the curve stays flat because halves round to even: 99 gives −0.5 and 103 gives 0.5,
  // and both become 0.
  for (int32_t h : {99, 101, 102, 103}) EXPECT_EQ(gains(h), (std::vector<int32_t>{0, 0, 0, 0})) << h;
}

TEST_F(FilterBankTest, ALongEchoAddsEveryRepeatAtItsDelay) {
  // Nine and a half million samples of a loud walk (several batches of the threads' tasks), five
  // repeats up to 14,112 samples late (the 0.32 s of the default echo at 44.1 kHz) and a repeat
  // of 250 %, so that sums clip: each output sample is the repeats added in order, rounded and
  // clipped after each.
  const int32_t length = 9'500'000;
  Samples walk(static_cast<size_t>(length));
  uint32_t seed = 3;
  int32_t v = 0;
  for (auto& x : walk) {
    seed = seed * 1664525u + 1013904223u;
    // The top 11 bits give 0 to 2047, so a step lies between −1024 and 1023. The limit of 30000
    // leaves little headroom, and the repeats soon clip.
    v = std::clamp(v + static_cast<int32_t>(seed >> 21) - 1024, -30000, 30000);
    x = static_cast<int16_t>(v);
  }
  auto in = std::make_unique<BlkCarrBuffClass>();
  in->ReDimSize(length);
  WriteSamples(*in, 1, walk.data(), length);
  for (int32_t volume : {80, 250}) {
    // Variation is 0 because the test calls PlanEcho apart from EchoBuffer and needs the same
    // delays and gains from both.
    const auto params = Echo(0.08f, 0.06f, 5, volume, 0);
    std::unique_ptr<BlkCarrBuffClass> out;
    EchoBuffer(*in, 44100, 16, params, out, 1.0f);
    const auto plan = PlanEcho(length, 44100, params);
    // The first repeat is 0.08 × 44100 = 3528 samples late and each later one 2646 more, so the
    // fifth is at 3528 + 4 × 2646 = 14112.
    ASSERT_EQ(out->WaveINos, length + 14112);
    Samples got(static_cast<size_t>(out->WaveINos));
    out->QuickBuffGet(1, got.data(), out->WaveINos);
    int32_t differing = 0;
    for (int32_t j = 0; j < out->WaveINos; ++j) {
      double acc = 0;
      for (size_t k = 0; k < plan.Delays.size(); ++k) {
        const int32_t at = j - plan.Delays[k];
        if (at < 0 || at >= length) continue;
        // Unlike the equalizer, the echo may reach −32768.
        acc = std::clamp(std::nearbyint(static_cast<double>(plan.Gains[k]) * walk[static_cast<size_t>(at)] + acc),
                         -32768.0, 32767.0);
      }
      differing += got[static_cast<size_t>(j)] != static_cast<int16_t>(acc);
    }
    EXPECT_EQ(differing, 0) << volume;
    // Over its input and 5000 samples after it: the same echoes plus that audio, clipped.
    auto after = std::make_unique<BlkCarrBuffClass>();
    after->ReDimSize(5000);
    // Taken from offset 1000 of the walk, which is why the dry value below is read at j − length +
    // 1000. The 5000 samples end before the echo's tail of 14112 does, and past them only the echo
    // remains.
    WriteSamples(*after, 1, walk.data() + 1000, 5000);
    std::unique_ptr<BlkCarrBuffClass> over;
    EchoOverInput(*in, *after, 44100, 16, params, over, 1.0f);
    Samples mixed(static_cast<size_t>(over->WaveINos));
    over->QuickBuffGet(1, mixed.data(), over->WaveINos);
    differing = 0;
    for (int32_t j = 0; j < over->WaveINos; ++j) {
      const int32_t dry = j < length ? walk[static_cast<size_t>(j)]
                                     : (j < length + 5000 ? walk[static_cast<size_t>(j - length + 1000)] : 0);
      // The echo arrives here already clipped, and the dry sample is added once with a second
      // clip. Clipping only the grand total would give other values wherever the echo alone went
      // over the limit.
      differing += mixed[static_cast<size_t>(j)] != std::clamp(got[static_cast<size_t>(j)] + dry, -32768, 32767);
    }
    EXPECT_EQ(differing, 0) << volume;
  }
}

TEST_F(FilterBankTest, TheEchoOverItsInputAddsTheInputAndWhatFollowsItClipped) {
  // The audio after the input reaches into the echo's tail but not to its end; loud enough to clip.
  const Samples input{30000, -20000, 12000, 500, -32768, 32767, 0, 9000};
  const Samples after{20000, 20000, -30000, 100, 5};
  for (int32_t bits : {16, 8})
    for (int32_t hiFi : {100, 50}) {
      const auto params = Echo(0.25f, 0.125f, 3, 90, 0, hiFi);
      const int32_t scale = bits == 8 ? 256 : 1, top = bits == 8 ? 127 : 32767;
      Samples own = input, next = after;
      // Integer division cuts towards zero, and −32768 / 256 = −128 and 32767 / 256 = 127 land
      // exactly on the 8-bit limits.
      for (auto& v : own) v = static_cast<int16_t>(v / scale);
      for (auto& v : next) v = static_cast<int16_t>(v / scale);
      auto in = Buffer(own), following = Buffer(next);
      std::unique_ptr<BlkCarrBuffClass> wet, both;
      EchoBuffer(*in, 16, bits, params, wet, 1.0f);
      EchoOverInput(*in, *following, 16, bits, params, both, 1.0f);
      Samples dry = own;
      dry.insert(dry.end(), next.begin(), next.end());
      Samples expected = Contents(*wet);
      // The repeats at 16 samples a second come 4, 6 and 8 late, so the echo has 8 + 8 = 16
      // samples against 8 + 5 = 13 dry ones. The loop below indexes expected by the dry length and
      // depends on this.
      ASSERT_GT(expected.size(), dry.size());
      for (size_t i = 0; i < dry.size(); ++i)
        expected[i] = static_cast<int16_t>(std::clamp(expected[i] + dry[i], -top - 1, top));
      EXPECT_EQ(Contents(*both), expected) << bits << " " << hiFi;
    }
}

TEST_F(FilterBankTest, EchoImpulseAtABlockEdgeComesBackAtEachDelay) {
  const int32_t edge = 524288;
  auto in = std::make_unique<BlkCarrBuffClass>();
  in->ReDimSize(edge + 10);
  // Position 524288 is the last sample of the first block, so each repeat has to be written into
  // the next one.
  in->WaveLR(edge, 10000);
  std::unique_ptr<BlkCarrBuffClass> out;
  const auto params = Echo(0.5f, 0.25f, 3, 50);
  EchoBuffer(*in, 1000, 16, params, out, 1.0f);
  const auto plan = PlanEcho(edge + 10, 1000, params);
  ASSERT_EQ(plan.Delays, (std::vector<int32_t>{500, 750, 1000}));
  // Half volume gives gains of 0.5, 0.25 and 0.125, hence 5000, 2500 and 1250.
  EXPECT_EQ(out->WaveLR(edge + 500), 5000);
  EXPECT_EQ(out->WaveLR(edge + 750), 2500);
  EXPECT_EQ(out->WaveLR(edge + 1000), 1250);
  EXPECT_EQ(out->WaveLR(edge + 499), 0);
  // Filtered repeats lose level but stay at their delays.
  std::unique_ptr<BlkCarrBuffClass> soft;
  EchoBuffer(*in, 1000, 16, Echo(0.5f, 0.25f, 3, 50, 0, 50), soft, 1.0f);
  EXPECT_EQ(soft->WaveINos, out->WaveINos);
}

TEST_F(FilterBankTest, SineSweeps) {
  std::unique_ptr<BlkCarrBuffClass> out;
  SineSweepBuffer(out, 9, 22937, 1000, 1000, 8000, 1.0f);
  // 1000 Hz at 8000 samples a second is 8 samples a cycle, and the second sample is 22937 × sin
  // 45° = 16219. The ninth sample begins the next cycle at 0.
  EXPECT_EQ(Contents(*out), (Samples{0, 16219, 22937, 16219, 0, -16219, -22937, -16219, 0}));
  SineSweepBuffer(out, 8, 22937, 1000, 2000, 8000, 1.0f);
  EXPECT_EQ(Contents(*out), (Samples{0, 17330, 22386, 7488, -16101, -20957, 3851, 22920}));
  SineSweepBuffer(out, 2, 22937, 1000, 2000, 8000, 1.0f);
  EXPECT_EQ(Contents(*out), (Samples{0, 0}));
}

TEST_F(FilterBankTest, ModulateMultipliesAndLimits) {
  std::unique_ptr<BlkCarrBuffClass> m, out;
  SineSweepBuffer(m, 4, kModulatorAmp, 2000, 2000, 8000, 0.2f);
  auto in = Buffer({1000, 1000, 1000, 1000});
  ModulateBuffer(*m, *in, 16, out, 0.8f);
  // 2000 Hz at 8000 samples a second steps through 0, 1, 0 and −1 times the amplitude. Since 1000
  // comes back as 1000, the product is scaled by kModulatorAmp.
  EXPECT_EQ(Contents(*out), (Samples{0, 1000, 0, -1000}));
  auto neg = Buffer({-15000});
  auto low = Buffer({-32768});
  // Two negative factors give a positive product, and 32768 does not fit in 16 bits, so the result
  // must be held at 32767. The 8-bit case below does the same with −128 and 127.
  ModulateBuffer(*neg, *low, 16, out, 0.8f);
  EXPECT_EQ(Contents(*out), (Samples{32767}));
  auto full = Buffer({-15000});
  auto byte = Buffer({-128});
  ModulateBuffer(*full, *byte, 8, out, 0.8f);
  EXPECT_EQ(Contents(*out), (Samples{127}));
}

TEST_F(FilterBankTest, NoiseStepsRoundHalfwayValuesToEven) {
  // 0.625 steps by 2457.5 and 0.375 by −2457.5 (halfway at 16 bits), also from odd values; the
  // walk must be the
  // sample-by-sample one: nearest((u − 0.5) × 19660 + v), halves to even, within ±9830.
  ui.random.values = {0.50006f, 0.625f, 0.625f, 0.375f, 0.99f, 0.99f, 0.99f, 0.375f, 0.1f, 0.625f, 0.2f, 0.375f};
  const size_t n = ui.random.values.size();
  // The expected walk is replayed from this copy, so it does not depend on what the buffer call
  // does to the scripted values.
  const std::vector<float> draws(ui.random.values.begin(), ui.random.values.end());
  std::unique_ptr<BlkCarrBuffClass> out;
  NoiseWalkBuffer(out, static_cast<int32_t>(n), 16);
  Samples expected;
  double v = 0;
  for (float u : draws) {
    v = std::clamp(std::nearbyint((static_cast<double>(u) - 0.5) * 9830 * 2 + v), -9830.0, 9830.0);
    expected.push_back(static_cast<int16_t>(v));
  }
  EXPECT_EQ(Contents(*out), expected);
  // 0.00006 × 19660 = 1.18 rounds to 1. This odd start is what puts the next sum on the halfway
  // value 2458.5.
  EXPECT_EQ(expected[0], 1);
  EXPECT_EQ(expected[1], 2458);  // 1 + 2457.5: the even neighbour
}

TEST_F(FilterBankTest, NoiseIsABoundedWalk) {
  ui.random.values = {0.99f, 0.99f, 0.99f, 0.0f, 0.5f, 0.3f, 0.99f, 0.99f, 0.99f, 0.99f, 0.0f};
  for (int32_t bits : {16, 8}) {
    // 9830 / 256 is 38.4, which gives the 8-bit bound of 38. A draw lies at most 0.5 from the
    // middle and is scaled by twice the bound, so one step cannot exceed the bound either.
    const int32_t bound = bits == 8 ? 38 : 9830;
    std::unique_ptr<BlkCarrBuffClass> out;
    NoiseWalkBuffer(out, 11, bits);
    const Samples s = Contents(*out);
    int32_t previous = 0;
    bool reached = false;
    for (int16_t v : s) {
      EXPECT_LE(std::abs(v), bound);
      EXPECT_LE(std::abs(v - previous), bound);
      reached = reached || v == bound;
      previous = v;
    }
    // The run of 0.99 draws pushes past the bound, so the walk must land exactly on it. Staying
    // merely below it would not show that the limit works.
    EXPECT_TRUE(reached) << bits;
    ui.random.Seed(1);
  }
}

}  // namespace
