#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composer/engine/PlayApiClass.h"
#include "composer/engine/PlayDx9Class.h"
#include "composer/engine/PlayGlobals.h"

namespace composer::engine {

// The composer's single door to sound output: chooses the back end, turns a wave into the WAV
// image PlayImage, has the back end play it and forwards the transport commands. Private to the
// composer; one instance is the player of the play requests. Every member but
// GetLastPlayedStream traps its own errors. User-interface thread only.
class PlayDllClass {
 public:
  PlayDllClass();   // no image, no back end
  ~PlayDllClass();  // switches sound output off, which stops play
  PlayDllClass(const PlayDllClass&) = delete;
  PlayDllClass& operator=(const PlayDllClass&) = delete;

  // Releases the back end (PlayState := 0); with a window token above 0 then switches sound output
  // on: MFrmHwnd := 1 for the streaming back end, 2 for the sound-player one, −1 on an error
  // (whose description ErrorDescription() keeps). A token of 0 or below stays as it was.
  void DxObj(int32_t& MFrmHwnd);
  // Entries 0..size/4 holding the image's bytes (zero-padded); one entry 0 without an image.
  std::vector<int32_t> GetLastPlayedStream() const;
  void StopPlay();
  void PlayContinue();
  void SetLooping(bool NewLoopOnVal);
  void PlayReplay();
  void UpdatePlayPosition();
  void PlayPause();
  // Builds the image from WaveNos frames of WaveL (and WaveR for stereo), both read from index
  // 1, and with PlayIt starts it. A wave of 0 frames or a format outside 1 or 2 channels, 11025,
  // 22050 or 44100 Hz, 8 or 16 bits is refused and the previous image kept (a running play stops
  // when PlayIt). Always ends by raising ("S1", "").
  void WriteWaveMemo(int32_t FmtBits, int32_t FmtChannal, int32_t FmtFriq, int32_t WaveNos,
                     const std::vector<int16_t>& WaveL, const std::vector<int16_t>& WaveR, bool PlayIt,
                     bool LoopIt);

  // 0 none, 1 the streaming back end, 2 the sound-player back end.
  int32_t BackEnd() const { return backEnd_; }
  // The description of the error that made the last DxObj answer −1; empty otherwise.
  const std::string& ErrorDescription() const { return errorDescription_; }
  // The last status report of the player or its back end (reports are never shown).
  const std::string& LastReport() const { return lastReport_; }

  // The player's own event: error texts with their titles, status reports, and ("S1", "") at
  // the end of every WriteWaveMemo. Nobody needs to subscribe.
  PlayMessageFn MsgBoxOb;
  // Makes the streaming back end (tests put in one that refuses or fails).
  std::function<std::unique_ptr<PlayDx9Class>()> MakeDx9 = [] { return std::make_unique<PlayDx9Class>(); };

 private:
  void ShowPlayMessage(const std::string& message, const std::string& title);
  void Report(const std::string& text) { ShowPlayMessage("S2", text); }
  void ReleaseBackEnd();
  void FailureEnding(bool playIt);
  bool HasImage() const { return PlayImage.size() >= 45; }

  int32_t backEnd_ = 0;
  std::unique_ptr<PlayDx9Class> dx9_;
  std::unique_ptr<PlayApiClass> api_;
  bool imageLoops_ = false;
  std::string errorDescription_;
  std::string lastReport_;
};

}  // namespace composer::engine
