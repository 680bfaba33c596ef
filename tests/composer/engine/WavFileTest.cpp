/*
 * Tests loading and saving of wave files: refused formats, sample decoding, header-only reads,
 * data sizes that do not fit the file, and writes that fail. Input files are put together from
 * single fields by WavBytes, so a header can claim something its data does not hold. A refused
 * file shows a message and gives an empty wave. A failure while reading the samples depends on
 * ErrorTrapsOn, which chooses between a message and a thrown ProjectError. Waves keep their
 * samples from index 1, so a filled array has one element more than Count.
 */
#include "composer/engine/WavFile.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using V = std::vector<int16_t>;
namespace fs = std::filesystem;

// Puts the low byte first whatever the byte order of the machine: 300 becomes 2C 01 00 00.
std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
  return s;
}
std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A canonical 44-byte header followed by Data; DataSize is what the header claims.
std::string WavBytes(int channels, int32_t rate, int bits, const std::string& data,
                     int64_t dataSize = -1) {
  const int align = channels * bits / 8;
  // A negative size means the real length of the data. To put a negative number into the header, a
  // caller passes its unsigned form, such as 0x80000000.
  if (dataSize < 0) dataSize = static_cast<int64_t>(data.size());
  // The RIFF size leaves out its own tag and size field, 8 bytes, so of the 44-byte header 36 are
  // added to the data.
  return "RIFF" + Le32(static_cast<uint32_t>(dataSize + 36)) + "WAVEfmt " + Le32(16) + Le16(1) +
         Le16(static_cast<uint16_t>(channels)) + Le32(static_cast<uint32_t>(rate)) +
         Le32(static_cast<uint32_t>(rate * align)) + Le16(static_cast<uint16_t>(align)) +
         Le16(static_cast<uint16_t>(bits)) + "data" + Le32(static_cast<uint32_t>(dataSize)) + data;
}

class WavFileTest : public EngineTest {
 protected:
  std::string dir = MakeTempSubdir("wav");
  std::string Put(const std::string& name, const std::string& bytes) {
    WriteFile(dir + "/" + name, bytes);
    return dir + "/" + name;
  }
  std::vector<std::pair<std::string, std::string>> Shown() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& m : ui.messages.shown) out.emplace_back(m.text, m.title);
    return out;
  }
};

TEST_F(WavFileTest, RefusalsShowTheirMessageAndGiveTheNewWave) {
  struct Row {
    std::string bytes, text, titlePrefix;
  };
  std::string noTag = WavBytes(1, 44100, 16, std::string(20, '\0'));
  // The data tag stands at byte 36, behind 12 bytes of RIFF header and 24 bytes of format chunk.
  noTag.replace(36, 4, "dat_");
  std::string tagAtEnd = noTag.substr(0, 60) + "data";  // the last four bytes are never searched
  // The rows also pin the order of the checks: a file wrong in channels, rate and bits reports its
  // channels. A positive rate is printed with a blank where a negative one has its sign.
  const std::vector<Row> rows = {
      {WavBytes(1, 44100, 16, ""), "No wave Data found in file", "Error Loading "},
      {noTag, "The String 'Data' - is not found", "Error Loading "},
      {tagAtEnd, "The String 'Data' - is not found", "Error Loading "},
      {WavBytes(3, 44100, 16, "abcd"), "Channal info invalid at byte location 23", "Error Loading "},
      {WavBytes(1, 48000, 16, "abcd"), "Sampling rate ( 48000) not supported", "Failed Loading "},
      {WavBytes(1, -5, 16, "abcd"), "Sampling rate (-5) not supported", "Failed Loading "},
      {WavBytes(3, 48000, 24, "abcd"), "Channal info invalid at byte location 23", "Error Loading "},
      {WavBytes(1, 22050, 24, "abcdef"), "Bits per sample not supported", "Error Loading "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ui.messages.shown.clear();
    const std::string path = Put("refused.wav", row.bytes);
    ui.messages.Allow();
    WaveRec w = LoadWaveFile(path);
    EXPECT_EQ(w.Count, 0);
    EXPECT_EQ(w.Channels, 2);
    EXPECT_EQ(w.Left.size(), 1u);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], std::make_pair(row.text, row.titlePrefix + path));
  }
  WaveRec missing = LoadWaveFile(dir + "/none.wav");
  EXPECT_EQ(missing.Count, 0);
  EXPECT_EQ(missing.Rate, 44100);
  EXPECT_EQ(LoadWaveFile("  ").Count, 0);
}

