/*
 * Owns the process-wide playback state and the holder that joins the editor to the playback
 * component. The holder configures the component once on creation, then passes its events to the
 * status read-out or to a message box. SoundDriverInit works through PlaybackHolder, so the holder
 * has to be made before the output can open. PlayBufferL and PlayBufferR tell ReleasePlayingFiles
 * what the component is reading.
 */
#include "editor/core/PlaybackHolder.h"

#include <vector>

#include "editor/core/MainWindowState.h"
#include "editor/core/PlayDllClassProxy.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "platform/ui/Messages.h"

namespace editor::core {

std::unique_ptr<DsPlayClass> PlaybackHolder;
int32_t SoundDriverState = 0;
std::unique_ptr<editor::store::BlkCarrBuffClass> PlayBufferL;
std::unique_ptr<editor::store::BlkCarrBuffClass> PlayBufferR;
float GearFactor = 1.0f;

namespace {

// True when any block of Buffer reads an opened audio file in place. Every block is looked at.
bool ReadsSourceInPlace(const editor::store::BlkCarrBuffClass* buffer) {
  // A released buffer reads nothing, so null counts as not in place.
  if (!buffer) return false;
  std::vector<int32_t> ids;
  buffer->BuffBlocksGet(ids);
  bool found = false;
  // Ids are taken from index 1 on, so a list with no entry beyond 0 gives false.
  for (size_t i = 1; i < ids.size(); ++i)
    if (buffer->Store().Block(ids[i]).Kind == editor::store::BlockKind::Source) found = true;
  return found;
}

}  // namespace

DsPlayClass::DsPlayClass() : Dll(std::make_unique<PlayDllClassProxy>()) { Configure(); }

DsPlayClass::DsPlayClass(std::unique_ptr<playback::PlayDll> dll) : Dll(std::move(dll)) { Configure(); }

DsPlayClass::~DsPlayClass() {
  // The handler captures this, so it is cleared before the component is released; an event
  // arriving during the release would otherwise reach a holder being destroyed.
  if (Dll) Dll->MsgBoxOb = nullptr;
}

void DsPlayClass::Configure() {
  // Hooked up first, so that whatever the component reports during the settings calls below is
  // already shown.
  Dll->MsgBoxOb = [this](std::string& Msg, std::string& Ttl) { Dll_MsgBoxOb(Msg, Ttl); };
  Dll->MemorySizeToUse(MemoryBudget);
  Dll->AppTmpDir(InstanceTempFolder);
  Dll->LoopPlayON(Settings().LoopOn);
}

void DsPlayClass::ReleasePlayingFiles(bool OnlyOriginal) {
  if (OnlyOriginal) {
    bool inPlace = ReadsSourceInPlace(PlayBufferL.get());
    // The right buffer counts only for a two-channel play; after a mono play its content does not
    // matter.
    if (PlayContext.PlayChannels == 2 && ReadsSourceInPlace(PlayBufferR.get())) inPlace = true;
    if (!inPlace) return;
  }
  Dll->ReleaseFiles();
  // Reached only when ReleaseFiles succeeds; if it throws, the button picture stays as it was.
  ToolImg().ChangePictureToEnabledByName("Play Pause");
}

void DsPlayClass::Dll_MsgBoxOb(std::string& Msg, std::string& Ttl) {
  if (Msg == "S2") {
    MainWindow().PlayStatusLbl = Ttl;
    MainWindow().Changed();
    return;
  }
  platform::ui::MsgBox(Msg, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, Ttl);
}

void SoundDriverInit(int16_t Flag) {
  if (Flag != -1 && Flag != 0) return;
  auto say = [](const std::string& title) {
    platform::ui::MsgBox(kSoundDriverError, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         title);
  };
  try {
    // Thrown here so that a missing holder takes the same path as a failed call: state 0 and a
    // message with this description as its title.
    if (!PlaybackHolder) throw PlayDllError("The playback component is not running", 91);
    if (Flag == -1) {
      // The component needs no window: any positive token opens its output.
      int32_t token = 1;
      // DxObj takes the token by reference and leaves its answer there, which becomes the driver
      // state.
      PlaybackHolder->Dll->DxObj(token);
      SoundDriverState = token;
      // The component's own failure answer (0 or -1) is kept as it came.
      if (token == -1 || token == 0) say("");
    } else {
      int32_t token = 0;
      // The answer to closing is not read; the state becomes 0 whenever the call returns.
      PlaybackHolder->Dll->DxObj(token);
      SoundDriverState = 0;
    }
  } catch (const qv::ProjectError& e) {
    SoundDriverState = 0;
    say(e.Description());
  }
}

}  // namespace editor::core
