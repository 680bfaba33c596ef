// The recorder's take files and its volume arithmetic.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "composer/songwindow/RecorderTake.h"
#include "support/TempDir.h"

namespace {

using namespace composer::songwindow;
namespace fs = std::filesystem;

// Writes each sample as two bytes, low byte first, so -7 (0xFFF9) becomes F9 FF.
std::string Bytes(const std::vector<int16_t>& samples) {
  std::string b;
  for (int16_t s : samples) {
    b.push_back(static_cast<char>(s & 0xff));
    b.push_back(static_cast<char>((s >> 8) & 0xff));
  }
  return b;
}

TEST(RecorderTake, TheRightChannelIsCutPaddedOrCopiedToTheLeftOnesLength) {
  // The first sample fills element 0, which Count leaves out, so five samples in the file give a
  // Count of 4.
  const std::vector<int16_t> left = {-7, 100, -32768, 32767, 5};  // n + 1 = 5 samples
  struct Case {
    const char* what;
    std::string rightBytes;  // "-" = no right file
    std::vector<int16_t> want;
  };
  // A right file with at least one whole sample is used and fitted to the left one's length. One
  // byte holds no sample, so it is handled like a missing file and the left channel is copied.
  const std::vector<Case> cases = {
      {"same length", Bytes({1, 2, 3, 4, 5}), {1, 2, 3, 4, 5}},
      {"longer is cut", Bytes({1, 2, 3, 4, 5, 6, 7}), {1, 2, 3, 4, 5}},
      {"shorter is padded", Bytes({9, 8}), {9, 8, 0, 0, 0}},
      {"odd byte ignored", Bytes({9, 8}) + "x", {9, 8, 0, 0, 0}},
      {"one byte copies the left", "x", left},
      {"missing copies the left", "-", left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = qvtest::MakeTempSubdir("take");
    const std::string l = dir + "/QvkTmp1.WavL", r = dir + "/QvkTmp1.WavR";
    qvtest::WriteFile(l, Bytes(left) + "z");  // a last odd byte is not a sample
    if (c.rightBytes != "-") qvtest::WriteFile(r, c.rightBytes);
    composer::engine::WaveRec wave;
    ASSERT_TRUE(ReadTakeFiles(l, r, wave));
    EXPECT_EQ(wave.Count, 4);
    EXPECT_EQ(wave.Left, left);  // the file's first sample is element 0
    EXPECT_EQ(wave.Right, c.want);
    // A successful read deletes both files.
    EXPECT_FALSE(fs::exists(l));
    EXPECT_FALSE(fs::exists(r));
  }
}

TEST(RecorderTake, AMissingOrEmptyLeftFileReadsNothingAndLeavesTheWave) {
  const std::string dir = qvtest::MakeTempSubdir("take");
  const std::string l = dir + "/QvkTmp1.WavL", r = dir + "/QvkTmp1.WavR";
  qvtest::WriteFile(r, Bytes({1, 2, 3}));
  composer::engine::WaveRec wave;
  wave.Count = 2;
  wave.Left = wave.Right = {4, 5, 6};
  EXPECT_FALSE(ReadTakeFiles(l, r, wave));
  // One byte is not a whole sample, so the left file counts as empty. A failed read must leave the
  // caller's wave as it was, and the right file stays on disk.
  qvtest::WriteFile(l, "a");
  EXPECT_FALSE(ReadTakeFiles(l, r, wave));
  EXPECT_EQ(wave.Count, 2);
  EXPECT_EQ(wave.Left, (std::vector<int16_t>{4, 5, 6}));
  EXPECT_TRUE(fs::exists(r));
}

TEST(RecorderTake, VolumesPercentsAndPointerPlaces) {
  // The percentage is the volume's share of 65535, rounded and held to 0..100: 32768 gives
  // 50.0008, so 50.
  EXPECT_EQ(VolumePercent(0), 0);
  EXPECT_EQ(VolumePercent(65535), 100);
  EXPECT_EQ(VolumePercent(32768), 50);
  EXPECT_EQ(VolumePercent(70000), 100);
  EXPECT_EQ(VolumePercent(-1), 0);
  EXPECT_EQ(PercentVolume(50), 32768);  // 32767.5 to the even neighbour
  EXPECT_EQ(PercentVolume(100), 65535);
  // A 196-px track from 272 with a 9-px pointer: 187 px of travel.
  EXPECT_EQ(PointerLeft(0, 272, 196, 9), 272);
  // The full travel is added to the track's left edge: 272 + 187 = 459. Places beyond that, such
  // as 500, still read as 100.
  EXPECT_EQ(PointerLeft(100, 272, 196, 9), 459);
  EXPECT_EQ(PointerPercent(272, 272, 196, 9), 0);
  EXPECT_EQ(PointerPercent(459, 272, 196, 9), 100);
  EXPECT_EQ(PointerPercent(500, 272, 196, 9), 100);
  // Half the travel is 93.5 px, and the pointer stands on a whole pixel. Both 93 and 94 of 187
  // read back as 50, so the rounding does not shift the percentage.
  EXPECT_EQ(PointerPercent(PointerLeft(50, 272, 196, 9), 272, 196, 9), 50);
  // A track as wide as its pointer has a travel of 0, which cannot be divided by; the answer is 0.
  EXPECT_EQ(PointerPercent(300, 272, 9, 9), 0);  // no travel
}

}  // namespace
