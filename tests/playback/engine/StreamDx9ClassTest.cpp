// The service engine over the playback service's code on the deterministic output device; the
// refill timer is a fake fired after each 100 ms of device time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "fakes/UiFakes.h"
#include "support/TempDir.h"
#include "platform/audio/ManualOutput.h"
#include "platform/dynlib/DynLib.h"
#include "playback/engine/InProcessService2.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/PlayLists.h"
#include "playback/engine/StreamDx9Class.h"

using playback::Shared;
using playback::SharedPlayState;
using playback::StreamDx9Class;
using qvtest::FrameRamp;
using Statuses = std::vector<std::string>;

namespace {

constexpr int kTick = 4410;  // device frames in 100 ms

// Time moves only when a test advances the device, and the refill timer runs only when a test
// fires it, so each refill and stop falls on a known frame.
class StreamDx9 : public ::testing::Test {
 protected:
  void SetUp() override {
    playback::ResetSharedPlayState();
    auto out = std::make_unique<platform::audio::ManualOutput>();
    out_ = out.get();
    oldOutput_ = platform::audio::InstallOutput(std::move(out));
    engine_ = MakeEngine(std::make_unique<qvtest::InProcessService2>());
  }
  void TearDown() override {
    // Releasing an engine that is still playing reports a status and calls the service, so it
    // happens while statuses_ and the device are still there.
    engine_.reset();
    platform::audio::InstallOutput(std::move(oldOutput_));
    playback::ResetSharedPlayState();
  }

  // The callback writes to the fixture's lists and not to the engine's, so an engine that replaces
  // the first one reports to the same place.
  std::unique_ptr<StreamDx9Class> MakeEngine(std::unique_ptr<playback::Service2Client> lib) {
    auto e = std::make_unique<StreamDx9Class>(std::move(lib));
    e->MsgBoxOb = [this](std::string& msg, std::string& ttl) {
      if (msg == "S2")
        statuses_.push_back(ttl);
      else
        messages_.push_back(msg + "|" + ttl);
    };
    int32_t window = 5;
    // This is an EXPECT because a gtest ASSERT returns without a value, which a function that
    // returns an engine cannot do.
    EXPECT_TRUE(e->PutONDx9Ds(window));
    return e;
  }

  // Mono 16-bit audio whose sample at frame f is f (as 16 bits), in a swap file, handed over as
  // WriteWaveMemo does, then the buffer made. With Readable > 0 the frames after it lie in a
  // second swap file that is gone by the time play reaches them.
  void Load(int32_t frames, int32_t readable = 0) {
    SharedPlayState& s = Shared();
    s.PlayBits = 16;
    s.PlayChannels = 1;
    s.PlayRate = 44100;
    s.PlayLength = frames;
    const std::vector<int16_t> ramp = FrameRamp(frames);
    if (readable == 0) {
      s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SwapFileList(store_.folder + "/tm1.tmp", ramp, 524288));
    } else {
      // The audio is split over two files. With 400000 frames and 200000 readable, the second
      // entry starts at frame 200001 of the channel but at byte 1 of its own file.
      const std::string first = store_.folder + "/tm2.tmp", gone = store_.folder + "/tm3.tmp";
      qvtest::WriteSwapFile(first, std::vector<int16_t>(ramp.begin(), ramp.begin() + readable));
      qvtest::WriteSwapFile(gone, std::vector<int16_t>(ramp.begin() + readable, ramp.end()));
      s.PlayCarrierL = qvtest::CarrierFrom(qvtest::SerializedList(
          {{first, readable, 3, 1, 1}, {gone, frames - readable, 3, readable + 1, 1}}));
      // The file is removed only after the carrier is built, so the failure comes when the engine
      // reads the block and not while the list is rebuilt.
      std::remove(gone.c_str());
    }
    s.PlayCarrierR = std::make_unique<editor::store::BlkCarrBuffClass>();
    // Direction and read position are set on each call, so a second Load in one test starts
    // forwards from frame 1 again. A test that wants reverse play must set the direction after
    // Load.
    s.PlayDirection = 1;
    s.ChunkReadPosition = 1;
    // The buffer is made last because its size follows from the format set above: 8 s of mono
    // 16-bit audio at 44100 Hz take 705600 bytes.
    ASSERT_TRUE(engine_->CreateSoundBuffer());
    statuses_.clear();
  }

