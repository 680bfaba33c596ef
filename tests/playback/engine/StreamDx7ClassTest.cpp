// The loop buffer engine on the deterministic output device: notifications reach the engine when
// the test runs the calls its event windows posted, and the stop countdown is a fake timer.
#include <gtest/gtest.h>

#include "fakes/QueuedCalls.h"
#include "fakes/UiFakes.h"
#include "platform/audio/ManualOutput.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/StreamDx7Class.h"

using playback::Shared;
using playback::SharedPlayState;
using playback::StreamDx7Class;
using qvtest::FrameRamp;
using Statuses = std::vector<std::string>;

namespace {

constexpr int32_t kHalf = 176400;  // frames of 4 s at 44100 Hz

class StreamDx7 : public ::testing::Test {
 protected:
  void SetUp() override {
    playback::ResetSharedPlayState();
    auto calls = std::make_unique<qvtest::QueuedCalls>();
    calls_ = calls.get();
    oldPoster_ = platform::ui::Posters::Install(std::move(calls));
    auto out = std::make_unique<platform::audio::ManualOutput>();
    out_ = out.get();
    oldOutput_ = platform::audio::InstallOutput(std::move(out));
    engine_ = std::make_unique<StreamDx7Class>();
    engine_->MsgBoxOb = [this](std::string& msg, std::string& ttl) {
      if (msg == "S2") statuses_.push_back(ttl);
    };
    int32_t window = 5;
    ASSERT_TRUE(engine_->PutONDx7Ds(window));
  }
  void TearDown() override {
    engine_.reset();
    platform::audio::InstallOutput(std::move(oldOutput_));
    platform::ui::Posters::Install(std::move(oldPoster_));
    playback::ResetSharedPlayState();
  }

  // Mono 16-bit audio whose sample at frame f is f (as 16 bits), handed over as WriteWaveMemo
  // does, then the buffer made.
  void Load(int32_t frames) {
    qvtest::LoadMonoRamp(store_.folder, frames);
    ASSERT_TRUE(engine_->CreateSoundBuffer());
    statuses_.clear();
  }

  // Plays Frames device frames in steps of 100 ms, handling the posted notifications after each.
  std::vector<int16_t> Play(int frames) {
    std::vector<int16_t> left;
    while (frames > 0) {
      const int step = std::min(frames, 4410);
      auto heard = out_->Advance(step);
      for (size_t k = 0; k < heard.size(); k += 2) left.push_back(heard[k]);
      calls_->RunAll();
      frames -= step;
    }
    return left;
  }
  qvtest::FakeTimer& StopTimer() { return static_cast<qvtest::FakeTimer&>(engine_->StopPlayTimer()); }

  qvtest::UiFakes fakes_;
  qvtest::ComponentStore store_;
  qvtest::QueuedCalls* calls_ = nullptr;
  std::unique_ptr<platform::ui::CallPoster> oldPoster_;
  platform::audio::ManualOutput* out_ = nullptr;
  std::unique_ptr<platform::audio::OutputDevice> oldOutput_;
  std::unique_ptr<StreamDx7Class> engine_;
  Statuses statuses_;
};

TEST_F(StreamDx7, ShortAudioArmsTheCountdownAtTheStartAndEndsOnItsTick) {
  Load(132300);  // 3 s
  EXPECT_EQ(Shared().BufferBytes, 4 * kHalf);
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_EQ(Shared().LastChunkMs, 3001);
  EXPECT_TRUE(StopTimer().enabled);
  EXPECT_EQ(StopTimer().interval, 3002);
  EXPECT_EQ(Shared().StopCountdownStamp, 0);
  auto heard = Play(132300 + 4410);
  EXPECT_GT(Shared().StopCountdownStamp, 0);  // re-armed by the notification of the start
  ASSERT_TRUE(StopTimer().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
  EXPECT_EQ(Shared().StopCountdownStamp, 0);
  EXPECT_FALSE(StopTimer().enabled);
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + 132300), FrameRamp(132300));
  for (size_t f = 132300; f < heard.size(); ++f) ASSERT_EQ(heard[f], 0) << f;
}

TEST_F(StreamDx7, LongAudioIsRefilledByNotificationsAndCountsItsWrap) {
  const int32_t frames = 396900;  // 9 s: more than the buffer
  Load(frames);
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_FALSE(StopTimer().enabled);
  auto heard = Play(2 * kHalf - 4410);
  engine_->UpdatePlayPosition();
  EXPECT_EQ(Shared().PlayPosition, 2 * kHalf - 4410);
  EXPECT_EQ(Shared().LastChunkMs, 1001);  // the last second was built into the first half
  auto more = Play(4410 + 1000);
  heard.insert(heard.end(), more.begin(), more.end());
  EXPECT_EQ(engine_->PendingWraps(), 1);
  engine_->UpdatePlayPosition();
  EXPECT_EQ(Shared().PlayPosition, Shared().PlayStartOffset + 2 * kHalf + 1000);
  EXPECT_EQ(engine_->WrapCount(), 1);
  EXPECT_TRUE(StopTimer().enabled);
  EXPECT_EQ(StopTimer().interval, 1002);
  more = Play(44100);
  heard.insert(heard.end(), more.begin(), more.end());
  ASSERT_TRUE(StopTimer().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  ASSERT_GE(heard.size(), static_cast<size_t>(frames));
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + frames), FrameRamp(frames));
  for (size_t f = frames; f < heard.size(); ++f) ASSERT_EQ(heard[f], 0) << f;
}

