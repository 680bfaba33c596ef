// The playback service run in-process on the deterministic output device.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/ManualOutput.h"
#include "services/service2/Service2.h"

using namespace services::service2;
using platform::audio::ManualOutput;

namespace {

struct Flags {
  int32_t atStart = -1, atMiddle = -1, wrapped = -1, stopped = -1;
  bool operator==(const Flags&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Flags& f) {
  return os << "{" << f.atStart << "," << f.atMiddle << "," << f.wrapped << "," << f.stopped << "}";
}

Flags ReadFlags(int32_t slot) {
  Flags f;
  EXPECT_EQ(Service08(slot, &f.atStart, &f.atMiddle, &f.wrapped, &f.stopped), 1);
  return f;
}

class PlaySlots : public ::testing::Test {
 protected:
  void SetUp() override {
    auto out = std::make_unique<ManualOutput>();
    out_ = out.get();
    old_ = platform::audio::InstallOutput(std::move(out));
  }
  void TearDown() override {
    for (int32_t s = 1; s <= 10; ++s) {
      Service05(s);
      Service03(s);
    }
    platform::audio::InstallOutput(std::move(old_));
  }

  // Mono 44100 Hz, a buffer of 400 frames: halves of 400 bytes, chunks of 40 bytes (N = 9).
  // The samples are 1, 2, 3, … so the heard values name the frames.
  int32_t SmallSlot() {
    const int32_t slot = Service02(0, 1, 1, 44100, 800, 40);
    EXPECT_NE(slot, 0);
    std::vector<int16_t> ramp(400);
    for (int i = 0; i < 400; ++i) ramp[i] = static_cast<int16_t>(i + 1);
    EXPECT_EQ(Service06(slot, ramp.data(), 800, 0, 0, 0), 1);
    return slot;
  }

  std::pair<int32_t, int32_t> Position(int32_t slot) {
    int32_t wraps = -1, cursor = -1;
    EXPECT_EQ(Service07(slot, &wraps, &cursor), 1);
    return {wraps, cursor};
  }

