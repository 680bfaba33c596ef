#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/BlockQueue.h"
#include "playback/engine/PlaybackEngine.h"
#include "playback/engine/TimerFrm.h"

namespace playback {

// The last fallback engine, bound without asking: hands the audio to a block queue of the
// process's output device in halves of up to 4 s built into PlayChunk (each copied when queued),
// one playing while the next waits. A 40 ms poll (TimerFrm's Timer2) reads the frames played,
// keeps PlayPosition current and queues the next half; when the count has stood at the queued
// total for two polls the end is near, and the stop timer (Timer0, 40 ms) ends play or starts the
// next loop. Plays at the audio's own rate: the tempo factors have no effect. Statuses: "Playing",
// "Playing Loop", "Playing Loop N", "Play Done", "Stopped", "Play Failed", "Play Buffer - Failed",
// "UTurn failed", "Play at.. failed".
//
// Traps: CreateSoundBuffer, PlayMe, UTurn, PlayAtCurrentPosition, StopPlay and the queueing of a
// half; PlayPause, PlayContinue, UpdatePlayPosition and the timer ticks let errors reach the
// caller.
class PlayApiClass final : public PlaybackEngine {
 public:
  PlayApiClass();
  ~PlayApiClass() override;  // EndReached, then the device closed
  PlayApiClass(const PlayApiClass&) = delete;
  PlayApiClass& operator=(const PlayApiClass&) = delete;

  bool StopPlay() override;
  void UpdatePlayPosition() override;
  bool CreateSoundBuffer() override;
  bool PlayMe() override;
  void PlayPause() override;
  void PlayContinue() override;
  bool UTurn() override;
  bool PlayAtCurrentPosition() override;

  void CallBackTimer_Timer();
  void StopPlayTimer_Timer();
  platform::ui::Timer& CallBackTimer() { return timerFrm_->Timer2(); }
  platform::ui::Timer& StopPlayTimer() { return timerFrm_->Timer0(); }

  bool DeviceOpen() const { return deviceOpen_; }
  int32_t LoopCount() const { return loopCount_; }
  int32_t QueuedFrames() const { return queuedFrames_; }
  int32_t PlayedFrames() const { return playedFrames_; }
  // Frames of each half queued in this run, in order (for tests).
  const std::vector<int32_t>& QueuedHalves() const { return queuedHalves_; }

 private:
  enum class Start { kPlayMe, kUTurn, kAtPosition };
  void StopDevice();
  void QueueNextHalf();
  void CloseDevice();
  void OpenDevice();
  bool StartRun(Start how);
  void SetPositionFromPlayed();

  std::shared_ptr<TimerFrm> timerFrm_;
  std::unique_ptr<platform::audio::BlockQueue> device_;
  bool deviceOpen_ = false;
  int32_t loopCount_ = 0;
  int32_t nextHalf_ = 0;
  int32_t queuedFrames_ = 0;
  int32_t queuedBeforeLast_ = 0;
  bool lastWriteOk_ = false;
  bool halting_ = false;
  int32_t playedFrames_ = 0;
  bool atEndLastTick_ = false;
  bool refillBusy_ = false;
  std::vector<int32_t> queuedHalves_;
};

}  // namespace playback
