#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/LoopBuffer.h"
#include "playback/engine/DxEventFrm.h"
#include "playback/engine/PlaybackEngine.h"
#include "playback/engine/TimerFrm.h"

namespace platform::audio {
class OutputDevice;
}

namespace playback {

// The first fallback engine: streams through one looping buffer of the process's output device
// (platform::audio::Output()), 8 s in two halves of 4 s at PlayFrequency = PlayRate × the tempo of
// the direction. The buffer's position notifications (its start, its middle, its last frame) are
// waited for by a worker thread and handed to three DxEventFrm windows, which raise them on the
// component's thread: the start refills the second half, the middle the first, the last frame
// counts a wrap. Once the last audio is built a countdown on TimerFrm's Timer0 ends play (or
// starts the next loop). Statuses: "Playing", "Playing Loop", "Playing Loop N", "Play Done",
// "Stopped", "Play Failed", "Play Buffer - Failed".
//
// Traps: PutONDx7Ds (false), CreateSoundBuffer ("Play Buffer - Failed"), PlayMe ("Play Failed"),
// StopBuffer (false); the other members let errors reach the caller.
class StreamDx7Class final : public PlaybackEngine {
 public:
  StreamDx7Class();
  ~StreamDx7Class() override;  // ReleaseDirectSound
  StreamDx7Class(const StreamDx7Class&) = delete;
  StreamDx7Class& operator=(const StreamDx7Class&) = delete;

  bool PlayMe() override;
  bool CreateSoundBuffer() override;
  void PlayContinue() override;
  void UpdatePlayPosition() override;
  void PlayPause() override;
  bool StopPlay() override;
  // Opens the output device and the three event windows; false (nothing left allocated) when
  // there is no device.
  bool PutONDx7Ds(int32_t& windowHandle);
  bool UTurn() override;
  bool PlayAtCurrentPosition() override;
  bool AcceptWindow(int32_t& windowHandle) override { return PutONDx7Ds(windowHandle); }

  void DxEventFrm0_DxEventForward(int32_t eventId);  // the start: refill the second half
  void DxEventFrm1_DxEventForward(int32_t eventId);  // the middle: refill the first half
  void DxEventFrm2_DxEventForward(int32_t eventId);  // the last frame: one more wrap
  void StopPlayTimer_Timer();

  platform::ui::Timer& StopPlayTimer() { return timerFrm_->Timer0(); }
  bool ActiveFlag() const { return activeFlag_; }
  int32_t LoopCount() const { return loopCount_; }
  int32_t WrapCount() const { return wrapCount_; }
  int32_t PendingWraps() const { return pendingWraps_; }
  bool HasWorker() const { return worker_.Running(); }
  bool HasEvents() const { return events_[0] != nullptr; }
  const platform::audio::LoopBuffer* SoundBuffer() const { return soundBuffer_.get(); }

 private:
  enum class Start { kPlayMe, kUTurn, kAtPosition };
  bool StopBuffer();
  void ReleaseDirectSound();
  bool StartRun(Start how);
  void Refill(int32_t half);
  int32_t CountdownMs() const;
  platform::audio::LoopBuffer& Buffer();

  std::shared_ptr<TimerFrm> timerFrm_;
  platform::audio::OutputDevice* soundDevice_ = nullptr;
  std::unique_ptr<platform::audio::LoopBuffer> soundBuffer_;
  std::array<std::unique_ptr<platform::audio::AutoResetEvent>, 3> events_;
  std::array<std::unique_ptr<DxEventFrm>, 3> frms_;
  platform::audio::AutoResetEvent quit_;
  platform::audio::WorkerThread worker_;
  bool activeFlag_ = false;
  bool refillBusy_ = false;
  int32_t loopCount_ = 0;
  int32_t wrapCount_ = 0;
  int32_t pendingWraps_ = 0;
  uint32_t lastPlayCursor_ = 0;
};

}  // namespace playback
