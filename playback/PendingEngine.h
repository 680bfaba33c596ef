#pragma once
// Temporary stand-in for the shared play state and the engine contract until playback/engine
// lands; replaced by its headers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace playback {

struct PlayDllMod {
  int32_t PlayBits = 0, PlayChannels = 0, PlayRate = 0, PlayLength = 0;
  int32_t PlayDirection = 1, ChunkReadPosition = 1, PlayPosition = 0, PlayStartOffset = 0;
  int32_t PlayState = 0;
  int16_t LoopFlag = 0;
  float TempoForward = 1.0f, TempoReverse = 1.0f;
  std::string AppTmpDir;
  int32_t MemorySizeToUse = 0;
  bool HasCarriers = false;
};
PlayDllMod& Mod();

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
  // The acceptance member (PutONDx9Ds, PutONDx7Ds); engines without one accept every window.
  virtual bool Accept(int32_t& window) { (void)window; return true; }
  std::function<void(std::string& Msg, std::string& Ttl)> MsgBoxOb;
};

}  // namespace playback