  ManualOutput* out_ = nullptr;
  std::unique_ptr<platform::audio::OutputDevice> old_;
};

TEST_F(PlaySlots, GeometryOfChunkEventsAndTheNotificationTable) {
  const int32_t slot = Service02(0, 1, 2, 44100, 1411200, 17640);
  ASSERT_EQ(slot, 1);
  SlotInfo info = DescribeSlot(slot);
  EXPECT_EQ(info.halfBytes, 705600u);
  EXPECT_EQ(info.chunkCount, 39u);
  ASSERT_EQ(info.tableOffsets.size(), 83u);
  EXPECT_EQ(info.tableOffsets[0], 0u);
  EXPECT_EQ(info.tableOffsets[1], 705600u);
  EXPECT_EQ(info.tableOffsets[2], 705596u);
  EXPECT_EQ(info.tableOffsets[3], 1411196u);
  EXPECT_EQ(info.tableOffsets[5], 17640u);
  EXPECT_EQ(info.tableOffsets[44], 705600u + 17640u);
  EXPECT_EQ(info.tableOffsets[82], 705600u + 39u * 17640u);

  for (int32_t chunk : {705600, 800000, 0}) {  // not below H, or 0: no chunk events
    ASSERT_EQ(Service02(slot, 1, 2, 44100, 1411200, chunk), slot);
    EXPECT_EQ(DescribeSlot(slot).chunkCount, 0u) << chunk;
    EXPECT_EQ(DescribeSlot(slot).tableOffsets.size(), 5u) << chunk;
  }
}

TEST_F(PlaySlots, SlotsAreHandedOutUpToTenAndFailuresLeaveNoneInUse) {
  for (int i = 0; i < 12; ++i)  // failures (three channels) must not use slots up
    EXPECT_EQ(Service02(0, 1, 3, 44100, 800, 40), 0);
  for (int32_t s = 1; s <= 10; ++s) EXPECT_EQ(Service02(0, 1, 1, 44100, 800, 40), s);
  EXPECT_EQ(Service02(0, 1, 1, 44100, 800, 40), 0);  // the eleventh
  EXPECT_EQ(Service03(4), 1);
  EXPECT_EQ(Service02(-7, 1, 1, 44100, 800, 40), 4);  // outside 1..10: the lowest free slot
  EXPECT_EQ(Service02(4, 1, 1, 44100, 800, 40), 4);   // in 1..10: re-created in place
  EXPECT_EQ(Service02(4, 1, 1, 44100, 801, 40), 0);   // not whole frames: fails, slot freed
  EXPECT_EQ(Service04(4, 1, 0), 0);
  for (int32_t s = 1; s <= 10; ++s) Service03(s);
  EXPECT_EQ(Service02(7, 1, 1, 44100, 800, 40), 7);  // never handed out before this test
}

TEST_F(PlaySlots, ExportsRefuseSlotZeroHighSlotsAndEmptySlots) {
  int32_t a = 5, b = 5, c = 5, d = 5;
  const int16_t data[2] = {1, 2};
  for (int32_t slot : {0, 11, 3}) {
    EXPECT_EQ(Service03(slot), 0);
    EXPECT_EQ(Service04(slot, 1, 0), 0);
    EXPECT_EQ(Service05(slot), 0);
    EXPECT_EQ(Service06(slot, data, 4, 0, 0, 0), 0);
    EXPECT_EQ(Service07(slot, &a, &b), 0);
    EXPECT_EQ(Service08(slot, &a, &b, &c, &d), 0);
  }
  EXPECT_EQ(a + b + c + d, 20);  // untouched
}

TEST_F(PlaySlots, FlagsFollowTheCursorAndReadingClearsThem) {
  const int32_t slot = SmallSlot();
  EXPECT_EQ(Service04(slot, 1, 0), 1);
  out_->Advance(1);
  EXPECT_EQ(ReadFlags(slot), (Flags{1, 0, 0, 0}));  // play started at byte 0
  EXPECT_EQ(ReadFlags(slot), (Flags{0, 0, 0, 0}));
  out_->Advance(199);  // cursor on frame 200: the second half
  EXPECT_EQ(ReadFlags(slot), (Flags{0, 1, 0, 0}));
  out_->Advance(200);  // past the last frame, back at byte 0
  EXPECT_EQ(ReadFlags(slot), (Flags{1, 0, 1, 0}));
  EXPECT_EQ(Position(slot), std::make_pair(1, 0));
}

TEST_F(PlaySlots, StopRequestsStopAtTheirChunkBoundaryOrTheHalfsLastFrame) {
  struct Case {
    int32_t half, chunk;
    int32_t wraps, cursor;
  } cases[] = {
      {2, 7, 0, 400 + 7 * 40},
      {1, 3, 0, 3 * 40},
      {2, -1, 1, 0},  // the half's last frame: the buffer's end, so the wrap is counted
      {2, 0, 1, 0},
      {1, 10, 0, 400},  // a chunk beyond N: the end of the half
  };
  for (const Case& c : cases) {
    const int32_t slot = SmallSlot();
    std::vector<int16_t> again(200, 7);
    // Refill the second half carrying the request, as the engine does.
    ASSERT_EQ(Service06(slot, again.data(), 400, 400, c.half, c.chunk), 1);
    out_->ClearPlayed();
    ASSERT_EQ(Service04(slot, 1, 0), 1);
    out_->Advance(1000);
    EXPECT_EQ(Position(slot), std::make_pair(c.wraps, c.cursor)) << c.half << "/" << c.chunk;
    EXPECT_EQ(ReadFlags(slot).stopped, 1);
    // Nothing past the stop reached the device.
    const auto& heard = out_->Played();
    const size_t framesHeard = static_cast<size_t>(c.wraps * 400 + c.cursor / 2);
    for (size_t f = framesHeard; f < heard.size() / 2; ++f) ASSERT_EQ(heard[2 * f], 0) << f;
    EXPECT_NE(heard[2 * (framesHeard - 1)], 0);
    EXPECT_FALSE(DescribeSlot(slot).watcherRunning);
    Service03(slot);
  }
}

TEST_F(PlaySlots, ARefillWithoutStopHalfCancelsThePendingRequest) {
  const int32_t slot = SmallSlot();
  std::vector<int16_t> half(200, 3);
  ASSERT_EQ(Service06(slot, half.data(), 400, 400, 2, 7), 1);
  EXPECT_TRUE(DescribeSlot(slot).watcherRunning);
  ASSERT_EQ(Service06(slot, half.data(), 400, 0, 0, 0), 1);
  EXPECT_FALSE(DescribeSlot(slot).watcherRunning);
  ASSERT_EQ(Service04(slot, 1, 0), 1);
  out_->Advance(1000);
  EXPECT_EQ(ReadFlags(slot).stopped, 0);
  EXPECT_EQ(Position(slot), std::make_pair(2, 400));  // looped on: 1000 frames = 2 × 400 + 200
}

TEST_F(PlaySlots, FrequencyRestartAndResume) {
  // A 22050 Hz buffer: with frequency 99 it plays at its own rate, each frame twice on the device.
  const int32_t slot = Service02(0, 1, 1, 22050, 800, 40);
  std::vector<int16_t> ramp(400);
  for (int i = 0; i < 400; ++i) ramp[i] = static_cast<int16_t>(i + 1);
  ASSERT_EQ(Service06(slot, ramp.data(), 800, 0, 0, 0), 1);
  ASSERT_EQ(Service04(slot, 1, 99), 1);
  auto heard = out_->Advance(4);
  EXPECT_EQ(heard[0], 1);
  EXPECT_EQ(heard[4], 2);
  out_->Advance(1596);  // 800 frames of the buffer: two wraps
  EXPECT_EQ(Service05(slot), 1);
  EXPECT_EQ(Position(slot), std::make_pair(2, 0));
  out_->Advance(10);
  ASSERT_EQ(Service04(slot, 1, 44100), 1);  // restart: byte 0, wrap count 0, device rate
  out_->Advance(100);
  EXPECT_EQ(Position(slot), std::make_pair(0, 200));
  EXPECT_EQ(Service05(slot), 1);
  ASSERT_EQ(Service04(slot, 0, 44100), 1);  // resume at the stopped cursor
  heard = out_->Advance(350);
  EXPECT_EQ(heard[0], 101);
  EXPECT_EQ(Position(slot), std::make_pair(1, 100));
  Service05(slot);
  ASSERT_EQ(Service04(slot, 0, 44100), 1);  // resume keeps the wrap count
  out_->Advance(1);
  EXPECT_EQ(Position(slot).first, 1);
}

// The mixer runs on its own thread: the wrap count and the cursor are read as one, so the play
// position they make (wraps × bytes + cursor) only grows while the buffer loops.
TEST_F(PlaySlots, WrapCountAndCursorAreReadAsOneWhileTheMixerWraps) {
  const int32_t slot = Service02(0, 1, 1, 44100, 64, 8);
  ASSERT_NE(slot, 0);
  ASSERT_EQ(Service04(slot, 1, 0), 1);
  std::atomic<bool> done{false};
  std::thread mixer([&] {
    while (!done.load()) {
      out_->Advance(1);
      out_->ClearPlayed();
    }
  });
  int backwards = 0;
  int64_t last = 0;
  for (int64_t poll = 0; last < 64 * 200 && backwards == 0 && poll < 100000000; ++poll) {
    const auto [wraps, cursor] = Position(slot);
    const int64_t at = int64_t{wraps} * 64 + cursor;
    if (at < last) ++backwards;
    last = at;
  }
  done.store(true);
  mixer.join();
  EXPECT_EQ(backwards, 0);
}

TEST_F(PlaySlots, AFillReachingPastTheBufferCopiesNothing) {
  const int32_t slot = SmallSlot();
  std::vector<int16_t> nines(10, 9);
  EXPECT_EQ(Service06(slot, nines.data(), 20, 790, 2, 3), 0);
  EXPECT_EQ(Service06(slot, nines.data(), -2, 0, 0, 0), 0);
  EXPECT_FALSE(DescribeSlot(slot).watcherRunning);
  ASSERT_EQ(Service04(slot, 1, 0), 1);
  auto heard = out_->Advance(400);
  EXPECT_EQ(heard[2 * 399], 400);
  EXPECT_EQ(ReadFlags(slot).stopped, 0);
}

TEST_F(PlaySlots, NoAudioDeviceMeansNoSlot) {
  platform::audio::InstallOutput(nullptr);  // back to SDL, which finds no driver of that name
  const char* was = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = was ? was : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(Service02(0, 1, 2, 44100, 1411200, 17640), 0);
  if (was)
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(Service02(0, 1, 2, 44100, 1411200, 17640), 1);  // tried again: the dummy device
}

}  // namespace
