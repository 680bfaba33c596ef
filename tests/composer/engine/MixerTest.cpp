/*
 * Checks the mixer, which adds placed waves into one stereo 16-bit 44100 Hz result. A placement is
 * a 0-based frame offset and a 1-based wave number. Each test passes plain lists through Mix,
 * which adds the placeholders, and compares the summed frames. Errors are expected for bad
 * placements and for results too large for the memory the fake system reports.
 */
#include "composer/engine/Mixer.h"

#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using V = std::vector<int16_t>;

class MixerTest : public EngineTest {
 protected:
  WaveRec Mix(std::vector<WaveRec> waves, std::vector<WavePlacement> placements, int clip,
              int gain = 100, int pan = 0) {
    // Element 0 of both lists is unused by the mixer, so callers can write wave 1 as the first in
    // their list.
    waves.insert(waves.begin(), WaveRec{});
    placements.insert(placements.begin(), WavePlacement{});
    WaveRec out;
    MixWaveList(waves, placements, gain, pan, clip, out);
    return out;
  }
};

TEST_F(MixerTest, AMonoHalfRateWaveIsMadeStereoAndDoubled) {
  WaveRec r = Mix({MakeWave(16, 22050, {1000, -1000})}, {{0, 1}}, 100);
  EXPECT_EQ(r.Channels, 2);
  EXPECT_EQ(r.Rate, 44100);
  EXPECT_EQ(r.Bits, 16);
  // Two frames at 22050 Hz become four: the source samples land on frames 2 and 4, and frame 3 is
  // their midpoint, (1000 − 1000) / 2 = 0.
  EXPECT_EQ(Samples(r.Left), (V{1150, 1000, 0, -1000}));
  EXPECT_EQ(Samples(r.Right), (V{1150, 1000, 0, -1000}));
}

TEST_F(MixerTest, SumsClipOnceAtTheClipLevel) {
  struct Row {
    int16_t sample;
    int clip;
    int16_t expected;
  };
  // Two full-scale samples sum to 65534 or −65536, beyond 16 bits, and are limited to the clip
  // percentage of full scale, rounded: 32767 × 0.85 = 27851.95 gives 27852, and −32768 × 0.85 =
  // −27852.8 gives −27853.
  for (const Row& row : {Row{32767, 85, 27852}, Row{32767, 100, 32767}, Row{-32768, 85, -27853},
                         Row{32767, 80, 26214}, Row{-32768, 80, -26214}}) {
    SCOPED_TRACE(row.clip);
    WaveRec w = MakeWave(16, 44100, {row.sample}, {row.sample});
    WaveRec r = Mix({w, w}, {{0, 1}, {0, 2}}, row.clip);
    EXPECT_EQ(Samples(r.Left), V{row.expected});
    EXPECT_EQ(Samples(r.Right), V{row.expected});
  }
}

TEST_F(MixerTest, PlacementsOverlapLeaveGapsOfZerosAndSkipEmptyWaves) {
  WaveRec a = MakeWave(16, 44100, {1, 2, 3}, {4, 5, 6});
  // The copies cover frames 1–3, 3–5 and 8–10. Frame 3 sums 3 + 1 = 4, and frames 6 and 7 stay
  // zero.
  WaveRec r = Mix({a, NewWave()}, {{0, 1}, {2, 1}, {7, 1}, {20, 2}}, 100);
  EXPECT_EQ(r.Count, 10);  // the empty wave at 20 does not lengthen the result
  EXPECT_EQ(Samples(r.Left), (V{1, 2, 4, 2, 3, 0, 0, 1, 2, 3}));
  EXPECT_EQ(Samples(r.Right), (V{4, 5, 10, 5, 6, 0, 0, 4, 5, 6}));
}

TEST_F(MixerTest, ChunkBoundariesAndGainAndPan) {
  // Waves longer than the mixer's working chunk, overlapping across chunk edges.
  std::vector<int16_t> ramp(20000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 1000);
  WaveRec w = MakeWave(16, 44100, ramp, ramp);
  WaveRec r = Mix({w}, {{0, 1}, {8000, 1}, {8191, 1}}, 100);
  ASSERT_EQ(r.Count, 28191);
  // Most of these frames lie beside a start, an end or a multiple of 8192. At 8193, for example,
  // all three copies sound: 192 + 192 + 1 = 385.
  for (int k : {1, 8000, 8001, 8192, 8193, 16384, 20000, 20001, 28191}) {
    int expected = 0;
    for (int pos : {0, 8000, 8191})
      if (k > pos && k <= pos + 20000) expected += ramp[static_cast<size_t>(k - pos - 1)];
    EXPECT_EQ(r.Left[k], std::min(expected, 32767)) << k;
  }
  // Gain is applied and rounded for each placement before adding; rounding the finished sum, 6 ×
  // 0.5, would give 3 instead of 4.
  WaveRec half = Mix({MakeWave(16, 44100, {3, -3}, {5, 5})}, {{0, 1}, {0, 1}}, 100, 50);
  EXPECT_EQ(Samples(half.Left), (V{4, -4}));  // 2 + 2 (1.5 → 2 each time), −2 − 2
  // A pan of 50 moves half of the left signal to the right: 500 on each side.
  WaveRec panned = Mix({MakeWave(16, 44100, {1000}, {0})}, {{0, 1}}, 100, 100, 50);
  EXPECT_EQ(Samples(panned.Left), V{500});
  EXPECT_EQ(Samples(panned.Right), V{500});
}

TEST_F(MixerTest, EmptyListsGiveTheEmptyResult) {
  WaveRec r = Mix({}, {}, 100);
  EXPECT_EQ(r.Count, 0);
  EXPECT_EQ(r.Channels, 2);
  EXPECT_EQ(r.Rate, 44100);
  r = Mix({NewWave()}, {{5, 1}}, 100);
  EXPECT_EQ(r.Count, 0);
}

TEST_F(MixerTest, BadPlacementsAndHugeResultsRaise) {
  WaveRec w = MakeWave(16, 44100, {1});
  EXPECT_THROW(Mix({w}, {{0, 2}}, 100), qv::ProjectError);
  EXPECT_THROW(Mix({w}, {{0, -1}}, 100), qv::ProjectError);
  EXPECT_THROW(Mix({w}, {{-1, 1}}, 100), qv::ProjectError);
  // With 1 GiB in total, a result of about a billion frames at 4 bytes each must be refused.
  ui.system.memory.totalBytes = 1ull << 30;
  try {
    Mix({w}, {{1000000000, 1}}, 100);
    FAIL() << "no error";
  } catch (const qv::ProjectError& e) {
    EXPECT_EQ(e.Number(), 7);
    EXPECT_EQ(e.Description(), "Out of memory");
  }
  // Offset plus length passes the largest 32-bit integer here, so the end must not wrap to a
  // negative count.
  EXPECT_THROW(Mix({w}, {{2147483647, 1}}, 100), qv::ProjectError);
  // At any other gain two 64-bit sums a frame come on top of the result's 4 bytes: 60 million
  // frames need 1.2 GB.
  try {
    // At gain 100 this placement would take only 240 MB and fit, so the error shows that the sums
    // are counted too.
    Mix({w}, {{60000000, 1}}, 100, 50);
    FAIL() << "no error";
  } catch (const qv::ProjectError& e) {
    EXPECT_EQ(e.Number(), 7);
  }
}

}  // namespace
}  // namespace qvtest
