/*
 * Exercises the MP3 encoder and decoder libraries through the functions they export, which are
 * looked up by name for each call. Encoder checks build a configuration record, open a stream with
 * Init and judge the result code, the chunk size and the handle. Decoder checks write a WAV or MP3
 * into the test's folder, run Decode on it and compare rate, length and tones of the WAV that
 * comes out. The decoder reports progress to a plain function, so those figures land in two
 * variables of this namespace, and SetUp empties the list before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"
#include "platform/mp3/Mp3Api.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "platform/wma/fixtures/WmaFixtures.h"
#include "support/TempDir.h"

namespace m = platform::mp3;
using platform::dynlib::LookupAs;
using namespace qvtest;

namespace {

std::vector<int32_t> progressCalls;  // bytes consumed, per call
int32_t lastFileSize = 0;
// The callback has no context argument, hence the namespace variables. With 0 returned on each
// call the decoder runs on to the end of the input, which the tests confirm by comparing the last
// count with the file size.
int32_t RecordProgress(int32_t, int32_t consumed, int32_t size) {
  progressCalls.push_back(consumed);
  lastFileSize = size;
  return 0;
}

// GoogleTest builds a new fixture object for each test, so the folder is requested anew and the
// fakes start fresh.
class Mp3LibrariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // getenv gives null for an unset variable, so QV_BIN_DIR has to be in the environment of the
    // test run.
    ui.system.programFolder = std::getenv("QV_BIN_DIR");
    progressCalls.clear();
  }
  std::vector<uint8_t> Config(int32_t rate, int32_t kbps, int32_t mode = 1) {
    return EncoderConfig(rate, kbps, mode);
  }
  // Returns the library's result code unchanged. A caller that passes h owns the stream and must
  // Close it; without h a stream that did open is closed here, so checks that only want the code
  // use up no handles. A handle of 0 counts as none.
  int32_t Init(const std::vector<uint8_t>& c, int32_t* chunk = nullptr, int32_t* h = nullptr) {
    int32_t a = 0, b = 0, hh = 0;
    const int32_t r = LookupAs<m::BeInitStreamFn>(m::kEncoderLibrary, "beInitStream")(c.data(), &a, &b, &hh);
    if (chunk) *chunk = a;
    if (h) *h = hh;
    else if (hh) Close(hh);
    return r;
  }
  int32_t Close(int32_t h) { return LookupAs<m::BeCloseStreamFn>(m::kEncoderLibrary, "beCloseStream")(h); }
  // Returns the decoder's own result: the tests expect 1 for success and 0 for failure. Callers
  // that don't care about the status text get a local 8-byte buffer, so the library always
  // receives a writable one.
  int32_t Decode(const std::string& in, const std::string& out, char* status = nullptr) {
    char local[8] = "status";
    return LookupAs<m::CbMpegAudioDecoderFn>(m::kDecoderLibrary, "CbMpegAudioDecoder")(
        in.c_str(), out.c_str(), 1, status ? status : local, &RecordProgress);
  }
  std::string Path(const std::string& name) { return dir + "/" + name; }

  UiFakes ui;
  std::string dir = MakeTempSubdir("mp3lib");
};

// Each case starts from a record that is accepted and overwrites a single field, so the result can
// only be due to that field.
TEST_F(Mp3LibrariesTest, InitResultsFollowTheRecord) {
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
    int32_t result;
  } cases[] = {
      {"kind 255", m::config::kKind, 255, m::kBeInvalidFormat},
      {"size 330", m::config::kStructSize, 330, m::kBeInvalidFormat},
      {"bit rate 100", m::config::kBitRate, 100, m::kBeInvalidFormatParameters},
      {"bit rate 0", m::config::kBitRate, 0, m::kBeInvalidFormatParameters},
      {"bit rate 144 (low list)", m::config::kBitRate, 144, m::kBeOk},
      {"bit rate 320 (high list)", m::config::kBitRate, 320, m::kBeOk},
  };
  for (const Case& c : cases) {
    auto rec = Config(44100, 128);
    // The record is a plain byte vector and the offsets count bytes, so memcpy writes the four
    // bytes without relying on alignment.
    std::memcpy(&rec[c.offset], &c.value, 4);
    EXPECT_EQ(Init(rec), c.result) << c.what;
  }
}

TEST_F(Mp3LibrariesTest, ChunksHoldSixteenFramesAndHandlesIndexTheTable) {
  int32_t chunk = 0, h = 0;
  ASSERT_EQ(Init(Config(44100, 128), &chunk, &h), 0);
  // Counted in samples over both channels: 2 * 16 * 1152 = 36,864. At 22050 Hz below, an MPEG-2
  // frame holds 576 samples per channel, which halves the chunk to 18,432.
  EXPECT_EQ(chunk, 2 * 16 * 1152);
  EXPECT_EQ(Close(h), 0);
  // The first Close frees the handle, so the same number must be refused the second time.
  EXPECT_EQ(Close(h), m::kBeInvalidHandle);
  ASSERT_EQ(Init(Config(22050, 64), &chunk, &h), 0);
  EXPECT_EQ(chunk, 2 * 16 * 576);
  Close(h);

  // Starts at 7 so that the 0 expected below can only have been written by the refused call.
  int32_t produced = 7;
  uint8_t out[16];
  EXPECT_EQ(LookupAs<m::BeEncodeChunkFn>(m::kEncoderLibrary, "beEncodeChunk")(99, 0, nullptr, out, &produced),
            m::kBeInvalidHandle);
  EXPECT_EQ(produced, 0);
  EXPECT_EQ(LookupAs<m::BeDeinitStreamFn>(m::kEncoderLibrary, "beDeinitStream")(0, out, &produced),
            m::kBeInvalidHandle);

  std::vector<int32_t> handles;
  // Sixteen streams fill the table. The loop needs every slot, so the streams opened earlier in
  // this test must be closed by now.
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(Init(Config(44100, 128), nullptr, &h), 0);
    handles.push_back(h);
  }
  EXPECT_EQ(Init(Config(44100, 128), nullptr, &h), m::kBeNoMoreHandles);
  // Init copies its own handle variable, which starts at 0, into h even on failure. A 0 here shows
  // that the refused call handed out no handle, and that h no longer holds the sixteenth.
  EXPECT_EQ(h, 0);
  for (int32_t x : handles) EXPECT_EQ(Close(x), 0);
}

TEST_F(Mp3LibrariesTest, VersionRecordNamesTheEngine) {
  uint8_t rec[m::version::kSize];
  // The 0xee filling makes untouched bytes visible: the last byte can only be 0 at the end if the
  // library wrote the record to its full length.
  std::memset(rec, 0xee, sizeof rec);
  ASSERT_EQ(LookupAs<m::BeVersionFn>(m::kEncoderLibrary, "beVersion")(rec), 0);
  EXPECT_EQ(rec[m::version::kEngineMajor], 3);
  EXPECT_GT(std::strlen(reinterpret_cast<char*>(rec + m::version::kHomePage)), 0u);
  EXPECT_EQ(rec[m::version::kSize - 1], 0);
}

TEST_F(Mp3LibrariesTest, StereoRoundTripKeepsRateLengthAndTones) {
  const int32_t frames = 44100;
  // Left and right carry different tones, so swapped or mixed channels would show up as 440 Hz on
  // the left.
  WriteFile(Path("in.wav"), SineWav(44100, 2, 16, frames, {1000, 440}, 0.5));
  EncodeWithLibrary(Path("in.wav"), Path("out.mp3"), 128, 44100);
  char status[8] = "keep";
  ASSERT_EQ(Decode(Path("out.mp3"), Path("out.wav"), status), 1);
  // A successful decode must leave the caller's status text as it was.
  EXPECT_STREQ(status, "keep");
  const PcmWav w = ReadPcmWav(Path("out.wav"));
  EXPECT_EQ(w.rate, 44100);
  EXPECT_EQ(w.channels, 2);
  EXPECT_GE(w.frames(), frames);
  // Encoder delay and padding may lengthen the output, here by up to 3 * 1152 = 3,456 frames, but
  // nothing of the input may be missing.
  EXPECT_LE(w.frames(), frames + 3 * 1152);
  EXPECT_GT(ToneLevel(w.Channel(0), 44100, 1000), 0.4);
  EXPECT_LT(ToneLevel(w.Channel(0), 44100, 440), 0.02);
  EXPECT_GT(ToneLevel(w.Channel(1), 44100, 440), 0.4);
  ASSERT_FALSE(progressCalls.empty());
  // Progress is measured in bytes of the MP3 read, not of the WAV written, and the last call
  // reports the whole file.
  EXPECT_EQ(progressCalls.back(), static_cast<int32_t>(std::filesystem::file_size(Path("out.mp3"))));
  EXPECT_EQ(lastFileSize, progressCalls.back());
}

TEST_F(Mp3LibrariesTest, MonoModeMixesTheStereoInput) {
  // Both sides hold the same tone in step, so averaging them keeps the level near 0.5 and the
  // check for more than 0.4 holds.
  WriteFile(Path("in.wav"), SineWav(22050, 2, 16, 22050, {440, 440}, 0.5));
  EncodeWithLibrary(Path("in.wav"), Path("mono.mp3"), 64, 22050, 3);
  ASSERT_EQ(Decode(Path("mono.mp3"), Path("mono.wav")), 1);
  const PcmWav w = ReadPcmWav(Path("mono.wav"));
  EXPECT_EQ(w.rate, 22050);
  EXPECT_EQ(w.channels, 1);
  EXPECT_GT(ToneLevel(w.samples, 22050, 440), 0.4);
}

TEST_F(Mp3LibrariesTest, TagsAroundTheAudioDoNotChangeItsLength) {
  WriteFile(Path("in.wav"), SineWav(44100, 2, 16, 30000, {440, 660}, 0.3));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("plain.mp3")}));
  const std::string plain = ReadFile(Path("plain.mp3"));
  // The audio bytes are identical in both files, so a tag taken for audio would show as a
  // different length or different samples.
  WriteFile(Path("tagged.mp3"), Id3v2Tag("Title") + plain + Id3v1Trailer("Title"));
  ASSERT_EQ(Decode(Path("plain.mp3"), Path("plain.wav")), 1);
  ASSERT_EQ(Decode(Path("tagged.mp3"), Path("tagged.wav")), 1);
  const PcmWav a = ReadPcmWav(Path("plain.wav"));
  const PcmWav b = ReadPcmWav(Path("tagged.wav"));
  EXPECT_EQ(a.frames(), b.frames());
  EXPECT_EQ(a.samples, b.samples);
  // The Info frame lame writes first is not audio: at most the encoder's delay and padding added.
  EXPECT_LE(a.frames(), 30000 + 3 * 1152);
}

// The cases share one output path. A file left behind by one case would therefore also fail the
// checks of the cases after it.
TEST_F(Mp3LibrariesTest, DamagedInputLeavesNoFile) {
  WriteFile(Path("in.wav"), SineWav(44100, 2, 16, 20000, {440}, 0.3));
  EncodeWithLibrary(Path("in.wav"), Path("good.mp3"), 128, 44100);
  const std::string good = ReadFile(Path("good.mp3"));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("lame.mp3")}));
  const std::string lame = ReadFile(Path("lame.mp3"));
  // Info marks lame's header frame. The next FF FB after it is the header of the first audio
  // frame, so cutting there leaves a valid frame without any audio.
  const size_t info = lame.find("Info");
  ASSERT_NE(info, std::string::npos);
  // A 128 kbps frame at 44100 Hz takes 144 * 128000 / 44100 = 417 bytes, rounded down, so the
  // 100-byte case does not hold even one whole frame.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut to 100 bytes", good.substr(0, 100)},
      {"zero-filled", std::string(good.size(), '\0')},
      {"text", std::string(5000, 'a')},
      {"Info frame only", lame.substr(0, lame.find("\xFF\xFB", info))},
  };
  for (const Case& c : cases) {
    WriteFile(Path("bad.mp3"), c.bytes);
    EXPECT_EQ(Decode(Path("bad.mp3"), Path("bad.wav")), 0) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Path("bad.wav"))) << c.name;
  }
  EXPECT_EQ(Decode(Path("missing.mp3"), Path("bad.wav")), 0);
  // The input is good here and only the output folder is missing: the decoder has to fail without
  // creating that folder.
  EXPECT_EQ(Decode(Path("good.mp3"), Path("no-such-folder/out.wav")), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
}

TEST_F(Mp3LibrariesTest, EveryMpegVersionOfLayerThreeDecodes) {
  // Two rates for each version, one stereo and one mono: 48000 and 44100 are MPEG-1, 24000 and
  // 16000 MPEG-2, 11025 and 8000 MPEG-2.5.
  struct Case {
    int32_t rate, channels;
    const char* kbps;
  } cases[] = {{48000, 2, "192"}, {44100, 1, "64"}, {24000, 2, "64"}, {16000, 1, "32"},
               {11025, 2, "32"}, {8000, 1, "16"}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.rate) + "-" + std::to_string(c.channels);
    // As many frames as the rate makes one second of sound, which is why the decoded length is
    // compared with c.rate below.
    WriteFile(Path(name + ".wav"), SineWav(c.rate, c.channels, 16, c.rate, {440, 550}, 0.4));
    ASSERT_TRUE(RunLame({"--quiet", "-b", c.kbps, Path(name + ".wav"), Path(name + ".mp3")})) << name;
    ASSERT_EQ(Decode(Path(name + ".mp3"), Path(name + "-out.wav")), 1) << name;
    const PcmWav w = ReadPcmWav(Path(name + "-out.wav"));
    EXPECT_EQ(w.rate, c.rate) << name;
    EXPECT_EQ(w.channels, c.channels) << name;
    EXPECT_GE(w.frames(), c.rate) << name;
    EXPECT_GT(ToneLevel(w.Channel(0), c.rate, 440), 0.3) << name;
  }
}

TEST_F(Mp3LibrariesTest, TheFirstFrameFixesRateAndChannels) {
  WriteFile(Path("a.wav"), SineWav(44100, 2, 16, 11025, {440, 880}, 0.4));
  WriteFile(Path("c.wav"), SineWav(22050, 2, 16, 22050, {440}, 0.4));
  EncodeWithLibrary(Path("a.wav"), Path("stereo.mp3"), 128, 44100);
  EncodeWithLibrary(Path("a.wav"), Path("mono.mp3"), 128, 44100, 3);
  EncodeWithLibrary(Path("c.wav"), Path("low.mp3"), 64, 22050);
  ASSERT_EQ(Decode(Path("stereo.mp3"), Path("stereo.wav")), 1);
  ASSERT_EQ(Decode(Path("mono.mp3"), Path("mono.wav")), 1);
  const PcmWav stereo = ReadPcmWav(Path("stereo.wav")), mono = ReadPcmWav(Path("mono.wav"));
  // MP3 frames each carry their own header, so files can simply be joined. The stereo part comes
  // first and thereby sets 44100 Hz and two channels for the whole output.
  WriteFile(Path("mixed.mp3"), ReadFile(Path("stereo.mp3")) + ReadFile(Path("mono.mp3")) + ReadFile(Path("low.mp3")));
  // The two decodes above recorded their progress too; without this the gaps checked below would
  // mix three runs.
  progressCalls.clear();
  ASSERT_EQ(Decode(Path("mixed.mp3"), Path("mixed.wav")), 1);
  const PcmWav mixed = ReadPcmWav(Path("mixed.wav"));
  EXPECT_EQ(mixed.rate, 44100);
  EXPECT_EQ(mixed.channels, 2);
  // The mono part is on both sides; the 22050 Hz part is left out.
  EXPECT_EQ(mixed.frames(), stereo.frames() + mono.frames());
  // The last 2,000 values are 1,000 stereo frames from the mono part. The source has 440 Hz left
  // and 880 Hz right, so equal pairs can only come from the mix.
  const auto tail = std::vector<int16_t>(mixed.samples.end() - 2000, mixed.samples.end());
  for (size_t i = 0; i < tail.size(); i += 2) EXPECT_EQ(tail[i], tail[i + 1]);
  ASSERT_FALSE(progressCalls.empty());
  const auto size = static_cast<int32_t>(std::filesystem::file_size(Path("mixed.mp3")));
  EXPECT_EQ(progressCalls.back(), size);
  // The last gap is left out because the final call comes at the end of the file, however near the
  // one before it. With three calls only the first gap is compared.
  for (size_t i = 1; i + 1 < progressCalls.size(); ++i) EXPECT_GE(progressCalls[i] - progressCalls[i - 1], 65536);
}

// The Info frame lame writes first states the encoder's delay and padding: the decoder returns
// exactly the frames encoded, sample for sample as ffmpeg decodes them. CRC-protected files keep
// their header right after the side information, so it is found there too.
TEST_F(Mp3LibrariesTest, TheInfoFrameTrimsTheOutputToTheEncodedFrames) {
  struct Case {
    const char* name;
    int32_t rate, channels;
    std::vector<std::string> lame;
  } cases[] = {
      {"cbr-128", 44100, 2, {"-b", "128"}},
      {"crc-128", 44100, 2, {"-p", "-b", "128"}},
      {"crc-mono-22k", 22050, 1, {"-p", "-b", "64"}},
      {"crc-mono-16k", 16000, 1, {"-p", "-b", "48"}},
      {"vbr-22k", 22050, 2, {"-V9"}},
      {"abr-48k", 48000, 2, {"--abr", "100", "--resample", "48"}},
      {"mono-8k", 8000, 1, {"-b", "32"}},  // frames of 16 kbps are too small for the header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t frames = c.rate + 1234;  // no whole number of MPEG frames
    const std::string name = c.name;
    WriteFile(Path(name + ".wav"), SineWav(c.rate, c.channels, 16, frames, {440, 660}, 0.4));
    std::vector<std::string> args = {"--quiet"};
    args.insert(args.end(), c.lame.begin(), c.lame.end());
    args.insert(args.end(), {Path(name + ".wav"), Path(name + ".mp3")});
    ASSERT_TRUE(RunLame(args));
    ASSERT_EQ(Decode(Path(name + ".mp3"), Path(name + "-out.wav")), 1);
    const PcmWav w = ReadPcmWav(Path(name + "-out.wav"));
    EXPECT_EQ(w.rate, c.rate);
    EXPECT_EQ(w.frames(), frames);
    const std::vector<int16_t> reference = FfmpegDecode(Path(name + ".mp3"));
    // The loop below indexes both vectors by the reference's length, so a difference in size has
    // to stop the test here.
    ASSERT_EQ(w.samples.size(), reference.size());
    int worst = 0;
    for (size_t i = 0; i < reference.size(); ++i) worst = std::max(worst, std::abs(w.samples[i] - reference[i]));
    // One step of 16-bit output is allowed for the two decoders rounding differently.
    EXPECT_LE(worst, 1);
  }
}

// Headers that do not fit the file never cut more than it holds; files without the encoder's
// numbers decode whole, as before.
TEST_F(Mp3LibrariesTest, InfoFramesThatDoNotFitTheFileCutNothingTheyCannot) {
  // Not a multiple of 1152 (two frames hold 2,304, three 3,456), so a trimmed length cannot be
  // mistaken for whole frames.
  const int32_t frames = 3000;
  WriteFile(Path("in.wav"), SineWav(44100, 2, 16, frames, {440, 660}, 0.4));
  ASSERT_TRUE(RunLame({"--quiet", "-p", "-b", "128", Path("in.wav"), Path("crc.mp3")}));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", "-t", Path("in.wav"), Path("bare.mp3")}));
  const std::string crc = ReadFile(Path("crc.mp3"));
  const size_t lame = crc.find("LAME");
  ASSERT_NE(lame, std::string::npos);
  const size_t info = crc.find("Info");
  // The frame count is big-endian and follows the four letters and four flag bytes. The casts keep
  // bytes from 0x80 up from turning negative: 00 00 00 05 reads as 5.
  const int64_t stated = (uint8_t(crc[info + 8]) << 24) | (uint8_t(crc[info + 9]) << 16) |
                         (uint8_t(crc[info + 10]) << 8) | uint8_t(crc[info + 11]);

  std::string badCrc = crc;  // the Info frame's own CRC damaged: still known, still trimmed
  // Byte 4 is the first CRC byte, right after the four-byte frame header. This relies on the file
  // starting with the Info frame and no tag before it.
  badCrc[4] = static_cast<char>(~badCrc[4]);
  std::string hugePadding = crc;  // delay and padding of 4,095 each: more than three frames hold
  // The three bytes pack two 12-bit numbers, delay then padding. FF FF FF gives 4,095 + 4,095 =
  // 8,190 samples, over seven frames of 1152, so the case expects every stated frame untrimmed.
  hugePadding.replace(lame + 21, 3, "\xFF\xFF\xFF");
  std::string longDelay = crc;
  // Delay 4,095 and padding 0. The explicit length of 3 is needed because the last byte is zero
  // and would otherwise end the string early.
  longDelay.replace(lame + 21, 3, std::string("\xFF\xF0\x00", 3));
  // CRC-protected frames start with FF FA rather than FF FB, since a cleared protection bit means
  // that a CRC follows.
  const size_t firstAudio = crc.find("\xFF\xFA", info);
  // Frames here take 417 bytes, or 418 with the padding byte, so 834 bytes fall short of two whole
  // frames as soon as one of them is padded.
  const std::string cut = crc.substr(0, firstAudio + 2 * 417);  // the header counts frames not there

  struct Case {
    const char* name;
    std::string bytes;
    int64_t expected;  // -1: checked below
  } cases[] = {
      {"crc", crc, frames},
      {"damaged-crc", badCrc, frames},
      {"huge-padding", hugePadding, stated * 1152},
      {"cut", cut, -1},
      {"no-info-frame", ReadFile(Path("bare.mp3")), -1},
      // A delay of 4,095 that the stated frames hold but the one whole frame left does not: the
      // trim would leave nothing of it, so it is not followed.
      {"cut-under-long-delay", longDelay.substr(0, firstAudio + 2 * 417), 1152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Path("case.mp3"), c.bytes);
    ASSERT_EQ(Decode(Path("case.mp3"), Path("case.wav")), 1);
    const PcmWav w = ReadPcmWav(Path("case.wav"));
    if (c.expected >= 0) EXPECT_EQ(w.frames(), c.expected);
    if (std::string(c.name) == "cut") {
      EXPECT_GT(w.frames(), 0);
      EXPECT_LT(w.frames(), 2 * 1152);  // the delay is cut, and no more than the frames hold
    }
    if (std::string(c.name) == "no-info-frame") EXPECT_EQ(w.frames() % 1152, 0);  // decoded whole
  }
}

// A damaged file whose Info frame states no frame count and a delay longer than all its audio:
// the skip is bounded by what the stream holds, so its frames come out whole.
TEST_F(Mp3LibrariesTest, ASkipLongerThanTheStreamCutsNothing) {
  const std::string file = std::string(QV_MP3_REPRODUCERS) + "/mp3-info-frame-trims-everything.mp3";
  // Tells a sample that is not in place apart from one that fails to decode.
  ASSERT_TRUE(std::filesystem::exists(file));
  ASSERT_EQ(Decode(file, Path("out.wav")), 1);
  const PcmWav w = ReadPcmWav(Path("out.wav"));
  EXPECT_GT(w.frames(), 0);
}

}  // namespace
