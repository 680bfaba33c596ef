#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace playback {

// The engine's one event: Msg "S2" carries a status text in Ttl; any other Msg is the text of a
// message box titled Ttl (empty: the program's title). Both are passed by reference, as the
// component passes them on unchanged.
using MsgBoxObHandler = std::function<void(std::string& Msg, std::string& Ttl)>;

// The role every playback engine plays for the component class. The class sets the shared play
// state (SharedPlayState: direction, positions, length, format, tempos, loop flag, carriers)
// before it calls a member, and reads PlayState and PlayPosition afterwards. Order of calls the
// engines rely on:
//  1. the acceptance member right after creation;
//  2. StopPlay before new audio replaces the old, CreateSoundBuffer once it is in place
//     (PlayDirection 1, ChunkReadPosition 1);
//  3. play starts only with PlayMe (PlayLength >= 1), PlayAtCurrentPosition or UTurn;
//  4. tempos and the loop flag may change between any two calls and apply from the next start,
//     continue or end of the audio;
//  5. the engine may be destroyed at any time, also while playing: it then stops and frees its
//     device buffer.
// Every member runs on the component's thread. A member documented without a trap lets errors
// (qv::ProjectError, platform::dynlib::DynLibError) reach the caller.
class PlaybackEngine {
 public:
  virtual ~PlaybackEngine() = default;

  // The acceptance member: true when the engine can play for the window and is bound. Engines
  // without one accept every window.
  virtual bool AcceptWindow(int32_t& windowHandle) {
    (void)windowHandle;
    return true;
  }
  // Creates the device buffer for PlayChannels and PlayRate and sets the buffer geometry of the
  // shared state (HalfFrames = PlayRate × 4 s, …). False: no buffer.
  virtual bool CreateSoundBuffer() = 0;
  // Plays from the first frame of the current direction. True when play started.
  virtual bool PlayMe() = 0;
  // Plays in the current direction from frame PlayPosition (held to 1..PlayLength).
  virtual bool PlayAtCurrentPosition() = 0;
  // Reverses PlayDirection at the frame now playing and plays on from there.
  virtual bool UTurn() = 0;
  virtual void PlayPause() = 0;     // PlayState 3; the position is kept
  virtual void PlayContinue() = 0;  // resumes where play stopped; PlayState 1 or 2
  virtual void UpdatePlayPosition() = 0;  // PlayPosition := the frame now playing
  virtual bool StopPlay() = 0;      // PlayState 0; the result is not examined by the class

  // Set by whoever binds the engine; status texts and messages are raised through it.
  MsgBoxObHandler MsgBoxOb;

 protected:
  void RaiseMsgBoxOb(std::string msg, std::string ttl) {
    if (MsgBoxOb) MsgBoxOb(msg, ttl);
  }
  void RaiseStatus(const std::string& text) { RaiseMsgBoxOb("S2", text); }
};

}  // namespace playback
