// The editor's start-up run in this process over the fake system's folders, a scripted playback
// component and scripted messages, with the real windows (offscreen).
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorMain.h"
#include "fakes/CoreFakes.h"
#include "fakes/FakePlayDll.h"
#include "fakes/UiFakes.h"
#include "platform/rpc/RpcError.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"
#include "support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;

// Start-up with a FakePlayDll whose output answers DxAnswers in turn (1 the first engine, 2 the
// wave-out engine, 0 none); the tip windows are scripted once installed.
class ScriptedStart : public editor::program::EditorMain {
 public:
  using EditorMain::EditorMain;
  std::vector<int32_t> dxAnswers{1};
  bool componentMissing = false;
  qvtest::ScriptedUserGuide* guides = nullptr;

 protected:
  std::unique_ptr<playback::PlayDll> MakePlayDll() override {
    if (componentMissing)
      throw platform::rpc::RpcError("The playback component could not be started", platform::rpc::kErrCannotCreate);
    auto dll = std::make_unique<qvtest::FakePlayDll>();
    auto answers = std::make_shared<std::vector<int32_t>>(dxAnswers);
    dll->On("DxObj", [answers](std::vector<platform::rpc::Value>& a) {
      int32_t& window = std::get<int32_t>(a[0]);
      if (window < 1) return;
      window = answers->empty() ? 1 : answers->front();
      if (answers->size() > 1) answers->erase(answers->begin());
    });
    return dll;
  }
};

class Startup : public ::testing::Test {
 protected:
  Startup() { qvtest::EnsureQtApp(); }
  ~Startup() override { Finish(); }

  // Runs the start-up; the steps' names as they ran.
  std::vector<std::string> Start(std::vector<std::string> args = {"QuilvatoneAudioEditor"},
                                 std::vector<int32_t> dx = {1}, bool missing = false) {
    start = std::make_unique<ScriptedStart>(std::move(args));
    start->dxAnswers = std::move(dx);
    start->componentMissing = missing;
    std::vector<std::string> ran;
    start->OnStep = [&](const std::string& step) {
      ran.push_back(step);
      if (step == "InstallStoreAndWindows") {
        guides = new qvtest::ScriptedUserGuide;
        previousGuides = UserGuidePresenters::Install(std::unique_ptr<UserGuidePresenter>(guides));
      }
    };
    running = start->Main();
    QCoreApplication::processEvents();  // the first tip is offered from the event loop
    return ran;
  }
  // The close handler's shutdown, then what main does after its loop.
  void Finish() {
    if (!start) return;
    if (start->Frame && !editor::mainwindow::ShutdownHasRun()) start->Frame->Model().Shutdown();
    start->Frame.reset();
    ResetMonkSlots();
    editor::program::ReleaseEditorWindows();
    if (previousGuides) UserGuidePresenters::Install(std::move(previousGuides));
    editor::mainwindow::ResetShutdown();
    editor::mainwindow::ResetFileTabs();
    MainWindowReady = false;
    start.reset();
  }
  std::string Ini(const std::string& section, const std::string& key) {
    return GetIniValue(section, key, "<missing>");
  }

  qvtest::UiFakes ui;
  std::unique_ptr<ScriptedStart> start;
  bool running = false;
  qvtest::ScriptedUserGuide* guides = nullptr;
  std::unique_ptr<UserGuidePresenter> previousGuides;
};

