// The frame's close handler and the editor's shutdown.
#include <cstdint>

#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackStartup.h"
#include "editor/core/Recorders.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ProcessEnd.h"

namespace editor::mainwindow {
namespace {

using editor::core::MonkSlots;

bool ShutdownStarted = false;

// Slots From to the last that are in use and hold unsaved audio.
int32_t ChangedFilesFrom(int32_t from) {
  int32_t n = 0;
  for (int32_t i = from; i <= editor::core::MonkSlotCount; ++i) {
    const auto& s = MonkSlots[static_cast<size_t>(i)];
    if (!s.SlotFree && s.FileMemo && s.FileMemo->DataChanged) ++n;
  }
  return n;
}

// Files released before a cancel leave their slots free: their tabs go too, so no tab names a
// file that is no longer open.
void RemoveTabsOfClosedFiles() {
  for (int32_t i = FileTabStrip.TabCount; i >= 1; --i) {
    const editor::core::MonkSlot* s = editor::core::FindMonkSlot(FileTabStrip.Slots[static_cast<size_t>(i)]);
    if (!s || s->SlotFree) RemoveFileTab(i);
  }
  ScrollFileTabs();
  DrawFileTabs();
}

}  // namespace

void MotherModel::QueryUnload(int32_t& Cancel) {
  // A second close while a question of this one is open (a signal, say) waits for that answer.
  static bool asking = false;
  if (asking) {
    Cancel = 1;
    return;
  }
  struct Asking {
    Asking() { asking = true; }
    ~Asking() { asking = false; }
  } scope;
  // The older recorder holding a take refuses first (it says why).
  if (!editor::core::Recorders().Recd_Frm().QueryUserClose()) {
    Cancel = 1;
    return;
  }
  if (editor::core::Recorders().RecdDx9_Frm().Visible()) {
    platform::ui::MsgBox("Please close Recording window before close the main window");
    Cancel = 1;
    return;
  }
  int32_t state = 0;
  for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i) {
    if (state == 0 || state == 1) state = ChangedFilesFrom(i) > 1 ? 1 : 0;
    const auto& slot = MonkSlots[static_cast<size_t>(i)];
    if (slot.SlotFree || !slot.WavBox) continue;
    const auto box = slot.WavBox;  // the slot table may move while the file is asked about
    int32_t answered = 0;
    if (!box->QueryCanUnload(state, answered)) {
      editor::core::CurrentMonkNo = i;
      box->MakeVisible();
      Cancel = 1;
      RebuildFileFoldTabs();
      RemoveTabsOfClosedFiles();
      return;
    }
    if (answered == 2) state = 2;
    if (answered == 4) break;
  }
  Shutdown();
}

void MotherModel::Shutdown() {
  if (ShutdownStarted) return;
  ShutdownStarted = true;
  IsResizing = true;
  WindowPosLoadSave(2);
  if (editor::core::Settings().ShowNewUserGuide) editor::core::UserGuidePresenters::Get().UnloadWindows();
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);
  frame_.SetFrameVisible(false);
  // Stop, release the component's files, withdraw the clip, output off, component released.
  editor::core::StopPlaybackAtExit();
  for (auto& slot : MonkSlots) slot.FileMemo.reset();
  editor::core::WriteExitSettings(editor::core::Settings());
  editor::store::Store().BlockStoreShutdown();
  editor::core::CleanTempFolders();
  platform::help::HelpFileClear();
  platform::ui::EndProcess(1);
}

bool ShutdownHasRun() { return ShutdownStarted; }
void ResetShutdown() { ShutdownStarted = false; }

}  // namespace editor::mainwindow
