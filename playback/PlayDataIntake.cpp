// The part of PlayDllClass that takes audio in and lets it go: WriteWaveMemo rebuilds the editor's
// block lists in the component's own store, ReleaseFiles drops them and closes every file.
#include <memory>

#include "editor/store/BlockStore.h"
#include "editor/store/StoreHooks.h"
#include "platform/error/ProjectError.h"
#include "playback/PlayDllClass.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {
namespace {

constexpr const char* kPlayWaveTitle = "Play wave error";  // the two format refusals
constexpr const char* kTrappedTitle = "Play Wave error";   // a trapped error of WriteWaveMemo

}  // namespace

void InstallComponentStore(std::function<void(const std::string&)> onMessage) {
  auto& m = Shared();
  m.PlayCarrierL.reset();
  m.PlayCarrierR.reset();
  m.PlayLength = 0;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(
      m.AppTmpDir, m.MemorySizeToUse, editor::store::ComponentStoreHooks(std::move(onMessage))));
}

void PlayDllClass::ReleaseFiles() {
  StopPlay();
  DropCarriers();
  Shared().PlayLength = 0;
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

}  // namespace playback
