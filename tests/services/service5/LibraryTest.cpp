// QuilvatoneService5.so itself, opened by name from the program folder as the composer does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"

namespace {

using platform::dynlib::LookupAs;
constexpr const char* kLib = "QuilvatoneService5";

TEST(Service5Library, RunsAJobThroughItsTwoExports) {
  qvtest::UiFakes fakes;
  // Set before the first lookup, since the library is found by name in this folder.
  fakes.system.programFolder = QV_BIN_DIR;
  auto s02 = LookupAs<int32_t (*)(int32_t*, float, float, int32_t, int32_t, const int16_t*, int32_t*)>(kLib, "Qv5Service02");
  auto s02a = LookupAs<int32_t (*)(int32_t, int32_t*, int16_t*)>(kLib, "Qv5Service02a");
  std::vector<int16_t> in(4410);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
  int32_t handle = 0, count = 0;
  ASSERT_EQ(s02(&handle, 1.0f, 1.5f, 44100, 4410, in.data(), &count), 1);
  // Handles are slot numbers counted from 1, so this expects no other job still held in the
  // process.
  EXPECT_EQ(handle, 1);
  // One sample fewer than given is handed over: 4409 × 1.5 = 6613.5.
  EXPECT_NEAR(count, 6613, 70);
  std::vector<int16_t> out(static_cast<size_t>(count));
  EXPECT_EQ(s02a(handle, &count, out.data()), 1);
  // The first hand-over freed the slot, so the same handle now answers 0.
  EXPECT_EQ(s02a(handle, &count, out.data()), 0);
  EXPECT_THROW(LookupAs<void (*)()>(kLib, "Qv5Service01x"), platform::dynlib::DynLibError);
}

TEST(Service5Library, ShiftsPitchBlocksThroughOneProcessWideVocoder) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  auto s01 = LookupAs<int32_t (*)(float, int32_t, int32_t, int16_t*)>(kLib, "Qv5Service01");
  std::vector<int16_t> block(8192, 20000);
  // Refused in turn for a frame below 32, a factor above 4 and a null block; none may touch the
  // samples or advance the shared vocoder, or the silent first hop checked below would be lost.
  EXPECT_EQ(s01(1.0f, 44100, 16, block.data()), 0);
  EXPECT_EQ(s01(4.01f, 44100, 512, block.data()), 0);
  EXPECT_EQ(s01(1.0f, 44100, 512, nullptr), 0);
  EXPECT_EQ(block, std::vector<int16_t>(8192, 20000));
  // The process's first accepted call: the first hop of 32 outputs is silent, then the frame lag.
  ASSERT_EQ(s01(1.0f, 44100, 512, block.data()), 1);
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(block[i], 0) << i;
  // Sample 8191 lies far beyond the 512-sample lag, so the constant input has arrived.
  EXPECT_NE(block.back(), 0);
}

}  // namespace
