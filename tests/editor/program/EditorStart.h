#pragma once
// The editor's start-up as main runs it, in the test's process: the real windows (offscreen),
// store and commands over the fake system's folders, with fakes only at the edges (messages,
// timers, common dialogs, the tip windows, modal runs, and a FakePlayDll for the playback
// component). Link tests_editor_start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/core/slots/MonkSlot.h"
#include "editor/program/ui/EditorMain.h"
#include "fakes/CoreFakes.h"
#include "fakes/FakePlayDll.h"
#include "fakes/UiFakes.h"

namespace editor::mainwindow::ui {
class MotherFrm;
}
namespace editor::editwindow::ui {
class WaveEditor_Frm;
}

namespace qvtest {

// The start-up over a FakePlayDll whose output answers DxAnswers in turn (1 the first engine, 2
// the wave-out engine, 0 none); ComponentMissing makes the component fail to start.
class ScriptedStart : public editor::program::EditorMain {
 public:
  using EditorMain::EditorMain;
  std::vector<int32_t> DxAnswers{1};
  bool ComponentMissing = false;
  // The component made by the last start-up (owned by the playback holder).
  FakePlayDll* Dll = nullptr;

 protected:
  std::unique_ptr<playback::PlayDll> MakePlayDll() override;
};

class EditorStartTest : public ::testing::Test {
 protected:
  EditorStartTest();
  ~EditorStartTest() override;

  // Runs main's start-up with Args (the program's path first) and lets the event loop run once
  // (the first tip is offered from it); Main's answer. An editor started before is finished first. The steps' names go to Ran. The tip
  // windows are scripted (Guides) once installed; every other modal window is recorded in
  // ModalShown by its class name and closed at once, as a Cancel.
  bool Start(std::vector<std::string> args = {"QuilvatoneAudioEditor"}, std::vector<int32_t> dx = {1},
             bool missing = false);
  // What main does after its loop (the close handler's shutdown when it has not run), then the
  // state a next start-up in this process needs; main's exit code, or 0 when nothing started.
  int Finish();

  editor::mainwindow::ui::MotherFrm& Frame();
  editor::editwindow::ui::WaveEditor_Frm& Editor();
  FakePlayDll& Dll() { return *start->Dll; }
  editor::core::MonkSlot& Slot(int32_t no) { return editor::core::MonkSlots[static_cast<size_t>(no)]; }
  // A path in a fresh folder of the test's own.
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  UiFakes ui;
  std::string dir;
  std::unique_ptr<ScriptedStart> start;
  std::vector<std::string> Ran;
  ScriptedUserGuide* Guides = nullptr;
  std::vector<std::string> ModalShown;

 private:
  std::unique_ptr<editor::core::UserGuidePresenter> previousGuides_;
};

}  // namespace qvtest
