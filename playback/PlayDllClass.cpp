#include "playback/PlayDllClass.h"

#include <cmath>

#include "editor/store/BlockStore.h"
#include "editor/store/StoreHooks.h"
#include "platform/error/ProjectError.h"
#include "playback/engine/SharedPlayState.h"
#include "playback/engine/StreamDx9Class.h"

namespace playback {
namespace {

constexpr const char* kNotReadyText = "Not ready";
constexpr const char* kNotReadyTitle = "Do \"Play New\" first";
constexpr const char* kPlayWaveTitle = "Play wave error";   // the two format refusals
constexpr const char* kTrappedTitle = "Play Wave error";    // a trapped error of WriteWaveMemo

}  // namespace

PlayDllClass::PlayDllClass(EngineFactories engines) : factories_(std::move(engines)) {
  auto& m = Shared();
  m.TempoForward = 1.0f;
  m.TempoReverse = 1.0f;
}

void InstallComponentStore(std::function<void(const std::string&)> onMessage) {
  auto& m = Shared();
  m.PlayCarrierL.reset();
  m.PlayCarrierR.reset();
  m.PlayLength = 0;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(
      m.AppTmpDir, m.MemorySizeToUse, editor::store::ComponentStoreHooks(std::move(onMessage))));
}

PlayDllClass::~PlayDllClass() {
  // An engine reports "Stopped" as it goes; nobody listens any more.
  for (auto* e : {StrmDx7Cls.get(), PlayApiCls.get(), StrmDx9Cls.get()})
    if (e) e->MsgBoxOb = nullptr;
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
  Shared().PlayState = 0;
}

void PlayDllClass::DxObj(int32_t& MFrmHwnd) {
  try {
    ReleaseBoundEngine();
    if (MFrmHwnd <= 0) return;
    if (factories_.StreamDx9) {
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
      case 2: return Shared().PlayPosition;
      default: return 0;
    }
  } catch (const std::exception&) {
    return 0;
  }
}

void PlayDllClass::PlayFromStart(int32_t direction, const char* notReadyStatus) {
  auto& m = Shared();
  if (m.PlayLength < 1) {
    Status(notReadyStatus);
    RaiseMsgBox(kNotReadyText, kNotReadyTitle);
    return;
  }
  m.PlayDirection = direction;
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

void PlayDllClass::ReleaseFiles() {
  StopPlay();
  DropCarriers();
  Shared().PlayLength = 0;
}

void PlayDllClass::StopPlay() {
  try {
    if (PlaybackEngine* e = Engine())
      e->StopPlay();
    else
      Status(kDriverIsOff);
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

void PlayDllClass::WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq,
                                 int32_t& WaveNos, std::vector<int32_t>& BlkInLstL,
                                 std::vector<int32_t>& BlkInLstR) {
  auto& m = Shared();
  bool released = false;
  try {
    Status("Writing to Play Buffer");
    if (WaveNos == 0) {
      RaiseMsgBox("Zero size wave found", kPlayWaveTitle);
      Status("Sound Buffer Failed");
      return;
    }
    // A rate outside 1..kMaxRate would give the engines a buffer of no size, a negative one or
    // one past 32 bits; it is refused like any other format the component cannot play.
    if ((FmtChannal != 1 && FmtChannal != 2) || (FmtBits != 8 && FmtBits != 16) || FmtFriq < 1 ||
        FmtFriq > kMaxRate) {
      RaiseMsgBox("Format not Known to write wave file", kPlayWaveTitle);
      Status("Sound Buffer Failed");
      return;
    }
    m.PlayDirection = 1;
    m.ChunkReadPosition = 1;
    ReleaseFiles();
    released = true;
    m.PlayLength = WaveNos;
    Rebuild(BlkInLstL, *m.PlayCarrierL);
    if (FmtChannal == 2) Rebuild(BlkInLstR, *m.PlayCarrierR);
    m.PlayBits = FmtBits;
    m.PlayChannels = FmtChannal;
    m.PlayRate = FmtFriq;
    if (PlaybackEngine* e = Engine()) {
      if (!e->CreateSoundBuffer()) {
        Status("Sound Buffer Failed");
        return;
      }
    } else {
      Status(kDriverIsOff);
    }
    Status("Done");
  } catch (const std::exception& e) {
    const qv::ProjectError* pe = dynamic_cast<const qv::ProjectError*>(&e);
    RaiseMsgBox(pe ? pe->Description() : e.what(), kTrappedTitle);
    Status("Failed to play");
    // Audio half rebuilt would play silence or one channel after "Failed to play": nothing
    // stays loaded and no file stays referenced.
    if (released) {
      try {
        DropCarriers();
      } catch (const std::exception&) {
      }
      m.PlayLength = 0;
    }
  }
}

void PlayDllClass::MemorySizeToUse(int32_t bytes) {
  Shared().MemorySizeToUse = bytes;
  editor::store::Store().SetMemoryBudget(bytes);
}

void PlayDllClass::LoopPlayON(bool on) { Shared().LoopFlag = on; }

float PlayDllClass::ClampTempo(float factor) const {
  if (std::isnan(factor)) throw qv::ProjectError("Invalid procedure call or argument", 5);
  const int32_t rate = Shared().PlayRate;
  if (rate == 0) return factor;
  const double product = static_cast<double>(factor) * rate;
  if (product < 100.0) return static_cast<float>(100.0 / rate);
  if (product > 100000.0) return static_cast<float>(100000.0 / rate);
  return factor;
}

void PlayDllClass::PlayTempoFor(float factor) { Shared().TempoForward = ClampTempo(factor); }
void PlayDllClass::PlayTempoRev(float factor) { Shared().TempoReverse = ClampTempo(factor); }

void PlayDllClass::AppTmpDir(const std::string& folder) {
  Shared().AppTmpDir = folder;
  editor::store::Store().SetInstanceFolder(folder);
}

void PlayDllClass::CloseCachedFiles() {
  auto& store = editor::store::Store();
  for (int32_t i = 1; i <= store.SourceFileCount(); ++i) store.CloseSourceFile(i);
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i) store.CloseSwapFile(i);
}

void PlayDllClass::DropCarriers() {
  auto& m = Shared();
  m.PlayCarrierL.reset();
  m.PlayCarrierR.reset();
  m.PlayCarrierL = std::make_unique<editor::store::BlkCarrBuffClass>();
  m.PlayCarrierR = std::make_unique<editor::store::BlkCarrBuffClass>();
}

void PlayDllClass::Rebuild(const std::vector<int32_t>& list,
                           editor::store::BlkCarrBuffClass& carrier) {
  std::vector<int32_t> ids;
  editor::store::Store().BlocksDeserialize(list, ids, false);
  carrier.BuffBlocksPutFresh(ids);
}

void PlayDllClass::Terminate() {
  int32_t none = 0;
  DxObj(none);
  ReleaseFiles();
  StrmDx7Cls.reset();
  PlayApiCls.reset();
  StrmDx9Cls.reset();
}

}  // namespace playback

namespace playback {
// The DirectX 7 and waveOut engines are not part of this build yet: the service engine accepts
// every window, so DxObj never reaches them.
EngineFactories EngineFactories::Default() {
  EngineFactories f;
  f.StreamDx9 = [] { return std::make_unique<StreamDx9Class>(); };
  return f;
}
}  // namespace playback
