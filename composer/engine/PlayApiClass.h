#pragma once
#include <memory>

#include "composer/engine/PlayGlobals.h"

namespace platform::audio {
class BlockQueue;
class LoopBuffer;
}  // namespace platform::audio

namespace composer::engine {

// The system sound-player back end: plays the WAV image in PlayImage as a whole, from a copy of
// its data taken when play starts (so a rebuilt image never disturbs it), once through a block
// queue of the output device or, when PlayLoopOn is set, looping through a buffer. It never
// changes PlayState or PlayPosition and its end is never detected. Reports "Played", "Play
// Failed" and "Stopped".
class PlayApiClass {
 public:
  PlayApiClass();
  ~PlayApiClass();  // stops play
  PlayApiClass(const PlayApiClass&) = delete;
  PlayApiClass& operator=(const PlayApiClass&) = delete;

  // Replaces the sound this object plays by the image's. LoopMe is not consulted (PlayLoopOn
  // decides). False when the image is not a PCM WAV image or no output device opens.
  bool PlayMe(bool LoopMe);
  bool StopPlay();

  PlayMessageFn MsgBoxOb;

 private:
  void Report(const std::string& text) { Raise(MsgBoxOb, "S2", text); }
  std::unique_ptr<platform::audio::BlockQueue> once_;
  std::unique_ptr<platform::audio::LoopBuffer> looping_;
};

}  // namespace composer::engine