TEST_F(StreamDx7, AudioOfExactlyOneHalfEndsWithATwoMillisecondCountdown) {
  Load(kHalf);
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_FALSE(StopTimer().enabled);
  Play(4410);  // the start's notification finds nothing left
  EXPECT_TRUE(Shared().EndReached);
  EXPECT_FALSE(StopTimer().enabled);
  Play(kHalf);  // the second half begins
  EXPECT_TRUE(StopTimer().enabled);
  EXPECT_EQ(StopTimer().interval, 2);
  ASSERT_TRUE(StopTimer().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
}

TEST_F(StreamDx7, AFinalChunkOfNearlyAHalfIsNotPostponedByTheNextNotification) {
  Load(2 * kHalf - 44);
  ASSERT_TRUE(engine_->PlayMe());
  Play(kHalf + 4410);  // the second half, holding the end, begins: the countdown is armed
  ASSERT_TRUE(StopTimer().enabled);
  const int64_t stamp = Shared().StopCountdownStamp;
  EXPECT_GT(stamp, 0);
  StopTimer().interval = -1;  // marks whether a notification arms it again
  Play(kHalf);  // the next notification (the wrap to the first half) leaves it alone
  EXPECT_EQ(StopTimer().interval, -1);
  EXPECT_EQ(Shared().StopCountdownStamp, stamp);
  ASSERT_TRUE(StopTimer().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
}

TEST_F(StreamDx7, TempoSetsThePlayFrequencyAndStretchesTheCountdown) {
  Shared().TempoForward = 0.5f;
  Load(44056);  // 999 ms
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_EQ(Shared().PlayFrequency, 22050);
  EXPECT_EQ(Shared().LastChunkMs, 1000);
  EXPECT_EQ(StopTimer().interval, 2001);
  auto heard = Play(10000);  // device frames: the buffer gives one frame for every two
  for (int f = 0; f < 4000; ++f) ASSERT_EQ(heard[2 * f], static_cast<int16_t>(f + 1)) << f;
}

TEST_F(StreamDx7, PauseDuringTheCountdownThenContinueRestartsItFromItsFullInterval) {
  Load(132300);
  ASSERT_TRUE(engine_->PlayMe());
  Play(4410);
  fakes_.clock.Advance(500);
  engine_->PlayPause();
  EXPECT_EQ(Shared().PlayState, playback::kPaused);
  EXPECT_FALSE(StopTimer().enabled);
  EXPECT_EQ(Shared().StopCountdownStamp, 500);  // the time it had run
  const auto atPause = out_->Advance(100);
  for (size_t k = 0; k < atPause.size(); ++k) ASSERT_EQ(atPause[k], 0);
  StopTimer().interval = 0;
  engine_->PlayContinue();
  EXPECT_EQ(Shared().PlayState, playback::kPlaying);
  EXPECT_TRUE(StopTimer().enabled);
  EXPECT_EQ(StopTimer().interval, 3002);
  EXPECT_EQ(statuses_, (Statuses{"Playing"}));
}

TEST_F(StreamDx7, LoopPlayNumbersEachLoop) {
  Shared().LoopFlag = true;
  Load(4410);
  ASSERT_TRUE(engine_->PlayMe());
  Play(4410);
  ASSERT_TRUE(StopTimer().Fire());
  Play(4410);
  ASSERT_TRUE(StopTimer().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing Loop", "Playing Loop", "Playing Loop 1", "Playing Loop",
                                 "Playing Loop 2"}));
  EXPECT_EQ(Shared().PlayState, playback::kPlayingLoop);
  EXPECT_EQ(engine_->LoopCount(), 2);
}

TEST_F(StreamDx7, UTurnPlaysBackwardsFromTheFrameNowPlaying) {
  Load(44100);
  ASSERT_TRUE(engine_->PlayMe());
  Play(8820);
  ASSERT_TRUE(engine_->UTurn());
  EXPECT_EQ(Shared().PlayDirection, -1);
  auto heard = Play(4410);
  for (int f = 0; f < 4410; ++f) ASSERT_EQ(heard[f], static_cast<int16_t>(8820 - f)) << f;
  engine_->UpdatePlayPosition();
  EXPECT_EQ(Shared().PlayPosition, 8820 - 4410 + 1);  // the frame heard last
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Playing"}));
}

TEST(StreamDx7NoDevice, RefusesTheWindowAndKeepsNothing) {
  qvtest::UiFakes fakes;
  ::setenv("SDL_AUDIODRIVER", "none", 1);
  auto old = platform::audio::InstallOutput(nullptr);
  StreamDx7Class engine;
  int32_t window = 5;
  EXPECT_FALSE(engine.PutONDx7Ds(window));
  EXPECT_FALSE(engine.HasWorker());
  EXPECT_FALSE(engine.HasEvents());
  EXPECT_EQ(engine.SoundBuffer(), nullptr);
  EXPECT_FALSE(engine.CreateSoundBuffer());
  platform::audio::InstallOutput(std::move(old));
}

}  // namespace
