// QuilvatoneService2.so itself, opened by name from the program folder as its client does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"

namespace {

using platform::dynlib::LookupAs;
constexpr const char* kLib = "QuilvatoneService2";

// The dummy driver is set only when the environment names none, since the overwrite argument is 0.
TEST(Service2Library, PlaysThroughTheDefaultDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  // A name lookup can't check the signature, so each pointer type here must match its export by
  // hand.
  auto s02 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service02");
  auto s03 = LookupAs<int32_t (*)(int32_t)>(kLib, "Service03");
  auto s04 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t)>(kLib, "Service04");
  auto s05 = LookupAs<int32_t (*)(int32_t)>(kLib, "Service05");
  auto s06 = LookupAs<int32_t (*)(int32_t, const void*, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service06");
  auto s07 = LookupAs<int32_t (*)(int32_t, int32_t*, int32_t*)>(kLib, "Service07");
  auto s08 = LookupAs<int32_t (*)(int32_t, int32_t*, int32_t*, int32_t*, int32_t*)>(kLib, "Service08");

  // Slot 0 asks for the lowest free slot; a result of 0 would mean failure. At 176400 bytes per
  // second the buffer lasts 8 s.
  const int32_t slot = s02(0, 77, 2, 44100, 1411200, 17640);
  ASSERT_GE(slot, 1);
  // 352800 samples of 2 bytes make 705600 bytes, exactly the first half.
  std::vector<int16_t> half(352800, 100);
  EXPECT_EQ(s06(slot, half.data(), 705600, 0, 1, 5), 1);
  EXPECT_EQ(s04(slot, 1, 44100), 1);
  int32_t w = -1, c = -1, f[4];
  EXPECT_EQ(s07(slot, &w, &c), 1);
  // Playback has only just begun, far from the 8 s wrap; the cursor depends on real time, so its
  // value goes unchecked.
  EXPECT_EQ(w, 0);
  EXPECT_EQ(s08(slot, &f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(s05(slot), 1);
  EXPECT_EQ(s03(slot), 1);
  EXPECT_EQ(s03(slot), 0);  // no buffer any more
  EXPECT_EQ(s05(0), 0);
  EXPECT_THROW(LookupAs<void (*)()>(kLib, "Service01"), platform::dynlib::DynLibError);
}

}  // namespace
