/*
 * Checks the encoder, the WAV reader and the MP3 writer one layer below the documents. Input is a
 * WAV file generated in the test folder; both paths are set before Encode, and the output is read
 * back from disk. Failures arrive in two ways: the reader shows messages, which a test must permit
 * beforehand, while the encoder and the writer raise a ProjectError with number, description and
 * source.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Mp3Fixture.h"
#include "editor/files/LameEncoder.h"
#include "editor/files/Mp3Writer.h"
#include "editor/files/WavReader.h"
#include "platform/error/ProjectError.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"

namespace {

using namespace qvtest;
using editor::files::cLameEncoder;
using editor::files::cMp3Writer;
using editor::files::cWavReader;

class LameEncoderTest : public Mp3FilesTest {};

TEST_F(LameEncoderTest, NewRecordHoldsTheDefaultsAndPropertiesChangeOnlyTheirField) {
  cLameEncoder e;
  // Element i goes to byte 4 * i, so 44100 sits at offset 12 and 128 at offset 24, the two places
  // patched further down.
  const int32_t head[] = {256, 1, 331, 44100, 0, 1, 128, 0, 4, 1};
  std::array<uint8_t, 331> want{};
  for (size_t i = 0; i < 10; ++i) std::memcpy(&want[4 * i], &head[i], 4);
  // The whole record is compared, so each byte not set here or above has to be zero.
  for (size_t at : {60u, 64u, 84u}) want[at] = 1;
  EXPECT_EQ(e.Config(), want);

  e.BitRate(192);
  e.SampleRate(22050);
  int32_t v = 192;
  std::memcpy(&want[24], &v, 4);
  v = 22050;
  std::memcpy(&want[12], &v, 4);
  EXPECT_EQ(e.Config(), want);
  EXPECT_EQ(e.BitRate(), 192);
  EXPECT_EQ(e.SampleRate(), 22050);
  EXPECT_EQ(e.OutputMode(), 1);
  EXPECT_EQ(e.EncodingPreset(), 4);
}

TEST_F(LameEncoderTest, PathsAreKeptOnlyWhenTheyFit) {
  cLameEncoder e;
  const std::string wav = Write("in.wav", SineWav(44100, 2, 16, 100, {440}, 0.1));
  // The setters test opposite conditions: the source must exist, the target must not.
  e.WavFile(Path("missing.wav"));
  EXPECT_EQ(e.WavFile(), "");
  e.WavFile(wav);
  EXPECT_EQ(e.WavFile(), wav);
  e.MP3File(Path("out.mp3"));
  e.MP3File(wav);  // exists: the previous value stays
  EXPECT_EQ(e.MP3File(), Path("out.mp3"));
}

TEST_F(LameEncoderTest, AnUnofferedBitRateRaisesTheLibrarysError) {
  cLameEncoder e;
  e.WavFile(Write("in.wav", SineWav(44100, 2, 16, 100, {440}, 0.1)));
  e.MP3File(Path("out.mp3"));
  // The setter takes 100 without complaint, as a throw here would be outside the try; the refusal
  // comes from Encode.
  e.BitRate(100);
  try {
    e.Encode();
    FAIL() << "no error";
  } catch (const qv::ProjectError& err) {
    EXPECT_EQ(err.Number(), 29772);
    EXPECT_EQ(err.Description(), "Invalid Format Parameters");
    EXPECT_EQ(err.Source(), "QuilvatoneAudioEditor.lameInit");
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.mp3")));
}

TEST_F(LameEncoderTest, EncodesAWavFileIntoAnMp3File) {
  cLameEncoder e;
  e.WavFile(Write("in.wav", SineWav(44100, 2, 16, 44100, {1000, 440}, 0.5)));
  e.MP3File(Path("out.mp3"));
  // Base and share give this encode the upper half of the bar: it starts at 0.5 or later and ends
  // at 0.5 + 0.5 = 1.0.
  editor::core::ProgressBase = 0.5f;
  editor::core::ProgressShare = 0.5f;
  e.Encode();
  EXPECT_FLOAT_EQ(bar.current, 1.0f);
  EXPECT_GE(bar.progress.front().value, 0.5f);
  const std::string bytes = ReadFile(Path("out.mp3"));
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xff);  // a frame, no tag or header frame first
}

TEST_F(LameEncoderTest, AnEmptyDataChunkEncodesNoChunkButEndsTheStream) {
  cLameEncoder e;
  e.WavFile(Write("empty.wav", RiffFile({{"fmt ", PcmFormatBytes(2, 44100, 16)}, {"data", ""}})));
  e.MP3File(Path("out.mp3"));
  e.Encode();
  EXPECT_TRUE(bar.progress.empty());  // the bar moves once per encoded chunk
  EXPECT_TRUE(std::filesystem::exists(Path("out.mp3")));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LameEncoderTest, ReaderRefusesAnythingButStereo16Bit) {
  // One permit for each of the four messages listed at the end.
  ui.messages.Allow(4);
  cWavReader r;
  const std::string good = Write("good.wav", SineWav(8000, 2, 16, 10, {440}, 0.1));
  r.fileName(good);
  ASSERT_EQ(r.fileName(), good);
  EXPECT_EQ(r.AudioLength(), 10);
  r.ReadBufferSize(4);  // while open: refused with its message
  EXPECT_EQ(r.ReadBufferSize(), 32768);
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"8bit.wav", SineWav(8000, 2, 8, 10, {440}, 0.1)},
           {"mono.wav", SineWav(8000, 1, 16, 10, {440}, 0.1)}}) {
    r.fileName(Write(name, bytes));
    // The name still reads as the good file although that file is closed by now, so the name does
    // not tell whether a file is open.
    EXPECT_EQ(r.fileName(), good) << name;
  }
  EXPECT_FALSE(r.Read());  // the refused file closed the good one
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(Shown(), (std::vector<P>{{"Cannot change buffer size whilst a file is open.", ""},
                                     {"Only stereo 16 bit wave files supported.", ""},
                                     {"Only stereo 16 bit wave files supported.", ""},
                                     {"No Wave File Open", ""}}));
}

TEST_F(LameEncoderTest, ReaderDeliversTheDataChunkInBufferSizedPieces) {
  ui.messages.Allow();
  cWavReader r;
  // Has to come before the file name, because the size cannot change while a file is open.
  r.ReadBufferSize(4);
  r.fileName(Write("in.wav", SineWav(8000, 2, 16, 10, {440}, 0.1)));
  std::vector<int32_t> sizes;
  while (r.Read()) sizes.push_back(r.ReadSize());
  // Sizes count frames: 10 frames in pieces of 4 give 4, 4 and 2, and the next Read returns false
  // without a message.
  EXPECT_EQ(sizes, (std::vector<int32_t>{4, 4, 2}));
  r.SeekAbsolute(11);
  EXPECT_EQ(Shown().size(), 1u);  // "Position out of range"
  r.SeekAbsolute(6);
  // The position is in bytes: 6 frames of 2 channels with 2 bytes each make 24.
  EXPECT_EQ(r.BufferStartPosition(), 24);
}

TEST_F(LameEncoderTest, WriterRaisesItsErrors) {
  cMp3Writer w;
  w.BufferSize(16);
  // Returns the number and description of the error f raises, or 0 and "" if it raises none. It
  // expects the source WriteBufferToFile, so the open error below has its own try block.
  auto number = [&](const std::function<void()>& f) {
    try {
      f();
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.WriteBufferToFile");
      return std::make_pair(e.Number(), e.Description());
    }
    return std::make_pair(0, std::string());
  };
  EXPECT_EQ(number([&] { w.WriteBufferToFile(4); }), std::make_pair(29874, std::string("File not open for writing")));
  w.fileName(Path("out.mp3"));
  // 17 bytes against a buffer of 16 are refused, while the full 16 below are written and returned
  // as the count.
  EXPECT_EQ(number([&] { w.WriteBufferToFile(w.BufferSize() + 1); }),
            std::make_pair(29873, std::string("Cannot write more data than is available in the buffer")));
  EXPECT_EQ(w.WriteBufferToFile(16), 16);
  try {
    // Assigning the name opens the file, so a missing folder already raises the error here, before
    // a write.
    w.fileName(Path("no-folder/out.mp3"));
    FAIL();
  } catch (const qv::ProjectError& e) {
    EXPECT_EQ(e.Number(), 29872);
    EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.OpenFile");
  }
}

}  // namespace
