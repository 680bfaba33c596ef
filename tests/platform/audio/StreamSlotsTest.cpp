#include "platform/audio/StreamSlots.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/ManualOutput.h"

namespace {

using platform::audio::ManualOutput;
using platform::audio::StreamSlots;

class StreamSlotsTest : public ::testing::Test {
 protected:
  StreamSlotsTest() {
    auto device = std::make_unique<ManualOutput>(44100);
    out = device.get();
    saved_ = platform::audio::InstallOutput(std::move(device));
  }
  ~StreamSlotsTest() override {
    slots.Clear();
    platform::audio::InstallOutput(std::move(saved_));
  }
  int32_t Position(int32_t slot, bool& playing) {
    int32_t frames = -1;
    EXPECT_TRUE(slots.Position(slot, frames, playing));
    return frames;
  }

  ManualOutput* out = nullptr;
  StreamSlots slots;

 private:
  std::unique_ptr<platform::audio::OutputDevice> saved_;
};

// 8-bit bytes 1, 2, 3, … (wrapping at 256).
std::vector<uint8_t> ByteRamp(int n) {
  std::vector<uint8_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  return v;
}

TEST_F(StreamSlotsTest, EightBitMonoPlaysOnceAtItsOwnRate) {
  const int32_t slot = slots.Make(0, 1, 22050, 8, 1000);
  ASSERT_EQ(slot, 1);
  const auto data = ByteRamp(1000);
  ASSERT_TRUE(slots.Fill(slot, data.data(), 1000, 0));
  ASSERT_TRUE(slots.Start(slot, true, false));
  bool playing = false;
  EXPECT_EQ(Position(slot, playing), 0);
  EXPECT_TRUE(playing);

  // 441 device frames at 44100 Hz take 220.5 frames of a 22050 Hz buffer.
  const auto heard = out->Advance(441);
  EXPECT_EQ(Position(slot, playing), 220);
  EXPECT_TRUE(playing);
  EXPECT_EQ(heard[0], (1 - 128) * 256);  // widened, both device channels
  EXPECT_EQ(heard[1], (1 - 128) * 256);
  EXPECT_EQ(heard[4], (2 - 128) * 256);  // device frame 3 falls on buffer frame 2

  out->Advance(1558);  // buffer frame 999.5: the last frame still sounds
  EXPECT_EQ(Position(slot, playing), 999);
  EXPECT_TRUE(playing);
  out->Advance(2);
  EXPECT_EQ(Position(slot, playing), 0);
  EXPECT_FALSE(playing);
  const auto after = out->Advance(100);
  EXPECT_EQ(std::vector<int16_t>(after.size(), 0), after);
}

TEST_F(StreamSlotsTest, LoopingSwitchesWhilePlayingAndStopResumes) {
  const int32_t slot = slots.Make(0, 2, 44100, 16, 400 * 4);
  std::vector<int16_t> data(800);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<int16_t>(i + 1);
  ASSERT_TRUE(slots.Fill(slot, data.data(), 1600, 0));
  ASSERT_TRUE(slots.Start(slot, true, false));
  EXPECT_EQ(out->Advance(400), data);  // the device rate: bytes pass unchanged

  ASSERT_TRUE(slots.Start(slot, true, false));
  out->Advance(300);
  ASSERT_TRUE(slots.SetLooping(slot, true));
  out->Advance(250);
  bool playing = false;
  EXPECT_EQ(Position(slot, playing), 150);  // wrapped
  EXPECT_TRUE(playing);
  ASSERT_TRUE(slots.SetLooping(slot, false));
  out->Advance(249);
  EXPECT_EQ(Position(slot, playing), 399);
  out->Advance(1);
  EXPECT_EQ(Position(slot, playing), 0);
  EXPECT_FALSE(playing);

  // A stop keeps the position; a resume goes on from there, a start from the beginning.
  ASSERT_TRUE(slots.Start(slot, true, true));
  out->Advance(120);
  ASSERT_TRUE(slots.Stop(slot));
  out->Advance(50);
  EXPECT_EQ(Position(slot, playing), 120);
  EXPECT_FALSE(playing);
  ASSERT_TRUE(slots.Start(slot, false, true));
  EXPECT_EQ(out->Advance(1)[0], 241);
  ASSERT_TRUE(slots.Start(slot, true, true));
  EXPECT_EQ(out->Advance(1)[0], 1);
}

TEST_F(StreamSlotsTest, TenSlotsRemakesAndRefusals) {
  for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(slots.Make(0, 2, 44100, 16, 400), n);
  EXPECT_EQ(slots.Make(0, 2, 44100, 16, 400), 0);
  // A remake drops the slot's old buffer before making the new one, so the mixer has room.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(slots.Make(4, 1, 11025, 8, 1000 + i), 4);
  EXPECT_TRUE(slots.Free(4));
  EXPECT_FALSE(slots.Free(4));
  EXPECT_EQ(slots.Make(0, 1, 11025, 8, 10), 4);

  struct Row {
    int32_t slot, channels, rate, bits;
    int64_t bytes;
  };
  slots.Clear();
  for (const Row& r : {Row{11, 2, 44100, 16, 400}, Row{-1, 2, 44100, 16, 400}, Row{0, 3, 44100, 16, 400},
                       Row{0, 2, 44100, 24, 600}, Row{0, 2, 44100, 16, 0}, Row{0, 2, 44100, 16, 6},
                       Row{0, 2, 50, 16, 400}}) {
    SCOPED_TRACE(r.slot * 1000 + r.bits);
    EXPECT_EQ(slots.Make(r.slot, r.channels, r.rate, r.bits, r.bytes), 0);
  }
  const int32_t slot = slots.Make(0, 1, 44100, 16, 8);
  const int16_t four[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(slots.Fill(slot, four, 10, 0));  // past the data
  EXPECT_FALSE(slots.Fill(slot, four, 2, 7));   // odd offset of 16-bit data
  EXPECT_TRUE(slots.Fill(slot, four, 4, 4));
  EXPECT_FALSE(slots.Fill(9, four, 2, 0));      // empty slot
  int32_t frames = 5;
  bool playing = true;
  EXPECT_FALSE(slots.Position(9, frames, playing));
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(playing);
}

// The mixer runs on its own thread: a poll that finds a single play still playing never finds
// its cursor already back at the start, so the position a caller sees only grows until the end.
TEST_F(StreamSlotsTest, APollWhileTheMixerEndsAPlayNeverSeesTheStartStillPlaying) {
  constexpr int32_t kFrames = 32;
  const int32_t slot = slots.Make(0, 2, 44100, 16, kFrames * 4);
  const std::vector<int16_t> data(2 * kFrames, 1000);
  ASSERT_TRUE(slots.Fill(slot, data.data(), kFrames * 4, 0));
  std::atomic<bool> done{false};
  std::thread mixer([&] {
    while (!done.load()) {
      out->Advance(1);
      out->ClearPlayed();
    }
  });
  int backwards = 0;
  for (int play = 0; play < 3000 && backwards == 0; ++play) {
    ASSERT_TRUE(slots.Start(slot, true, false));
    int32_t last = 0;
    for (bool playing = true; playing;) {
      const int32_t frames = Position(slot, playing);
      if (playing && frames < last) ++backwards;
      if (playing) last = frames;
    }
  }
  done.store(true);
  mixer.join();
  EXPECT_EQ(backwards, 0);
}

}  // namespace
