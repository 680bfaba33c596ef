/*
 * Runs the editor's start-up as a fixed table of named steps, and its end in Finish. Main walks
 * the table in order and reports a finished step through OnStep; an exception stops the walk and
 * its text is shown as a notice. What happens next depends on Frame: once the main window exists
 * the editor runs on, otherwise the start is undone. Steps hand results to later ones through
 * shared state such as CommandLine, Frame and SoundDriverState, so their order matters.
 */
#include "editor/program/ui/EditorMain.h"

#include <sys/stat.h>

#include "editor/bookmarks/BokMrkEdtModel.h"
#include "editor/bookmarks/BookmarkCommands.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/ui/SkinLook.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/PlaybackStartup.h"
#include "editor/core/RecentFiles.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/files/LameEncoder.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/CommandLine.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/help/Help.h"
#include "platform/system/File.h"
#include "platform/system/System.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Posts.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::program {

using namespace editor::core;

// Pairs a step's public name with the member function that does it, so Main can run the table and
// StepNames can list it without running anything.
struct EditorMain::Step {
  const char* name;
  void (EditorMain::*run)();
};

const std::vector<EditorMain::Step>& EditorMain::Steps() {
  // The order carries dependencies. MeasureMemoryBudget comes before InstallStoreAndWindows, which
  // passes the budget to the block store. LoadMainWindow comes before the steps that use Frame,
  // and OpenBlankFile before OpenCommandLineFile, which replaces the blank file in slot 1.
  static const std::vector<Step> steps = {
      {"InitCommonControls", &EditorMain::InitCommonControls},
      {"CreateLameEncoder", &EditorMain::CreateLameEncoder},
      {"SetErrorTrap", &EditorMain::SetErrorTrap},
      {"InitCommonCtrls", &EditorMain::InitCommonCtrls},
      {"KeepCommandLine", &EditorMain::KeepCommandLine},
      {"InitTempFolder", &EditorMain::InitTempFolder},
      {"MakeWorkFolder", &EditorMain::MakeWorkFolder},
      {"ReadSettings", &EditorMain::ReadSettings},
      {"PrepareTempFolders", &EditorMain::PrepareTempFolders},
      {"MeasureMemoryBudget", &EditorMain::MeasureMemoryBudget},
      {"InstallStoreAndWindows", &EditorMain::InstallStoreAndWindows},
      {"RecordSystemInfo", &EditorMain::RecordSystemInfo},
      {"LoadColorScheme", &EditorMain::LoadColorScheme},
      {"InitRulerSteps", &EditorMain::InitRulerSteps},
      {"CreatePlaybackHolder", &EditorMain::CreatePlaybackHolder},
      {"CreateToolImg", &EditorMain::CreateToolImg},
      {"LoadMainWindow", &EditorMain::LoadMainWindow},
      {"CreateAppProgressBar", &EditorMain::CreateAppProgressBar},
      {"LoadEditingWindow", &EditorMain::LoadEditingWindow},
      {"OpenBlankFile", &EditorMain::OpenBlankFile},
      {"ShowMainWindow", &EditorMain::ShowMainWindow},
      {"SetMainWindowReady", &EditorMain::SetMainWindowReady},
      {"LayOutEditingWindow", &EditorMain::LayOutEditingWindow},
      {"ShowHourglass", &EditorMain::ShowHourglass},
      {"SwitchSoundOutputOn", &EditorMain::SwitchSoundOutputOn},
      {"ShowSoundOutputState", &EditorMain::ShowSoundOutputState},
      {"RestorePointer", &EditorMain::RestorePointer},
      {"OfferDirectX9Notice", &EditorMain::OfferDirectX9Notice},
      {"OpenCommandLineFile", &EditorMain::OpenCommandLineFile},
      {"OfferFirstTip", &EditorMain::OfferFirstTip},
  };
  return steps;
}

std::vector<std::string> EditorMain::StepNames() {
  std::vector<std::string> names;
  for (const Step& s : Steps()) names.emplace_back(s.name);
  return names;
}

