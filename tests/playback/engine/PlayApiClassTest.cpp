// The block queue engine on the deterministic output device; its poll and stop timers are fakes
// fired by the test.
#include <gtest/gtest.h>

#include "fakes/UiFakes.h"
#include "platform/audio/ManualOutput.h"
#include "playback/engine/PlayApiClass.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/SharedPlayState.h"

using playback::PlayApiClass;
using playback::Shared;
using playback::SharedPlayState;
using qvtest::FrameRamp;
using Statuses = std::vector<std::string>;

namespace {

class PlayApi : public ::testing::Test {
 protected:
  // The device is installed before the engine is made, and out_ keeps a plain pointer to it after
  // ownership has moved to the installed output. That pointer is good only until TearDown puts the
  // old output back.
  void SetUp() override {
    playback::ResetSharedPlayState();
    auto out = std::make_unique<platform::audio::ManualOutput>();
    out_ = out.get();
    oldOutput_ = platform::audio::InstallOutput(std::move(out));
    engine_ = std::make_unique<PlayApiClass>();
    engine_->MsgBoxOb = [this](std::string& msg, std::string& ttl) {
      if (msg == "S2") statuses_.push_back(ttl);
    };
  }
  void TearDown() override {
    // The engine goes first, while the device and the shared play state it works on are still in
    // place.
    engine_.reset();
    platform::audio::InstallOutput(std::move(oldOutput_));
    playback::ResetSharedPlayState();
  }

  void Load(int32_t frames) {
    qvtest::LoadMonoRamp(store_.folder, frames);
    ASSERT_TRUE(engine_->CreateSoundBuffer());
    // Anything reported while the buffer was made is dropped, so the tests compare only what
    // playing reports.
    statuses_.clear();
  }

  // Plays Frames device frames in 40 ms steps, each followed by a poll (when the poll is on) and,
  // when it is armed, the stop timer.
  std::vector<int16_t> Play(int frames) {
    std::vector<int16_t> left;
    while (frames > 0) {
      // 1764 frames are 40 ms at 44100 Hz, the poll's interval. The device returns left and right
      // interleaved, so every second value is the left channel.
      const int step = std::min(frames, 1764);
      auto heard = out_->Advance(step);
      for (size_t k = 0; k < heard.size(); k += 2) left.push_back(heard[k]);
      // The poll fires before the stop timer, so a poll that arms the stop timer sees it fire
      // within the same step.
      Poll().Fire();
      Stop().Fire();
      frames -= step;
    }
    return left;
  }
  qvtest::FakeTimer& Poll() { return static_cast<qvtest::FakeTimer&>(engine_->CallBackTimer()); }
  qvtest::FakeTimer& Stop() { return static_cast<qvtest::FakeTimer&>(engine_->StopPlayTimer()); }

  qvtest::UiFakes fakes_;
  qvtest::ComponentStore store_;
  platform::audio::ManualOutput* out_ = nullptr;
  std::unique_ptr<platform::audio::OutputDevice> oldOutput_;
  std::unique_ptr<PlayApiClass> engine_;
  Statuses statuses_;
};

// 132300 frames are 3 s, less than a half of 176400, so one partial half holds everything and
// EndReached is already set when PlayMe returns. The end needs two polls in a row at the queued
// total, then one tick of the stop timer.
TEST_F(PlayApi, ShortAudioQueuesOnePartialHalfAndEndsAfterTwoPollsSawThePositionStand) {
  Load(132300);
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_TRUE(Shared().EndReached);
  EXPECT_EQ(engine_->QueuedHalves(), (std::vector<int32_t>{132300}));
  EXPECT_TRUE(Poll().enabled);
  EXPECT_EQ(Poll().interval, 40);
  auto heard = out_->Advance(132300 + 100);
  ASSERT_TRUE(Poll().Fire());  // the position stands at the queued total
  EXPECT_FALSE(Stop().enabled);
  ASSERT_TRUE(Poll().Fire());  // and still does: the stop timer is armed
  EXPECT_TRUE(Stop().enabled);
  EXPECT_EQ(Stop().interval, 40);
  EXPECT_EQ(statuses_, (Statuses{"Playing"}));
  ASSERT_TRUE(Stop().Fire());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
  EXPECT_FALSE(Poll().enabled);
  std::vector<int16_t> left;
  for (size_t k = 0; k < heard.size(); k += 2) left.push_back(heard[k]);
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 132300), FrameRamp(132300));
  for (size_t f = 132300; f < left.size(); ++f) ASSERT_EQ(left[f], 0) << f;
}

// With a forward tempo of 2.0 the device still gets one audio frame for each of its own: after
// 44100 device frames the ramp has reached 44100, not 88200.
TEST_F(PlayApi, TempoChangesNeitherSpeedNorPosition) {
  Shared().TempoForward = 2.0f;
  Load(88200);
  ASSERT_TRUE(engine_->PlayMe());
  auto heard = Play(44100);
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.end()), FrameRamp(44100));
  engine_->UpdatePlayPosition();
  EXPECT_EQ(Shared().PlayPosition, 44100);
}

