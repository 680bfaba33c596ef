// The WMA layer on real files in temp folders: every catalogue format through the writer and
// back through the reader, header attributes, partial sample frames, refused input, and paths
// as 16-bit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/wma/Catalogue.h"
#include "platform/wma/EncodeFile.h"
#include "platform/wma/WidePath.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/WmaWriter.h"
#include "platform/wma/fixtures/WmaFixtures.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/TempDir.h"

namespace wma = platform::wma;
using platform::system::File;

namespace {

// Writes Samples (interleaved 16-bit of Input) to Path in catalogue format (Codec, Format), handing
// them over in blocks of Block bytes.
void WriteWma(const std::string& path, int codec, int format, wma::PcmFormat input, const std::string& pcm,
              size_t block, const std::vector<std::pair<std::string, std::string>>& attributes = {}) {
  File file = File::OpenWrite(path);
  // The writer hands each block over with its file offset, and WriteAt puts it there instead of
  // appending, so the file must stay open until Finish has returned.
  wma::WmaWriter w(codec, format, input,
                   [&](int64_t at, const void* d, size_t n) { file.WriteAt(at, d, n); });
  for (const auto& [k, v] : attributes) EXPECT_TRUE(w.SetAttribute(k, v));
  // The last block may be shorter: 176400 bytes in blocks of 100000 go over as 100000 and 76400.
  for (size_t at = 0; at < pcm.size(); at += block) w.Write(pcm.data() + at, std::min(block, pcm.size() - at));
  w.Finish();
  // Attributes are accepted before the audio; once the file is finished, SetAttribute has to
  // answer false.
  EXPECT_FALSE(w.SetAttribute(wma::attr::kTitle, "late"));
  file.Close();
}

size_t DecodedFrames(wma::AudioReader& r) {
  size_t frames = 0;
  // The callback's count is in sample frames, not single samples, so the sum does not depend on
  // the channel count.
  r.Decode([&](const int16_t*, size_t n) { frames += n; });
  return frames;
}

TEST(WmaCatalogue, TwoCodecsWithEveryRateChannelAndBitRate) {
  const auto& c = wma::Catalogue();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].name, "Windows Media Audio 2");
  EXPECT_EQ(c[1].name, "Windows Media Audio 1");
  // Seven rates, two channel counts and eight bit rates make 112 formats. The bit rate changes
  // fastest, then the channel count, then the rate, which is why entry 8 is entry 0 in mono.
  ASSERT_EQ(c[0].formats.size(), 7u * 2 * 8);
  EXPECT_EQ(c[0].formats[0].Description(), "192 kbps, 48000 Hz, stereo");
  EXPECT_EQ(c[0].formats[8].Description(), "192 kbps, 48000 Hz, mono");
  EXPECT_EQ(c[0].formats.back().Description(), "24 kbps, 8000 Hz, mono");
  // Codecs run from 0 to 1 and formats from 0 to 111. Anything outside gives null instead of an
  // out-of-range read.
  EXPECT_EQ(wma::FindFormat(2, 0), nullptr);
  EXPECT_EQ(wma::FindFormat(0, -1), nullptr);
  EXPECT_EQ(wma::FindFormat(0, 112), nullptr);
}

