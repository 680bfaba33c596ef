/*
 * Installs the block store first, then the dialogs, commands, windows and tool-button painter, and
 * lets part of them go again at the end. PrepareEditorProcess runs as one step of EditorMain,
 * after the steps for the temp folders and the memory budget. A start that fails goes through
 * EndFailedStartup, which ends in the same ReleaseEditorWindows that a normal run calls from
 * EditorMain::Finish.
 */
#include "editor/program/EditorStartup.h"

#include "editor/program/ui/FileWindows.h"
#include "editor/program/ui/SlotWindows.h"
#include "editor/program/DisplayBinding.h"
#include "editor/editing/ui/CommandsInstall.h"
#include "editor/effectdialogs/ui/EffectDialogWindows.h"
#include "editor/effectdialogs/preview/EchoPreview.h"
#include "editor/effects/algorithms/EchoBuffer.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/equalizer/preview/BandPreview.h"
#include "editor/equalizer/ui/EqualizerWindows.h"
#include "editor/mainwindow/ui/ColorSchemeFrm.h"
#include "editor/tabmenu/ui/ToolImgPainter.h"
#include "editor/recording/ui/RecorderWindows.h"
#include "editor/recording/ui/MixerVolFrm.h"
#include "editor/bookmarks/BookmarkCommands.h"
#include "editor/bookmarks/ui/BokMrkFrm.h"

#include <sys/stat.h>

#include <typeinfo>

#include "editor/core/PlaybackHolder.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/LameEncoder.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/files/commands/ui/BatchForms.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/DocumentHooks.h"
#include "editor/store/document/ui/UndoClearFrm.h"
#include "editor/store/ui/ChkDskSpcFrm.h"
#include "platform/system/File.h"
#include "platform/system/System.h"

namespace editor::program {

using namespace editor::core;

// The painter check near the end compares exact types, so a manager of a class derived from
// ToolImgState also stays in place.
void PrepareEditorProcess() {
  // Channel buffers of an earlier start-up in this process hold blocks of the store replaced
  // here: they go first, while that store still exists.
  PlayBufferL.reset();
  PlayBufferR.reset();
  // InstanceTempFolder and MemoryBudget are read at this moment, so both must have their final
  // values before this call.
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(
      InstanceTempFolder, MemoryBudget, editor::store::EditorStoreHooks()));
  editor::store::InstallChkDskSpcDialog();
  editor::store::InstallUndoClearDialog();
  editor::store::BindDocumentHooks();
  InstallSlotWindowsAndHelp();
  InstallWaveDisplay();
  editor::editing::InstallEditingAndEffectCommands();
  editor::mainwindow::ui::InstallColorSchemeChooser();
  editor::effectdialogs::ui::InstallEffectDialogWindows();
  // The preview gets its sample routine as a function pointer, and the equalizer preview below
  // gets its two the same way. The previews thus run the routines of the effects code itself.
  editor::effectdialogs::preview::SetEchoSampleFunction(&editor::effects::EchoBuffer);
  editor::equalizer::ui::InstallEqualizerWindows();
  editor::equalizer::preview::SetEqualizerSampleFunctions(&editor::effects::EqualizeBuffer,
                                                          &editor::effects::SplitIntoBands);
  InstallFileWindows();
  editor::files::commands::InstallFileCommands();
  editor::files::commands::ui::InstallBatchWindows();
  editor::bookmarks::InstallBookmarkCommands();
  editor::bookmarks::ui::InstallBookmarkWindows();
  // The tool buttons are painted from now on, in place of the state-only manager; a manager
  // installed before start-up (a test's) stays.
  if (const auto& installed = ToolImg(); typeid(installed) == typeid(ToolImgState))
    ToolImages::Install(std::make_unique<editor::tabmenu::ui::ToolImgPainter>());
  editor::recording::ui::InstallRecorderWindows();
  editor::recording::ui::InstallMixerVolWindow();
}

// The store shuts down first, while the folder that holds its swap files still exists; the windows
// go last.
void EndFailedStartup() {
  // The instance folder was made at start-up; nothing else will remove it.
  editor::store::Store().BlockStoreShutdown();
  CleanTempFolders();
  ReleaseEditorWindows();
}

// In a normal end EditorMain::Finish has already destroyed the main window and reset the slots
// when this runs.
void ReleaseEditorWindows() {
  editor::recording::ui::ReleaseRecorderWindows();
  editor::files::commands::ReleaseFileCommands();
  ReleaseFileWindows();
  ReleaseSlotWindowsAndHelp();
}

}  // namespace editor::program