EditorMain::EditorMain(std::vector<std::string> Args) : args_(std::move(Args)) {}
EditorMain::~EditorMain() = default;

// True means there is a main window to run, not that every step was done. If SwitchSoundOutputOn
// throws, for example, the notice appears, the steps after it are skipped and the result is still
// true, because Frame is set.
bool EditorMain::Main() {
  // A save past the file-size limit fails as a save, it does not end the editor.
  platform::system::IgnoreFileSizeSignal();
  std::string error;
  try {
    for (const Step& s : Steps()) {
      (this->*s.run)();
      // Called only after the step has returned. main.cpp compares the name with "LoadMainWindow"
      // to pick up the frame, so a name in the table cannot be changed alone.
      if (OnStep) OnStep(s.name);
    }
    return true;
  } catch (const ProjectError& e) {
    error = e.Description();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // A throw between ShowHourglass and RestorePointer skips the latter, so the wait pointer is
  // taken back here before the notice shows.
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
  platform::ui::ShowNotice(error);
  if (Frame) return true;
  EndFailedStartup();
  return false;
}

// The order matters: the model's shutdown needs the frame that owns it, the frame goes before the
// slots, and the installed windows and commands are released last.
int EditorMain::Finish() {
  // The close sequence may have run the shutdown already; the check keeps it from running twice.
  if (Frame && !editor::mainwindow::ShutdownHasRun()) Frame->Model().Shutdown();
  Frame.reset();
  ResetMonkSlots();
  ReleaseEditorWindows();
  return 1;
}

// CreatePlaybackHolder passes this result to StartPlayback, so with null no player object is
// supplied from here.
std::unique_ptr<playback::PlayDll> EditorMain::MakePlayDll() { return nullptr; }

// Qt's widgets need no registration: both initialisers succeed without doing anything.
// The skin's style and palette for the whole application: message boxes, file dialogs and the
// plain-style dialogs take the skinned windows' colours.
void EditorMain::InitCommonControls() { editor::controls::ui::ApplySkinLook(); }
void EditorMain::CreateLameEncoder() { editor::files::AppLameEncoder(); }
void EditorMain::SetErrorTrap() { ErrorTrapOn = true; }
void EditorMain::InitCommonCtrls() {}
// The program's own path is left out: the arguments "editor", "my", "song.wav" give "my song.wav".
// The text is kept for the OpenCommandLineFile step near the end.
void EditorMain::KeepCommandLine() { CommandLine = JoinCommandLine(args_); }
// The qualifier picks the core's function. Without it the name would mean this member, which would
// then call itself without end; the same holds for the other steps that share a name with a core
// function.
void EditorMain::InitTempFolder() { editor::core::InitTempFolder(); }

// On a later start the folder is already there; mkdir then fails and leaves it and its contents as
// they are.
void EditorMain::MakeWorkFolder() {
  WorkFolder = platform::system::ProgramFolder() + "/Work";
  ::mkdir(WorkFolder.c_str(), 0755);
}

void EditorMain::ReadSettings() {
  Settings() = LoadEditorSettings();
  GearFactor = 1.0f;
}

void EditorMain::PrepareTempFolders() { editor::core::PrepareTempFolders(); }
void EditorMain::MeasureMemoryBudget() { editor::core::MeasureMemoryBudget(); }
void EditorMain::InstallStoreAndWindows() { PrepareEditorProcess(); }
void EditorMain::RecordSystemInfo() { editor::core::RecordSystemInfo(); }
void EditorMain::LoadColorScheme() { editor::core::LoadColorScheme(); }
void EditorMain::InitRulerSteps() { editor::core::InitRulerSteps(); }
void EditorMain::CreatePlaybackHolder() { StartPlayback(MakePlayDll()); }
void EditorMain::CreateToolImg() { ToolImg(); }

void EditorMain::LoadMainWindow() {
  Frame = std::make_unique<editor::mainwindow::ui::MotherFrm>();
  platform::ui::SetOwnerWindow(Frame.get());
  Frame->Load();
  Frame->Model().OpenDroppedFiles = OpenDroppedFiles;
  // The frame's bookmark hooks: its add command and the editing window's rename key.
  Frame->Model().AddBookmark = [](int32_t source) { editor::bookmarks::AddBookmark(source); };
  Frame->Editor().Keys().EditBookmarkDialog = [](BookmarkRec& bookmark) {
    return editor::bookmarks::EditBookmarkDialog(0, bookmark);
  };
  // Both buffers are made after InstallStoreAndWindows, whose PrepareEditorProcess drops the old
  // ones and puts the new store in place. Made earlier, they would be reset there.
  PlayBufferL = std::make_unique<editor::store::BlkCarrBuffClass>();
  PlayBufferR = std::make_unique<editor::store::BlkCarrBuffClass>();
  platform::help::HelpFileSet();
  UpdateLastFiles("");
}

// The bar goes into the frame's bottom panel, so the frame must be loaded first.
void EditorMain::CreateAppProgressBar() { editor::controls::ui::CreateAppProgressBar(Frame->BottomPanel()); }

// The editing window is the frame's central widget, made with it; its layout comes at step
// "LayOutEditingWindow", once the frame shows.
void EditorMain::LoadEditingWindow() {}

void EditorMain::OpenBlankFile() { editor::files::commands::NewFileAtStartup(); }

// The current slot or its WavBox may be missing; then the frame is shown alone.
void EditorMain::ShowMainWindow() {
  Frame->show();
  // The file's parts show with the window.
  if (MonkSlot* slot = FindMonkSlot(CurrentMonkNo); slot && slot->WavBox) slot->WavBox->MakeVisible();
}

void EditorMain::SetMainWindowReady() { MainWindowReady = true; }
void EditorMain::LayOutEditingWindow() { Frame->Editor().ForcedFormResize(); }
void EditorMain::ShowHourglass() { platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait); }
void EditorMain::SwitchSoundOutputOn() { editor::core::SwitchSoundOutputOn(); }

