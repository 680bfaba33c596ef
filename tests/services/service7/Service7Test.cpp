// QuilvatoneService7.so as its callers bind it: by name from the program folder, on real files in
// temp folders, read back by the layer's reader and by ffprobe/ffmpeg.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fakes/UiFakes.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/dynlib/DynLib.h"
#include "platform/system/File.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/WmaWriter.h"
#include "platform/wma/fixtures/WmaFixtures.h"
#include "services/service7/Service7Api.h"
#include "support/TempDir.h"

namespace s7 = services::service7;
namespace wma = platform::wma;
using platform::dynlib::LookupAs;

namespace {

// Checks a WMA writer and reader library purely through its exported functions. SetUp looks them
// up into typed pointers and makes a fresh folder, so tests share no files. Writing runs open,
// tags, write, close on a numbered slot: tags are accepted until the first write, and close frees
// the slot. Separate tests cover the format catalogue, whose codec and format indexes open takes,
// and the one-call conversions between WMA and WAV. Calls answer 1 or 0, and several tests check
// that a refused call leaves no file behind.
class Service7Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the lookups below, which give only the library's name and rely on this
    // folder to find it.
    ui.system.programFolder = std::getenv("QV_BIN_DIR");
    open = Fn<s7::OpenWriterFn>("Qv7Service01");
    tags = Fn<s7::SetTagsFn>("Qv7Service02");
    write = Fn<s7::WriteBlockFn>("Qv7Service03");
    close = Fn<s7::CloseWriterFn>("Qv7Service04");
    text11 = Fn<s7::CatalogueTextFn>("Qv7Service11");
    text13 = Fn<s7::CatalogueTextFn>("Qv7Service13");
    inputs = Fn<s7::FormatInputsFn>("Qv7Service12");
    readWma = Fn<s7::ReadWmaFn>("ReadWma");
    encode = Fn<s7::EncodeWmaFn>("EncodeWma");
    nextTime = Fn<s7::NextTimeFn>("Qv7NextTime");
    dir = qvtest::MakeTempSubdir("s7");
  }
  template <typename F>
  F Fn(const char* name) { return LookupAs<F>(s7::kLibraryName, name); }

  // Asks for the size with a null buffer, then passes the same n back as the capacity of a buffer
  // of exactly that many bytes.
  std::string Catalogue(s7::CatalogueTextFn fn) {
    int32_t n = -1;
    EXPECT_EQ(fn(nullptr, &n), 1);
    std::string buf(static_cast<size_t>(n), ' ');
    EXPECT_EQ(fn(buf.data(), &n), 1);
    return buf;
  }

  qvtest::UiFakes ui;
  s7::OpenWriterFn open;
  s7::SetTagsFn tags;
  s7::WriteBlockFn write;
  s7::CloseWriterFn close;
  s7::CatalogueTextFn text11, text13;
  s7::FormatInputsFn inputs;
  s7::ReadWmaFn readWma;
  s7::EncodeWmaFn encode;
  s7::NextTimeFn nextTime;
  std::string dir;
};

// Each sample rate takes 16 indexes, 8 stereo and then 8 mono. So 20 = 1 * 16 + 0 + 4 is the
// second rate, stereo, fifth bit rate; the mono 22050 Hz format used further down is 3 * 16 + 8 +
// 4 = 60.
constexpr int kF64k44Stereo = 20;  // "64 kbps, 44100 Hz, stereo" of codec 0

