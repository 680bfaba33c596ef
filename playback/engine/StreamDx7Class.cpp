/*
 * Keeps a looping device buffer filled while it plays and finds the moment the audio ends.
 * StartRun writes the first half and starts the device; from then on position events travel from
 * the worker thread through the event windows to Refill, which builds and writes the half not
 * being played. When the builder has run out, Refill arms a countdown whose tick ends the run or
 * begins the next loop. PutONDx7Ds must come first, then CreateSoundBuffer, then a start. Read
 * position, chunk and end marks live in Shared().
 */
#include "playback/engine/StreamDx7Class.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/audio/OutputDevice.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"
#include "playback/engine/BuildPlayChunk.h"
#include "playback/engine/RunPlacement.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {
// The callback holds this, so the destructor must release the claim on the shared timer before the
// object goes.
StreamDx7Class::StreamDx7Class() : timerFrm_(TimerFrm::Instance()) {
  timerFrm_->Claim(timerFrm_->Timer0(), this, [this] { StopPlayTimer_Timer(); });
}

StreamDx7Class::~StreamDx7Class() {
  // An exception leaving a destructor would end the process, so errors of the release stop here.
  try {
    ReleaseDirectSound();
  } catch (const std::exception&) {
  }
  timerFrm_->Release(timerFrm_->Timer0(), this);
}

platform::audio::LoopBuffer& StreamDx7Class::Buffer() {
  if (!soundBuffer_) throw qv::ProjectError("Object variable or With block variable not set", 91);
  return *soundBuffer_;
}

// Gives the playing time of the last chunk at the current tempo, plus 1 ms of margin: LastChunkMs
// 1001 at tempo 0.5 gives 2002 + 1 = 2003. A direction other than 1 or -1 counts as tempo 1.0. The
// negated test rejects NaN along with zero and negative tempos.
int32_t StreamDx7Class::CountdownMs() const {
  float tempo = 1.0f;
  DirectionTempo(tempo);
  if (!(tempo > 0)) throw qv::ProjectError("Division by zero", 11);
  return NearestInt32(Shared().LastChunkMs / static_cast<double>(tempo) + 1);
}

bool StreamDx7Class::PutONDx7Ds(int32_t& windowHandle) {
  (void)windowHandle;
  try {
    soundDevice_ = platform::audio::Output();
    if (!soundDevice_) throw qv::ProjectError("No sound output device", 5);
    // Windows, events and handlers must all exist before the worker starts, because its thread
    // uses them without checking.
    for (size_t k = 0; k < 3; ++k) {
      frms_[k] = std::make_unique<DxEventFrm>();
      events_[k] = std::make_unique<platform::audio::AutoResetEvent>();
    }
    frms_[0]->DxEventForward = [this](int32_t id) { DxEventFrm0_DxEventForward(id); };
    frms_[1]->DxEventForward = [this](int32_t id) { DxEventFrm1_DxEventForward(id); };
    frms_[2]->DxEventForward = [this](int32_t id) { DxEventFrm2_DxEventForward(id); };
    // The library's callback thread: each signalled position goes to its window.
    worker_ = platform::audio::WorkerThread([this] {
      // The index WaitAny returns is also the index of the window, so this order must match frms_.
      // The quit event comes last, as index 3.
      platform::audio::AutoResetEvent* waits[] = {events_[0].get(), events_[1].get(),
                                                  events_[2].get(), &quit_};
      for (;;) {
        const int k = platform::audio::AutoResetEvent::WaitAny(waits);
        if (k == 3) return;
        frms_[k]->DXCallback(k);
      }
    });
    return true;
  } catch (const std::exception&) {
    // Setup may have failed halfway; ReleaseDirectSound copes with members that were never filled.
    ReleaseDirectSound();
    return false;
  }
}

