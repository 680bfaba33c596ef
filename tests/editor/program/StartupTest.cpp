// The editor's start-up run in this process over the fake system's folders, a scripted playback
// component and scripted messages, with the real windows (offscreen).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/SelConfModel.h"
#include "editor/editwindow/EditKeys.h"
#include "editor/editwindow/WavePopup.h"
#include "editor/files/FileNewModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/WmaModels.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/mainwindow/TransportButtons.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include <QKeyEvent>
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorMain.h"
#include "EditorStart.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/program/ui/EditorWindows.h"
#include "platform/ui/widgets/ModalDialog.h"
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

class Startup : public qvtest::EditorStartTest {
 protected:
  // Runs the start-up; the steps' names as they ran.
  std::vector<std::string> Start(std::vector<std::string> args = {"QuilvatoneAudioEditor"},
                                 std::vector<int32_t> dx = {1}, bool missing = false) {
    running = EditorStartTest::Start(std::move(args), std::move(dx), missing);
    guides = Guides;
    return Ran;
  }
  std::string Ini(const std::string& section, const std::string& key) {
    return GetIniValue(section, key, "<missing>");
  }

  bool running = false;
  qvtest::ScriptedUserGuide* guides = nullptr;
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

// Every window a presenter installed at start-up keeps between showings, and a few it makes for
// each showing, shown once through its presenter, then the main window closed as its close box
// does: the editor ends with its exit code and nothing is deleted twice (the sanitizer build
// reports any use after free).
TEST_F(Startup, WindowsShownOnceThroughTheirPresentersEndWithTheMainWindow) {
  Start();
  ASSERT_TRUE(running);
  SelConfModel selConf;
  SelConfPresenters::Get().ShowModal(selConf);
  editor::files::FileNewModel fileNew;
  editor::files::FileNewDialogs::Get().ShowModal(fileNew);
  editor::store::UndoClearModel undoClear;
  editor::store::UndoClearDialogs::Get().ShowModal(undoClear);
  editor::files::WmaProfileDialogs::Get().ShowModal(editor::files::WmaProfileModel::Instance());
  editor::files::WmaParamModel wmaParam;
  editor::files::WmaParamDialogs::Get().ShowModal(wmaParam);
  editor::files::Mp3ParamModel mp3;
  editor::files::Mp3ParamDialogs::Get().ShowModal(mp3);
  editor::mainwindow::AboutModel about;
  editor::mainwindow::AboutPresenters::Get().ShowModal(about);
  SaveDialogPresenters::Get().Ask("song.wav");
  // The first run's colour-scheme chooser came first, from the start-up itself.
  EXPECT_EQ(ModalShown, (std::vector<std::string>{"editor::mainwindow::ui::ColorSchemeFrm",
                                                  "editor::editing::SelConfFrm", "editor::files::ui::FileNewFrm",
                                                  "editor::store::UndoClearFrm", "editor::files::ui::WmaProfileFrm",
                                                  "editor::files::ui::WmaParamFrm", "editor::files::ui::Mp3ParamFrm",
                                                  "editor::mainwindow::ui::About_Frm",
                                                  "editor::editwindow::ui::SaveDialogFrm"}));
  // A second showing finds its kept window again.
  SelConfPresenters::Get().ShowModal(selConf);
  EXPECT_EQ(ModalShown.back(), "editor::editing::SelConfFrm");

  start->Frame->close();
  EXPECT_TRUE(editor::mainwindow::ShutdownHasRun());
  EXPECT_EQ(Finish(), 1);
  EXPECT_FALSE(fs::exists(InstanceTempFolder));
}

// After the start-up main runs, each item the key table, the editing window's keys, the player
// panel and the file tabs send has an action: a key never runs into nothing.
TEST_F(Startup, EveryItemTheKeysThePlayerPanelAndTheFileTabsSendIsBound) {
  Start();
  ASSERT_TRUE(running);
  std::set<std::string> sent;
  for (const std::string& item : KeyTableItems()) sent.insert(item);
  for (const std::string& item : editor::editwindow::EditKeyItems()) sent.insert(item);
  sent.insert(editor::mainwindow::kRecordItem);
  sent.insert(editor::mainwindow::kCloseTabItem);
  for (const std::string& item : editor::editwindow::MainWavPopupActions()) sent.insert(item);
  const std::vector<std::string> bound = BoundActions();
  std::vector<std::string> unbound;
  for (const std::string& item : sent)
    if (!std::binary_search(bound.begin(), bound.end(), item)) unbound.push_back(item);
  EXPECT_EQ(unbound, std::vector<std::string>{});
  EXPECT_GT(sent.size(), 20u);
  EXPECT_TRUE(sent.count("File_Save_Mnu"));
  EXPECT_TRUE(sent.count("ViewCommand(3)"));
}

// Keys typed into the editing window of the program as main starts it: Ctrl+Z undoes a cut, and
// the view keys zoom in and out, show one sample per pixel and the whole file.
TEST_F(Startup, CtrlZUndoesACutAndTheViewKeysChangeTheView) {
  std::vector<int16_t> samples(44100);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
  qvtest::WriteFile(Path("song.wav"), qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 44100, 16)},
                                                        {"data", qvtest::Pcm16Bytes(samples)}}));
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  ASSERT_TRUE(running);
  start->Frame->resize(1000, 640);
  QCoreApplication::processEvents();
  start->Frame->Editor().ForcedFormResize();
  MonkSlot& s = Slot(VisibleMonkNo);
  ASSERT_EQ(s.FileMemo->WavWaveINos, 44100);
  const auto type = [&](int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, m);
    QCoreApplication::sendEvent(&start->Frame->Editor(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, m);
    QCoreApplication::sendEvent(&start->Frame->Editor(), &up);
  };

  s.SelectionStart = 1001;
  s.SelectionEnd = 11000;
  type(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(s.FileMemo->WavWaveINos, 34100);
  type(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s.FileMemo->WavWaveINos, 44100);
  EXPECT_EQ(s.FileMemo->WaveL(1001), samples[1000]);

  // From the whole file: zoom in keeps the middle 0.6, zoom out goes back.
  ASSERT_EQ(s.ViewStart, 1);
  ASSERT_EQ(s.ViewLength, 44100);
  type(Qt::Key_Up);
  EXPECT_EQ(s.ViewStart, 8821);
  EXPECT_EQ(s.ViewLength, 26460);
  type(Qt::Key_F2);
  EXPECT_EQ(s.ViewStart, 1);
  EXPECT_EQ(s.ViewLength, 44100);
  type(Qt::Key_F3);
  EXPECT_EQ(s.ViewLength, 26460);
  type(Qt::Key_Down);
  EXPECT_EQ(s.ViewLength, 44100);
  // One sample per pixel of the channel picture.
  type(Qt::Key_F4);
  EXPECT_EQ(s.ViewLength, editor::display::WaveDisplay().Wave_Pic[1].Width());
  EXPECT_LT(s.ViewLength, 2000);
  type(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_LT(s.ViewLength, 2000);
  EXPECT_FALSE(s.ViewFitsFile);
  type(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_TRUE(s.ViewFitsFile);
  EXPECT_EQ(s.ViewStart, 1);
  EXPECT_EQ(s.ViewLength, 44100);
  type(Qt::Key_Up);
  type(Qt::Key_F5);
  EXPECT_TRUE(s.ViewFitsFile);
  EXPECT_EQ(s.ViewLength, 44100);
  EXPECT_TRUE(ui.messages.shown.empty());
}

// The start-up, with a file on the command line, writes no Qt warning (a picture drawn before it
// has a size, say). The offscreen platform's own note about size hints is not the editor's.
std::vector<std::string>& QtWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}
void KeepQtWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform's notes on what it cannot do (size hints, raising the first run's
  // modal colour-scheme chooser) are no faults of the editor.
  if (type != QtDebugMsg && type != QtInfoMsg && !text.contains("does not support propagateSizeHints") &&
      !text.contains("does not support raise()"))
    QtWarnings().push_back(text.toStdString());
}

