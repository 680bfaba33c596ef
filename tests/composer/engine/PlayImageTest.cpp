// The WAV image the player builds, and what it keeps when a wave is refused.
#include <cstring>

#include "composer/engine/PlayImage.h"
#include "tests/composer/engine/PlayFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

// Copies the four bytes with memcpy because the header is a plain byte array with no alignment
// promise. The value comes out in the machine's own byte order, so the header checks hold on a
// little-endian machine. Offset + 4 must lie within PlayImage; nothing here checks it.
uint32_t At32(size_t offset) {
  uint32_t v;
  std::memcpy(&v, PlayImage.data() + offset, 4);
  return v;
}

class PlayImageTest : public PlayTest {
 protected:
  // Calls WriteWaveMemo directly, so neither the SoundDeviceState check nor the mode and track
  // globals of the play requests take part. With play false the image is built and no sound is
  // started.
  void Write(const WaveRec& w, bool play, bool loop) {
    ComposerPlayer().WriteWaveMemo(w.Bits, w.Channels, w.Rate, w.Count, w.Left, w.Right, play, loop);
  }
};

// Each row gives 1000 frames. For 16-bit stereo at 44100 that is 44 header bytes + 4000 sample
// bytes + 2205 silent frames of 4 bytes = 12864; the looping row has no tail and stops at 4044.
TEST_F(PlayImageTest, SizesHeaderAndSilenceTail) {
  struct Row {
    int bits, rate;
    bool stereo, loop;
    size_t size;
    // Eight-bit WAV samples are unsigned, so silence is the midpoint 128; sixteen-bit samples are
    // signed and rest at 0.
    uint8_t silence;
    size_t tailBytes;
  };
  for (const Row& r : {Row{16, 44100, true, false, 12864, 0, 8820}, Row{16, 44100, true, true, 4044, 0, 0},
                       Row{8, 22050, false, false, 44 + 1000 + 1102, 128, 1102},
                       Row{8, 11025, true, false, 44 + 2000 + 1102, 128, 1102},
                       Row{16, 11025, false, false, 44 + 2000 + 1102, 0, 1102}}) {
    SCOPED_TRACE(r.size);
    std::vector<int16_t> l(1000, 5), right(1000, -7);
    Write(MakeWave(r.bits, r.rate, l, r.stereo ? right : std::vector<int16_t>{}), false, r.loop);
    ASSERT_EQ(PlayImage.size(), r.size);
    const uint32_t data = static_cast<uint32_t>(r.size - 44);
    const uint32_t align = (r.stereo ? 2u : 1u) * static_cast<uint32_t>(r.bits) / 8;
    EXPECT_EQ(std::string(PlayImage.begin(), PlayImage.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(PlayImage.begin() + 8, PlayImage.begin() + 16), "WAVEfmt ");
    // The RIFF size leaves out the first 8 bytes of the file: the other 36 header bytes plus the
    // data.
    EXPECT_EQ(At32(4), data + 36);
    EXPECT_EQ(At32(16), 16u);
    EXPECT_EQ(At32(24), static_cast<uint32_t>(r.rate));
    EXPECT_EQ(At32(28), align * static_cast<uint32_t>(r.rate));
    EXPECT_EQ(PlayImage[32], align);
    EXPECT_EQ(PlayImage[34], r.bits);
    EXPECT_EQ(std::string(PlayImage.begin() + 36, PlayImage.begin() + 40), "data");
    EXPECT_EQ(At32(40), data);
    EXPECT_EQ(std::vector<uint8_t>(PlayImage.end() - static_cast<long>(r.tailBytes), PlayImage.end()),
              std::vector<uint8_t>(r.tailBytes, r.silence));
    // Counts the silent tail as frames too: 8820 tail bytes / 4 bytes a frame gives 1000 + 2205 =
    // 3205.
    EXPECT_EQ(PlayImageFrames, 1000 + static_cast<int32_t>(r.tailBytes / align));
    EXPECT_EQ(PlayImageRate, r.rate);
    EXPECT_EQ(ComposerPlayer().LastReport(), "Done");
  }
}

TEST_F(PlayImageTest, SamplesAreInterleavedAndEightBitIsOffset) {
  Write(Ramp(3), false, true);
  const int16_t expect16[] = {1, -1, 2, -2, 3, -3};
  EXPECT_EQ(std::memcmp(PlayImage.data() + 44, expect16, sizeof expect16), 0);

  Write(MakeWave(8, 22050, {-128, 0, 127}, {127, 1, -128}), false, true);
  // Every 8-bit sample is moved up by 128 to become unsigned: -128 becomes 0, 0 becomes 128 and
  // 127 becomes 255. Left and right alternate, and the loop flag leaves no tail after them.
  EXPECT_EQ(std::vector<uint8_t>(PlayImage.begin() + 44, PlayImage.end()),
            (std::vector<uint8_t>{0, 255, 128, 129, 255, 0}));

  // A sample outside the 8-bit range ends the call with its error; the globals keep the last image.
  events.clear();
  // 128 + 128 = 256 does not fit in a byte. The rate of 11025 and the single channel differ from
  // the previous wave's 22050 and 2, so the checks below show whether the globals were touched.
  Write(MakeWave(8, 11025, {1, 128, 2}), false, false);
  EXPECT_EQ(Raised(), (std::vector<std::pair<std::string, std::string>>{
                          {"Overflow", "Play Wave error"}}));
  EXPECT_EQ(ComposerPlayer().LastReport(), "Failed to play");
  EXPECT_EQ(PlayImageRate, 22050);
  EXPECT_EQ(PlayImageChannels, 2);
  // The closing event comes last even when the call fails, which is why Raised() filters it out of
  // the error checks.
  EXPECT_EQ(events.back(), (std::pair<std::string, std::string>{"S1", ""}));
}

TEST_F(PlayImageTest, AShortImageAfterALongOneHasItsOwnTail) {
  Write(MakeWave(16, 44100, std::vector<int16_t>(5000, 999)), false, false);
  Write(MakeWave(16, 44100, std::vector<int16_t>(10, 999)), false, false);
  ASSERT_EQ(PlayImage.size(), 44u + 2 * (10 + 2205));
  // Samples start at byte 44 and ten mono 16-bit frames take 20 bytes, so the tail starts at 64.
  // Any leftover of the longer first image would show up here as 999s instead of zeros.
  EXPECT_EQ(std::vector<uint8_t>(PlayImage.begin() + 64, PlayImage.end()), std::vector<uint8_t>(2 * 2205, 0));
}

TEST_F(PlayImageTest, LastPlayedStreamCopiesTheImageInWholeEntries) {
  // Asked before an image has been built, the stream is one zero element and not an empty list.
  EXPECT_EQ(ComposerPlayer().GetLastPlayedStream(), std::vector<int32_t>{0});
  Write(MakeWave(8, 11025, {1, 2, 3}), false, true);  // 47 bytes
  const auto stream = ComposerPlayer().GetLastPlayedStream();
  // 44 header bytes + 3 samples = 47 bytes, rounded up to 12 four-byte entries. The 48th byte is
  // padding and has to be zero.
  ASSERT_EQ(stream.size(), 12u);
  EXPECT_EQ(std::memcmp(stream.data(), PlayImage.data(), 47), 0);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(stream.data())[47], 0);
}