bool StreamDx7Class::CreateSoundBuffer() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopPlay();
    if (!soundDevice_) throw qv::ProjectError("No sound output device", 5);
    SetFourSecondBuffer(1);
    soundBuffer_.reset();  // the device has room for ten buffers: free the old one first
    soundBuffer_ = soundDevice_->CreateBuffer(s.PlayChannels, s.PlayRate,
                                              static_cast<uint32_t>(s.BufferBytes));
    if (!soundBuffer_) throw qv::ProjectError("The device refused the buffer", 5);
    s.PlayState = kStopped;
    // The last entry marks the start of the buffer's last frame: an offset inside a frame would
    // count from the next one, which is frame 0.
    const uint32_t align = soundBuffer_->BlockAlign();
    if (!soundBuffer_->SetNotifications({{0, events_[0].get()},
                                         {static_cast<uint32_t>(s.HalfBytes), events_[1].get()},
                                         {static_cast<uint32_t>(s.BufferBytes) - align,
                                          events_[2].get()}}))
      throw qv::ProjectError("The buffer refused its notifications", 5);
    // Set although nothing plays yet, so that the next StopBuffer also calls Stop on the new
    // buffer.
    activeFlag_ = true;
    return true;
  } catch (const std::exception&) {
    RaiseStatus("Play Buffer - Failed");
    return false;
  }
}