TEST_F(PlayApi, LongAudioIsQueuedHalfByHalfAndPlaysWhole) {
  const int32_t frames = 396900;  // 9 s
  Load(frames);
  ASSERT_TRUE(engine_->PlayMe());
  // The 8 extra steps of 40 ms leave time for the polls to notice the end and for the stop timer
  // to fire.
  auto heard = Play(frames + 8 * 1764);
  EXPECT_EQ(engine_->QueuedHalves(), (std::vector<int32_t>{176400, 176400, 44100}));
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + frames), FrameRamp(frames));
  for (size_t f = frames; f < heard.size(); ++f) ASSERT_EQ(heard[f], 0) << f;
}

TEST_F(PlayApi, ReversePlayReadsHalvesBackwardsWithAFallingPosition) {
  const int32_t frames = 441000;  // 10 s
  Load(frames);
  Shared().PlayDirection = -1;
  ASSERT_TRUE(engine_->PlayMe());
  engine_->UpdatePlayPosition();
  // In reverse the position is one above the next frame to be heard, so before any sound it is
  // 441001. After 17640 frames it is 423361.
  EXPECT_EQ(Shared().PlayPosition, frames + 1);
  auto heard = Play(1764 * 10);
  EXPECT_EQ(Shared().PlayPosition, frames + 1 - 1764 * 10);
  // The ramp wraps at 16 bits: frame 441000 is held as -17752. The cast wraps the expected value
  // in the same way.
  for (int f = 0; f < 1764 * 10; ++f) ASSERT_EQ(heard[f], static_cast<int16_t>(frames - f)) << f;
  Play(frames);
  EXPECT_EQ(engine_->QueuedHalves(), (std::vector<int32_t>{176400, 176400, 88200}));
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
}

TEST_F(PlayApi, LoopPlayNumbersEachLoop) {
  Shared().LoopFlag = true;
  Load(4410);
  ASSERT_TRUE(engine_->PlayMe());
  Play(2 * (4410 + 3 * 1764));
  // The size is checked before resize, which would otherwise pad a short list with empty strings.
  // Later loops may have reported more than the five entries compared here.
  ASSERT_GE(statuses_.size(), 5u);
  statuses_.resize(5);
  EXPECT_EQ(statuses_, (Statuses{"Playing Loop", "Playing Loop", "Playing Loop 1", "Playing Loop",
                                 "Playing Loop 2"}));
}

TEST_F(PlayApi, PauseHoldsThePositionAndContinueGoesOn) {
  Load(88200);
  ASSERT_TRUE(engine_->PlayMe());
  Play(1764 * 5);
  engine_->PlayPause();
  EXPECT_EQ(Shared().PlayState, playback::kPaused);
  EXPECT_FALSE(Poll().enabled);
  // The 1000 silent frames must not count as played: 8820 frames were heard before the pause, so
  // the next value is 8821 and one more step brings the position to 10584.
  auto silent = out_->Advance(1000);
  for (int16_t v : silent) ASSERT_EQ(v, 0);
  engine_->PlayContinue();
  EXPECT_EQ(Shared().PlayState, playback::kPlaying);
  auto heard = Play(1764);
  EXPECT_EQ(heard[0], static_cast<int16_t>(1764 * 5 + 1));
  EXPECT_EQ(Shared().PlayPosition, 1764 * 6);
}

TEST_F(PlayApi, AFailedWriteInUTurnReportsAndStopsThePoll) {
  Load(88200);
  ASSERT_TRUE(engine_->PlayMe());
  Play(1764);
  // The failure is set up only once play is running, so it is UTurn's write that meets it and not
  // the one in PlayMe.
  out_->FailNextQueueWrite();
  EXPECT_FALSE(engine_->UTurn());
  EXPECT_EQ(statuses_, (Statuses{"Playing", "UTurn failed"}));
  EXPECT_FALSE(Poll().enabled);
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
}

TEST(PlayApiNoDevice, CreateSoundBufferFailsAndPlayReportsIt) {
  qvtest::UiFakes fakes;
  ::setenv("SDL_AUDIODRIVER", "none", 1);
  auto old = platform::audio::InstallOutput(nullptr);
  playback::ResetSharedPlayState();
  Shared().PlayChannels = 1;
  Shared().PlayRate = 44100;
  Statuses statuses;
  {
    // The inner scope ends the engine before the old output is installed again.
    PlayApiClass engine;
    engine.MsgBoxOb = [&](std::string& msg, std::string& ttl) {
      if (msg == "S2") statuses.push_back(ttl);
    };
    EXPECT_FALSE(engine.CreateSoundBuffer());
    EXPECT_FALSE(engine.PlayMe());
  }
  // The failed CreateSoundBuffer adds no status; the single entry comes from PlayMe.
  EXPECT_EQ(statuses, (Statuses{"Play Failed"}));
  platform::audio::InstallOutput(std::move(old));
  playback::ResetSharedPlayState();
}

}  // namespace
