/*
 * Streams audio through a service library by polling it. A start sends the first half and sets the
 * timer going; at each tick Service08 reports which half the cursor has entered, and the other
 * half is built and sent. StopHalf and StopChunk travel with the data, so the library itself stops
 * at the end of the audio and the tick reacts by looping or finishing. The window handle must be
 * given before CreateSoundBuffer, which obtains the slot used by the later calls and kept in
 * Shared().
 */
#include "playback/engine/StreamDx9Class.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/error/ProjectError.h"
#include "playback/engine/BuildPlayChunk.h"
#include "playback/engine/RunPlacement.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {
namespace {

constexpr int kDesignIntervalMs = 100;

}  // namespace

// A null service is accepted: Lib then binds the library at the first call. The timer stays off
// until a run starts.
StreamDx9Class::StreamDx9Class(std::unique_ptr<Service2Client> service)
    : service_(std::move(service)),
      timer_(platform::ui::NewTimer(kDesignIntervalMs, [this] { Dx9CallBackTimer_Timer(); })) {
  timer_->SetEnabled(false);
}

StreamDx9Class::~StreamDx9Class() {
  // Comes first so that no tick asks for a slot that is being released.
  timer_->SetEnabled(false);
  ReleaseBuffer();
}

Service2Client& StreamDx9Class::Lib() {
  if (!service_) service_ = BindService2Library();
  return *service_;
}

// Just keeps the handle for Service02 and accepts every window; whether the library can play shows
// in CreateSoundBuffer.
bool StreamDx9Class::PutONDx9Ds(int32_t& windowHandle) {
  windowHandle_ = windowHandle;
  return true;
}

void StreamDx9Class::SetRefillInterval() {
  // A half must be refilled while the other plays, so the interval follows the faster of the
  // two tempos (a half lasts 4000 / tempo ms), whichever direction is playing.
  const SharedPlayState& s = Shared();
  // Tempos 1.0 and 2.0 give 100 / 2 = 50 ms, against a half that lasts 2000 ms. If neither tempo
  // is positive the interval stays as it was.
  const double tempo = std::max(s.TempoForward, s.TempoReverse);
  if (!(tempo > 0)) return;
  timer_->SetInterval(std::max(1, NearestInt32(kDesignIntervalMs / tempo)));
}

bool StreamDx9Class::CreateSoundBuffer() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopBuffer();
    SetRefillInterval();
    SetFourSecondBuffer(0);
    // The bytes of 100 ms; not always whole frames (11025 Hz stereo gives 4410).
    const int32_t chunkBytes = NearestInt32(s.PlayRate * 0.1 * s.PlayChannels * 2);
    // Passes in the slot held so far, 0 at first, and stores the one returned. A result of 0 means
    // there is no buffer.
    s.ServiceSlot = Lib().Service02(s.ServiceSlot, windowHandle_, s.PlayChannels, s.PlayRate,
                                    s.BufferBytes, chunkBytes);
    if (s.ServiceSlot != 0) {
      activeFlag_ = true;
      return true;
    }
  } catch (const std::exception&) {
  }
  RaiseStatus("Play Buffer - Failed");
  return false;
}

// If the library call throws, PlayState and activeFlag_ stay unchanged and the result is false.
// PlayPause uses this too, since resuming is decided by the restart argument of Service04.
bool StreamDx9Class::StopBuffer() {
  try {
    if (activeFlag_) Lib().Service05(Shared().ServiceSlot);
  } catch (const std::exception&) {
    return false;
  }
  Shared().PlayState = kStopped;
  activeFlag_ = false;
  return true;
}

// Sends the data before starting play, and starts the timer once both calls have returned 1.
// PlayFrequency is set here for every kind of start, so UTurn must have changed the direction by
// then.
bool StreamDx9Class::StartRun(Start how) {
  SharedPlayState& s = Shared();
  int32_t h = 1;
  BuildPlayChunk(h);
  // The whole half is sent; what the builder did not fill is silence.
  bool started = Lib().Service06(s.ServiceSlot, s.PlayChunk.data(), s.HalfBytes, 0, s.StopHalf,
                                 s.StopChunk) == 1;
  if (started) {
    if (how == Start::kPlayMe) loopCount_ = 0;
    SetPlayFrequency();
    started = Lib().Service04(s.ServiceSlot, 1, s.PlayFrequency) == 1;
  }
  if (!started) {
    RaiseStatus("Play Failed");
    return false;
  }
  SetRefillInterval();
  timer_->SetEnabled(true);
  RaiseStatus(EnterPlayingState(how == Start::kPlayMe, loopCount_));
  activeFlag_ = true;
  return true;
}

bool StreamDx9Class::PlayMe() {
  try {
    SharedPlayState& s = Shared();
    StopBuffer();
    s.ChunkReadPosition = 1;
    s.PlayStartOffset = 0;
    // Clears the end marks of the previous run before the new one is built.
    s.StopHalf = 0;
    s.StopChunk = 0;
    s.LastChunkMs = 0;
    return StartRun(Start::kPlayMe);
  } catch (const std::exception&) {
    RaiseStatus("Play Failed");
    return false;
  }
}

