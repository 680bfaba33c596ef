#pragma once
#include <cstdint>
#include <memory>

#include "platform/ui/Timers.h"
#include "playback/engine/PlaybackEngine.h"
#include "playback/engine/Service2Client.h"

namespace playback {

// The engine that streams through QuilvatoneService2: one looping buffer of 8 s in two halves of
// 4 s, the half the cursor has left refilled by BuildPlayChunk on a refill timer (Dx9Timer,
// 100 ms / tempo), the end of the audio placed with the library's stop request at the next 100 ms
// boundary. Forward and reverse play at their own tempo by reading the audio forwards or
// backwards and by changing the play frequency (PlayRate × tempo). Keeps PlayState and
// PlayPosition current and reports status texts ("Playing", "Playing Loop", "Playing Loop N",
// "Play Done", "Stopped", "Play Failed", "Play Buffer - Failed") through MsgBoxOb.
//
// Traps: PlayMe ("Play Failed") and CreateSoundBuffer ("Play Buffer - Failed") report errors and
// return false; UpdatePlayPosition and the internal stop end quietly; PlayContinue, UTurn and
// PlayAtCurrentPosition let errors reach the caller. The timer tick stops play on an error and
// reports it (message with the error's text, then "Play Failed") instead of letting it escape the
// event loop.
class StreamDx9Class final : public PlaybackEngine {
 public:
  // Service: the library calls; null binds QuilvatoneService2.so by name on the first call.
  // The refill timer comes from platform::ui's timer factory, off until play first starts.
  explicit StreamDx9Class(std::unique_ptr<Service2Client> service = nullptr);
  // Stops play (status "Stopped") and releases the library slot.
  ~StreamDx9Class() override;
  StreamDx9Class(const StreamDx9Class&) = delete;
  StreamDx9Class& operator=(const StreamDx9Class&) = delete;

  bool PlayMe() override;
  bool CreateSoundBuffer() override;
  void PlayContinue() override;
  void UpdatePlayPosition() override;
  void PlayPause() override;
  bool StopPlay() override;
  // Keeps the window handle; always true.
  bool PutONDx9Ds(int32_t& windowHandle);
  bool UTurn() override;
  bool PlayAtCurrentPosition() override;
  bool AcceptWindow(int32_t& windowHandle) override { return PutONDx9Ds(windowHandle); }

  // The refill timer's tick; the event loop calls it, tests may call it directly.
  void Dx9CallBackTimer_Timer();
  platform::ui::Timer& Dx9CallBackTimer() { return *timer_; }

  bool ActiveFlag() const { return activeFlag_; }  // a service buffer exists and may be playing
  int32_t LoopCount() const { return loopCount_; }  // loops completed in the current loop play
  int32_t WindowHandle() const { return windowHandle_; }

 private:
  enum class Start { kPlayMe, kUTurn, kAtPosition };
  bool StopBuffer();
  void ReleaseBuffer();
  bool StartRun(Start how);
  void SetRefillInterval();
  Service2Client& Lib();

  std::unique_ptr<Service2Client> service_;
  std::unique_ptr<platform::ui::Timer> timer_;
  bool activeFlag_ = false;
  int32_t loopCount_ = 0;
  int32_t windowHandle_ = 0;
};

}  // namespace playback
