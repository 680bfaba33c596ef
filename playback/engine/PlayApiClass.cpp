/*
 * Plays by polling: halves built by BuildPlayChunk are written to a block queue device, and
 * CallBackTimer compares the frames played with the frames queued to decide when to add another.
 * StartRun resets the counters and queues the first half; PlayMe, UTurn and PlayAtCurrentPosition
 * differ in the read position they set before it. When the audio runs out EndReached is set, and
 * once the queue has drained StopPlayTimer either finishes or starts the next loop.
 * CreateSoundBuffer must have opened the device before a run can start.
 */
#include "playback/engine/PlayApiClass.h"

#include <exception>
#include <limits>

#include "platform/audio/OutputDevice.h"
#include "platform/error/ProjectError.h"
#include "playback/engine/BuildPlayChunk.h"
#include "playback/engine/RunPlacement.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {
namespace {
constexpr int kPollMs = 40;
constexpr int kStopMs = 40;
}  // namespace

PlayApiClass::PlayApiClass() : timerFrm_(TimerFrm::Instance()) {
  // The timers belong to a shared form, so they are claimed in this object's name and given back
  // in the destructor; the handlers capture this.
  timerFrm_->Claim(CallBackTimer(), this, [this] { CallBackTimer_Timer(); });
  timerFrm_->Claim(StopPlayTimer(), this, [this] { StopPlayTimer_Timer(); });
  CallBackTimer().SetInterval(kPollMs);
}

PlayApiClass::~PlayApiClass() {
  Shared().EndReached = true;
  // Closing comes before the timers are released, because CloseDevice still switches CallBackTimer
  // off.
  CloseDevice();
  timerFrm_->Release(CallBackTimer(), this);
  timerFrm_->Release(StopPlayTimer(), this);
}

void PlayApiClass::OpenDevice() {
  if (deviceOpen_) CloseDevice();
  const SharedPlayState& s = Shared();
  platform::audio::OutputDevice* out = platform::audio::Output();
  // Channels and rate are fixed when the queue is created, so a new format needs the device
  // reopened. Without an output, device_ stays null and deviceOpen_ false.
  device_ = out ? out->CreateBlockQueue(s.PlayChannels, s.PlayRate) : nullptr;
  deviceOpen_ = device_ != nullptr;
}

void PlayApiClass::CloseDevice() {
  if (!deviceOpen_) return;
  // The poll stops before the device goes, and halting_ keeps QueueNextHalf from arming the stop
  // timer meanwhile.
  CallBackTimer().SetEnabled(false);
  Shared().EndReached = true;
  halting_ = true;
  device_->Reset();
  device_.reset();
  deviceOpen_ = false;
}

bool PlayApiClass::CreateSoundBuffer() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopPlay();
    SetFourSecondBuffer(1);
    CloseDevice();
    OpenDevice();
    s.PlayState = kStopped;
    return deviceOpen_;
  } catch (const std::exception&) {
    RaiseStatus("Play Buffer - Failed");
    return false;
  }
}

void PlayApiClass::QueueNextHalf() {
  // A call made while a half is being queued returns at once, so no half is built twice. The catch
  // below ensures that the flag is cleared again.
  if (refillBusy_) return;
  refillBusy_ = true;
  SharedPlayState& s = Shared();
  try {
    const int32_t h = nextHalf_;
    // Errors are swallowed here, so this flag is how StartRun learns whether a half reached the
    // device.
    lastWriteOk_ = false;
    if (!s.EndReached) {
      int32_t half = h;
      if (!BuildPlayChunk(half)) {
        nextHalf_ = 0;
        s.EndReached = true;
      } else {
        const size_t first = h == 2 ? static_cast<size_t>(s.HalfSamples) : 0;
        if (deviceOpen_ &&
            device_->Write(s.PlayChunk.data() + first, static_cast<uint32_t>(s.ChunkFrames))) {
          lastWriteOk_ = true;
          // Keeps the total before this half, which is the point where the new half starts to
          // play.
          queuedBeforeLast_ = queuedFrames_;
          queuedFrames_ += s.ChunkFrames;
          queuedHalves_.push_back(s.ChunkFrames);
          // A short half can only be the last one. Audio that fills its last half exactly is
          // noticed on the next call, when BuildPlayChunk finds nothing left.
          if (s.ChunkFrames < s.HalfFrames) s.EndReached = true;
        }
        nextHalf_ = h == 1 ? 2 : 1;
      }
    } else if (!halting_ && !StopPlayTimer().Enabled()) {
      // Armed once: the polls that follow at the same pace must not keep putting it off.
      StopPlayTimer().SetInterval(kStopMs);
      StopPlayTimer().SetEnabled(true);
    }
  } catch (const std::exception&) {
    s.EndReached = true;
    nextHalf_ = 0;
  }
  refillBusy_ = false;
}

// The played count covers this run alone, so PlayStartOffset is added. In reverse, with PlayLength
// 10000, offset 0 and 4000 frames played, the position is 10000 - 4000 + 1 = 6001.
void PlayApiClass::SetPositionFromPlayed() {
  SharedPlayState& s = Shared();
  if (s.PlayDirection == 1)
    s.PlayPosition = s.PlayStartOffset + playedFrames_;
  else if (s.PlayDirection == -1)
    s.PlayPosition = s.PlayLength - (s.PlayStartOffset + playedFrames_) + 1;
}