  // Plays Ticks × 100 ms, firing the refill timer after each (when it is on).
  std::vector<int16_t> Play(int ticks) {
    std::vector<int16_t> left;
    for (int i = 0; i < ticks; ++i) {
      auto heard = out_->Advance(kTick);
      for (size_t k = 0; k < heard.size(); k += 2) left.push_back(heard[k]);
      // The timer fires after the device has moved, so the engine sees the cursor at the end of
      // the tick, and a refill or stop takes effect from the next one.
      Timer().Fire();
    }
    return left;
  }
  // Unlike Play, this leaves the timer alone: no refill and no stop at the end can happen, so it
  // suits short stretches inside audio that is already in the buffer.
  std::vector<int16_t> PlayFrames(int frames) {
    auto heard = out_->Advance(frames);
    std::vector<int16_t> left;
    for (size_t k = 0; k < heard.size(); k += 2) left.push_back(heard[k]);
    return left;
  }
  qvtest::FakeTimer& Timer() { return static_cast<qvtest::FakeTimer&>(engine_->Dx9CallBackTimer()); }

  // Members are destroyed in reverse order, so the fakes and the block store outlive the engine
  // declared below them.
  qvtest::UiFakes fakes_;
  qvtest::ComponentStore store_;
  platform::audio::ManualOutput* out_ = nullptr;
  std::unique_ptr<platform::audio::OutputDevice> oldOutput_;
  std::unique_ptr<StreamDx9Class> engine_;
  Statuses statuses_;
  std::vector<std::string> messages_;
};

TEST_F(StreamDx9, ShortAudioPlaysOnceAndStopsAtTheNextTenthOfASecond) {
  Load(132300);  // 3 s
  EXPECT_EQ(Shared().HalfFrames, 176400);
  EXPECT_EQ(Shared().BufferBytes, 705600);
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_EQ(Shared().PlayState, playback::kPlaying);
  EXPECT_EQ(Shared().PlayFrequency, 44100);
  EXPECT_EQ(Timer().interval, 100);
  auto heard = Play(35);
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
  EXPECT_FALSE(engine_->ActiveFlag());
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + 132300), FrameRamp(132300));
  for (size_t f = 132300; f < heard.size(); ++f) ASSERT_EQ(heard[f], 0) << f;
  engine_->UpdatePlayPosition();
  // The audio ends exactly on boundary 30 (30 * 4410 = 132300), yet play stops one boundary later.
  // The position is then 136710, beyond the last frame of the audio.
  EXPECT_EQ(Shared().PlayPosition, 31 * 4410);  // stopped at boundary 31 of the half
}

TEST_F(StreamDx9, EightSecondsFillBothHalvesAndStopAtTheBuffersEnd) {
  Load(352800);
  ASSERT_TRUE(engine_->PlayMe());
  // The audio takes 80 ticks; the two extra ones let the engine see the end and stop.
  auto heard = Play(82);
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + 352800), FrameRamp(352800));
  EXPECT_EQ(heard[352800], 0);
  engine_->UpdatePlayPosition();
  // The cursor is back at 0 here, so the whole position comes from the counted wrap: 1 * 352800
  // frames.
  EXPECT_EQ(Shared().PlayPosition, 352800);  // one wrap, cursor 0
}

TEST_F(StreamDx9, LongAudioIsRefilledHalfByHalf) {
  // 530200 frames are more than the 352800 the buffer holds. The third half has to replace the
  // first one, and the last 1000 frames go where the second half was.
  Load(3 * 176400 + 1000);
  ASSERT_TRUE(engine_->PlayMe());
  auto heard = Play(125);
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Done"}));
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + 3 * 176400 + 1000),
            FrameRamp(3 * 176400 + 1000));
}

TEST_F(StreamDx9, LoopPlayCountsItsLoops) {
  Load(132300);
  Shared().LoopFlag = true;
  ASSERT_TRUE(engine_->PlayMe());
  EXPECT_EQ(Shared().PlayState, playback::kPlayingLoop);
  // 33 ticks cover the 30 of audio and the stop after it, so the second loop has already begun
  // when this returns.
  auto heard = Play(33);
  EXPECT_EQ(statuses_, (Statuses{"Playing Loop", "Playing Loop", "Playing Loop 1"}));
  const auto more = Play(33);
  heard.insert(heard.end(), more.begin(), more.end());
  EXPECT_EQ(statuses_, (Statuses{"Playing Loop", "Playing Loop", "Playing Loop 1", "Playing Loop",
                                 "Playing Loop 2"}));
  EXPECT_EQ(engine_->LoopCount(), 2);
  // The second loop started again at the first frame and played the whole audio.
  const auto first = std::find(heard.begin() + 132300, heard.end(), int16_t{1});
  // The search starts beyond the first loop's frames because the ramp itself holds the value 1
  // again at frames 65537 and 131073. The check makes sure that a whole loop was heard before it
  // is compared.
  ASSERT_LE(first + 132300, heard.end());
  EXPECT_EQ(std::vector<int16_t>(first, first + 132300), FrameRamp(132300));
}

