#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playback/interface/PlayDll.h"

namespace editor::mainwindow::ui {
class MotherFrm;
}

namespace editor::program {

// The editor's start-up, in its fixed order of steps: folders, settings, temp folders, memory
// budget, the block store and the windows' services, the system records, colours and ruler steps,
// the playback component, the main window with its progress bar and editing window, the blank
// first file, the window shown, sound output switched on and reported, the DirectX 9 notice, the
// command-line file and the first tip. Notices do not wait, and the tip is offered once the event
// loop runs, so nothing here blocks before the loop starts.
class EditorMain {
 public:
  // Args as main receives them (the program's path first).
  explicit EditorMain(std::vector<std::string> Args);
  virtual ~EditorMain();
  EditorMain(const EditorMain&) = delete;
  EditorMain& operator=(const EditorMain&) = delete;

  // Runs every step. An error shows its description. Before the main window is loaded it ends
  // start-up: the instance folder and the services go, and Main answers false (the program
  // ends). Afterwards the steps left are skipped and the window stays: true.
  bool Main();

  // After the event loop (the close handler has normally shut the editor down already; anything
  // else that ended the loop gets the shutdown here, so no temp file stays): the main window and
  // the slots go, then every installed window and command while the QApplication still exists.
  // The editor's exit code, 1, as its callers expect.
  int Finish();

  // Called after each step with its name (tests watch the order).
  std::function<void(const std::string& step)> OnStep;

  // The main window, from its step on.
  std::unique_ptr<editor::mainwindow::ui::MotherFrm> Frame;
  // The command-line text (step "KeepCommandLine").
  std::string CommandLine;

  // The names of the steps, in the order Main runs them.
  static std::vector<std::string> StepNames();

 protected:
  // The playback component to start; null (the default) starts the real one.
  virtual std::unique_ptr<playback::PlayDll> MakePlayDll();

 private:
  struct Step;
  static const std::vector<Step>& Steps();
  void InitCommonControls();
  void CreateLameEncoder();
  void SetErrorTrap();
  void InitCommonCtrls();
  void KeepCommandLine();
  void InitTempFolder();
  void MakeWorkFolder();
  void ReadSettings();
  void PrepareTempFolders();
  void MeasureMemoryBudget();
  void InstallStoreAndWindows();
  void RecordSystemInfo();
  void LoadColorScheme();
  void InitRulerSteps();
  void CreatePlaybackHolder();
  void CreateToolImg();
  void LoadMainWindow();
  void CreateAppProgressBar();
  void LoadEditingWindow();
  void OpenBlankFile();
  void ShowMainWindow();
  void SetMainWindowReady();
  void LayOutEditingWindow();
  void ShowHourglass();
  void SwitchSoundOutputOn();
  void ShowSoundOutputState();
  void RestorePointer();
  void OfferDirectX9Notice();
  void OpenCommandLineFile();
  void OfferFirstTip();

  std::vector<std::string> args_;
};

// The DirectX 9 notice: shown when the sound output is not the component's first engine and
// General/"Dx9Msg" is 0, which then becomes 1, so it shows once. With the first engine open the
// key is neither read nor written.
void OfferDirectX9Notice(int32_t soundDriverState);

}  // namespace editor::program
