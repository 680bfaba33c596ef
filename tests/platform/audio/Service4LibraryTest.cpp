// QuilvatoneService4.so itself, opened by name from the build's program folder as the composer
// opens it, on the library's own deterministic device.
#include <gtest/gtest.h>

#include <vector>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"

namespace {

using platform::dynlib::LookupAs;
constexpr const char* kLib = "QuilvatoneService4";

TEST(Service4Library, PlaysAndLoopsTheSlotsOfTheComposer) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  auto s02 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service02");
  auto s03 = LookupAs<int32_t (*)(int32_t)>(kLib, "Service03");
  auto s04 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service04");
  auto s05 = LookupAs<int32_t (*)(int32_t)>(kLib, "Service05");
  auto s06 = LookupAs<int32_t (*)(int32_t, const void*, int32_t, int32_t)>(kLib, "Service06");
  auto s07 = LookupAs<int32_t (*)(int32_t, int32_t*, int32_t*, int32_t*)>(kLib, "Service07");
  auto s09 = LookupAs<int32_t (*)(int32_t, int32_t)>(kLib, "Service09");
  auto manual = LookupAs<int32_t (*)(int32_t)>(kLib, "Service4TestUseManualOutput");
  auto advance = LookupAs<int32_t (*)(int32_t, int16_t*)>(kLib, "Service4TestAdvance");
  ASSERT_EQ(manual(44100), 1);
  // The frame count starts at -1, so a call that succeeded without writing a position could not
  // pass for position 0.
  auto position = [&](int32_t slot, int32_t& playing) {
    int32_t zero = 0, frames = -1;
    EXPECT_EQ(s07(slot, &zero, &frames, &playing), 1);
    return frames;
  };

  // 1000 frames of 8-bit mono at 22050 Hz: the position runs at the buffer's rate.
  const int32_t slot = s02(0, 1, 1, 22050, 8, 1000);
  ASSERT_EQ(slot, 1);
  std::vector<uint8_t> bytes(1000, 200);
  EXPECT_EQ(s06(slot, bytes.data(), 1000, 0), 1);
  EXPECT_EQ(s04(slot, 0, 0, 0, 0), 1);
  int16_t heard[2 * 882];
  ASSERT_EQ(advance(882, heard), 1);
  int32_t playing = 0;
  // The device runs at twice the buffer's rate, so 882 device frames move the position by 441.
  EXPECT_EQ(position(slot, playing), 441);
  EXPECT_EQ(playing, 1);
  // Unsigned 8-bit audio is centred on 128, so the byte 200 becomes 72 * 256 = 18432.
  EXPECT_EQ(heard[0], (200 - 128) * 256);
  // 1200 more device frames are 600 buffer frames. 441 + 600 passes the end at 1000, so playback
  // stops and the position reads 0.
  advance(1200, nullptr);
  EXPECT_EQ(position(slot, playing), 0);
  EXPECT_EQ(playing, 0);

  // Looping switched on while it plays: positions wrap inside the buffer.
  EXPECT_EQ(s04(slot, 0, 0, 0, 0), 1);
  advance(1000, nullptr);
  EXPECT_EQ(s09(slot, 1), 1);
  // The first 1000 device frames reached 500; these add 700, and 1200 wraps to 200.
  advance(1400, nullptr);
  EXPECT_EQ(position(slot, playing), 200);
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(s05(slot), 1);
  // Stopping keeps the position where it was, unlike running off the end.
  EXPECT_EQ(position(slot, playing), 200);
  EXPECT_EQ(playing, 0);

  // Ten slots in all; the eleventh request with slot 0 is refused.
  for (int32_t n = 2; n <= 10; ++n) EXPECT_EQ(s02(0, 1, 2, 44100, 16, 400), n);
  EXPECT_EQ(s02(0, 1, 2, 44100, 16, 400), 0);
  EXPECT_EQ(s03(3), 1);
  EXPECT_EQ(s03(3), 0);
  // Slot 3 is the one free number, so the new buffer gets it again.
  EXPECT_EQ(s02(0, 1, 2, 44100, 16, 400), 3);
  // Frees the ten slots so that this test leaves none taken in the library; the results do not
  // matter here.
  for (int32_t n = 1; n <= 10; ++n) s03(n);
}

TEST(Service4Library, PlaysThroughTheDefaultDevice) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  auto s02 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service02");
  auto s04 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(kLib, "Service04");
  auto s05 = LookupAs<int32_t (*)(int32_t)>(kLib, "Service05");
  const int32_t slot = s02(0, 1, 2, 44100, 16, 4000);
  // Accepts whichever slot number is given, since 0 is the refusal. Only the calls' results are
  // checked, not what is heard.
  ASSERT_GE(slot, 1);
  EXPECT_EQ(s04(slot, 0, 0, 0, 1), 1);
  EXPECT_EQ(s05(slot), 1);
}

}  // namespace