bool StreamDx9Class::UTurn() {
  SharedPlayState& s = Shared();
  // Has to precede the stop and the change of direction, as the position is worked out from the
  // direction and start offset of the run that is ending.
  UpdatePlayPosition();
  StopBuffer();
  if (s.PlayDirection == 1) {
    s.PlayDirection = -1;
    s.ChunkReadPosition = ReverseReadPosition();
  } else if (s.PlayDirection == -1) {
    s.PlayDirection = 1;
    s.ChunkReadPosition = s.PlayPosition;
  }
  PlaceRun();
  return StartRun(Start::kUTurn);
}

bool StreamDx9Class::PlayAtCurrentPosition() {
  SharedPlayState& s = Shared();
  StopBuffer();
  if (s.PlayDirection == 1)
    s.ChunkReadPosition = s.PlayPosition;
  else if (s.PlayDirection == -1)
    s.ChunkReadPosition = ReverseReadPosition();
  PlaceRun();
  return StartRun(Start::kAtPosition);
}

void StreamDx9Class::PlayContinue() {
  SharedPlayState& s = Shared();
  SetPlayFrequency();
  // Restart 0 resumes at the kept position. On refusal the method returns without a status, and
  // PlayState stays as it was.
  if (Lib().Service04(s.ServiceSlot, 0, s.PlayFrequency) != 1) return;
  SetRefillInterval();
  timer_->SetEnabled(true);
  s.PlayState = s.LoopFlag ? kPlayingLoop : kPlaying;
  activeFlag_ = true;
}

void StreamDx9Class::PlayPause() {
  StopBuffer();
  // Must follow StopBuffer, which has just set PlayState to stopped.
  Shared().PlayState = kPaused;
}

bool StreamDx9Class::StopPlay() {
  const bool stopped = StopBuffer();
  RaiseStatus("Stopped");
  return stopped;
}

void StreamDx9Class::UpdatePlayPosition() {
  try {
    SharedPlayState& s = Shared();
    int32_t wraps = 0, cursor = 0;
    double played = 0;
    // When the service reports 0, played stays 0 and the position falls back to the start of the
    // run. The wrap count is read as unsigned so that large counts do not turn negative. In mono,
    // 2 wraps of 88200 frames and cursor 1000 give 176400 + 500 = 176900 frames.
    if (Lib().Service07(s.ServiceSlot, &wraps, &cursor) != 0)
      played = std::nearbyint(static_cast<double>(static_cast<uint32_t>(wraps)) * s.BufferFrames +
                              static_cast<double>(cursor) / (s.PlayChannels * 2));
    if (s.PlayDirection == 1)
      s.PlayPosition = NearestInt32(s.PlayStartOffset + played);
    else if (s.PlayDirection == -1)
      s.PlayPosition = NearestInt32(s.PlayLength - (s.PlayStartOffset + played) + 1);
  } catch (const std::exception&) {
  }
}

void StreamDx9Class::ReleaseBuffer() {
  StopPlay();
  const int32_t slot = Shared().ServiceSlot;
  if (slot == 0) return;  // Service03 of slot 0 does nothing
  try {
    Lib().Service03(slot);
  } catch (const std::exception&) {
  }
}

void StreamDx9Class::Dx9CallBackTimer_Timer() {
  // Off during the tick so that a slow build cannot be overtaken by the next tick; the last line
  // turns it on again, after errors as well.
  timer_->SetEnabled(false);
  SharedPlayState& s = Shared();
  try {
    // Start at 0 so that flags the call leaves unwritten cause no refill and no stop.
    int32_t atStart = 0, atMiddle = 0, wrapped = 0, stopped = 0;
    Lib().Service08(s.ServiceSlot, &atStart, &atMiddle, &wrapped, &stopped);
    if (atStart) {  // the cursor entered the first half: the second is free
      int32_t h = 2;
      if (BuildPlayChunk(h))
        Lib().Service06(s.ServiceSlot, s.PlayChunk.data() + s.HalfSamples, s.HalfBytes,
                        s.HalfBytes, s.StopHalf, s.StopChunk);
    }
    if (atMiddle) {  // the cursor entered the second half: the first is free
      int32_t h = 1;
      if (BuildPlayChunk(h))
        Lib().Service06(s.ServiceSlot, s.PlayChunk.data(), s.HalfBytes, 0, s.StopHalf, s.StopChunk);
    }
    if (stopped) {  // the library stopped play at the end of the audio
      if (s.LoopFlag) {
        // PlayMe resets the counter, so the number of finished loops is carried over it: after 3,
        // the status reads "Playing Loop 4".
        const int32_t done = loopCount_;
        PlayMe();
        loopCount_ = done + 1;
        RaiseStatus("Playing Loop " + std::to_string(loopCount_));
      } else {
        loopCount_ = 0;
        StopBuffer();
        RaiseStatus("Play Done");
      }
    }
  } catch (const std::exception& e) {
    // A half that cannot be built (a file gone, a block unreadable) ends play with a report.
    StopBuffer();
    RaiseMsgBoxOb(e.what(), "");
    RaiseStatus("Play Failed");
  }
  timer_->SetEnabled(true);
}

}  // namespace playback