// The silent stop used before restarts; StopPlay adds the "Stopped" status. Besides the device it
// ends the countdown, which would otherwise run out during the next run, and zeroes the stamp so
// that the next run can arm its own.
bool StreamDx7Class::StopBuffer() {
  try {
    if (activeFlag_ && soundBuffer_) soundBuffer_->Stop();
    StopPlayTimer().SetEnabled(false);
    StopPlayTimer().SetInterval(0);
    SharedPlayState& s = Shared();
    s.StopCountdownStamp = 0;
    s.PlayState = kStopped;
    activeFlag_ = false;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Expects ChunkReadPosition and PlayStartOffset to be set and the old run to be stopped. Errors
// pass through: PlayMe turns them into a status, while UTurn and PlayAtCurrentPosition hand them
// on to their caller.
bool StreamDx7Class::StartRun(Start how) {
  SharedPlayState& s = Shared();
  platform::audio::LoopBuffer& buffer = Buffer();
  int32_t h = 1;
  BuildPlayChunk(h);
  // Only the first half: the notification of byte 0 at the start fills the second.
  if (!buffer.Write(0, s.PlayChunk.data(), static_cast<uint32_t>(s.HalfBytes)))
    throw qv::ProjectError("The buffer refused the write", 5);
  s.EndReached = false;
  if (how == Start::kPlayMe) loopCount_ = 0;
  // Wraps of the previous run must not count towards the position in this one.
  wrapCount_ = 0;
  pendingWraps_ = 0;
  // The other two starts have set the frequency before they come here.
  if (how == Start::kPlayMe) SetPlayFrequency();
  // The fresh audio sits at byte 0, so the cursor has to return there before play begins.
  buffer.Rewind();
  buffer.SetFrequency(static_cast<uint32_t>(std::max(0, s.PlayFrequency)));
  buffer.Play();
  if (s.LastChunkMs > 0) {  // the rest of the audio fitted into the first half
    // The stamp stays 0 here, so the first notification of the run that reaches Refill starts the
    // countdown afresh and records it.
    StopPlayTimer().SetInterval(CountdownMs());
    StopPlayTimer().SetEnabled(true);
  }
  RaiseStatus(EnterPlayingState(how == Start::kPlayMe, loopCount_));
  activeFlag_ = true;
  return true;
}

bool StreamDx7Class::PlayMe() {
  try {
    SharedPlayState& s = Shared();
    if (s.PlayState != kStopped) StopBuffer();
    s.ChunkReadPosition = 1;
    s.LastChunkMs = 0;
    s.PlayStartOffset = 0;
    return StartRun(Start::kPlayMe);
  } catch (const std::exception&) {
    RaiseStatus("Play Failed");
    return false;
  }
}

bool StreamDx7Class::UTurn() {
  SharedPlayState& s = Shared();
  s.EndReached = false;
  // Must come before the direction changes: the frames played are converted with the old direction
  // and the old PlayStartOffset.
  UpdatePlayPosition();
  StopBuffer();
  if (s.PlayDirection == -1) {
    s.PlayDirection = 1;
    s.ChunkReadPosition = s.PlayPosition;
  } else if (s.PlayDirection == 1) {
    s.PlayDirection = -1;
    // Turning at frame 300 of 1000 reads on from reverse position 701, and PlaceRun then sets
    // PlayStartOffset to 700.
    s.ChunkReadPosition = ReverseReadPosition();
  }
  PlaceRun();
  SetPlayFrequency();
  return StartRun(Start::kUTurn);
}

// Unlike UTurn it does not ask the device where it is: PlayPosition is the caller's wish and is
// taken as it stands, then held to the audio by PlaceRun.
bool StreamDx7Class::PlayAtCurrentPosition() {
  SharedPlayState& s = Shared();
  StopBuffer();
  if (s.PlayDirection == 1)
    s.ChunkReadPosition = s.PlayPosition;
  else if (s.PlayDirection == -1)
    s.ChunkReadPosition = ReverseReadPosition();
  PlaceRun();
  SetPlayFrequency();
  return StartRun(Start::kAtPosition);
}

// The buffer is neither rewound nor rewritten, so play goes on at the cursor where Stop left it.
// The frequency is computed anew because the tempo may have changed during the pause.
void StreamDx7Class::PlayContinue() {
  SharedPlayState& s = Shared();
  platform::audio::LoopBuffer& buffer = Buffer();
  SetPlayFrequency();
  buffer.SetFrequency(static_cast<uint32_t>(std::max(0, s.PlayFrequency)));
  buffer.Play();
  // A positive stamp tells that a countdown was interrupted by the pause; it starts over at the
  // tempo now in force.
  if (s.StopCountdownStamp > 0) {
    StopPlayTimer().SetInterval(CountdownMs());
    StopPlayTimer().SetEnabled(true);
  }
  s.PlayState = s.LoopFlag ? kPlayingLoop : kPlaying;
  activeFlag_ = true;
}

void StreamDx7Class::PlayPause() {
  SharedPlayState& s = Shared();
  if (activeFlag_) Buffer().Stop();
  s.PlayState = kPaused;
  if (StopPlayTimer().Enabled()) {
    StopPlayTimer().SetEnabled(false);
    // The time the countdown has run, at least 1 so that it reads as armed.
    s.StopCountdownStamp = std::max<int64_t>(1, platform::ui::MonotonicMs() - s.StopCountdownStamp);
  }
}

bool StreamDx7Class::StopPlay() {
  const bool stopped = StopBuffer();
  RaiseStatus("Stopped");
  return stopped;
}

// Position is whole buffers played plus the cursor, mapped through the run's start and direction.
// With 352800 buffer frames, 4 bytes per frame, one wrap and cursor 400, 352800 + 100 = 352900
// frames have played; in reverse from the end of 1000000 frames that is position 647101.
void StreamDx7Class::UpdatePlayPosition() {
  SharedPlayState& s = Shared();
  const uint32_t cursor = Buffer().Position().cursor;
  // The wrap event fires at the last frame, before the cursor is back at 0. Holding the wrap until
  // the cursor is seen to drop keeps the position from jumping ahead by a whole buffer.
  if (cursor < lastPlayCursor_) {
    wrapCount_ += pendingWraps_;
    pendingWraps_ = 0;
  }
  const double align = Buffer().BlockAlign();
  const int32_t played =
      NearestInt32(static_cast<double>(wrapCount_) * s.BufferFrames + cursor / align);
  lastPlayCursor_ = cursor;
  if (s.PlayDirection == 1)
    s.PlayPosition = NearestInt32(static_cast<double>(s.PlayStartOffset) + played);
  else if (s.PlayDirection == -1)
    s.PlayPosition = NearestInt32(static_cast<double>(s.PlayLength) - (s.PlayStartOffset + played) + 1);
}

void StreamDx7Class::Refill(int32_t half) {
  // A nested call returns at once, so PlayChunk is not rebuilt while the outer call is still using
  // it.
  if (refillBusy_) return;
  refillBusy_ = true;
  SharedPlayState& s = Shared();
  try {
    if (s.LastChunkMs < 1 && !s.EndReached) {
      int32_t h = half;
      if (BuildPlayChunk(h)) {
        // A half has the same place in PlayChunk and in the device buffer: HalfSamples counted in
        // samples is HalfBytes counted in bytes.
        const size_t first = half == 2 ? static_cast<size_t>(s.HalfSamples) : 0;
        Buffer().Write(half == 2 ? static_cast<uint32_t>(s.HalfBytes) : 0,
                       s.PlayChunk.data() + first, static_cast<uint32_t>(s.HalfBytes));
      } else {
        // Nothing was left to build. The next notification therefore takes the other branch and
        // arms the countdown.
        s.EndReached = true;
      }
    } else if (s.StopCountdownStamp == 0) {
      // The last audio is built: time its end. Only the first notification after it arms the
      // countdown, so a final chunk lasting nearly a half is not postponed again and again.
      StopPlayTimer().SetInterval(CountdownMs());
      StopPlayTimer().SetEnabled(true);
      // Holds the start time while the countdown runs; PlayPause replaces it by the time elapsed.
      // Zero means not armed, hence the minimum of 1.
      s.StopCountdownStamp = std::max<int64_t>(1, platform::ui::MonotonicMs());
    }
  } catch (const std::exception&) {
    // A half that cannot be built or written stays as it was; later notifications are served.
  }
  // Reached after a caught error too; otherwise one failed half would block all later refills.
  refillBusy_ = false;
}

void StreamDx7Class::DxEventFrm0_DxEventForward(int32_t) { Refill(2); }
void StreamDx7Class::DxEventFrm1_DxEventForward(int32_t) { Refill(1); }
void StreamDx7Class::DxEventFrm2_DxEventForward(int32_t) { ++pendingWraps_; }

void StreamDx7Class::StopPlayTimer_Timer() {
  // Makes the timer fire once per arming; the wait below enables it again when frames are still
  // due.
  StopPlayTimer().SetEnabled(false);
  SharedPlayState& s = Shared();
  // A device that takes its audio in bursts may not have reached the end yet when the countdown
  // runs out: wait for the frames still to come rather than cut them.
  if (soundBuffer_ && soundBuffer_->Playing() && s.PlayFrequency > 0) {
    const platform::audio::BufferPosition at = soundBuffer_->Position();
    const int64_t played = int64_t{at.wraps} * s.BufferFrames + at.cursor / soundBuffer_->BlockAlign();
    // With 441000 frames from offset 0, one wrap of 352800 and 80000 frames into the buffer, 8200
    // are left; at 44100 Hz that gives a further wait of 185 + 1 = 186 ms.
    const int64_t left = int64_t{s.PlayLength} - s.PlayStartOffset - played;
    if (left > 0) {
      StopPlayTimer().SetInterval(static_cast<int>(left * 1000 / s.PlayFrequency + 1));
      StopPlayTimer().SetEnabled(true);
      return;
    }
  }
  if (s.LoopFlag) {
    // PlayMe sets loopCount_ back to 0, so the count is saved across it and raised afterwards.
    const int32_t done = loopCount_;
    PlayMe();
    loopCount_ = done + 1;
    RaiseStatus("Playing Loop " + std::to_string(loopCount_));
  } else {
    loopCount_ = 0;
    StopBuffer();
    RaiseStatus("Play Done");
  }
  s.StopCountdownStamp = 0;
}

// Order matters: the worker is joined before the windows and events it uses are destroyed, and the
// buffer, which was given pointers to the events, goes before them. It also serves a setup that
// failed before the worker started.
void StreamDx7Class::ReleaseDirectSound() {
  StopPlay();
  if (worker_.Running() || events_[0]) {
    quit_.Set();
    worker_.Join();
    // Takes back a quit signal that was not consumed, so that a worker started later does not end
    // at once.
    quit_.TryTake();
  }
  worker_ = platform::audio::WorkerThread();
  soundBuffer_.reset();
  Shared().PlayState = kStopped;
  activeFlag_ = false;
  for (auto& frm : frms_) frm.reset();
  for (auto& e : events_) e.reset();
  soundDevice_ = nullptr;
}

}  // namespace playback
