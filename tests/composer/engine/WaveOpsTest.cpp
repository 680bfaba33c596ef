/*
 * Checks the wave operations (format and channel conversion, volume, pan and slicing) against
 * exact sample values. Most checks sit in one table, where a callable builds its input and returns
 * the result for a shared loop to compare. The other tests look at what that loop leaves out:
 * element 0, the unused right channel, empty waves, unchanged arguments and raised errors. Samples
 * count from 1, so element 0 of a channel is not part of the sound.
 */
#include "composer/engine/WaveOps.h"

#include "platform/error/ProjectError.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using V = std::vector<int16_t>;

class WaveOpsTest : public EngineTest {};

struct Case {
  const char* name;
  // Deferred so that the operation runs inside the loop's trace, and an error it raises is
  // reported with the case name.
  std::function<WaveRec()> run;
  V left = {}, right = {};  // expected samples 1..Count (right: only checked when not empty)
  int rate = 0;   // expected Rate when not 0
  int bits = 0;   // expected Bits when not 0
};

TEST_F(WaveOpsTest, ConversionsGiveTheirExactSamples) {
  // Doubling puts a new sample before each old one. The expected values fit weights of 0.575 on
  // the two neighbours and -0.075 on the next two out, with the edge samples repeated: between 100
  // and 200, 0.575 * 300 - 0.075 * (100 + 300) = 142.5, stored as 142. Halves go to the even
  // number, so 384 / 256 = 1.5 and 640 / 256 = 2.5 both become 2 in 8 bits. A clip of 80 limits
  // 30000 to 0.8 * 32767, which is 26214.
  const std::vector<Case> cases = {
      {"double mono", [] { return ConvertWaveFormat(MakeWave(16, 22050, {100, 200, 300}), 44100, 16); },
       {92, 100, 142, 200, 258, 300}, {}, 44100, 16},
      {"double full scale",
       [] { return ConvertWaveFormat(MakeWave(16, 22050, {32767, 32767, -32768, -32768}), 0, 0); },
       {32767, 32767, 32767, 32767, 0, -32768, -32768, -32768}, {}, 44100},
      {"double one sample", [] { return ConvertWaveFormat(MakeWave(16, 22050, {7}), 44100, 16); },
       {7, 7}, {}, 44100},
      {"quadruple", [] { return ConvertWaveFormat(MakeWave(16, 11025, {5, 5}), 44100, 16); },
       {5, 5, 5, 5, 5, 5, 5, 5}, {}, 44100},
      {"halve twice", [] { return ConvertWaveFormat(MakeWave(16, 44100, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 11025, 16); },
       {4, 8}, {}, 11025},
      {"48000 keeps its rate", [] { return ConvertWaveFormat(MakeWave(8, 48000, {-128, 127}), 44100, 16); },
       {-32768, 32512}, {}, 48000, 16},
      {"16 to 8 bits", [] { return ConvertWaveFormat(MakeWave(16, 44100, {384, 640, 32767}), 44100, 8); },
       {2, 2, 127}, {}, 44100, 8},
      {"stereo doubling per channel",
       [] { return ConvertWaveFormat(MakeWave(16, 22050, {100, 200, 300}, {1000, -1000, 0}), 44100, 16); },
       {92, 100, 142, 200, 258, 300}, {1150, 1000, -75, -1000, -650, 0}, 44100},
      {"stereo to mono", [] { return ConvertWaveChannels(MakeWave(16, 44100, {20000, 30000}, {20000, 30000}), 1); },
       {30000, 32767}},
      {"mono to stereo", [] { return ConvertWaveChannels(MakeWave(16, 44100, {1, -2}), 0); },
       {1, -2}, {1, -2}},
      {"volume 150 clip 80", [] { return ChangeWaveVolume(MakeWave(16, 44100, {20000, -20000}), 150, 80); },
       {26214, -26214}},
      {"volume clip 0 is 100", [] { return ChangeWaveVolume(MakeWave(16, 44100, {20000, -20000}), 200, 0); },
       {32767, -32768}},
      {"volume 8 bits", [] { return ChangeWaveVolume(MakeWave(8, 44100, {100, -100}), 200, 100); },
       {127, -128}},
      {"pan 50", [] { return PanWave(MakeWave(16, 44100, {1000}, {0}), 50); }, {500}, {500}},
      {"pan -100", [] { return PanWave(MakeWave(16, 44100, {0}, {1000}), -100); }, {1000}, {0}},
      {"pan of mono", [] { return PanWave(MakeWave(16, 44100, {1000}), 0); }, {1000}, {1000}},
      {"slice", [] { return SliceWave(MakeWave(16, 44100, {1, 2, 3, 4}, {5, 6, 7, 8}), 2, 3); },
       {2, 3}, {6, 7}},
      {"slice empty", [] { return SliceWave(MakeWave(16, 44100, {1, 2, 3}), 2, 1); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveRec w = c.run();
    EXPECT_EQ(w.Count, static_cast<int32_t>(c.left.size()));
    EXPECT_EQ(Samples(w.Left), c.left);
    // An empty right list skips this check, so a mono case says nothing here about the right
    // channel.
    if (!c.right.empty()) {
      EXPECT_EQ(Samples(w.Right), c.right);
    }
    if (c.rate) {
      EXPECT_EQ(w.Rate, c.rate);
    }
    if (c.bits) {
      EXPECT_EQ(w.Bits, c.bits);
    }
  }
}

TEST_F(WaveOpsTest, ShapesOfTheResults) {
  WaveRec doubled = ConvertWaveFormat(MakeWave(16, 22050, {100, 200, 300}), 44100, 16);
  EXPECT_EQ(doubled.Left[0], 100);  // doubling leaves a copy of the first sample in element 0
  EXPECT_EQ(doubled.Right, V{0});
  WaveRec mono = ConvertWaveChannels(MakeWave(16, 44100, {1}, {1}), 1);
  EXPECT_EQ(mono.Channels, 1);
  EXPECT_EQ(mono.Right, V{0});
  // An empty wave comes back blank: the requested 22050 Hz and 8 bits are not stamped on it.
  WaveRec empty = ConvertWaveFormat(NewWave(), 22050, 8);
  EXPECT_EQ(empty.Bits, 0);
  EXPECT_EQ(empty.Channels, 0);
  EXPECT_EQ(empty.Rate, 0);
  EXPECT_TRUE(empty.Left.empty());
  EXPECT_TRUE(empty.Right.empty());
  WaveRec panned = PanWave(MakeWave(16, 44100, {1000}), 50);
  EXPECT_EQ(panned.Channels, 2);
  WaveRec source = MakeWave(16, 44100, {10, 20});
  (void)ChangeWaveVolume(source, 50, 100);
  EXPECT_EQ(Samples(source.Left), (V{10, 20}));  // arguments stay as they were
}

TEST_F(WaveOpsTest, ArgumentsOutsideTheArraysRaise) {
  const WaveRec w = MakeWave(16, 44100, {1, 2, 3});
  // The wave has samples 1 to 3, so 4 is past the end.
  EXPECT_THROW(SliceWave(w, 2, 4), qv::ProjectError);
  EXPECT_THROW(SliceWave(w, -1, 2), qv::ProjectError);
  // An end one below the start gives an empty slice, as the table's 2, 1 case shows; two below
  // raises.
  EXPECT_THROW(SliceWave(w, 3, 1), qv::ProjectError);
  // 200 does not fit a signed 8-bit sample, and widened by 256 it would be 51200, beyond int16_t.
  EXPECT_THROW(ConvertWaveFormat(MakeWave(8, 44100, {200}), 44100, 16), qv::ProjectError);
}

}  // namespace
}  // namespace qvtest