TEST(WmaCatalogue, EveryFormatWritesOneSecondThatReadsBack) {
  const std::string dir = qvtest::MakeTempSubdir("every");
  // One second of 44100 Hz 16-bit stereo; the writer converts it to each format.
  const std::string pcm = qvtest::Pcm16Bytes(qvtest::Sines(44100, {440, 660}, 1.0));
  for (int codec = 0; codec < 2; ++codec) {
    const auto& formats = wma::Catalogue()[static_cast<size_t>(codec)].formats;
    for (size_t i = 0; i < formats.size(); ++i) {
      const auto& f = formats[i];
      SCOPED_TRACE(std::to_string(codec) + ": " + f.Description());
      const std::string path = dir + "/f.wma";
      // Every round overwrites the same file, so a failed write must stop the test here, or the
      // reader would check the previous format's file.
      ASSERT_NO_THROW(WriteWma(path, codec, static_cast<int>(i), {44100, 2, 16}, pcm, 100000));
      wma::AudioReader r(path);
      EXPECT_EQ(r.Rate(), f.sampleRate);
      EXPECT_EQ(r.Channels(), f.channels);
      EXPECT_EQ(r.CodecName(), codec == 0 ? "wmav2" : "wmav1");
      const double seconds = static_cast<double>(DecodedFrames(r)) / f.sampleRate;
      // The allowance is in frames, because padding is added in whole codec frames: 4096 frames
      // are about 0.09 s at 48000 Hz but 0.51 s at 8000 Hz.
      EXPECT_NEAR(seconds, 1.0, 4096.0 / f.sampleRate);
    }
  }
}

