#pragma once
#include <cstdint>

#include "composer/engine/PlayGlobals.h"

namespace composer::engine {

// The streaming back end: plays the whole data of PlayImage through one slot of the sound-output
// library QuilvatoneService4 (bound by name at the first call) and follows it by polling. It
// sends status reports only ("S2" with "Playing", "Playing Loop 0", "Play Failed", "Stopped").
// A missing library or export raises the dynamic-library error: PlayMe and StopPlay trap it,
// PlayContinue, LetLooping and UpdatePlayPosition pass it on, PlayPause ignores it.
class PlayDx9Class {
 public:
  PlayDx9Class() = default;
  virtual ~PlayDx9Class();  // stops play (PlayState := 0) and frees the slot
  PlayDx9Class(const PlayDx9Class&) = delete;
  PlayDx9Class& operator=(const PlayDx9Class&) = delete;

  // The library slot of this object's buffer: 0 until the first successful PlayMe, then handed
  // back to the library at every later one.
  int32_t MyClassID = 0;

  // Stops any play, puts the image data into the slot's buffer and plays it from its start,
  // looping when LoopMe; PlayState := 2 or 1. False (slot unchanged) when the library refused.
  bool PlayMe(bool LoopMe);
  // Resumes where play stopped with the current PlayLoopOn; PlayState := 2 or 1.
  void PlayContinue();
  void PlayReplay() {}
  // PlayState := 2 or 1 (whatever it was), then switches the library's looping.
  void LetLooping(bool NewLoopOnVal);
  // PlayPosition := 1 + the frames played; at the end PlayState and PlayPosition := 0.
  void UpdatePlayPosition();
  // Stops where it is; PlayState := 3.
  void PlayPause();
  // Stops; PlayState := 0. False when the library could not be reached.
  bool StopPlay();
  // Records the window token. Only an error answers False.
  virtual bool PutONDx9Ds(int32_t MFrmHwnd);

  PlayMessageFn MsgBoxOb;

 private:
  bool StopStep();
  void Report(const std::string& text) { Raise(MsgBoxOb, "S2", text); }

  int32_t WindowHandle = 0;
};

}  // namespace composer::engine