TEST_F(WavFileTest, SamplesCountsAndTheDataTagSearch) {
  std::string odd(1001, '\x01'), odd3(1003, '\x01');
  // An odd byte count gives half a sample, and halves round to even: 1001 bytes are 500.5 and give
  // 500, while 1003 bytes are 501.5 and give 502.
  EXPECT_EQ(LoadWaveFile(Put("a.wav", WavBytes(1, 44100, 16, odd))).Count, 500);
  WaveRec w = LoadWaveFile(Put("b.wav", WavBytes(1, 44100, 16, odd3)));
  ASSERT_EQ(w.Count, 502);
  EXPECT_EQ(w.Left[502], 0x0001);  // one byte of data and a zero byte past the end
  // A mono wave leaves the right channel with just its unused element 0.
  EXPECT_EQ(w.Right, V{0});

  // Stereo 8-bit, with a LIST chunk before the data and an upper-case tag.
  std::string eight = WavBytes(2, 11025, 8, "");
  eight = eight.substr(0, 36) + "LIST" + Le32(4) + "abcd" + "DATA" + Le32(4) +
          std::string{'\x00', '\xFF', '\x80', '\x7F'};
  WaveRec e = LoadWaveFile(Put("eight.wav", eight));
  EXPECT_EQ(e.Bits, 8);
  EXPECT_EQ(e.Channels, 2);
  EXPECT_EQ(e.Rate, 11025);
  // 8-bit samples are stored unsigned and interleaved, so 128 is taken off each: 0 and 128 on the
  // left become -128 and 0, 255 and 127 on the right become 127 and -1.
  EXPECT_EQ(Samples(e.Left), (V{-128, 0}));
  EXPECT_EQ(Samples(e.Right), (V{127, -1}));

  std::string stereo = Le16(1000) + Le16(static_cast<uint16_t>(-2)) + Le16(static_cast<uint16_t>(-32768)) + Le16(32767);
  WaveRec s = LoadWaveFile(Put("Drum.WAV", WavBytes(2, 22050, 16, stereo)));
  // The file is stored as Drum.WAV, so this load works only if names are matched without regard to
  // case.
  WaveRec viaCase = LoadWaveFile(dir + "/drum.wav");
  EXPECT_EQ(Samples(viaCase.Left), (V{1000, -32768}));
  EXPECT_EQ(Samples(viaCase.Right), (V{-2, 32767}));
  EXPECT_EQ(Samples(s.Left), Samples(viaCase.Left));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(WavFileTest, HeaderOnlyReportsTheCountWithoutArrays) {
  const std::string path = Put("long.wav", WavBytes(2, 44100, 16, std::string(64, '\0'),
                                                    int64_t{30} * 44100 * 4));
  // The header claims 30 s; only 16 frames are there, so both reads stop at what the file holds.
  WaveRec h = LoadWaveFile(path, true);
  // The file holds 64 bytes, which are 16 frames of 4 bytes.
  EXPECT_EQ(h.Count, 16);
  EXPECT_TRUE(h.Left.empty());
  std::string full(static_cast<size_t>(30) * 44100 * 2, '\0');
  WaveRec h30 = LoadWaveFile(Put("30s.wav", WavBytes(1, 44100, 16, full)), true);
  EXPECT_EQ(h30.Count, 1323000);
  EXPECT_EQ(h30.Bits, 16);
  EXPECT_EQ(h30.Channels, 1);
  EXPECT_TRUE(h30.Left.empty());
  EXPECT_TRUE(h30.Right.empty());
}

TEST_F(WavFileTest, ADataSizeBeyondTheFileLoadsOnlyWhatTheFileHolds) {
  std::string data(1000, '\x02');
  WaveRec w = LoadWaveFile(Put("huge.wav", WavBytes(2, 44100, 16, data, 2000000000)));
  // 1000 bytes at 4 bytes a frame give 250 frames. The arrays are sized from that and not from the
  // two billion bytes claimed.
  EXPECT_EQ(w.Count, 250);
  EXPECT_EQ(w.Left.size(), 251u);
  EXPECT_EQ(w.Left[250], 0x0202);
}

TEST_F(WavFileTest, NegativeOrZeroDataSizesTakeTheFailurePath) {
  ErrorTrapsOn = true;
  const std::string negative = Put("neg.wav", WavBytes(1, 44100, 16, "abcd", 0x80000000u));
  ui.messages.Allow();
  WaveRec w = LoadWaveFile(negative);
  EXPECT_EQ(w.Count, 0);
  // This failure gives a wave with rate 0 and empty arrays, whereas a refused file returns a wave
  // that still has two channels and element 0. Code that reads element 0 must know the difference.
  EXPECT_EQ(w.Rate, 0);
  EXPECT_TRUE(w.Left.empty());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].second, "Wave file load error");

  // One byte is half a sample, which rounds to zero samples. The header-only read accepts that and
  // reports the format, but the full read treats it as an error.
  const std::string zero = Put("zero.wav", WavBytes(1, 44100, 16, "a", 1));
  EXPECT_EQ(LoadWaveFile(zero, true).Count, 0);
  EXPECT_EQ(LoadWaveFile(zero, true).Bits, 16);
  ui.messages.Allow();
  WaveRec z = LoadWaveFile(zero);
  EXPECT_EQ(z.Bits, 0);
  EXPECT_EQ(Shown().back().second, "Wave file load error");

  ErrorTrapsOn = false;
  EXPECT_THROW(LoadWaveFile(zero), qv::ProjectError);
}

