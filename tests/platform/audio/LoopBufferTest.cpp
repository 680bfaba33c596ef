#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/audio/ManualOutput.h"

using platform::audio::AutoResetEvent;
using platform::audio::kNotifyOnStop;
using platform::audio::LoopBuffer;
using platform::audio::ManualOutput;

namespace {

// Frames 1, 2, 3, … (left) and −1, −2, −3, … (right), so every heard value names its frame.
std::vector<int16_t> Ramp(int frames, int channels) {
  std::vector<int16_t> v;
  for (int f = 1; f <= frames; ++f) {
    v.push_back(static_cast<int16_t>(f));
    if (channels == 2) v.push_back(static_cast<int16_t>(-f));
  }
  return v;
}

std::unique_ptr<LoopBuffer> Filled(ManualOutput& out, int channels, int rate, int frames) {
  auto b = out.CreateBuffer(channels, rate, static_cast<uint32_t>(frames * channels * 2));
  auto data = Ramp(frames, channels);
  EXPECT_TRUE(b->Write(0, data.data(), static_cast<uint32_t>(data.size() * 2)));
  return b;
}

std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
  std::vector<int16_t> l;
  for (size_t i = 0; i < stereo.size(); i += 2) l.push_back(stereo[i]);
  return l;
}

TEST(LoopBuffer, BytesPassUnchangedAtTheDeviceRateAndLoop) {
  ManualOutput out;
  auto b = Filled(out, 2, 44100, 8);
  b->Play();
  auto heard = out.Advance(12);
  auto want = Ramp(8, 2);
  auto again = Ramp(4, 2);
  want.insert(want.end(), again.begin(), again.end());
  EXPECT_EQ(heard, want);
  EXPECT_EQ(b->Position().cursor, 4u * 4);
  EXPECT_EQ(b->Position().wraps, 1u);
}

TEST(LoopBuffer, MonoIsHeardOnBothChannelsAndNothingPlaysUntilStarted) {
  ManualOutput out;
  auto b = Filled(out, 1, 44100, 4);
  EXPECT_EQ(out.Advance(2), (std::vector<int16_t>{0, 0, 0, 0}));
  b->Play();
  EXPECT_EQ(out.Advance(3), (std::vector<int16_t>{1, 1, 2, 2, 3, 3}));
}

TEST(LoopBuffer, PlayFrequencyResamplesToTheDeviceRate) {
  struct Case {
    int rate;
    uint32_t frequency;
    std::vector<int16_t> left;
  } cases[] = {
      {44100, 88200, {1, 3, 5, 7}},     // twice as fast: every second frame
      {22050, 44100, {1, 2, 3, 4}},     // a frequency equal to the device rate passes unchanged
      {22050, 0, {1, 1, 2, 2}},         // own rate 22050: each frame twice (halfway value rounds down)
      {44100, 50, {1, 1, 1, 1}},        // held to 100 Hz
  };
  for (const Case& c : cases) {
    ManualOutput out;
    auto b = Filled(out, 2, c.rate, 16);
    b->SetFrequency(c.frequency);
    b->Play();
    EXPECT_EQ(Left(out.Advance(4)), c.left) << c.rate << " " << c.frequency;
  }
}

TEST(LoopBuffer, NotificationsFireWhenTheCursorReachesTheirFrame) {
  ManualOutput out;
  auto b = Filled(out, 2, 44100, 16);
  AutoResetEvent start, at8, at9, onStop;
  ASSERT_TRUE(b->SetNotifications({{0, &start}, {32, &at8}, {34, &at9}, {kNotifyOnStop, &onStop}}));
  b->Play();
  out.Advance(7);
  EXPECT_TRUE(start.TryTake());  // play started with the cursor on it
  EXPECT_FALSE(at8.IsSet());
  out.Advance(1);  // frames 0..7 taken: the cursor is now on frame 8
  EXPECT_TRUE(at8.TryTake());
  EXPECT_FALSE(at9.IsSet());
  b->Stop();
  EXPECT_TRUE(onStop.TryTake());
  EXPECT_FALSE(b->SetNotifications({{64, &start}}));  // beyond the buffer
}

TEST(LoopBuffer, AStopRequestStopsExactlyAtItsFrame) {
  struct Case {
    uint32_t at, orAt;
    uint32_t cursor, wraps;
    int framesHeard;
  } cases[] = {
      {20, 40, 20, 0, 5},   // the first of the two positions wins
      {40, 20, 20, 0, 5},
      {64, 64, 0, 1, 16},   // the buffer's end: every frame heard, then the wrap
      {22, 64, 20, 0, 5},   // inside a frame: nothing of that frame is heard
  };
  for (const Case& c : cases) {
    ManualOutput out;
    auto b = Filled(out, 2, 44100, 16);
    AutoResetEvent onStop;
    b->SetNotifications({{kNotifyOnStop, &onStop}});
    b->RequestStop(c.at, c.orAt);
    b->Play();
    auto heard = Left(out.Advance(40));
    std::vector<int16_t> want(40, 0);
    std::iota(want.begin(), want.begin() + c.framesHeard, int16_t{1});
    EXPECT_EQ(heard, want) << c.at;
    EXPECT_FALSE(b->Playing());
    EXPECT_EQ(b->Position().cursor, c.cursor);
    EXPECT_EQ(b->Position().wraps, c.wraps);
    EXPECT_TRUE(onStop.TryTake());
    EXPECT_TRUE(b->TakeStoppedAtRequest());
    EXPECT_FALSE(b->TakeStoppedAtRequest());
  }
}

