/*
 * Checks the decoding of WAV codecs to 16-bit PCM: reading and writing the format chunk, opening a
 * stream for it, and listing the decoders. Parse turns chunk bytes into a WaveFormat, and Decode
 * feeds a stream in pieces of a chosen size and then finishes it, so a test can compare results
 * across piece sizes. Input comes from hand-written bytes or from a sine put through an FFmpeg
 * encoder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/acm/Drivers.h"
#include "platform/acm/Stream.h"
#include "platform/acm/fixtures/FfmpegEncode.h"
#include "platform/acm/fixtures/WavFixtures.h"

using namespace platform::acm;

namespace {

WaveFormat Parse(const std::string& bytes) {
  return ParseWaveFormat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::vector<int16_t> Decode(const WaveFormat& f, const std::string& data, size_t piece) {
  auto s = Stream::Open(f);
  // A refused format is reported as a failed check and returns no samples, so the null stream is
  // not used.
  EXPECT_NE(s, nullptr);
  if (!s) return {};
  std::vector<uint8_t> out;
  for (size_t at = 0; at < data.size(); at += piece) {
    const size_t n = std::min(piece, data.size() - at);
    EXPECT_TRUE(s->Convert(reinterpret_cast<const uint8_t*>(data.data()) + at, n, out));
  }
  EXPECT_TRUE(s->Finish(out));
  return qvtest::Pcm16Samples(std::string(out.begin(), out.end()));
}

std::vector<int16_t> Sine(int frames, int channels, int rate) {
  std::vector<int16_t> v;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      v.push_back(static_cast<int16_t>(12000 * std::sin(2 * M_PI * (440 + 220 * c) * i / rate)));
    }
  }
  return v;
}

}  // namespace

TEST(WaveFormatTest, ParsesAndSerializesTheFormatChunk) {
  // The two extra bytes are 0x03F9 = 1017 samples per block, which fits IMA ADPCM: (1024 - 8) * 8
  // / (4 * 2) + 1. With 18 bytes before them the written chunk has 20.
  const WaveFormat f = Parse(qvtest::FormatBytes(0x11, 2, 22050, 22311, 1024, 4, std::string("\xF9\x03", 2)));
  EXPECT_EQ(f.tag, 0x11);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 22050u);
  EXPECT_EQ(f.blockAlign, 1024);
  EXPECT_EQ(f.bitsPerSample, 4);
  ASSERT_EQ(f.extra.size(), 2u);
  EXPECT_EQ(SerializeWaveFormat(f).size(), 20u);
  // cbSize beyond the chunk is cut to what the chunk holds; a short chunk reads zeros.
  const WaveFormat cut = Parse(qvtest::FormatBytes(7, 1, 8000, 8000, 1, 8) + qvtest::Le16(50) + "ab");
  EXPECT_EQ(cut.extra.size(), 2u);
  // Three bytes hold the tag and half of the channel count; the rate lies past the end and reads
  // 0.
  EXPECT_EQ(Parse(std::string("\x07\x00\x01", 3)).samplesPerSec, 0u);
  // Stereo at 16 bits is 4 bytes a frame, and 22050 * 4 = 88200.
  EXPECT_EQ(SuggestPcm(f).blockAlign, 4);
  EXPECT_EQ(SuggestPcm(f).avgBytesPerSec, 88200u);
}

TEST(AcmStreamTest, G711DecodesEveryCodeAsTheReferenceDoes) {
  std::string codes;
  for (int i = 0; i < 256; ++i) codes.push_back(static_cast<char>(i));
  struct Case { uint16_t tag; int16_t (*ref)(uint8_t); };
  for (const Case c : {Case{7, qvtest::MuLawToLinear}, Case{6, qvtest::ALawToLinear}}) {
    // Pieces of 37 bytes cut the 256 codes into six full pieces and one of 34.
    const auto pcm = Decode(Parse(qvtest::FormatBytes(c.tag, 1, 8000, 8000, 1, 8)), codes, 37);
    ASSERT_EQ(pcm.size(), 256u) << c.tag;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(pcm[i], c.ref(static_cast<uint8_t>(i))) << c.tag << " code " << i;
  }
  // Pins two values of the reference itself, the loudest negative and positive codes, since the
  // loop above only shows that decoder and reference agree.
  EXPECT_EQ(qvtest::MuLawToLinear(0), -32124);
  EXPECT_EQ(qvtest::MuLawToLinear(128), 32124);
}

TEST(AcmStreamTest, ImaAdpcmEncodedByFfmpegDecodesCloseToTheOriginal) {
  const auto original = Sine(8000, 2, 22050);
  const auto wav = qvtest::EncodeWithFfmpeg("adpcm_ima_wav", 22050, 2, original);
  const WaveFormat f = Parse(wav.format);
  EXPECT_EQ(f.tag, 0x11);
  // Pieces that split blocks give the same result as whole blocks.
  const auto whole = Decode(f, wav.data, f.blockAlign);
  const auto pieces = Decode(f, wav.data, 333);
  EXPECT_EQ(whole, pieces);
  // The encoder may fill up its last block, so the decoded length can exceed the original; only
  // the original's samples are compared.
  ASSERT_GE(whole.size(), original.size());
  double err = 0, sig = 0;
  for (size_t i = 0; i < original.size(); ++i) {
    err += std::pow(whole[i] - original[i], 2);
    sig += std::pow(original[i], 2);
  }
  EXPECT_GT(10 * std::log10(sig / err), 20.0);  // ADPCM keeps the signal well above its noise
}

TEST(AcmStreamTest, ATrailingPartialBlockIsLeftOutAndTheWholeBlocksDecode) {
  for (const char* encoder : {"libgsm_ms", "adpcm_ima_wav"}) {
    const auto wav = qvtest::EncodeWithFfmpeg(encoder, 8000, 1, Sine(8000, 1, 8000));
    const WaveFormat f = Parse(wav.format);
    ASSERT_GT(f.blockAlign, 2) << encoder;
    const auto whole = Decode(f, wav.data, 1000);
    ASSERT_FALSE(whole.empty()) << encoder;
    // The shortest and the longest partial block; a blockAlign above 2 makes them differ.
    for (size_t stray : {size_t{1}, size_t{f.blockAlign} - 1}) {
      EXPECT_EQ(Decode(f, wav.data + std::string(stray, '\x5A'), 1000), whole) << encoder << " " << stray;
    }
  }
}

TEST(AcmStreamTest, RefusesFormatsNoDecoderTakes) {
  std::string why;
  EXPECT_EQ(Stream::Open(Parse(qvtest::FormatBytes(0x0056, 1, 8000, 8000, 1, 8)), &why), nullptr);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(Stream::Open(Parse(qvtest::FormatBytes(7, 0, 8000, 8000, 1, 8))), nullptr);
  EXPECT_EQ(Stream::Open(Parse(qvtest::FormatBytes(7, 1, 0, 8000, 1, 8))), nullptr);
  // The tag is plain PCM here; the sample size of 12 bits is what gets it refused.
  EXPECT_EQ(Stream::Open(Parse(qvtest::FormatBytes(1, 1, 8000, 8000, 1, 12))), nullptr);
}

TEST(AcmStreamTest, ExtensibleFormatsUseTheirSubFormatTag) {
  // 24-bit PCM in WAVE_FORMAT_EXTENSIBLE: valid bits, channel mask, then the PCM sub-format GUID.
  const std::string extra = qvtest::Le16(24) + qvtest::Le32(4) +
                            std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
  const WaveFormat f = Parse(qvtest::FormatBytes(0xFFFE, 1, 48000, 144000, 3, 24, extra));
  EXPECT_EQ(EffectiveTag(f), 1);
  // Two little-endian 24-bit samples, 0x123400 and 0x800000. The lowest byte is dropped, which
  // gives 0x1234 and -32768.
  const auto pcm = Decode(f, std::string("\x00\x34\x12\x00\x00\x80", 6), 6);
  EXPECT_EQ(pcm, (std::vector<int16_t>{0x1234, -32768}));
}

TEST(AcmDriversTest, ListsDecodersThatHaveAWaveTag) {
  const auto drivers = EnumDrivers();
  bool mulaw = false;
  for (const auto& d : drivers) {
    EXPECT_FALSE(d.shortName.empty());
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(d.features.rfind("WAVE format tag 0x", 0), 0u) << d.features;
    if (d.shortName == "pcm_mulaw") mulaw = d.features == "WAVE format tag 0x0007";
  }
  EXPECT_TRUE(mulaw);
  EXPECT_TRUE(HasDecoderForTag(0x11));
  EXPECT_FALSE(HasDecoderForTag(0x0056));
}
