/*
 * Declares the state shared between loading audio and playing it, and the interface an engine
 * implements. The state owns one carrier per channel, and samples are read from a carrier by
 * position.
 */
#pragma once
// Temporary stand-in for the shared play state and the engine contract until playback/engine
// lands; replaced by its headers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace playback {

class PlayCarrier {
 public:
  // Needed because the state deletes carriers through this base type.
  virtual ~PlayCarrier() = default;
  virtual void QuickBuffGet(int32_t fromPos, std::vector<int16_t>& qbuff) = 0;
};

enum : int32_t { kStopped = 0, kPlaying = 1, kPlayingLoop = 2, kPaused = 3 };

// Move-only because of its carriers; assigning a fresh state frees them, so pointers into them end
// there.
struct SharedPlayState {
  int32_t PlayBits = 0, PlayChannels = 0, PlayRate = 0, PlayLength = 0;
  std::unique_ptr<PlayCarrier> PlayCarrierL;
  std::unique_ptr<PlayCarrier> PlayCarrierR;
  int32_t PlayDirection = 1, ChunkReadPosition = 1, PlayPosition = 0, PlayStartOffset = 0;
  int32_t PlayState = kStopped;
  bool LoopFlag = false;
  float TempoForward = 1.0f, TempoReverse = 1.0f;
  std::string AppTmpDir;
  int32_t MemorySizeToUse = 0;
};
SharedPlayState& Shared();
void ResetSharedPlayState();

class PlaybackEngine {
 public:
  virtual ~PlaybackEngine() = default;
  virtual bool PlayMe() = 0;
  virtual bool CreateSoundBuffer() = 0;
  virtual void PlayContinue() = 0;
  virtual void UpdatePlayPosition() = 0;
  virtual void PlayPause() = 0;
  virtual bool StopPlay() = 0;
  virtual bool UTurn() = 0;
  virtual bool PlayAtCurrentPosition() = 0;
  // Accepts any window unchanged unless an engine overrides it.
  virtual bool AcceptWindow(int32_t& window) { (void)window; return true; }
  // Empty until assigned, and calling it empty throws.
  std::function<void(std::string& Msg, std::string& Ttl)> MsgBoxOb;
};

}  // namespace playback