TEST_F(Startup, RunsItsStepsInOrderAndShowsTheBlankFile) {
  const auto ran = Start();
  const std::vector<std::string> order = {
      "InitCommonControls", "CreateLameEncoder", "SetErrorTrap", "InitCommonCtrls", "KeepCommandLine",
      "InitTempFolder", "MakeWorkFolder", "ReadSettings", "PrepareTempFolders", "MeasureMemoryBudget",
      "InstallStoreAndWindows", "RecordSystemInfo", "LoadColorScheme", "InitRulerSteps", "CreatePlaybackHolder",
      "CreateToolImg", "LoadMainWindow", "CreateAppProgressBar", "LoadEditingWindow", "OpenBlankFile",
      "ShowMainWindow", "SetMainWindowReady", "LayOutEditingWindow", "ShowHourglass", "SwitchSoundOutputOn",
      "ShowSoundOutputState", "RestorePointer", "OfferDirectX9Notice", "OpenCommandLineFile", "OfferFirstTip"};
  EXPECT_EQ(ran, order);
  ASSERT_TRUE(running);
  ASSERT_TRUE(start->Frame);
  EXPECT_TRUE(start->Frame->isVisible());
  EXPECT_TRUE(MainWindowReady);
  EXPECT_TRUE(ErrorTrapOn);
  EXPECT_EQ(GearFactor, 1.0f);
  EXPECT_EQ(SoundDriverState, 1);
  EXPECT_EQ(MainWindow().PlayPosLbl, "Ready");
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Default);
  ASSERT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(MonkSlots[1].Title, "_new");
  EXPECT_EQ(editor::mainwindow::FileTabStrip.Captions[1], "< New >");
  EXPECT_TRUE(fs::is_directory(InstanceTempFolder));
  // The first run's records and colours; with the first engine open the notice's key stays unwritten.
  EXPECT_EQ(Ini("General", "DirectXInstalled"), "DirectX-9-0");
  EXPECT_EQ(Ini("Color", "WaveFormDrawStyle"), "3");
  EXPECT_EQ(Ini("General", "Dx9Msg"), "<missing>");
  EXPECT_TRUE(ui.notices.shown.empty());
  ASSERT_EQ(guides->shown.size(), 1u);
  EXPECT_EQ(guides->shown[0].GuideLbl,
            "Move the mouse pointer over any button to read a short description in the status bar at the bottom "
            "of the main window.");
  start->Frame->resize(900, 560);
  QCoreApplication::processEvents();
  EXPECT_FALSE(qvtest::SaveScreenshot(start->Frame.get(), "startup-main-window").isEmpty());
  EXPECT_EQ(editor::program::EditorMain::StepNames(), order);
}

TEST_F(Startup, TheDirectX9NoticeShowsOnceWhenTheOutputIsNotTheFirstEngine) {
  SetIniValue("General", "Dx9Msg", "0");
  Start({"QuilvatoneAudioEditor"}, {2});
  EXPECT_EQ(SoundDriverState, 2);
  EXPECT_EQ(MainWindow().PlayPosLbl, "Ready");
  ASSERT_EQ(ui.notices.shown.size(), 1u);
  EXPECT_EQ(ui.notices.shown[0].text,
            "This Needs DirectX9 to manage the Play functions.\r\nIf you are running a Windows version earlier then "
            "Xp,\r\nplease download and install DirectX9");
  EXPECT_EQ(ui.notices.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_EQ(Ini("General", "Dx9Msg"), "1");
  Finish();

  // The next start, with no output at all: "Failed", and the notice does not come again.
  ui.messages.Allow();  // the output's own failure message
  Start({"QuilvatoneAudioEditor"}, {0});
  EXPECT_EQ(SoundDriverState, 0);
  EXPECT_EQ(MainWindow().PlayPosLbl, "Failed");
  EXPECT_EQ(ui.notices.shown.size(), 1u);
  EXPECT_EQ(Ini("General", "Dx9Msg"), "1");
}

TEST_F(Startup, AMissingComponentEndsStartUpWithOneMessageNoWindowAndNoInstanceFolder) {
  const auto ran = Start({"QuilvatoneAudioEditor"}, {1}, true);
  EXPECT_FALSE(running);
  EXPECT_FALSE(start->Frame);
  EXPECT_EQ(ran.back(), "InitRulerSteps");
  EXPECT_EQ(ui.notices.Texts(), std::vector<std::string>{"The playback component could not be started"});
  ASSERT_FALSE(InstanceTempFolder.empty());
  EXPECT_FALSE(fs::exists(InstanceTempFolder));
  EXPECT_TRUE(fs::is_directory(TempBaseFolder));
  EXPECT_TRUE(ui.processEnd.codes.empty());
}

TEST_F(Startup, ATempFolderThatCannotBeMadeEndsStartUpWithItsMessage) {
  // A file where the shared temp folder should be.
  qvtest::WriteFile(ui.system.tempPath + "/RiRaMay2011", "in the way");
  const auto ran = Start();
  EXPECT_FALSE(running);
  EXPECT_FALSE(start->Frame);
  EXPECT_EQ(ran.back(), "ReadSettings");
  ASSERT_EQ(ui.notices.shown.size(), 1u);
  EXPECT_NE(ui.notices.shown[0].text.find("RiRaMay2011"), std::string::npos) << ui.notices.shown[0].text;
  EXPECT_EQ(PlaybackHolder, nullptr);
}

}  // namespace
