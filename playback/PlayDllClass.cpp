/*
 * Keeps at most one playback engine bound and turns the editor's transport commands into calls on
 * it. Audio length, direction, position and tempo reach the engine through the shared play state,
 * not as arguments, so a command writes them there first and then calls the engine. DxObj has to
 * bind an engine beforehand: until it does, Engine() is null, which the commands report as
 * kDriverIsOff or quietly ignore. Messages from the engine and from the class itself leave through
 * the one MsgBoxOb.
 */
#include "playback/PlayDllClass.h"

#include <cstdlib>

#include <cmath>

#include "platform/error/ProjectError.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/PlayApiClass.h"
#include "playback/engine/StreamDx7Class.h"
#include "playback/engine/StreamDx9Class.h"

namespace playback {
namespace {

constexpr const char* kNotReadyText = "Not ready";
constexpr const char* kNotReadyTitle = "Do \"Play New\" first";

}  // namespace

PlayDllClass::PlayDllClass(EngineFactories engines) : factories_(std::move(engines)) {
  auto& m = Shared();
  // The factors multiply PlayRate, so 1 plays at the audio's own rate.
  m.TempoForward = 1.0f;
  m.TempoReverse = 1.0f;
}

PlayDllClass::~PlayDllClass() {
  // An engine reports "Stopped" as it goes; nobody listens any more.
  for (auto* e : {StrmDx7Cls.get(), PlayApiCls.get(), StrmDx9Cls.get()})
    if (e) e->MsgBoxOb = nullptr;
  // Engines go before the carriers below, so none is left that could ask for frames once the audio
  // is released.
  StrmDx7Cls.reset();
  PlayApiCls.reset();
  StrmDx9Cls.reset();
  // The audio goes with the object; the files it named are let go.
  auto& m = Shared();
  m.PlayCarrierL.reset();
  m.PlayCarrierR.reset();
  m.PlayLength = 0;
}

void PlayDllClass::RaiseMsgBox(std::string Msg, std::string Ttl) {
  // Both strings are local copies because the handler takes them by reference and may rewrite
  // them; whatever it writes is discarded here.
  if (MsgBoxOb) MsgBoxOb(Msg, Ttl);
}

PlaybackEngine* PlayDllClass::Engine() const {
  switch (boundEngine_) {
    case 1: return StrmDx7Cls.get();
    case 2: return PlayApiCls.get();
    case 3: return StrmDx9Cls.get();
    default: return nullptr;
  }
}

// The handler captures this, so it must be cleared before an engine reports from inside the
// object's destructor. A null engine passes through untouched.
std::unique_ptr<PlaybackEngine> PlayDllClass::Connect(std::unique_ptr<PlaybackEngine> engine) {
  // The engine's own reports reach the editor unchanged, as if the class had sent them.
  if (engine) engine->MsgBoxOb = [this](std::string& Msg, std::string& Ttl) { RaiseMsgBox(Msg, Ttl); };
  return engine;
}

void PlayDllClass::ReleaseBoundEngine() {
  switch (boundEngine_) {
    case 1: StrmDx7Cls.reset(); break;
    case 2: PlayApiCls.reset(); break;
    case 3: StrmDx9Cls.reset(); break;
    default: break;
  }
  boundEngine_ = 0;
  // PlayApiClass's destructor leaves PlayState as it was, so it is zeroed here; otherwise the next
  // engine would start out believing that something is playing.
  Shared().PlayState = 0;
}

// MFrmHwnd carries the window in and the outcome back: 1 for either stream engine, 2 for
// PlayApiClass, -1 for failure. Zero or a negative value only releases the bound engine and comes
// back unchanged.
void PlayDllClass::DxObj(int32_t& MFrmHwnd) {
  try {
    ReleaseBoundEngine();
    if (MFrmHwnd <= 0) return;
    if (factories_.StreamDx9) {
      // The candidate stays in a local until it accepts, so a refused engine is destroyed before
      // the next one is made.
      auto dx9 = Connect(factories_.StreamDx9());
      if (dx9->AcceptWindow(MFrmHwnd)) {
        StrmDx9Cls = std::move(dx9);
        boundEngine_ = 3;
        MFrmHwnd = 1;
        return;
      }
    }
    if (factories_.StreamDx7) {
      auto dx7 = Connect(factories_.StreamDx7());
      if (dx7->AcceptWindow(MFrmHwnd)) {
        StrmDx7Cls = std::move(dx7);
        boundEngine_ = 1;
        MFrmHwnd = 1;
        return;
      }
    }
    if (!factories_.PlayApi) throw qv::ProjectError("No sound output accepts the window", 5);
    PlayApiCls = Connect(factories_.PlayApi());
    boundEngine_ = 2;
    MFrmHwnd = 2;
  } catch (const std::exception&) {
    // Index and pointers are cleared together, so boundEngine_ never names an engine that is not
    // there.
    boundEngine_ = 0;
    MFrmHwnd = -1;
    StrmDx7Cls.reset();
    PlayApiCls.reset();
    StrmDx9Cls.reset();
  }
}

int32_t PlayDllClass::PlayCurrentPosition() {
  try {
    switch (boundEngine_) {
      case 1:
      case 3: Engine()->UpdatePlayPosition(); return Shared().PlayPosition;
      // PlayApiClass refreshes PlayPosition from its own 40 ms poll while playing, so the stored
      // value is used as it stands.
      case 2: return Shared().PlayPosition;
      default: return 0;
    }
  } catch (const std::exception&) {
    return 0;
  }
}

void PlayDllClass::PlayFromStart(int32_t direction, const char* notReadyStatus) {
  auto& m = Shared();
  // Missing audio is checked before the engine, so when both are missing only the "Not ready"
  // message appears.
  if (m.PlayLength < 1) {
    Status(notReadyStatus);
    RaiseMsgBox(kNotReadyText, kNotReadyTitle);
    return;
  }
  m.PlayDirection = direction;
  // The read position counts from 1 in the direction of play, so in reverse 1 stands for the last
  // frame of the audio.
  m.ChunkReadPosition = 1;
  PlaybackEngine* e = Engine();
  if (!e) {
    Status(kDriverIsOff);
    return;
  }
  // The service engine reports its own failure; the other two leave it to the class.
  const bool started = e->PlayMe();
  if (!started && boundEngine_ != 3) Status("Play Failed");
}

void PlayDllClass::PlayAgain() { PlayFromStart(1, "Play Again - Failed"); }
void PlayDllClass::PlayAgainRev() { PlayFromStart(-1, "Play Again Rev. - Failed"); }

int32_t PlayDllClass::PlayRunningDx7State() { return Shared().PlayState; }

void PlayDllClass::PlayUTurn() {
  PlaybackEngine* e = Engine();
  if (!e) {
    Status(kDriverIsOff);
    Status("U-Turn Failed");
    return;
  }
  if (!e->UTurn()) Status("U-Turn Failed");
}

// pos is a frame number from the start of the audio in both directions; turning it into a reverse
// read position is left to the engine. Direction and position are stored even when no engine is
// bound.
void PlayDllClass::PlayFromPosition(int32_t direction, int32_t pos) {
  auto& m = Shared();
  m.PlayDirection = direction;
  m.PlayPosition = pos;
  PlaybackEngine* e = Engine();
  if (!e) {
    Status(kDriverIsOff);
    Status("Play at.. failed");
    return;
  }
  if (!e->PlayAtCurrentPosition()) Status("Play at.. failed");
}

void PlayDllClass::PlayAtPos(int32_t& Pos) { PlayFromPosition(1, Pos); }
void PlayDllClass::PlayAtPosRev(int32_t& Pos) { PlayFromPosition(-1, Pos); }

void PlayDllClass::StopPlay() {
  try {
    if (PlaybackEngine* e = Engine())
      e->StopPlay();
    else
      Status(kDriverIsOff);
    // Runs even with no engine bound, but after the stop, and is skipped if the stop throws.
    CloseCachedFiles();
  } catch (const std::exception&) {
    RaiseMsgBox("Stop Play error", "Stop Play error");
  }
}

void PlayDllClass::PlayContinue() {
  try {
    if (Shared().PlayLength < 1) {
      Status("Nothing to Continue");
      return;
    }
    if (PlaybackEngine* e = Engine())
      e->PlayContinue();
    else
      Status(kDriverIsOff);
  } catch (const std::exception&) {
    Status("Play Continue error");
  }
}

void PlayDllClass::UpdatePlayPosition() {
  try {
    if (PlaybackEngine* e = Engine()) e->UpdatePlayPosition();
  } catch (const std::exception&) {
    Shared().PlayPosition = 0;
  }
}

void PlayDllClass::PlayPause() {
  try {
    if (PlaybackEngine* e = Engine())
      e->PlayPause();
    else
      Status(kDriverIsOff);
  } catch (const std::exception&) {
    Status("Play Pause error");
  }
}

// PlayApiClass reads the flag when the audio runs out, so switching it during play affects the
// coming end.
void PlayDllClass::LoopPlayON(bool on) { Shared().LoopFlag = on; }

// Keeps factor × PlayRate within 100 to 100000, using the rate at the time of the call. At 44100,
// a factor of 3 gives 132300 and is cut to 100000 / 44100, about 2.27.
float PlayDllClass::ClampTempo(float factor) const {
  // NaN fails both comparisons below and would be stored as a tempo, so it is refused first.
  if (std::isnan(factor)) throw qv::ProjectError("Invalid procedure call or argument", 5);
  const int32_t rate = Shared().PlayRate;
  // With a rate of 0 there is nothing to clamp against, and the divisions below would have a zero
  // divisor.
  if (rate == 0) return factor;
  const double product = static_cast<double>(factor) * rate;
  if (product < 100.0) return static_cast<float>(100.0 / rate);
  if (product > 100000.0) return static_cast<float>(100000.0 / rate);
  return factor;
}

// A refused factor throws before the assignment, so the earlier tempo stays in force.
void PlayDllClass::PlayTempoFor(float factor) { Shared().TempoForward = ClampTempo(factor); }
void PlayDllClass::PlayTempoRev(float factor) { Shared().TempoReverse = ClampTempo(factor); }

void PlayDllClass::Terminate() {
  int32_t none = 0;
  // A window of 0 makes DxObj drop the engine, so playing has ended before ReleaseFiles runs.
  DxObj(none);
  ReleaseFiles();
  StrmDx7Cls.reset();
  PlayApiCls.reset();
  StrmDx9Cls.reset();
}

// QV_PLAYBACK_ENGINE forces a fallback: "1" leaves out the service engine, "2" the service and
// the loop buffer engines; unset or any other value keeps all of them.
EngineFactories EngineFactories::Default() {
  const char* forced = std::getenv("QV_PLAYBACK_ENGINE");
  // A std::string must not be built from a null pointer, which getenv gives for an unset variable.
  const std::string choice = forced ? forced : "";
  EngineFactories f;
  if (choice != "1" && choice != "2") f.StreamDx9 = [] { return std::make_unique<StreamDx9Class>(); };
  if (choice != "2") f.StreamDx7 = [] { return std::make_unique<StreamDx7Class>(); };
  f.PlayApi = [] { return std::make_unique<PlayApiClass>(); };
  return f;
}

}  // namespace playback