TEST(LoopBuffer, ACancelledRequestLoopsOnAndPlayResumesAtTheCursor) {
  ManualOutput out;
  auto b = Filled(out, 1, 44100, 8);
  b->RequestStop(8, 8);
  b->CancelStop();
  b->Play();
  out.Advance(6);
  EXPECT_TRUE(b->Playing());
  b->Stop();
  EXPECT_FALSE(b->TakeStoppedAtRequest());
  EXPECT_EQ(Left(out.Advance(2)), (std::vector<int16_t>{0, 0}));
  b->Play();
  EXPECT_EQ(Left(out.Advance(4)), (std::vector<int16_t>{7, 8, 1, 2}));
  b->Stop();
  b->Rewind();
  EXPECT_EQ(b->Position().cursor, 0u);
  EXPECT_EQ(b->Position().wraps, 0u);
}

TEST(LoopBuffer, WritesOutsideTheBufferAreRefused) {
  ManualOutput out;
  auto b = Filled(out, 2, 44100, 4);
  const int16_t v[4] = {9, 9, 9, 9};
  EXPECT_FALSE(b->Write(12, v, 8));  // past the end
  EXPECT_FALSE(b->Write(1, v, 2));   // odd offset
  EXPECT_TRUE(b->Write(8, v, 8));
  b->Play();
  EXPECT_EQ(out.Advance(4), (std::vector<int16_t>{1, -1, 2, -2, 9, 9, 9, 9}));
}

TEST(OutputDevice, HoldsTenBuffersAtMost) {
  ManualOutput out;
  std::vector<std::unique_ptr<LoopBuffer>> held;
  for (int i = 0; i < 10; ++i) held.push_back(out.CreateBuffer(2, 44100, 400));
  for (auto& b : held) ASSERT_TRUE(b);
  EXPECT_FALSE(out.CreateBuffer(2, 44100, 400));
  held.pop_back();
  EXPECT_TRUE(out.CreateBuffer(2, 44100, 400));
  EXPECT_FALSE(out.CreateBuffer(2, 44100, 402));  // not a whole number of frames
  EXPECT_FALSE(out.CreateBuffer(3, 44100, 600));
}

TEST(OutputDevice, BuffersMixWithSaturation) {
  ManualOutput out;
  auto a = out.CreateBuffer(1, 44100, 4);
  auto b = out.CreateBuffer(1, 44100, 4);
  const int16_t va[2] = {30000, -30000}, vb[2] = {10000, -10000};
  a->Write(0, va, 4);
  b->Write(0, vb, 4);
  a->Play();
  b->Play();
  EXPECT_EQ(out.Advance(2), (std::vector<int16_t>{32767, 32767, -32768, -32768}));
}

}  // namespace

namespace {

// The mixer's two kinds of source convert rates alike: the same 11,025 Hz or 8,000 Hz audio, in a
// looping buffer or queued in blocks of uneven sizes, reaches the device as the same samples,
// interpolated between the source's frames rather than held.
TEST(MixSources, AQueueAndALoopBufferGiveTheDeviceTheSameSamples) {
  for (const int rate : {11025, 8000}) {
    SCOPED_TRACE(rate);
    const int frames = 3000;
    std::vector<int16_t> audio;
    for (int f = 0; f < frames; ++f) {
      audio.push_back(static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * 440 * f / rate))));
      audio.push_back(static_cast<int16_t>(std::lround(7000 * std::sin(2 * M_PI * 660 * f / rate))));
    }
    ManualOutput loopOut;
    auto loop = loopOut.CreateBuffer(2, rate, static_cast<uint32_t>(audio.size() * 2));
    ASSERT_TRUE(loop->Write(0, audio.data(), static_cast<uint32_t>(audio.size() * 2)));
    loop->Play();
    ManualOutput queueOut;
    auto queue = queueOut.CreateBlockQueue(2, rate);
    int at = 0;
    for (const int block : {1000, 7, 993, 1000}) {
      ASSERT_TRUE(queue->Write(audio.data() + 2 * at, static_cast<uint32_t>(block)));
      at += block;
    }
    // Up to a little before the source's last frame, where the loop would wrap.
    const int device = (frames - 2) * 44100 / rate;
    const std::vector<int16_t> fromLoop = loopOut.Advance(device);
    const std::vector<int16_t> fromQueue = queueOut.Advance(device);
    EXPECT_EQ(fromQueue, fromLoop);
    // Device frame 1 lies rate/44100 of the way from source frame 0 to frame 1.
    const auto frac = static_cast<uint32_t>(platform::audio::SourceStep(static_cast<uint32_t>(rate), 44100));
    EXPECT_EQ(fromQueue[2], platform::audio::Between(audio[0], audio[2], frac));
    EXPECT_NE(fromQueue[2], audio[0]);
  }
}

}  // namespace