// The frequency is 44100 times the tempo of the direction played, while the interval is 100 ms
// divided by the larger of the two tempos: 100 / 2.0 = 50, 100 / 0.5 = 200 and 100 / 2.27 = 44
// after rounding.
TEST_F(StreamDx9, TempoSetsFrequencyAndTheRefillIntervalFollowsTheFasterTempo) {
  struct Case {
    float forward, reverse;
    int direction;
    int32_t frequency, interval;
  } cases[] = {
      {2.0f, 1.0f, 1, 88200, 50},
      {2.0f, 1.0f, -1, 44100, 50},  // reverse keeps the interval of the faster tempo
      {0.5f, 0.5f, 1, 22050, 200},
      {0.05f, 2.27f, 1, 2205, 44},  // a 4 s half at 2.27 lasts 1762 ms: the interval must be shorter
  };
  for (const Case& c : cases) {
    Shared().TempoForward = c.forward;
    Shared().TempoReverse = c.reverse;
    Load(44100);
    // This follows Load, which sets the direction to 1.
    Shared().PlayDirection = c.direction;
    ASSERT_TRUE(engine_->PlayMe());
    EXPECT_EQ(Shared().PlayFrequency, c.frequency) << c.forward << " " << c.direction;
    EXPECT_EQ(Timer().interval, c.interval) << c.forward << " " << c.direction;
    EXPECT_TRUE(engine_->StopPlay());
  }
}

// The position counts frames already passed, so before any sound it lies one short of the next
// frame: 999 for a forward start at 1000, and 1001 for a reverse one. Starts outside the audio are
// moved to its nearest end, so 9000 becomes frame 5000.
TEST_F(StreamDx9, PlayAtAPositionReportsFramesFromThere) {
  Load(5000);
  struct Case {
    int direction;
    int32_t position;
    int32_t firstHeard, reported;
  } cases[] = {
      {1, 1000, 1000, 999},
      {1, 9000, 5000, 4999},  // beyond the end: the last frame
      {1, 0, 1, 0},
      {-1, 1000, 1000, 1001},
      {-1, INT32_MIN, 1, 2},  // before the start: reverse play from frame 1
  };
  for (const Case& c : cases) {
    Shared().PlayDirection = c.direction;
    Shared().PlayPosition = c.position;
    ASSERT_TRUE(engine_->PlayAtCurrentPosition());
    // The position is read before PlayFrames moves the device, so it shows the start and not the
    // frame after it.
    engine_->UpdatePlayPosition();
    EXPECT_EQ(Shared().PlayPosition, c.reported) << c.position;
    EXPECT_EQ(PlayFrames(1)[0], c.firstHeard) << c.position;
    engine_->StopPlay();
  }
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Stopped", "Playing", "Stopped", "Playing", "Stopped",
                                 "Playing", "Stopped", "Playing", "Stopped"}));
}

TEST_F(StreamDx9, UTurnReversesAtTheFrameNowPlaying) {
  Load(5000);
  ASSERT_TRUE(engine_->PlayMe());
  PlayFrames(1000);
  ASSERT_TRUE(engine_->UTurn());
  EXPECT_EQ(Shared().PlayDirection, -1);
  // The frame heard last is heard again after a turn: 1000 frames went forwards, and the way back
  // starts at 1000. The second turn repeats 991 in the same way.
  EXPECT_EQ(PlayFrames(10), (std::vector<int16_t>{1000, 999, 998, 997, 996, 995, 994, 993, 992, 991}));
  ASSERT_TRUE(engine_->UTurn());
  EXPECT_EQ(Shared().PlayDirection, 1);
  EXPECT_EQ(PlayFrames(3), (std::vector<int16_t>{991, 992, 993}));
  // The flag is switched on during play, before a loop has been completed, so the status carries
  // the number 0.
  Shared().LoopFlag = true;
  ASSERT_TRUE(engine_->UTurn());
  EXPECT_EQ(statuses_.back(), "Playing Loop 0");
}