TEST_F(WavFileTest, WritingGivesTheCanonicalHeaderAndReadsBack) {
  const std::string path = dir + "/out.wav";
  WriteFile(path, std::string(5000, 'o'));  // longer than the new file
  WaveRec w = MakeWave(16, 44100, {1, -1, 300}, {-32768, 32767, 0});
  ASSERT_TRUE(SaveWaveFile(w, path));
  const std::string bytes = ReadFile(path);
  // 44 bytes of header and 3 stereo frames of 4 bytes; nothing of the 5000 old bytes may be left
  // behind them.
  ASSERT_EQ(bytes.size(), 44u + 12u);
  // 48 is 36 + 12 bytes of data, 176400 is 44100 frames of 4 bytes each second, and 4 is the size
  // of one frame.
  const std::string expected = "RIFF" + Le32(48) + "WAVEfmt " + Le32(16) + Le16(1) + Le16(2) +
                               Le32(44100) + Le32(176400) + Le16(4) + Le16(16) + "data" + Le32(12);
  EXPECT_EQ(bytes.substr(0, 44), expected);
  WaveRec back = LoadWaveFile(path);
  EXPECT_EQ(Samples(back.Left), Samples(w.Left));
  EXPECT_EQ(Samples(back.Right), Samples(w.Right));

  WaveRec eight = MakeWave(8, 22050, {-128, 127});
  ASSERT_TRUE(SaveWaveFile(eight, dir + "/eight.wav"));
  const std::string e = ReadFile(dir + "/eight.wav");
  ASSERT_EQ(e.size(), 46u);
  // Writing adds the 128 that loading takes off, so -128 becomes 0 and 127 becomes 255.
  EXPECT_EQ(static_cast<uint8_t>(e[44]), 0);
  EXPECT_EQ(static_cast<uint8_t>(e[45]), 255);
  EXPECT_EQ(Samples(LoadWaveFile(dir + "/eight.wav").Left), (V{-128, 127}));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(WavFileTest, WriterRefusalsWriteNothing) {
  struct Row {
    WaveRec wave;
    std::string path, text, title;
  };
  const std::string path = dir + "/never.wav";
  // The writer turns down the same rate and sample size that the loader refuses, so it cannot
  // create a file that would not load.
  const std::vector<Row> rows = {
      {MakeWave(16, 44100, {1}), "", "No file name given to write", "Quilvatone Pimb Composer"},
      {NewWave(), path, "Silent or Zero size wave found", "Writing wave error"},
      {MakeWave(16, 48000, {1}), path, "Format not Known to write wave file", "Quilvatone Pimb Composer"},
      {MakeWave(24, 44100, {1}), path, "Format not Known to write wave file", "Quilvatone Pimb Composer"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ui.messages.shown.clear();
    ui.messages.Allow();
    EXPECT_FALSE(SaveWaveFile(row.wave, row.path));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], std::make_pair(row.text, row.title));
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(WavFileTest, AWriteFailingPartWayLeavesTheOldFileByteIdentical) {
  ErrorTrapsOn = true;
  const std::string target = dir + "/target.wav";
  WriteFile(target, "the old file");
  std::vector<int16_t> samples(600000, 3);
  WaveRec w = MakeWave(16, 44100, samples, samples);
  // Going over the file size limit raises this signal, which would end the process. With the
  // signal ignored, the write returns an error that the code can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit lim = old;
  lim.rlim_cur = 44 + (1 << 20) + 100;  // the second block's write fails, as a full disk would
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  ui.messages.Allow();
  const bool ok = SaveWaveFile(w, target);
  // Restored at once, since the limit would also hit other files this process writes.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].second, "Wav file Write error");
  EXPECT_EQ(ReadFile(target), "the old file");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++files;
  }
  // Only the target is left, so the failed write has not left a partial file in the folder.
  EXPECT_EQ(files, 1);
}

TEST_F(WavFileTest, An8BitSampleOutOfRangeFailsTheWrite) {
  ErrorTrapsOn = true;
  ui.messages.Allow();
  // 200 is above 127, the highest 8-bit sample: with 128 added it would be 328 and not fit in a
  // byte.
  EXPECT_FALSE(SaveWaveFile(MakeWave(8, 44100, {200}), dir + "/bad.wav"));
  EXPECT_EQ(Shown().back().second, "Wav file Write error");
  EXPECT_FALSE(fs::exists(dir + "/bad.wav"));
}

}  // namespace
}  // namespace qvtest
