/*
 * Checks how audio held in block lists is cut into the two halves of PlayChunk, one half per
 * BuildPlayChunk call. The fixture sets format and geometry in the shared play state and loads the
 * carriers; each build then reads from ChunkReadPosition, advances it, and leaves the samples and
 * stop marks in that same state. Builds therefore depend on the ones before them, and the tests
 * call the halves in playing order. The cases cover the stop marks, mixed sources, reverse play
 * and errors.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/error/ProjectError.h"
#include "playback/engine/BuildPlayChunk.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/SharedPlayState.h"

using playback::BuildPlayChunk;
using playback::Shared;
using playback::SharedPlayState;
using qvtest::FrameRamp;
using qvtest::ListEntry;

namespace {

// What a build reports besides the samples.
struct Outcome {
  // stopHalf is the half in which the audio ends, 0 while it goes on; stopChunk is the tenth of a
  // second within that half, or -1 for its very end.
  int32_t frames, bytes, lastChunkMs, stopHalf, stopChunk, readPosition;
  bool operator==(const Outcome&) const = default;
};
// Lets a failed comparison print the values of both outcomes.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{" << o.frames << ", " << o.bytes << ", " << o.lastChunkMs << ", " << o.stopHalf
            << ", " << o.stopChunk << ", " << o.readPosition << "}";
}
Outcome Of(const SharedPlayState& s) {
  return {s.ChunkFrames, s.ChunkDataBytes, s.LastChunkMs, s.StopHalf, s.StopChunk, s.ChunkReadPosition};
}

class BuildPlayChunkTest : public ::testing::Test {
 protected:
  void SetUp() override { playback::ResetSharedPlayState(); }
  void TearDown() override { playback::ResetSharedPlayState(); }

  // Format and the geometry CreateSoundBuffer would set (or HalfFrames given by hand).
  SharedPlayState& Format(int32_t bits, int32_t channels, int32_t rate, int32_t length,
                          int32_t halfFrames = 0) {
    SharedPlayState& s = Shared();
    s.PlayBits = bits;
    s.PlayChannels = channels;
    s.PlayRate = rate;
    s.PlayLength = length;
    s.PlayDirection = 1;
    s.ChunkReadPosition = 1;
    // Four seconds per half unless given; at 44100 Hz that is 176400 frames. Small values by hand
    // let a test spell out the whole buffer.
    s.HalfFrames = halfFrames ? halfFrames : rate * 4;
    s.HalfSamples = s.HalfFrames * channels;
    // Both halves together, counted in samples and not in frames or bytes.
    s.PlayChunkSize = 2 * s.HalfSamples;
    return s;
  }

  // Channels held in swap files (blocks of 1000 frames), as the editor hands over edited audio.
  SharedPlayState& LoadSwap(int32_t bits, int32_t channels, int32_t rate, std::vector<int16_t> left,
                            std::vector<int16_t> right = {}, int32_t halfFrames = 0) {
    SharedPlayState& s = Format(bits, channels, rate, static_cast<int32_t>(left.size()), halfFrames);
    s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SwapFileList(store_.folder + "/tm1.tmp", left, 1000));
    // Mono audio still gets a right carrier, an empty one, so none is left from an earlier load.
    s.PlayCarrierR = std::make_unique<editor::store::BlkCarrBuffClass>();
    if (channels == 2)
      s.PlayCarrierR = qvtest::CarrierFrom(qvtest::SwapFileList(store_.folder + "/tm2.tmp", right, 1000));
    return s;
  }

  qvtest::ComponentStore store_;  // first in, last out: the carriers go before their store
  static int32_t Build(int32_t half) { return BuildPlayChunk(half); }
};

TEST_F(BuildPlayChunkTest, AudioEndingInTheFirstHalfCarriesItsStop) {
  SharedPlayState& s = LoadSwap(16, 1, 44100, FrameRamp(100000));
  ASSERT_TRUE(Build(1));
  // 100000 frames at 44100 Hz last 2268 ms to the nearest, plus 1 gives 2269, and rounding up to
  // tenths gives 23. The read position ends one past the last frame.
  EXPECT_EQ(Of(s), (Outcome{100000, 200000, 2269, 1, 23, 100001}));
  EXPECT_EQ(s.PlayChunk[0], 1);
  // The ramp wraps at 16 bits, so frame 100000 holds -31072.
  EXPECT_EQ(s.PlayChunk[99999], static_cast<int16_t>(100000));
  EXPECT_EQ(s.PlayChunk[100000], 0);  // the rest of the half is silence

  EXPECT_FALSE(Build(2));
  // With no frames left the time is 0 plus 1, and no stop is marked.
  EXPECT_EQ(Of(s), (Outcome{0, 0, 1, 0, 0, 100001}));
}

// The time is rounded to whole milliseconds, 1 is added, and the tenth is rounded up: 2499 frames
// at 1000 Hz give 2500 and 25, one frame more gives 2501 and 26. Audio that fills the half exactly
// takes another path, with time 0 and stop -1.
TEST_F(BuildPlayChunkTest, StopChunkFollowsTheRuleWithTheSinglePrecisionTenth) {
  struct Case {
    int32_t rate, frames;
    int32_t lastChunkMs, stopHalf, stopChunk;
  } cases[] = {
      {44100, 176400, 0, 1, -1},  // exactly one half: its end
      {1000, 2499, 2500, 1, 25},  // 2500 ms: 25, not 26
      {1000, 2500, 2501, 1, 26},
      {44100, 132300, 3001, 1, 31},  // 3 s
      {8000, 1, 1, 1, 1},            // 0.125 ms, to the nearest: 0, plus 1
  };
  for (const Case& c : cases) {
    SharedPlayState& s = LoadSwap(16, 1, c.rate, FrameRamp(c.frames));
    ASSERT_TRUE(Build(1)) << c.frames;
    EXPECT_EQ(s.LastChunkMs, c.lastChunkMs) << c.frames;
    EXPECT_EQ(s.StopHalf, c.stopHalf) << c.frames;
    EXPECT_EQ(s.StopChunk, c.stopChunk) << c.frames;
    EXPECT_FALSE(Build(2)) << c.frames;
  }
}

TEST_F(BuildPlayChunkTest, AudioEndingInTheSecondHalf) {
  SharedPlayState& s = LoadSwap(16, 1, 1000, FrameRamp(4000 + 1500));
  ASSERT_TRUE(Build(1));
  EXPECT_EQ(s.StopHalf, 0);
  EXPECT_EQ(s.StopChunk, 0);
  // The first half takes 4000 of the 5500 frames; the other 1500 last 1500 ms, so the marks are
  // 1501 and 16, counted from the start of the second half.
  ASSERT_TRUE(Build(2));
  EXPECT_EQ(s.ChunkFrames, 1500);
  EXPECT_EQ(s.StopHalf, 2);
  EXPECT_EQ(s.LastChunkMs, 1501);
  EXPECT_EQ(s.StopChunk, 16);
  EXPECT_EQ(s.PlayChunk[4000], 4001);
}

TEST_F(BuildPlayChunkTest, EightBitStereoReadInPlaceIsWidenedAndInterleaved) {
  const std::string wav = store_.folder + "/8bit.wav";
  qvtest::WriteWav(wav, 2, 8, 8000, {127, -128, 0, 1, -5, 5});
  SharedPlayState& s = Format(8, 2, 8000, 3);
  // Byte positions count from 1, so 45 is the first byte after the 44-byte header, and the right
  // channel starts one byte later.
  s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SerializedList({{wav, 3, 4, 1, 45, 2, 8}}));
  s.PlayCarrierR = qvtest::CarrierFrom(qvtest::SerializedList({{wav, 3, 4, 1, 46, 2, 8}}));
  ASSERT_TRUE(Build(1));
  EXPECT_EQ(s.ChunkDataBytes, 12);
  // Each 8-bit value is multiplied by 256: 127 becomes 32512 and -5 becomes -1280.
  const std::vector<int16_t> want = {32512, -32768, 0, 256, -1280, 1280, 0};
  EXPECT_EQ(std::vector<int16_t>(s.PlayChunk.begin(), s.PlayChunk.begin() + 7), want);
  EXPECT_TRUE(store_.messages.empty());
}

// Blocks are placed by their start frame and not by list order. Byte 5 of the swap file skips two
// samples and byte 47 of the WAV skips one, so the audio runs 12, 13, 14, three zeros, 21, 22, 23.
TEST_F(BuildPlayChunkTest, ListsMixFilesReadInPlaceSwapFilesAndSilence) {
  const std::string wav = store_.folder + "/mono.wav", swap = store_.folder + "/tm7.tmp";
  qvtest::WriteWav(wav, 1, 16, 1000, {11, 12, 13, 14});
  qvtest::WriteSwapFile(swap, {0, 0, 21, 22, 23});
  SharedPlayState& s = Format(16, 1, 1000, 9, 4);
  // In list order: frames 7..9 from the swap file, 1..3 in place, 4..6 silence.
  s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SerializedList(
      {{swap, 3, 3, 7, 5}, {wav, 3, 4, 1, 47, 1, 16}, {" ", 3, 5, 4, 0}}));
  ASSERT_TRUE(Build(1));
  ASSERT_TRUE(Build(2));
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{12, 13, 14, 0, 0, 0, 21, 22}));
  ASSERT_TRUE(Build(1));
  // The third build reuses half 1 for the ninth frame and leaves 21 and 22 in half 2 untouched.
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{23, 0, 0, 0, 0, 0, 21, 22}));
  EXPECT_EQ(s.StopHalf, 1);
}

TEST_F(BuildPlayChunkTest, ReverseWalksFromTheLastFrameAndLeavesTheOtherHalf) {
  SharedPlayState& s = LoadSwap(16, 1, 8000, FrameRamp(5), {}, 4);
  s.PlayDirection = -1;
  ASSERT_TRUE(Build(1));
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{5, 4, 3, 2, 0, 0, 0, 0}));
  EXPECT_EQ(s.StopHalf, 0);
  ASSERT_TRUE(Build(2));
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{5, 4, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(s.StopHalf, 2);
  EXPECT_FALSE(Build(1));  // nothing left: half 1 cleared, half 2 kept
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(BuildPlayChunkTest, ReverseFromTheMiddleOfStereoAudio) {
  SharedPlayState& s = LoadSwap(16, 2, 8000, FrameRamp(10), FrameRamp(10, 100), 3);
  s.PlayDirection = -1;
  // Reverse positions count from the end: 10 + 1 - 4 = 7. Three frames later the position is 7,
  // which stands for frame 4.
  s.ChunkReadPosition = 4;  // frame 7 is the next to play
  ASSERT_TRUE(Build(2));
  EXPECT_EQ(std::vector<int16_t>(s.PlayChunk.begin() + 6, s.PlayChunk.end()),
            (std::vector<int16_t>{7, 107, 6, 106, 5, 105}));
  EXPECT_EQ(s.ChunkReadPosition, 7);
}

TEST_F(BuildPlayChunkTest, AnUnknownDirectionClearsOnlyItsHalf) {
  SharedPlayState& s = LoadSwap(16, 1, 8000, FrameRamp(8), {}, 4);
  ASSERT_TRUE(Build(1));
  ASSERT_TRUE(Build(2));
  s.PlayDirection = 0;
  // Marker values that no build here would produce, to show that the stop marks are not written at
  // all.
  s.StopHalf = 7;
  s.StopChunk = 8;
  s.LastChunkMs = 9;
  EXPECT_FALSE(Build(1));
  EXPECT_EQ(s.PlayChunk, (std::vector<int16_t>{0, 0, 0, 0, 5, 6, 7, 8}));
  EXPECT_EQ(s.StopHalf, 7);
  EXPECT_EQ(s.StopChunk, 8);
  EXPECT_EQ(s.LastChunkMs, 9);
  EXPECT_EQ(s.ChunkReadPosition, 9);
}

TEST_F(BuildPlayChunkTest, ErrorsReachTheCaller) {
  // Frames 1..4 in one swap file, 5..8 in another that is gone when play reaches it.
  const std::string gone = store_.folder + "/tm9.tmp";
  qvtest::WriteSwapFile(store_.folder + "/tm8.tmp", FrameRamp(4));
  qvtest::WriteSwapFile(gone, FrameRamp(4, 4));
  SharedPlayState& s = Format(16, 1, 8000, 8, 4);
  s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SerializedList(
      {{store_.folder + "/tm8.tmp", 4, 3, 1, 1}, {gone, 4, 3, 5, 1}}));
  // Removed after the list is loaded; the first build succeeds because it needs only frames 1 to
  // 4.
  std::remove(gone.c_str());
  EXPECT_TRUE(Build(1));
  EXPECT_THROW(Build(2), qv::ProjectError);
  // PlayChunkSize is still 8 samples, while two halves of 5 would need 10.
  s.HalfSamples = 5;  // a geometry that does not fit PlayChunk
  EXPECT_THROW(Build(1), qv::ProjectError);
}

}  // namespace