TEST_F(Startup, StartUpWritesNoQtWarning) {
  std::vector<int16_t> samples(8000, 1000);
  qvtest::WriteFile(Path("song.wav"), qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 8000, 16)},
                                                        {"data", qvtest::Pcm16Bytes(samples)}}));
  const QtMessageHandler previous = qInstallMessageHandler(KeepQtWarning);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  start->Frame->resize(900, 560);
  QCoreApplication::processEvents();
  qInstallMessageHandler(previous);
  ASSERT_TRUE(running);
  EXPECT_EQ(QtWarnings(), std::vector<std::string>{});
}

TEST_F(Startup, TheEffectDialogsOpenThroughTheirActionsAsSkinnedWindowsAndAnswerOkAndCancel) {
  // The pitch library the time stretch and the pitch shift load from the program folder.
  fs::create_symlink(fs::path(QV_BIN_DIR) / "QuilvatoneService5.so",
                     fs::path(ui.system.programFolder) / "QuilvatoneService5.so");
  Start();
  ASSERT_TRUE(running);
  std::vector<int16_t> frames(2 * 3 * 44100);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 37) % 16000 - 8000);
  const std::string wav = Path("three.wav");
  qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 44100, 16)},
                                           {"data", qvtest::Pcm16Bytes(frames)}}));
  ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
  MonkSlot& slot = MonkSlots[static_cast<size_t>(CurrentMonkNo)];
  auto& doc = *slot.FileMemo;
  ASSERT_EQ(doc.WavWaveINos, 3 * 44100);
  struct Case {
    const char* action;
    const char* window;
  } cases[] = {{"Echo_Mnu", "EchoFrm"},
               {"Reverb_Mnu", "ReverbFrm"},
               {"Volume_DynComp_Mnu", "DynCompFrm"},
               {"EffectTimeStretchMnu", "EntTimeStretchFrm"},
               {"EffectPitchMnu", "EntPitchShiftFrm"}};
  for (const auto& c : cases) {
    for (bool ok : {false, true}) {
      slot.SelectionStart = 1;
      slot.SelectionEnd = 44100;
      slot.BothChannelsSelected = true;
      std::vector<std::string> shown;
      platform::ui::SetModalRunner([&](QDialog& dialog) {
        shown.push_back(dialog.objectName().toStdString());
        auto* frame = qobject_cast<editor::controls::ui::SkinnedDialog*>(&dialog);
        ASSERT_NE(frame, nullptr) << c.window;
        EXPECT_EQ(dialog.parentWidget(), &Frame());
        qvtest::ClickSkinned(ok ? static_cast<QWidget*>(frame->btnOk) : static_cast<QWidget*>(frame->btnCancel));
      });
      const int32_t undos = doc.UnDoListNo();
      ASSERT_TRUE(RunAction(c.action)) << c.action;
      platform::ui::SetModalRunner([this](QDialog& other) {
        ModalShown.emplace_back(other.metaObject()->className());
        other.hide();
      });
      EXPECT_EQ(shown, std::vector<std::string>{c.window}) << c.action;
      if (ok)
        EXPECT_GT(doc.UnDoListNo(), undos) << c.action;
      else
        EXPECT_EQ(doc.UnDoListNo(), undos) << c.action;
    }
  }
  EXPECT_EQ(GetIniValue("Effects", "Echo", "<missing>"), "0.08,0.06,5,80,10,100");
  EXPECT_EQ(GetIniValue("Effects", "Reverb", "<missing>"), "0.3,30");
  EXPECT_EQ(GetIniValue("Effects", "DynamicCE", "<missing>"), "0.3,100,3");
  EXPECT_EQ(GetIniValue("Effects", "TimeStretchType", "<missing>"), "0");
  EXPECT_EQ(GetIniValue("Effects", "PitchShiftKeyNos", "<missing>"), "0");
}

}  // namespace