void PlayApiClass::CallBackTimer_Timer() {
  playedFrames_ = deviceOpen_ ? static_cast<int32_t>(device_->FramesPlayed()) : 0;
  SetPositionFromPlayed();
  // Refills as soon as the newest half has begun to play. With halves of 1000, the second is
  // queued once anything has played and the third after frame 1000, so one half is normally
  // waiting.
  if (playedFrames_ > queuedBeforeLast_ && !Shared().EndReached) QueueNextHalf();
  // The queue must look drained on two polls in a row before this acts; with EndReached set, the
  // call arms the stop timer.
  if (atEndLastTick_ && playedFrames_ == queuedFrames_) QueueNextHalf();
  atEndLastTick_ = playedFrames_ == queuedFrames_;
}

void PlayApiClass::StopPlayTimer_Timer() {
  // Switched off first, so that it fires once for each end of the audio.
  StopPlayTimer().SetEnabled(false);
  if (Shared().LoopFlag) {
    // PlayMe sets loopCount_ to 0, so the count is saved across the restart.
    const int32_t done = loopCount_;
    StopDevice();
    PlayMe();
    loopCount_ = done + 1;
    RaiseStatus("Playing Loop " + std::to_string(loopCount_));
  } else {
    loopCount_ = 0;
    StopDevice();
    RaiseStatus("Play Done");
  }
}

// Leaves the device open, so another run can start without creating a new queue. It raises no
// status; StopPlay adds "Stopped" for a stop that was asked for.
void PlayApiClass::StopDevice() {
  halting_ = true;
  CallBackTimer().SetEnabled(false);
  if (deviceOpen_) device_->Reset();
  Shared().PlayState = kStopped;
}

bool PlayApiClass::StopPlay() {
  try {
    StopDevice();
  } catch (const std::exception&) {
    CallBackTimer().SetEnabled(false);
    return false;
  }
  RaiseStatus("Stopped");
  return true;
}

bool PlayApiClass::StartRun(Start how) {
  SharedPlayState& s = Shared();
  // These must be reset before QueueNextHalf, which queues nothing while EndReached is still set
  // from the last run.
  s.EndReached = false;
  halting_ = false;
  nextHalf_ = 1;
  queuedFrames_ = 0;
  queuedBeforeLast_ = 0;
  playedFrames_ = 0;
  atEndLastTick_ = false;
  queuedHalves_.clear();
  QueueNextHalf();
  // Also reached when no frames lie at the read position, since then nothing was written.
  if (!lastWriteOk_) throw qv::ProjectError("The device refused the audio", 5);
  CallBackTimer().SetEnabled(true);
  RaiseStatus(EnterPlayingState(how == Start::kPlayMe, loopCount_));
  return true;
}

bool PlayApiClass::PlayMe() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopDevice();
    s.ChunkReadPosition = 1;
    s.PlayStartOffset = 0;
    loopCount_ = 0;
    return StartRun(Start::kPlayMe);
  } catch (const std::exception&) {
    CallBackTimer().SetEnabled(false);
    Shared().PlayState = kStopped;
    RaiseStatus("Play Failed");
    return false;
  }
}

bool PlayApiClass::UTurn() {
  try {
    SharedPlayState& s = Shared();
    // Taken before StopDevice resets the device and before the direction flips, because the
    // position is worked out from both.
    UpdatePlayPosition();
    if (s.PlayState != kStopped) StopDevice();
    if (s.PlayDirection == -1) {
      s.PlayDirection = 1;
      // Going forward, the read position is the frame number itself; in reverse it has to be
      // counted from the end.
      s.ChunkReadPosition = s.PlayPosition;
    } else if (s.PlayDirection == 1) {
      s.PlayDirection = -1;
      s.ChunkReadPosition = ReverseReadPosition();
    }
    PlaceRun();
    return StartRun(Start::kUTurn);
  } catch (const std::exception&) {
    CallBackTimer().SetEnabled(false);
    Shared().PlayState = kStopped;
    RaiseStatus("UTurn failed");
    return false;
  }
}

// PlayPosition is the caller's input here, so it is not refreshed from the device as UTurn does.
bool PlayApiClass::PlayAtCurrentPosition() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopDevice();
    if (s.PlayDirection == 1)
      s.ChunkReadPosition = s.PlayPosition;
    else if (s.PlayDirection == -1)
      s.ChunkReadPosition = ReverseReadPosition();
    PlaceRun();
    return StartRun(Start::kAtPosition);
  } catch (const std::exception&) {
    CallBackTimer().SetEnabled(false);
    Shared().PlayState = kStopped;
    RaiseStatus("Play at.. failed");
    return false;
  }
}

// The counters and the queued halves are kept, so PlayContinue resumes the same run. Errors pass
// to the caller.
void PlayApiClass::PlayPause() {
  CallBackTimer().SetEnabled(false);
  if (deviceOpen_) device_->Pause();
  Shared().PlayState = kPaused;
}

void PlayApiClass::PlayContinue() {
  if (deviceOpen_) device_->Restart();
  CallBackTimer().SetEnabled(true);
  Shared().PlayState = Shared().LoopFlag ? kPlayingLoop : kPlaying;
}

void PlayApiClass::UpdatePlayPosition() {
  // With no device the count is 0, which puts the position back at the start of the run.
  playedFrames_ = deviceOpen_ ? static_cast<int32_t>(device_->FramesPlayed()) : 0;
  SetPositionFromPlayed();
}

}  // namespace playback
