// QuilvatoneService3.so opened by name from the program folder, as the recorders open it, and
// driven through SDL's headless drivers in real time: "disk" captures a known file, "dummy"
// captures silence. Each case runs in a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"
#include "support/TempDir.h"

namespace {

using platform::dynlib::LookupAs;
constexpr const char* kLib = "QuilvatoneService3";
constexpr int kHalfFrames = 8820;  // 0.2 s at 44100 Hz
constexpr int kInputFrames = 3 * 44100;

struct Exports {
  Exports() {
    s01 = LookupAs<int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*)>(kLib, "Service01");
    s02 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service02");
    s03 = LookupAs<int32_t (*)()>(kLib, "Service03");
    s04 = LookupAs<int32_t (*)()>(kLib, "Service04");
    s05 = LookupAs<int32_t (*)()>(kLib, "Service05");
    s09 = LookupAs<int32_t (*)(const char*, const char*)>(kLib, "Service09");
    s10 = LookupAs<int32_t (*)()>(kLib, "Service10");
  }
  int32_t (*s01)(int32_t*, int32_t*, int32_t*, int32_t*);
  int32_t (*s02)(int32_t, int32_t, int32_t, int32_t, int32_t);
  int32_t (*s03)();
  int32_t (*s04)();
  int32_t (*s05)();
  int32_t (*s09)(const char*, const char*);
  int32_t (*s10)();
};

std::vector<int16_t> Samples(const std::string& path) {
  const std::string bytes = qvtest::ReadFile(path);
  std::vector<int16_t> v(bytes.size() / 2);
  std::memcpy(v.data(), bytes.data(), v.size() * 2);
  return v;
}

// Records a take of at least MinHalves halves of 0.2 s through the library; returns the halves
// written and leaves the take in Left and Right.
int32_t RecordTake(const std::string& left, const std::string& right, int32_t minHalves) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  Exports x;
  EXPECT_EQ(x.s05(), 1);
  if (x.s02(0, 2, 44100, 16, 4 * 2 * kHalfFrames) != 1 || x.s04() != 1) return -1;
  EXPECT_EQ(x.s09(left.c_str(), right.c_str()), 1);
  int32_t state = 0, captured = 0, armed = 0, written = 0;
  // Real time: poll as the recorders do, with a generous bound.
  for (int tick = 0; tick < 600 && written < minHalves; ++tick) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(x.s01(&state, &captured, &armed, &written), 1);
    EXPECT_EQ(state, 2);
  }
  EXPECT_EQ(x.s10(), 1);
  EXPECT_EQ(x.s01(&state, &captured, &armed, &written), 1);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(x.s03(), 1);
  return written;
}

TEST(Service3Library, TheDiskDriverIsCapturedByteForByte) {
  const std::string dir = qvtest::MakeTempSubdir("disk");
  // 3 s of stereo, left and right different ramps, as the driver's input file.
  std::vector<int16_t> in, wantLeft, wantRight;
  for (int f = 0; f < kInputFrames; ++f) {
    wantLeft.push_back(static_cast<int16_t>((f * 3) % 30000 - 15000));
    wantRight.push_back(static_cast<int16_t>(12000 - (f * 7) % 24000));
    in.push_back(wantLeft.back());
    in.push_back(wantRight.back());
  }
  const std::string input = dir + "/in.raw";
  qvtest::WriteFile(input, std::string(reinterpret_cast<const char*>(in.data()), in.size() * 2));
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
  ::setenv("SDL_DISKAUDIOFILE", (dir + "/out.raw").c_str(), 1);

  const std::string left = dir + "/left.raw", right = dir + "/right.raw";
  const int32_t written = RecordTake(left, right, 17);
  ASSERT_GE(written, 17);
  ASSERT_EQ(std::filesystem::file_size(left), static_cast<uintmax_t>(written) * 17640);
  ASSERT_EQ(std::filesystem::file_size(right), static_cast<uintmax_t>(written) * 17640);

  // Past the input's end the driver captures silence.
  wantLeft.resize(static_cast<size_t>(kHalfFrames) * 40, 0);
  wantRight.resize(wantLeft.size(), 0);
  const auto gotLeft = Samples(left), gotRight = Samples(right);
  // The take starts at a half boundary of the input and runs on without a gap.
  int start = -1;
  for (int k = 0; k * kHalfFrames < kInputFrames && start < 0; ++k)
    if (std::equal(gotLeft.begin(), gotLeft.begin() + kHalfFrames, wantLeft.begin() + k * kHalfFrames))
      start = k * kHalfFrames;
  ASSERT_GE(start, 0) << "the first half is no half of the input";
  ASSERT_LE(start + gotLeft.size(), wantLeft.size());
  EXPECT_TRUE(std::equal(gotLeft.begin(), gotLeft.end(), wantLeft.begin() + start));
  EXPECT_TRUE(std::equal(gotRight.begin(), gotRight.end(), wantRight.begin() + start));
  EXPECT_EQ(gotLeft.back(), 0);  // 17 halves reach past the 15 of the input
}

TEST(Service3Library, TheDummyDriverCapturesSilence) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string dir = qvtest::MakeTempSubdir("dummy");
  const std::string left = dir + "/left.raw", right = dir + "/right.raw";
  const int32_t written = RecordTake(left, right, 2);
  ASSERT_GE(written, 2);
  EXPECT_EQ(Samples(left), std::vector<int16_t>(static_cast<size_t>(written) * kHalfFrames, 0));
  EXPECT_EQ(Samples(right), std::vector<int16_t>(static_cast<size_t>(written) * kHalfFrames, 0));
}

TEST(Service3Library, ExportsEveryFunctionByName) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  for (const char* name : {"Service01", "Service02", "Service03", "Service04", "Service05",
                           "Service06", "Service07", "Service08", "Service09", "Service09a",
                           "Service10", "Service10a", "Service11", "Service12"})
    EXPECT_NO_THROW(platform::dynlib::Lookup(kLib, name)) << name;
}

}  // namespace