TEST(WmaWriter, AttributesAndOddBlocksReadBack) {
  const std::string dir = qvtest::MakeTempSubdir("attr");
  const std::string path = dir + "/a.wma";
  // 3 s of 22050 Hz mono 8-bit handed over in blocks that split sample frames.
  const auto samples = qvtest::Sines(22050, {500}, 3.0);
  std::string pcm;
  // 8-bit WAV samples are unsigned around 128, so -32768 becomes 0, 0 becomes 128 and 32767
  // becomes 255.
  for (int16_t s : samples) pcm += static_cast<char>(static_cast<uint8_t>((s >> 8) + 128));
  // Format 20 skips the 16 formats of 48000 Hz and takes the fifth bit rate of 44100 Hz stereo.
  // The 66150 input bytes fill 16 blocks of 4097 and leave a last one of 598, so the writer must
  // cope with uneven blocks.
  WriteWma(path, 0, /*64 kbps 44100 stereo*/ 16 + 4, {22050, 1, 8}, pcm, 4097,
           {{wma::attr::kTitle, "Song"}, {wma::attr::kAuthor, "Me"}, {wma::attr::kComposer, "Me"},
            {wma::attr::kCopyright, "All rights reserved"}, {wma::attr::kDescription, "Desc"},
            {wma::attr::kYear, "2026"}, {wma::attr::kAlbum, "Album"}});
  const std::string head = qvtest::ReadFile(path).substr(0, 16);
  // The length is given because the bytes contain zeros, at which a plain C string would end.
  EXPECT_EQ(head, std::string("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16));
  wma::AudioReader r(path);
  EXPECT_EQ(r.AudioStreams(), 1);
  EXPECT_EQ(r.Rate(), 44100);
  EXPECT_EQ(r.Channels(), 2);
  EXPECT_EQ(r.BitRate(), 64000);
  EXPECT_NEAR(r.DurationSeconds(), 3.0, 2048.0 / 44100);
  auto a = r.Attributes();
  EXPECT_EQ(a[wma::attr::kTitle], "Song");
  EXPECT_EQ(a[wma::attr::kAuthor], "Me");
  EXPECT_EQ(a[wma::attr::kComposer], "Me");
  EXPECT_EQ(a[wma::attr::kCopyright], "All rights reserved");
  EXPECT_EQ(a[wma::attr::kDescription], "Desc");
  EXPECT_EQ(a[wma::attr::kYear], "2026");
  EXPECT_EQ(a[wma::attr::kAlbum], "Album");
  std::vector<int16_t> out;
  r.Decode([&](const int16_t* s, size_t n) { out.insert(out.end(), s, s + n * 2); });
  // The tone must still be at 500 Hz after the change from 22050 to 44100 Hz. Samples passed on
  // without resampling would sound at 1000 Hz, outside the searched range.
  EXPECT_NEAR(qvtest::MainFrequency(out, 2, 0, 44100, 400, 600), 500, 2);
}

// Interleaved channels of band-limited noise (no period a shifted copy could match), each channel
// its own.
std::vector<int16_t> Noise(size_t frames, int channels, uint32_t seed) {
  std::vector<int16_t> v(frames * static_cast<size_t>(channels));
  std::vector<double> last(static_cast<size_t>(channels), 0.0);
  for (size_t i = 0; i < v.size(); ++i) {
    // Unsigned arithmetic wraps around by definition, so a seed gives the same noise on every run.
    seed = seed * 1664525u + 1013904223u;
    // Each channel keeps its own filter state, so the channels do not bleed into each other.
    double& y = last[i % static_cast<size_t>(channels)];
    // The top 24 bits scale to a value from -15000 up to 15000. The weights 0.7 and 0.3 add up to
    // 1, so the filtered value stays in that range too and the cast to 16 bits cannot overflow.
    y = 0.7 * y + 0.3 * (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 30000;
    v[i] = static_cast<int16_t>(std::lrint(y));
  }
  return v;
}

// The place (−4096 .. 4096) where channel C of Source fits Decoded best: 0 when the decoded audio
// starts with the source's first frame.
int BestLag(const std::vector<int16_t>& source, const std::vector<int16_t>& decoded, int channels, int c) {
  const size_t n = source.size() / static_cast<size_t>(channels), m = decoded.size() / static_cast<size_t>(channels);
  int best = 0;
  // Lower than any possible sum, so the first lag is always taken, even when its sum is negative.
  double bestSum = -1e300;
  for (int lag = -4096; lag <= 4096; ++lag) {
    double sum = 0;
    // Comparing at most the first 8192 frames keeps the 8193 lags affordable.
    for (size_t i = 0; i < std::min<size_t>(n, 8192); ++i) {
      const auto j = static_cast<int64_t>(i) + lag;
      // Source frames that fall before or after the decoded audio add nothing. With 2048 frames of
      // extra silence in front, the best fit would be at lag 2048.
      if (j >= 0 && static_cast<size_t>(j) < m)
        sum += static_cast<double>(source[i * static_cast<size_t>(channels) + static_cast<size_t>(c)]) *
               decoded[static_cast<size_t>(j) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    }
    // On a tie the lowest lag stays, so silent decoded audio gives -4096, not a 0 that would pass
    // for a perfect start.
    if (sum > bestSum) {
      bestSum = sum;
      best = lag;
    }
  }
  return best;
}

// A WMA export decoded by FFmpeg (its command-line tool, and this layer's reader) starts with the
// audio's first frame and holds all of it: the encoder's start-up delay goes in as silence ahead.
TEST(WmaWriter, ADecodedFileStartsWithTheFirstFrameAndHoldsEveryFrame) {
  if (!qvtest::ProgramAvailable("ffmpeg")) GTEST_SKIP() << "no ffmpeg";
  const std::string dir = qvtest::MakeTempSubdir("delay");
  struct Case {
    const char* encoder;
    int rate, channels;
    size_t frames;
  };
  // The lengths include a single block of 2048 frames and an odd 10001, which cannot fill whole
  // blocks and so needs padding at the end.
  const Case cases[] = {{"wmav2", 44100, 2, 44100}, {"wmav2", 22050, 1, 30000}, {"wmav1", 48000, 2, 2048},
                        {"wmav2", 16000, 2, 10001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.encoder) + " " + std::to_string(c.rate) + " " + std::to_string(c.frames));
    const std::string path = dir + "/d.wma";
    const auto source = Noise(c.frames, c.channels, static_cast<uint32_t>(c.rate));
    {
      // The inner scope ends the writer and the file before either decoder opens the path.
      File file = File::OpenWrite(path);
      wma::WmaWriter w(c.encoder, 128000, c.rate, c.channels, {c.rate, c.channels, 16},
                       [&](int64_t at, const void* d, size_t n) { file.WriteAt(at, d, n); });
      w.Write(source.data(), source.size() * 2);
      w.Finish();
      file.Close();
    }
    std::vector<int16_t> read;
    wma::AudioReader(path).Decode([&](const int16_t* s, size_t n) { read.insert(read.end(), s, s + n * static_cast<size_t>(c.channels)); });
    // The same checks run on both decodings, so a delay that only one of the decoders hides would
    // still show.
    for (const auto& decoded : {qvtest::FfmpegDecode(path), read}) {
      EXPECT_GE(decoded.size(), source.size());
      // Past the audio only the last frame's padding.
      EXPECT_LT(decoded.size(), source.size() + 2048 * static_cast<size_t>(c.channels));
      for (int ch = 0; ch < c.channels; ++ch) EXPECT_EQ(BestLag(source, decoded, c.channels, ch), 0) << ch;
    }
  }
  // A song's export converted to a format of another rate, read back at the song's rate.
  for (const int format : {2, 51}) {
    // Format 2 is 48000 Hz stereo. Format 51 is 3 × 16 + 3, a stereo format of the fourth rate, so
    // both make the writer resample the 44100 Hz input.
    SCOPED_TRACE(format);
    const std::string path = dir + "/f.wma";
    const auto source = Noise(30000, 2, 7);
    WriteWma(path, 0, format, {44100, 2, 16}, qvtest::Pcm16Bytes(source), 65536);
    std::vector<int16_t> decoded;
    // The last two arguments ask the reader for 44100 Hz stereo, so decoded frames line up one to
    // one with the source and BestLag can compare them.
    wma::AudioReader(path).Decode([&](const int16_t* s, size_t n) { decoded.insert(decoded.end(), s, s + n * 2); }, 44100, 2);
    EXPECT_GE(decoded.size(), source.size());
    for (int ch = 0; ch < 2; ++ch) EXPECT_EQ(BestLag(source, decoded, 2, ch), 0) << ch;
  }
}

// A one-sample export decodes to its sample first, then only the padding of its one frame.
TEST(WmaWriter, AOneSampleExportDecodesToThatSampleFirst) {
  if (!qvtest::ProgramAvailable("ffmpeg")) GTEST_SKIP() << "no ffmpeg";
  const std::string dir = qvtest::MakeTempSubdir("one");
  const std::string path = dir + "/one.wma";
  // The opposite signs show whether the channels were swapped or mixed together.
  const int16_t sample[2] = {24000, -24000};
  {
    File file = File::OpenWrite(path);
    wma::WmaWriter w("wmav2", 128000, 44100, 2, {44100, 2, 16}, [&](int64_t at, const void* d, size_t n) { file.WriteAt(at, d, n); });
    w.Write(sample, sizeof sample);
    w.Finish();
    file.Close();
  }
  const auto decoded = qvtest::FfmpegDecode(path);
  ASSERT_GE(decoded.size(), 2u);
  EXPECT_LE(decoded.size(), 2u * 2048);
  size_t loudest = 0;
  // Steps through the left samples only. The strict comparison keeps the earliest of equal peaks,
  // so a result of 0 means that no later sample is louder than the first.
  for (size_t i = 0; i < decoded.size(); i += 2)
    if (std::abs(decoded[i]) > std::abs(decoded[loudest])) loudest = i;
  EXPECT_EQ(loudest, 0u) << decoded[0] << " " << decoded[loudest];
  EXPECT_GT(decoded[0], 0);
  EXPECT_LT(decoded[1], 0);
}

TEST(WmaWriter, RefusesInputItCannotConvert) {
  const auto sink = [](int64_t, const void*, size_t) {};
  // Three channels, 24 bits and a rate of 0 are each refused by the constructor, before any audio
  // is handed over.
  for (wma::PcmFormat f : {wma::PcmFormat{44100, 3, 16}, wma::PcmFormat{44100, 2, 24}, wma::PcmFormat{0, 2, 16}})
    EXPECT_THROW(wma::WmaWriter(0, 0, f, sink), qv::ProjectError);
  // The input is fine here; 112 is one past the last format.
  EXPECT_THROW(wma::WmaWriter(0, 112, {44100, 2, 16}, sink), qv::ProjectError);
}

TEST(WmaWriter, AFailingSinkThrows) {
  wma::WmaWriter w(0, 0, {44100, 2, 16}, [](int64_t, const void*, size_t) { throw qv::ProjectError("Disk full"); });
  const std::string pcm(441000, '\0');
  // Write may hold data back until Finish, so the sink's error may surface from either call. The
  // 441000 bytes are 2.5 s of audio.
  EXPECT_THROW({ w.Write(pcm.data(), pcm.size()); w.Finish(); }, qv::ProjectError);
}

TEST(WmaReader, RefusesMissingDamagedAndOtherFiles) {
  const std::string dir = qvtest::MakeTempSubdir("bad");
  qvtest::WriteWav(dir + "/w.wav", 8000, 1, qvtest::Sines(8000, {300}, 0.5));
  qvtest::WriteFile(dir + "/junk.wma", std::string(5000, 'x'));
  const std::string good = dir + "/g.wma";
  WriteWma(good, 0, 20, {44100, 2, 16}, qvtest::Pcm16Bytes(qvtest::Sines(44100, {440, 440}, 1.0)), 1 << 20);
  // A good file's first 200 bytes, so it begins correctly and then breaks off.
  qvtest::WriteFile(dir + "/cut.wma", qvtest::ReadFile(good).substr(0, 200));
  for (const char* name : {"missing.wma", "w.wav", "junk.wma", "cut.wma"}) {
    SCOPED_TRACE(name);
    // Opening and decoding are tried together, because damage may show up only at decoding.
    EXPECT_THROW(
        {
          wma::AudioReader r(dir + "/" + name);
          DecodedFrames(r);
        },
        qv::ProjectError);
  }
  // The same WAV opens once its format is named, so the refusal above came from the expected
  // format and not from a bad file.
  EXPECT_EQ(wma::AudioReader(dir + "/w.wav", "wav").Rate(), 8000);
}

TEST(WmaEncodeFile, ReplacesTheTargetOnlyWithACompleteFile) {
  const std::string dir = qvtest::MakeTempSubdir("enc");
  qvtest::WriteFile(dir + "/old.wma", "old bytes");
  wma::EncodeRequest r;
  r.wavPath = dir + "/missing.wav";
  r.wmaPath = dir + "/old.wma";
  EXPECT_THROW(wma::EncodeWavFile(r), qv::ProjectError);
  EXPECT_EQ(qvtest::ReadFile(dir + "/old.wma"), "old bytes");
  qvtest::WriteWav(dir + "/in.wav", 16000, 1, qvtest::Sines(16000, {700}, 1.0));
  r.wavPath = dir + "/in.wav";
  // Only the two paths were set. The request's defaults keep the source's rate and channels and
  // encode at 128000 bit/s.
  wma::EncodeWavFile(r);
  wma::AudioReader back(r.wmaPath);
  EXPECT_EQ(back.Rate(), 16000);
  EXPECT_EQ(back.Channels(), 1);
  EXPECT_EQ(back.BitRate(), 128000);
}

TEST(WidePath, EveryByteStringComesBackExactly) {
  // Besides plain and accented names, these hold stray bytes, a sequence cut short, a character
  // beyond 16 bits, which needs two codes, and an encoded surrogate, which is not valid UTF-8.
  const std::string cases[] = {"/tmp/plain.wav", "/tmp/\xC3\xBC.wma", "/tmp/\xE6\x97\xA5\xE6\x9C\xAC.wma",
                               "/tmp/\xFF\x80x\xC3.wma", "/tmp/\xF0\x9F\x8E\xB5.wma", "/tmp/\xED\xA0\x80.wma"};
  for (const auto& s : cases) {
    const auto w = wma::PathToWide(s);
    EXPECT_EQ(wma::WideToPath(w.data(), w.size()), s);
  }
  EXPECT_EQ(wma::PathToWide("\xC3\xBC"), u"\u00FC");
  // A byte that is not valid UTF-8 becomes 0xDC00 plus its value. Valid text never yields such a
  // code on its own, so the way back can tell the two apart.
  EXPECT_EQ(wma::PathToWide("\xFF"), std::u16string(1, char16_t(0xDCFF)));
}

}  // namespace
