/*
 * Starts the editor inside a test and afterwards resets the global state that start-up touched.
 * Start hands its script to a ScriptedStart before running Main, which gets its playback component
 * from MakePlayDll. Finish must run before the next start, and the destructor calls it as well.
 */
#include "EditorStart.h"

#include <QCoreApplication>
#include <QDialog>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "platform/rpc/RpcError.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"

namespace qvtest {

std::unique_ptr<playback::PlayDll> ScriptedStart::MakePlayDll() {
  if (ComponentMissing)
    throw platform::rpc::RpcError("The playback component could not be started", platform::rpc::kErrCannotCreate);
  auto dll = std::make_unique<FakePlayDll>();
  // A copy shared by the handler's calls, so using up answers leaves DxAnswers unchanged.
  auto answers = std::make_shared<std::vector<int32_t>>(DxAnswers);
  dll->On("DxObj", [answers](std::vector<platform::rpc::Value>& a) {
    int32_t& window = std::get<int32_t>(a[0]);
    // A value below 1 goes back untouched and uses up no answer.
    if (window < 1) return;
    window = answers->empty() ? 1 : answers->front();
    // The last answer stays and repeats: {2, 0} gives 2, then 0 on every later call.
    if (answers->size() > 1) answers->erase(answers->begin());
  });
  Dll = dll.get();
  return dll;
}

EditorStartTest::EditorStartTest() : dir(MakeTempSubdir("files")) {
  EnsureQtApp();
  platform::ui::SetModalRunner([this](QDialog& shown) {
    ModalShown.emplace_back(shown.metaObject()->className());
    shown.hide();
  });
}

EditorStartTest::~EditorStartTest() {
  Finish();
  // The runner captured this fixture, so it must not outlive it.
  platform::ui::SetModalRunner({});
}

bool EditorStartTest::Start(std::vector<std::string> args, std::vector<int32_t> dx, bool missing) {
  start = std::make_unique<ScriptedStart>(std::move(args));
  start->DxAnswers = std::move(dx);
  start->ComponentMissing = missing;
  Ran.clear();
  start->OnStep = [this](const std::string& step) {
    Ran.push_back(step);
    if (step == "InstallStoreAndWindows") {
      Guides = new ScriptedUserGuide;
      auto previous = editor::core::UserGuidePresenters::Install(std::unique_ptr<editor::core::UserGuidePresenter>(Guides));
      // Only the first replaced presenter is kept; a later install would return a scripted one.
      if (!previousGuides_) previousGuides_ = std::move(previous);
    }
  };
  const bool running = start->Main();
  QCoreApplication::processEvents();
  return running;
}

int EditorStartTest::Finish() {
  if (!start) return 0;
  const int code = start->Finish();
  if (previousGuides_) editor::core::UserGuidePresenters::Install(std::move(previousGuides_));
  // Reinstalling the earlier presenter released the scripted one, so this pointer would dangle.
  Guides = nullptr;
  editor::mainwindow::ResetShutdown();
  editor::mainwindow::ResetFileTabs();
  editor::core::MainWindowReady = false;
  start.reset();
  return code;
}

editor::mainwindow::ui::MotherFrm& EditorStartTest::Frame() { return *start->Frame; }
editor::editwindow::ui::WaveEditor_Frm& EditorStartTest::Editor() { return start->Frame->Editor(); }

}  // namespace qvtest