TEST_F(PlayImageTest, RefusedWavesKeepTheImageAndStopAPlay) {
  SoundOn();
  const WaveRec wave = Ramp(100);
  Write(wave, true, false);
  ASSERT_EQ(PlayState, PlayPlaying);
  const auto image = PlayImage;
  struct Row {
    WaveRec wave;
    std::string message;
  };
  WaveRec empty = wave, fast = wave, deep = wave;
  // Only Count changes and the samples stay in place, so the refusal depends on Count and not on
  // the arrays.
  empty.Count = 0;
  fast.Rate = 48000;
  deep.Bits = 24;
  for (const Row& r : {Row{empty, "Zero size wave found"}, Row{fast, "Format not Known to write wave file"},
                       Row{deep, "Format not Known to write wave file"}}) {
    SCOPED_TRACE(r.message);
    SoundOn();
    // Starts a good play again in each round so that the refused wave has something to stop. The
    // recorded calls and events are cleared after it, leaving only what the refusal itself causes.
    Write(wave, true, false);
    FakeService4::ClearCalls();
    events.clear();
    Write(r.wave, true, false);
    EXPECT_EQ(Raised(), (std::vector<std::pair<std::string, std::string>>{{r.message, "Play wave error"}}));
    EXPECT_EQ(ComposerPlayer().LastReport(), "Play Failed");
    EXPECT_EQ(PlayState, PlayStopped);
    EXPECT_EQ(FakeService4::Calls(), std::vector<std::string>{"Service05 7"});
    EXPECT_EQ(PlayImage, image);
    EXPECT_EQ(PlayImageRate, 44100);
    EXPECT_EQ(PlayImageBits, 16);
  }
  // Without PlayIt nothing is stopped.
  SoundOn();
  Write(wave, true, false);
  FakeService4::ClearCalls();
  Write(empty, false, false);
  EXPECT_TRUE(FakeService4::Calls().empty());
  EXPECT_EQ(PlayState, PlayPlaying);
}

// The tail is a twentieth of a second. 22050 / 20 = 1102.5 goes down to the even 1102, where
// rounding halves up would give 1103 and make the image one frame longer.
TEST_F(PlayImageTest, TailLengthsRoundHalvesToEven) {
  EXPECT_EQ(PlayTailFrames(11025, false), 551);  // 551.25
  EXPECT_EQ(PlayTailFrames(22050, false), 1102);  // 1102.5
  EXPECT_EQ(PlayTailFrames(44100, false), 2205);
  EXPECT_EQ(PlayTailFrames(44100, true), 0);
}

}  // namespace
}  // namespace qvtest