TEST_F(Service7Test, CatalogueTextInTwoPassesWithExactSize) {
  int32_t n = -1;
  ASSERT_EQ(text11(nullptr, &n), 1);
  ASSERT_GT(n, 0);
  // Eight guard bytes follow the n the library asked for, so a terminator or any other overrun
  // shows up as a changed '#'.
  std::string buf(static_cast<size_t>(n) + 8, '#');
  int32_t size = n;
  ASSERT_EQ(text11(buf.data(), &size), 1);
  EXPECT_EQ(buf.substr(static_cast<size_t>(n)), std::string(8, '#'));
  const std::string text = buf.substr(0, static_cast<size_t>(n));
  EXPECT_EQ(text.find('\0'), std::string::npos);
  // A blank line parts the codecs. Within a codec, CRLF ends each entry while bare LF parts the
  // fields inside it, which the search for the 64 kbps entry relies on.
  const size_t split = text.find("\r\n\r\n");
  ASSERT_NE(split, std::string::npos);
  const std::string first = text.substr(0, split);
  EXPECT_EQ(first.substr(0, first.find("\r\n")), "Windows Media Audio 2");
  EXPECT_NE(first.find("\r\n64 kbps, 44100 Hz, stereo\n64000\n44100\n2\n16\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(split + 4, 21), "Windows Media Audio 1");

  std::string small(static_cast<size_t>(n) + 8, '#');
  // One byte too few must be refused. The check below starts at that capacity, n - 1, and covers
  // the 9 bytes left in a buffer of n + 8.
  size = n - 1;
  EXPECT_EQ(text11(small.data(), &size), 0);
  EXPECT_EQ(small.substr(static_cast<size_t>(n - 1)), std::string(9, '#'));

  const std::string reduced = Catalogue(text13);
  // The reduced catalogue keeps the names but drops the numeric fields, so no line of the first
  // codec may start with 64000.
  EXPECT_EQ(reduced.substr(0, reduced.find("\r\n\r\n")).find('\n' + std::string("64000")), std::string::npos);
  EXPECT_NE(reduced.find("Windows Media Audio 2\r\n192 kbps, 48000 Hz, stereo\r\n160 kbps"), std::string::npos);
  EXPECT_NE(reduced.find("\r\n\r\nWindows Media Audio 1\r\n"), std::string::npos);
  EXPECT_EQ(text11(nullptr, nullptr), 0);
}

TEST_F(Service7Test, FormatInputsCountThenTriplets) {
  int32_t count = 0, rate = 0;
  int32_t t[6] = {};
  ASSERT_EQ(inputs(0, kF64k44Stereo, t, &count, &rate), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(rate, 64000);
  ASSERT_EQ(inputs(0, kF64k44Stereo, t, &count, &rate), 1);
  // A count of 1 goes with two triplets, at t[0] and t[3]: it acts as the last index, and the
  // array needs 3 * (1 + 1) = 6 values.
  for (int i : {0, 3}) {
    EXPECT_EQ(t[i], 2);
    EXPECT_EQ(t[i + 1], 44100);
    EXPECT_EQ(t[i + 2], 16);
  }
  count = 2;
  EXPECT_EQ(inputs(0, kF64k44Stereo, t, &count, &rate), 0);
  // Reset so that the two refusals below come from the codec and the format index, not from the
  // count of 2 just refused.
  count = 0;
  EXPECT_EQ(inputs(2, 0, t, &count, &rate), 0);
  EXPECT_EQ(inputs(0, 112, t, &count, &rate), 0);
}

TEST_F(Service7Test, TenSlotsAndAnUnwrittenSlotLeavesNoFile) {
  int32_t h[11];
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(open(&h[i], (dir + "/s" + std::to_string(i) + ".wma").c_str(), 44100, 2, 16, 0, kF64k44Stereo), 1);
    // Handles are slot numbers from 1, given out in ascending order, so the file s3.wma belongs to
    // handle 4.
    EXPECT_EQ(h[i], i + 1);
  }
  // A value no slot has, so the 0 expected after the refusal proves that open wrote the handle.
  h[10] = 77;
  EXPECT_EQ(open(&h[10], (dir + "/s10.wma").c_str(), 44100, 2, 16, 0, kF64k44Stereo), 0);
  EXPECT_EQ(h[10], 0);
  EXPECT_FALSE(platform::system::RegularFileExists(dir + "/s10.wma"));

  EXPECT_EQ(close(4), 0);  // opened, never written
  EXPECT_FALSE(platform::system::RegularFileExists(dir + "/s3.wma"));
  int32_t again = 0;
  ASSERT_EQ(open(&again, (dir + "/again.wma").c_str(), 22050, 1, 8, 1, 0), 1);
  // Closing slot 4 answered 0 because nothing had been written, yet it freed the slot: the next
  // open gets the same number.
  EXPECT_EQ(again, 4);
  // Results are ignored here, since closing a slot that was never written answers 0.
  for (int i = 1; i <= 10; ++i) close(i);
}

TEST_F(Service7Test, BadHandlesCountsAndIndexes) {
  const char pcm[4] = {};
  // 0 and 11 lie just outside the valid handles 1 to 10.
  for (int32_t h : {0, 11, 3}) {  // 3: a closed slot
    EXPECT_EQ(write(h, pcm, 4), 0);
    EXPECT_EQ(tags(h, "", "", "", "", "", ""), 0);
    EXPECT_EQ(close(h), 0);
  }
  int32_t h = 9;
  EXPECT_EQ(open(&h, (dir + "/x.wma").c_str(), 44100, 2, 16, 0, 112), 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(open(&h, (dir + "/x.wma").c_str(), 44100, 2, 16, 2, 0), 0);
  EXPECT_EQ(open(&h, nullptr, 44100, 2, 16, 0, 0), 0);
  EXPECT_EQ(open(nullptr, (dir + "/x.wma").c_str(), 44100, 2, 16, 0, 0), 0);
  EXPECT_EQ(open(&h, (dir + "/no/such/folder/x.wma").c_str(), 44100, 2, 16, 0, 0), 0);
  EXPECT_FALSE(platform::system::RegularFileExists(dir + "/x.wma"));

  ASSERT_EQ(open(&h, (dir + "/e.wma").c_str(), 44100, 2, 16, 0, kF64k44Stereo), 1);
  EXPECT_EQ(write(h, pcm, -1), 0);
  EXPECT_EQ(write(h, nullptr, 4), 0);
  // Tried before the first write, so it is the null text that is refused and not the timing.
  EXPECT_EQ(tags(h, nullptr, "", "", "", "", ""), 0);
  // Null data is allowed when the count is 0. The call still starts the file, which is why the
  // tags after it come too late and why close now answers 1, unlike for an unwritten slot.
  EXPECT_EQ(write(h, nullptr, 0), 1);  // an empty song begins and ends
  EXPECT_EQ(tags(h, "late", "", "", "", "", ""), 0);
  EXPECT_EQ(close(h), 1);
  EXPECT_EQ(wma::AudioReader(dir + "/e.wma").Rate(), 44100);
}

TEST_F(Service7Test, TwentyFiveSecondsInThreeBlocksWithTags) {
  const std::string path = dir + "/song.wma";
  const std::string pcm = qvtest::Pcm16Bytes(qvtest::Sines(44100, {440, 880}, 25.0));
  // 25 s * 44100 frames * 4 bytes a frame = 4,410,000.
  ASSERT_EQ(pcm.size(), 4410000u);
  int32_t h = 0;
  ASSERT_EQ(open(&h, path.c_str(), 44100, 2, 16, 0, kF64k44Stereo), 1);
  ASSERT_EQ(tags(h, "My Song", "Me", "All rights reserved", "", "2026", "Quilvatone Song"), 1);
  const size_t blocks[] = {1764000, 1764000, 882000};
  // Times count 100 ns units: the first block of 1,764,000 bytes is 10 s at 176,400 bytes a
  // second, so the next sample is due at 100,000,000. The last block adds 5 s.
  const uint64_t times[] = {100000000, 200000000, 250000000};
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(write(h, pcm.data() + at, static_cast<int32_t>(blocks[i])), 1);
    at += blocks[i];
    uint64_t t = 0;
    ASSERT_EQ(nextTime(h, &t), 1);
    EXPECT_EQ(t, times[i]);
  }
  ASSERT_EQ(close(h), 1);
  // The explicit length matters: the literal holds a zero byte, where a conversion from a plain C
  // string would stop.
  EXPECT_EQ(qvtest::ReadFile(path).substr(0, 16),
            std::string("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16));
  wma::AudioReader r(path);
  EXPECT_EQ(r.AudioStreams(), 1);
  EXPECT_EQ(r.Rate(), 44100);
  EXPECT_EQ(r.Channels(), 2);
  EXPECT_EQ(r.BitRate(), 64000);
  // Allows 2048 samples of drift, about 46 ms.
  EXPECT_NEAR(r.DurationSeconds(), 25.0, 2048.0 / 44100);
  auto a = r.Attributes();
  EXPECT_EQ(a[wma::attr::kTitle], "My Song");
  EXPECT_EQ(a[wma::attr::kAuthor], "Me");
  EXPECT_EQ(a[wma::attr::kAlbum], "Quilvatone Song");
  EXPECT_EQ(a[wma::attr::kYear], "2026");
  EXPECT_EQ(a[wma::attr::kCopyright], "All rights reserved");
}

TEST_F(Service7Test, ReadWmaWritesATrue44100StereoHeader) {
  const std::string src = dir + "/x.wma";
  int32_t h = 0;
  // "64 kbps, 22050 Hz, mono": rates run 48000, 44100, 32000, 22050; stereo before mono.
  ASSERT_EQ(open(&h, src.c_str(), 22050, 1, 16, 0, 3 * 16 + 8 + 4), 1);
  const std::string pcm = qvtest::Pcm16Bytes(qvtest::Sines(22050, {600}, 2.0));
  ASSERT_EQ(write(h, pcm.data(), static_cast<int32_t>(pcm.size())), 1);
  ASSERT_EQ(close(h), 1);
  // Makes sure the source really is mono, so the two channels found in the WAV come from the
  // conversion.
  ASSERT_EQ(wma::AudioReader(src).Channels(), 1);

  // The length argument alone ends the path. If the library read on to the terminator, it would
  // look for a file that doesn't exist.
  const std::string longer = src + ".and more text";
  ASSERT_EQ(readWma(static_cast<int32_t>(src.size()), longer.c_str()), 1);
  const std::string wav = qvtest::ReadFile(dir + "/x.wav");
  ASSERT_GT(wav.size(), 44u);
  const uint32_t total = static_cast<uint32_t>(wav.size() - 44);
  // The RIFF size counts everything after its own field: the remaining 36 header bytes plus the
  // data. 176400 is 44100 * 4 bytes a frame.
  const std::string expect = "RIFF" + qvtest::Le32(total + 36) + "WAVE" + "fmt " + qvtest::Le32(16) +
                             qvtest::Le16(1) + qvtest::Le16(2) + qvtest::Le32(44100) + qvtest::Le32(176400) +
                             qvtest::Le16(4) + qvtest::Le16(16) + "data" + qvtest::Le32(total);
  EXPECT_EQ(wav.substr(0, 44), expect);
  EXPECT_NEAR(total / 4 / 44100.0, 2.0, 2048.0 / 22050);
  const auto samples = qvtest::Pcm16Samples(wav.substr(44));
  // Guards against relabelling without resampling: 22050 Hz samples played at 44100 Hz would put
  // the tone at 1200 Hz and halve the length.
  EXPECT_NEAR(qvtest::MainFrequency(samples, 2, 1, 44100, 500, 700), 600, 2);
}

TEST_F(Service7Test, ReadWmaRefusesAndKeepsAnOlderWav) {
  qvtest::WriteFile(dir + "/bad.wma", std::string(3000, 'z'));
  // Stands where the output for bad.wma would go, to show that a refused input doesn't truncate or
  // replace it.
  qvtest::WriteFile(dir + "/bad.wav", "older");
  qvtest::WriteWav(dir + "/plain.wma", 8000, 1, qvtest::Sines(8000, {300}, 0.2));  // a WAV named .wma
  const std::string cases[] = {dir + "/bad.wma", dir + "/missing.wma", dir + "/plain.wma"};
  for (const auto& p : cases) EXPECT_EQ(readWma(static_cast<int32_t>(p.size()), p.c_str()), 0) << p;
  EXPECT_EQ(qvtest::ReadFile(dir + "/bad.wav"), "older");
  EXPECT_FALSE(platform::system::RegularFileExists(dir + "/missing.wav"));
  EXPECT_FALSE(platform::system::RegularFileExists(dir + "/plain.wav"));
  EXPECT_EQ(readWma(2, "ab"), 0);
  EXPECT_EQ(readWma(5, nullptr), 0);
}

// PCM in an ASF file whose header claims a rate or channel count no audio has is refused before
// any conversion (a claimed 1.14 GHz once cost 19 s and 1.75 GB), and FFmpeg prints nothing.
TEST_F(Service7Test, ReadWmaRefusesImpossibleRatesAndChannelCounts) {
  if (!qvtest::ProgramAvailable("ffmpeg")) GTEST_SKIP() << "no ffmpeg";
  qvtest::WriteWav(dir + "/small.wav", 8000, 1, qvtest::Sines(8000, {300}, 0.02));
  int status = -1;
  qvtest::RunCapture({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", dir + "/small.wav", "-c:a", "pcm_s16le",
                      "-f", "asf", dir + "/pcm.wma"}, &status);
  ASSERT_EQ(status, 0);
  const std::string asf = qvtest::ReadFile(dir + "/pcm.wma");
  const std::string format = qvtest::Le16(1) + qvtest::Le16(1) + qvtest::Le32(8000);  // PCM, mono, 8000 Hz
  const size_t at = asf.find(format);
  ASSERT_NE(at, std::string::npos);
  // The untouched file must convert first; otherwise the refusals below could have some other
  // cause than the patched fields.
  ASSERT_EQ(readWma(static_cast<int32_t>((dir + "/pcm.wma").size()), (dir + "/pcm.wma").c_str()), 1);

  struct Case {
    const char* name;
    uint16_t channels;
    // 999 and 384001 lie one step outside the accepted range, whose edges 1000 and 384000 are read
    // at the end of the test.
    uint32_t rate;
  } cases[] = {{"1.14 GHz", 1, 1140000000u}, {"rate 0", 1, 0}, {"rate 2^31-1", 1, 2147483647u},
               {"rate 999", 1, 999}, {"rate 384001", 1, 384001}, {"0 channels", 0, 8000}, {"9 channels", 9, 8000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = asf;
    // The replacement is 8 bytes like the original, so nothing else in the file shifts and its
    // stored sizes still fit.
    bytes.replace(at, format.size(), qvtest::Le16(1) + qvtest::Le16(c.channels) + qvtest::Le32(c.rate));
    const std::string path = dir + "/claim.wma";
    qvtest::WriteFile(path, bytes);
    // FFmpeg's own lines would go to the standard error output: it is caught in a file here.
    const std::string errors = dir + "/stderr.txt";
    // Flushed before the switch so that text already buffered goes to the real stderr and not into
    // the capture file.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, 2);
    const int32_t result = readWma(static_cast<int32_t>(path.size()), path.c_str());
    // Flushed again before descriptor 2 is restored, or buffered output of the call would miss the
    // capture file and the emptiness check would pass wrongly.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(platform::system::RegularFileExists(dir + "/claim.wav"));
    EXPECT_EQ(qvtest::ReadFile(errors), "");
  }
  // The accepted edges still read.
  for (const uint32_t rate : {1000u, 384000u}) {
    std::string bytes = asf;
    bytes.replace(at, format.size(), qvtest::Le16(1) + qvtest::Le16(1) + qvtest::Le32(rate));
    qvtest::WriteFile(dir + "/edge.wma", bytes);
    EXPECT_EQ(readWma(static_cast<int32_t>((dir + "/edge.wma").size()), (dir + "/edge.wma").c_str()), 1) << rate;
  }
}

TEST_F(Service7Test, EncodeWmaWithFiveTags) {
  if (!qvtest::ProgramAvailable("ffprobe")) GTEST_SKIP() << "no ffprobe";
  qvtest::WriteWav(dir + "/in.wav", 32000, 2, qvtest::Sines(32000, {440, 1000}, 1.5));
  const std::string out = dir + "/out.wma";
  ASSERT_EQ(encode((dir + "/in.wav").c_str(), out.c_str(), "T", "A", "C", "D", "R"), 1);
  EXPECT_EQ(qvtest::FfprobeStream(out, "codec_name"), "wmav2");
  EXPECT_EQ(qvtest::FfprobeStream(out, "sample_rate"), "32000");
  EXPECT_EQ(qvtest::FfprobeStream(out, "bit_rate"), "128000");
  auto a = wma::AudioReader(out).Attributes();
  EXPECT_EQ(a[wma::attr::kTitle], "T");
  EXPECT_EQ(a[wma::attr::kAuthor], "A");
  EXPECT_EQ(a[wma::attr::kCopyright], "C");
  EXPECT_EQ(a[wma::attr::kDescription], "D");
  EXPECT_EQ(a[wma::attr::kRating], "R");
  EXPECT_EQ(encode((dir + "/none.wav").c_str(), out.c_str(), "", "", "", "", ""), 0);
  EXPECT_EQ(encode(nullptr, out.c_str(), "", "", "", "", ""), 0);
}

}  // namespace