TEST_F(StreamDx9, PauseAndStopKeepThePositionForContinue) {
  Load(44100);
  ASSERT_TRUE(engine_->PlayMe());
  PlayFrames(500);
  engine_->PlayPause();
  EXPECT_EQ(Shared().PlayState, playback::kPaused);
  EXPECT_EQ(PlayFrames(3), (std::vector<int16_t>{0, 0, 0}));
  engine_->PlayContinue();
  EXPECT_EQ(Shared().PlayState, playback::kPlaying);
  // The three silent frames of the pause are not counted: 500 frames were heard before it, and
  // play goes on at 501.
  EXPECT_EQ(PlayFrames(3), (std::vector<int16_t>{501, 502, 503}));
  engine_->StopPlay();
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
  // Continue works from the stopped state too, and picks up at 504, the frame after the last one
  // heard.
  engine_->PlayContinue();
  EXPECT_EQ(PlayFrames(2), (std::vector<int16_t>{504, 505}));
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Stopped"}));  // continue reports nothing
}

TEST_F(StreamDx9, AnUnreadableBlockEndsPlayWithAReport) {
  // The first half ends at frame 176400, inside the readable file, so PlayMe succeeds. The second
  // half runs past frame 200000 into the removed file.
  Load(400000, 200000);  // readable for the first half only
  ASSERT_TRUE(engine_->PlayMe());
  Play(2);  // the first tick builds the second half, which fails
  EXPECT_EQ(Shared().PlayState, playback::kStopped);
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Play Failed"}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("tm3.tmp"), std::string::npos) << messages_[0];

  statuses_.clear();
  // Only frame 1 can be read now, so the first half itself cannot be built and the error arises
  // inside PlayMe, which turns it into a status and a false result.
  Load(400000, 1);  // nothing readable
  EXPECT_FALSE(engine_->PlayMe());  // trapped
  EXPECT_EQ(statuses_, (Statuses{"Play Failed"}));
  Shared().PlayPosition = 10;
  // Position 10 lies in the removed file. These two calls let the ProjectError out, so their
  // callers have to catch it.
  EXPECT_THROW(engine_->PlayAtCurrentPosition(), qv::ProjectError);  // not trapped
  EXPECT_THROW(engine_->UTurn(), qv::ProjectError);
}

TEST_F(StreamDx9, WithoutTheLibraryTheBufferFails) {
  // The empty folder is set before the engine is made, so there is no library for it to find
  // there. MakeEngine still expects the window to be accepted; the lack shows only when a buffer
  // is asked for.
  fakes_.system.programFolder = qvtest::MakeTempSubdir("empty-program-folder");
  engine_ = MakeEngine(nullptr);
  // The engine just replaced may have reported on its release.
  statuses_.clear();
  SharedPlayState& s = Shared();
  s.PlayBits = 16;
  s.PlayChannels = 2;
  s.PlayRate = 44100;
  s.PlayLength = 10;
  EXPECT_FALSE(engine_->CreateSoundBuffer());
  EXPECT_EQ(statuses_, (Statuses{"Play Buffer - Failed"}));
  EXPECT_EQ(s.ServiceSlot, 0);
  // Continue lets the loading error out to its caller, while StopPlay succeeds even though no
  // buffer was made.
  EXPECT_THROW(engine_->PlayContinue(), platform::dynlib::DynLibError);
  EXPECT_TRUE(engine_->StopPlay());
}

TEST_F(StreamDx9, ReleasingTheEngineStopsAndFreesItsSlot) {
  Load(44100);
  ASSERT_TRUE(engine_->PlayMe());
  // The slot number is kept in a local so that the same slot can be looked up once the engine is
  // gone.
  const int32_t slot = Shared().ServiceSlot;
  EXPECT_TRUE(services::service2::DescribeSlot(slot).inUse);
  engine_.reset();
  // The release itself stops play and reports it through the callback, before the slot is given
  // back.
  EXPECT_EQ(statuses_, (Statuses{"Playing", "Stopped"}));
  EXPECT_FALSE(services::service2::DescribeSlot(slot).inUse);
  EXPECT_EQ(PlayFrames(2), (std::vector<int16_t>{0, 0}));
}

}  // namespace
