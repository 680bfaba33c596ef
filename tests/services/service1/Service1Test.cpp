/*
 * Drives the decoding library through its exported C functions, from small WAV files made in a
 * temp folder to the PCM WAV it writes. A decoding lives behind an integer handle: create, start,
 * poll the percentage until it reaches 100 or goes negative, read the error text, destroy.
 * Starting only hands the work to a worker, so the output may be read only after polling has
 * ended. Expected samples come from test helpers or FFmpeg, not from the library itself.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "fakes/UiFakes.h"
#include "platform/acm/fixtures/FfmpegEncode.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/dynlib/DynLib.h"
#include "services/service1/Service1Api.h"
#include "support/TempDir.h"

namespace s1 = services::service1;
using platform::dynlib::LookupAs;

namespace {

// The library as the editor binds it: by file name from the program folder.
class Service1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder must be in place before the first lookup, which finds the library there.
    // It comes from the environment at run time, so QV_BIN_DIR has to be set for the test process.
    ui.system.programFolder = std::getenv("QV_BIN_DIR");
    create = Fn<s1::CreateObjectFn>("Codrel_CreateObject");
    destroy = Fn<s1::DestroyObjectFn>("Codrel_DestroyObject");
    decode = Fn<s1::DecodeFileFn>("Codrel_DecodeFile");
    percent = Fn<s1::GetDecodingPercentFn>("Codrel_GetDecodingPercent");
    errorString = Fn<s1::GetErrorStringFn>("Codrel_GetErrorString");
    dir = qvtest::MakeTempSubdir("s1");
  }
  // The export is chosen by name alone and F is taken on the caller's word, so a type that differs
  // from the real signature compiles and goes wrong only when called.
  template <typename F>
  F Fn(const char* name) { return LookupAs<F>(s1::kLibraryName, name); }

  // Runs one decoding to its end; returns the last percentage and the error text.
  std::pair<int32_t, std::string> Run(const std::string& src, const std::string& dst,
                                      std::vector<int32_t>* seen = nullptr) {
    const int32_t h = create();
    EXPECT_NE(h, 0);
    EXPECT_EQ(percent(h), 0);
    EXPECT_EQ(decode(h, src.c_str(), dst.c_str()), 1);
    int32_t p;
    for (;;) {  // the worker publishes 100 or -1 last; no timing is involved
      p = percent(h);
      if (seen && (seen->empty() || seen->back() != p)) seen->push_back(p);
      if (p == 100 || p < 0) break;
      std::this_thread::yield();
    }
    char text[256];
    // The result is the length of the full text even when the buffer cuts it, so the equality
    // below also requires each message, temp paths included, to stay under 256 bytes.
    const int32_t n = errorString(h, text, sizeof text);
    EXPECT_EQ(n, static_cast<int32_t>(std::string(text).size()));
    // The text has to be fetched before this, since destroying makes the handle unknown.
    EXPECT_EQ(destroy(h), 1);
    return {p, text};
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    qvtest::WriteFile(path, bytes);
    return path;
  }

  qvtest::UiFakes ui;
  std::string dir;
  s1::CreateObjectFn create;
  s1::DestroyObjectFn destroy;
  s1::DecodeFileFn decode;
  s1::GetDecodingPercentFn percent;
  s1::GetErrorStringFn errorString;
};

// Runs one of the tests' own command lines over temp paths; its exit status.
int Shell(const std::string& command) {
  // std::system gives a wait status that must be unpacked; -1 stands for a command that did not
  // exit normally. A missing tool shows as the shell's 127 and fails the caller's check for 0.
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string AllCodes() {
  std::string codes;
  for (int i = 0; i < 256; ++i) codes.push_back(static_cast<char>(i));
  return codes;
}

}  // namespace

TEST_F(Service1Test, MuLawWavDecodesToA16BitPcmWavWithAn18ByteFormatChunk) {
  const std::string src = Write("ulaw.wav", qvtest::RiffFile({
      {"fmt ", qvtest::FormatBytes(7, 1, 8000, 8000, 1, 8, std::string())},
      {"LIST", "odd"},  // skipped with its pad byte
      {"data", AllCodes()}}));
  const std::string dst = dir + "/out.tmp";
  std::vector<int32_t> seen;
  const auto [p, text] = Run(src, dst, &seen);
  EXPECT_EQ(p, 100);
  EXPECT_EQ(text, "");
  EXPECT_EQ(seen.back(), 100);
  const std::string out = qvtest::ReadFile(dst);
  // 12 bytes of RIFF header, 8 + 18 of format chunk and 8 of data header make 46; 256 codes become
  // 512 bytes of samples. The RIFF size omits its own first 8 bytes: 558 - 8 = 38 + 512.
  ASSERT_EQ(out.size(), 46u + 512u);
  EXPECT_EQ(out.substr(0, 4), "RIFF");
  EXPECT_EQ(out.substr(4, 4), qvtest::Le32(38 + 512));
  EXPECT_EQ(out.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(out.substr(16, 4), qvtest::Le32(18));
  EXPECT_EQ(out.substr(20, 18), qvtest::FormatBytes(1, 1, 8000, 16000, 2, 16, std::string()));
  EXPECT_EQ(out.substr(38, 8), "data" + qvtest::Le32(512));
  const auto pcm = qvtest::Pcm16Samples(out.substr(46));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(pcm[i], qvtest::MuLawToLinear(static_cast<uint8_t>(i))) << i;
}

TEST_F(Service1Test, ImaAdpcmStereoEncodedAtTestTimeDecodes) {
  std::vector<int16_t> ramp;
  for (int i = 0; i < 44100; ++i) {
    ramp.push_back(static_cast<int16_t>((i % 200) * 100 - 10000));
    ramp.push_back(static_cast<int16_t>(5000 - (i % 100) * 100));
  }
  const auto enc = qvtest::EncodeWithFfmpeg("adpcm_ima_wav", 22050, 2, ramp);
  const std::string src = Write("ima.wav", qvtest::RiffFile({{"fmt ", enc.format}, {"data", enc.data}}));
  const std::string dst = dir + "/ima.tmp";
  EXPECT_EQ(Run(src, dst).first, 100);
  const std::string out = qvtest::ReadFile(dst);
  EXPECT_EQ(out.substr(20, 16), qvtest::PcmFormatBytes(2, 22050, 16));
  // Four bytes make one stereo frame and ramp holds two values per frame, so at least 44100 frames
  // are due. More are allowed because the codec works in whole blocks.
  EXPECT_GE((out.size() - 46) / 4, ramp.size() / 2);
}

// sox writes GSM 6.10 with a stray byte after the last 65-byte block: the whole blocks decode as
// FFmpeg decodes them and the partial one is left out.
TEST_F(Service1Test, BlockCodedDataWithATrailingPartialBlockDecodesItsWholeBlocks) {
  const std::string src = dir + "/gsm.wav", ref = dir + "/gsm.raw", dst = dir + "/gsm.tmp";
  // 1.32 s at 8000 Hz is 10560 samples, exactly 33 blocks of 320, so the stray byte is the only
  // partial block.
  ASSERT_EQ(Shell("sox -n -r 8000 -c 1 -e gsm-full-rate '" + src + "' synth 1.32 sine 300 sine 1200"), 0);
  const std::string file = qvtest::ReadFile(src);
  const size_t data = file.find("data");
  ASSERT_NE(data, std::string::npos);
  ASSERT_EQ(file.substr(data + 4, 4), qvtest::Le32(33 * 65 + 1));  // the case this test is about
  ASSERT_EQ(Shell("ffmpeg -nostdin -v quiet -y -i '" + src + "' -f s16le -acodec pcm_s16le '" + ref + "'"), 0);
  const auto expected = qvtest::Pcm16Samples(qvtest::ReadFile(ref));
  ASSERT_EQ(expected.size(), 33u * 320u);

  const auto [p, text] = Run(src, dst);
  ASSERT_EQ(p, 100) << text;
  const std::string out = qvtest::ReadFile(dst);
  EXPECT_EQ(out.substr(20, 16), qvtest::PcmFormatBytes(1, 8000, 16));
  EXPECT_EQ(out.substr(38, 8), "data" + qvtest::Le32(33 * 320 * 2));
  EXPECT_EQ(qvtest::Pcm16Samples(out.substr(46)), expected);
}

TEST_F(Service1Test, EmptyDataChunkGivesAnEmptyDataChunk) {
  const std::string src = Write("empty.wav", qvtest::RiffFile({
      {"fmt ", qvtest::FormatBytes(6, 2, 8000, 16000, 2, 8, std::string())}, {"data", ""}}));
  EXPECT_EQ(Run(src, dir + "/e.tmp").first, 100);
  const std::string out = qvtest::ReadFile(dir + "/e.tmp");
  // No samples still means a complete 46-byte header and a decoding that ends at 100, not an
  // error.
  EXPECT_EQ(out.size(), 46u);
  EXPECT_EQ(out.substr(38), "data" + qvtest::Le32(0));
}

TEST_F(Service1Test, FailuresSetMinusOneAndNameTheirStep) {
  const std::string ulawFmt = qvtest::FormatBytes(7, 1, 8000, 8000, 1, 8, std::string());
  const std::string good = Write("good.wav", qvtest::RiffFile({{"fmt ", ulawFmt}, {"data", "ab"}}));
  struct Case {
    std::string src, dst, message;
  };
  const std::vector<Case> cases = {
      {dir + "/missing.wav", dir + "/x.tmp", "Unable to open " + dir + "/missing.wav for reading."},
      {good, dir + "/no/such/folder/x.tmp",
       "Unable to open " + dir + "/no/such/folder/x.tmp for reading."},
      {Write("nodata.wav", qvtest::RiffFile({{"fmt ", ulawFmt}, {"junk", "zz"}})), dir + "/x.tmp",
       "Unable to find data chunk in " + dir + "/nodata.wav."},
      {Write("tag56.wav", qvtest::RiffFile({{"fmt ", qvtest::FormatBytes(0x56, 1, 8000, 8000, 1, 8)},
                                            {"data", "ab"}})),
       dir + "/x.tmp", "acmStreamOpen failed!"},
      {Write("bigfmt.wav", qvtest::RiffFile({{"fmt ", std::string(1030, 'x')}, {"data", "ab"}})),
       dir + "/x.tmp", "Format chunk size 1030 > 1024"},
      {Write("short.wav", "RIFF"), dir + "/x.tmp",
       "Unable to read wavefmt from " + dir + "/short.wav."},
      {Write("cutfmt.wav", qvtest::RiffFile({{"fmt ", ulawFmt, 400}})), dir + "/x.tmp",
       "Unable to read wavefmt from " + dir + "/cutfmt.wav."},
  };
  // Starting answers 1 even for a missing source, as Run expects; the failure arrives later as -1,
  // with a fixed first line followed by the message of the step.
  for (const auto& c : cases) {
    const auto [p, text] = Run(c.src, c.dst);
    EXPECT_EQ(p, -1) << c.message;
    EXPECT_EQ(text, "Decoding failed.\n" + c.message);
  }
}

TEST_F(Service1Test, ErrorTextIsCutToTheCallersBuffer) {
  const int32_t h = create();
  const std::string src = dir + "/missing.wav";
  ASSERT_EQ(decode(h, src.c_str(), (dir + "/x").c_str()), 1);
  while (percent(h) != -1) std::this_thread::yield();
  char small[8] = "#######";
  // Only 5 of the 8 bytes are offered, so 4 characters and the terminator fit; without the
  // terminator the filler would join the string. The result still reports the uncut length.
  const int32_t n = errorString(h, small, 5);
  EXPECT_EQ(n, static_cast<int32_t>(("Decoding failed.\nUnable to open " + src + " for reading.").size()));
  EXPECT_STREQ(small, "Deco");
  destroy(h);
}

TEST_F(Service1Test, DriverListAndVersion) {
  auto count = Fn<s1::GetNumDriversFn>("Codrel_GetNumDrivers");
  auto name = Fn<s1::GetDriverTextFn>("Codrel_GetDriverName");
  auto features = Fn<s1::GetDriverTextFn>("Codrel_GetDriverFeatures");
  for (const char* other : {"Codrel_GetDriverDesc", "Codrel_GetDriverCopyright",
                            "Codrel_GetDriverLicensing"}) {
    EXPECT_NE(Fn<s1::GetDriverTextFn>(other), nullptr);
  }
  auto version = Fn<s1::GetVersionStringFn>("Codrel_GetVersionString");
  const int32_t h = create();
  const int32_t n = count(h);
  EXPECT_GT(n, 10);
  bool mulaw = false;
  for (int32_t i = 0; i < n; ++i) {
    char buf[128];
    ASSERT_GT(name(h, i, buf, sizeof buf), 0);
    // buf is reused, so the name must be compared before the feature text overwrites it. The
    // expected tag is the 7 that the mu-law file above declares.
    if (std::string(buf) == "pcm_mulaw") {
      features(h, i, buf, sizeof buf);
      mulaw = std::string(buf) == "WAVE format tag 0x0007";
    }
  }
  EXPECT_TRUE(mulaw);
  // Valid indexes run from 0 to n - 1; one step past either end gives 0 and leaves the buffer
  // alone.
  char untouched[4] = "abc";
  EXPECT_EQ(name(h, n, untouched, 4), 0);
  EXPECT_EQ(name(h, -1, untouched, 4), 0);
  EXPECT_STREQ(untouched, "abc");
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(destroy(h), 1);
  EXPECT_EQ(destroy(0), 1);
  EXPECT_EQ(percent(h), -1);  // a destroyed handle is unknown
  char v[16];
  // Unlike the error text call, this one answers 0 and not a length, though the buffer is filled.
  EXPECT_EQ(version(v, sizeof v), 0);
  EXPECT_STREQ(v, "1.0.0.1");
}