// A state of 1 or more reads "Ready", and 0 or below reads "Failed". This has to follow
// SwitchSoundOutputOn to show the state after that attempt.
void EditorMain::ShowSoundOutputState() {
  MainWindow().PlayPosLbl = SoundDriverState > 0 ? "Ready" : "Failed";
  MainWindow().Changed();
}

void EditorMain::RestorePointer() { platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default); }
void EditorMain::OfferDirectX9Notice() { editor::program::OfferDirectX9Notice(SoundDriverState); }

// A start without arguments, or with blanks alone, stops here. Passed on, the empty text would
// name no file and bring up the notice about the command line.
void EditorMain::OpenCommandLineFile() {
  const auto a = CommandLine.find_first_not_of(' ');
  if (a != std::string::npos) editor::program::OpenCommandLineFile(CommandLine);
}

// The posted call captures nothing, so it does not depend on this object when the loop runs it.
void EditorMain::OfferFirstTip() {
  // Offered from the event loop, so that the tip window's modal run is the loop's, not start-up's.
  platform::ui::PostCall([] {
    ShowUserGuide(
        "Move the mouse pointer over any button to read a short description in the status bar at the bottom of "
        "the main window.",
        "", false, false);
  });
}

void OfferDirectX9Notice(int32_t soundDriverState) {
  // Only state 1 skips the notice; 0, a negative state or 2 goes on to the stored flag.
  if (soundDriverState == 1) return;
  if (GetIniInt("General", "Dx9Msg", "0") != 0) return;
  platform::ui::ShowNotice(
      "This Needs DirectX9 to manage the Play functions.\r\nIf you are running a Windows version earlier then "
      "Xp,\r\nplease download and install DirectX9");
  // Written once the notice has been shown, so a later call reads 1 for Dx9Msg and returns at the
  // check above.
  SetIniValue("General", "Dx9Msg", "1");
}

}  // namespace editor::program
