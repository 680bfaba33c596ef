// The older recording window as a user of the program reaches it (Record with a DirectX version
// below 9): a take captured from SDL's disk driver through each capture engine, Done and Cancel;
// a driver that does not exist; the time boxes; the close refused while a take is held; the
// volume control button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RecorderStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "editor/recording/ui/Recd_Frm.h"
#include "platform/audio/Dx7Capture.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;
using editor::recording::ui::Recd_Frm;
using V = std::vector<std::string>;

// Counted in frames, a left and a right sample together: 44100 × 0.2 = 8820. It must match the
// chunk the window captures by default, as the checks on a take's length and its first frame are
// made in multiples of it.
constexpr int kChunk = 8820;  // 0.2 s at 44100 Hz, the default chunk

// The tests share one order of calls: UseDriver sets the environment before SDL's audio starts,
// StartWith opens the file, and Record opens the window. The engines' timers are fakes that do not
// run by themselves, so a capture moves on only inside PollUntil.
class OlderRecordingWindow : public RecorderStartTest {
 protected:
  // Starts the program on the silent file with DirectX version Dx.
  void StartWith(const char* dx) {
    // The assertion ends this function but not the test that called it. The version is written
    // after the start and before Record, because opening the window is what picks the engine from
    // it.
    ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
    editor::core::SetIniValue("Debug", "DirectXVersion", dx);
  }
  // Returns null as soon as the window's model is marked unloaded, even if the widget is still
  // waiting for its deferred deletion.
  Recd_Frm* Window() { return OpenWindow<Recd_Frm>(); }
  // Lets the capture run as the program's loop would (its notifications and posted calls, then
  // the engines' timer ticks) until Done is true; a generous bound, no timing measured.
  template <typename Done>
  bool PollUntil(Recd_Frm& f, Done done) {
    // 1500 rounds of 20 ms give a capture at least 30 s before the wait fails. SDL's capture runs
    // in real time, so the sleep gives it room to deliver chunks.
    for (int tick = 0; tick < 1500; ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      QCoreApplication::processEvents();
      // Fires both engines' timers until Fire returns false, handling posted calls between ticks
      // so that one tick's results arrive before the next. The cast is unchecked and holds only
      // while the engines are given FakeTimer objects.
      for (auto* t : {f.Engines().RecDx7Timer.get(), f.Engines().RecApiTimer.get()})
        while (static_cast<FakeTimer*>(t)->Fire()) QCoreApplication::processEvents();
      // Tested after the round's events, so even a condition that is already true costs one round.
      if (done()) return true;
    }
    return false;
  }
  // Records at least Chunks chunks and stops; the window, still open.
  Recd_Frm* RecordAndStop(int chunks) {
    // Null has three causes: no window, a capture that never became ready, or too few chunks
    // within the bound. Callers assert on the pointer before they use it.
    Recd_Frm* f = Window();
    if (!f) return nullptr;
    if (!PollUntil(*f, [&] { return f->Model().CaptureState == 1; })) return nullptr;
    f->Start_Btn[0]->click();
    // The multiplication is done in 64 bits to match RecordedFrames. Two chunks ask for 17640
    // frames, and the take may be longer, since further chunks can arrive before Stop is clicked.
    if (!PollUntil(*f, [&] { return f->Model().RecordedFrames >= int64_t{chunks} * kChunk; })) return nullptr;
    f->Start_Btn[2]->click();
    return f;
  }

  // A take through the engine Dx chooses, Done: the file holds the input from a chunk boundary.
  void DoneInsertsTheInput(const char* dx, int engine) {
    // The disk driver reads input.raw, whose ramps make each captured frame comparable with InLeft
    // and InRight.
    UseDriver("disk");
    StartWith(dx);
    ASSERT_EQ(Doc().WavWaveINos, 44100);
    Record(1001);
    Recd_Frm* f = Window();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_TRUE(Frame().Model().RecordLocked());
    EXPECT_EQ(f->windowTitle(), "Quilvatone Audio Editor - Record Audio");
    EXPECT_EQ(f->Model().ActiveEngine, engine);
    // Engines are numbered from 1 and the option buttons from 0, so engine 2 is button 1.
    EXPECT_TRUE(f->Dx7OrApiOpn[static_cast<size_t>(engine - 1)]->isChecked());
    EXPECT_EQ(f->DxDivLstCmb->count(), 1);
    EXPECT_EQ(f->DxDivLstCmb->currentText(), "System audio capture device");
    EXPECT_EQ(f->Fmt_Lbl->text(), "(Stereo, 44100 Hz,  16 Bits)");
    // Sample 1001 lies about 0.02 s into the file, which shows as zero in whole seconds.
    EXPECT_EQ(f->InsertLbl->text(), "Sample:1001 (0:00:00)");
    EXPECT_EQ(f->FmtSup_Lbl->text(), "Format supported");
    EXPECT_EQ(f->FmtSup_Lbl->palette().color(QPalette::WindowText), Recd_Frm::SupportedColour());
    EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Ready to record");
    EXPECT_TRUE(f->Start_Btn[0]->isEnabled());
    EXPECT_FALSE(f->Done_Btn->isEnabled());
    if (engine == 1) {
      ASSERT_TRUE(PollUntil(*f, [&] { return f->RecShowLPic->Bar() > 0; }));  // the meters run while ready
      SaveScreenshot(f, "Recd_Frm");
    }

    f->Start_Btn[0]->click();
    EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Now Recording");
    EXPECT_FALSE(f->Dx7OrApiOpn[0]->isEnabled());
    EXPECT_FALSE(f->Cancel_Btn->isEnabled());
    // Six chunks are 52920 frames, or 1.2 s, enough for the comparison below to run across several
    // chunk joins, where a lost or doubled frame would show.
    ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().RecordedFrames >= 6 * kChunk; }));
    EXPECT_EQ(f->RecShowLPic->BarColour(), QColor(255, 0, 0));
    if (engine == 1) SaveScreenshot(f, "Recd_Frm-recording");
    f->Start_Btn[2]->click();
    EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Recording Done");
    EXPECT_EQ(f->Start_Btn[0]->text(), "Restart");
    ASSERT_TRUE(f->Done_Btn->isEnabled());
    // Read before Done is clicked, because the window and its model are gone afterwards.
    const int64_t taken = f->Model().RecordedFrames;
    EXPECT_EQ(taken % kChunk, 0);
    f->Done_Btn->click();
    // No event loop runs here that would carry out deleteLater, so the deferred deletion is sent
    // by hand. The pointer f must not be used past this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Frame().Model().RecordLocked());

    auto& doc = Doc();
    // The take is inserted, not written over the silence, so the file grows by exactly its length.
    ASSERT_EQ(doc.WavWaveINos, 44100 + taken);
    // The take starts at a chunk of the input and holds every frame after it once, in order.
    int start = -1;
    // One matching frame is enough to find the start. The left ramp repeats after 10000 frames and
    // the right after 24000, so the pair repeats after 120000. Two chunk starts with the same pair
    // would lie 2000 chunks apart, while the input holds 60.
    for (int c = 0; c * kChunk < kInputFrames && start < 0; ++c)
      if (InLeft(c * kChunk) == doc.WaveL(1001) && InRight(c * kChunk) == doc.WaveR(1001)) start = c * kChunk;
    ASSERT_GE(start, 0);
    // Stops at the first wrong frame and prints its index, where EXPECT could report tens of
    // thousands of failures after a single lost frame.
    for (int32_t i = 0; i < taken; ++i) {
      ASSERT_EQ(doc.WaveL(1001 + i), InLeft(start + i)) << i;
      ASSERT_EQ(doc.WaveR(1001 + i), InRight(start + i)) << i;
    }
    // The silent samples on both sides show that the take begins exactly at 1001 and that the old
    // sample 1001 now follows its last frame.
    EXPECT_EQ(doc.WaveL(1000), 0);
    EXPECT_EQ(doc.WaveL(1001 + static_cast<int32_t>(taken)), 0);
    // The window wrote its settings when it closed.
    EXPECT_EQ(editor::core::GetIniValue("Record", "CapBuffSize", ""), "2");
    EXPECT_EQ(editor::core::GetIniValue("Record", "ShowGrp", ""), "1");
  }
};

TEST_F(OlderRecordingWindow, DoneInsertsWhatTheDirectX7EngineCaptured) {
  // Turns the meters on. DoneInsertsTheInput waits for a bar to rise while the window is ready,
  // and later expects this same value to be written back.
  editor::core::SetIniValue("Record", "ShowGrp", "1");
  DoneInsertsTheInput("8", 1);
}

TEST_F(OlderRecordingWindow, DoneInsertsWhatTheWaveInEngineCaptured) {
  // Set here as well because the shared check expects ShowGrp to be 1 after the close, whichever
  // engine ran.
  editor::core::SetIniValue("Record", "ShowGrp", "1");
  DoneInsertsTheInput("6", 2);
}

TEST_F(OlderRecordingWindow, CancelDropsTheTakeAndGivesTheMainWindowBack) {
  UseDriver("dummy");
  // Written before the start, so that the setting is in place when Record opens the window and
  // hides the main one.
  editor::core::SetIniValue("Record", "HideMainWindow", "1");
  StartWith("8");
  Record(1);
  EXPECT_FALSE(Frame().isVisible());
  Recd_Frm* f = RecordAndStop(2);
  ASSERT_NE(f, nullptr);
  f->Cancel_Btn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
  // The dummy driver records silence, so an inserted take could not be told from the file by its
  // samples. The unchanged length is what shows that it was dropped.
  EXPECT_EQ(Doc().WavWaveINos, 44100);
  for (int32_t i = 1; i <= 44100; i += 441) ASSERT_EQ(Doc().WaveL(i), 0);
}

// The window opens over the main window and never off the screen.
class OlderRecordingWindowPlace : private WideOffscreenScreen, public OlderRecordingWindow {};

// The fixture names its screen base first because the offscreen platform reads its configuration
// when the application is made. Once an application exists, that base leaves the platform setting
// alone.
TEST_F(OlderRecordingWindowPlace, TheWindowOpensCentredOverTheMainWindowAndStaysOnTheScreen) {
  UseDriver("disk");
  StartWith("8");
  // The lambda closes the window at each place. The helper then checks that it is gone before it
  // moves the main window and records again.
  OpenAtEachPlace<Recd_Frm>("Recd_Frm-place", [](Recd_Frm& f) { f.Cancel_Btn->click(); });
}

TEST_F(OlderRecordingWindow, ADriverThatDoesNotExistListsNoDevice) {
  UseDriver("nosuchdriver");
  StartWith("8");
  ui.messages.Allow();
  Record(1);
  // The comparison covers the whole list, so a second message, for instance from the other engine,
  // would fail the test too.
  EXPECT_EQ(ui.messages.Texts(), V{"No audio device found\r\n(Open audio device for recording - failed)"});
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());  // the older recorder shows whatever its engines found
  EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Audio Device not found");
  EXPECT_EQ(f->DxDivLstCmb->count(), 0);
  EXPECT_FALSE(f->Start_Btn[0]->isEnabled());
  f->close();  // no take: the title bar closes it without a question
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  EXPECT_FALSE(Frame().Model().RecordLocked());
}

TEST_F(OlderRecordingWindow, TimeBoxesTakeSecondsOrClockTimesAndHintOnceAboutHours) {
  UseDriver("dummy");
  StartWith("8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  // Focus changes and typed keys act as they would for a user only when the window is active, so
  // the test waits for that first.
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  // Typed text turns red until its check; Enter checks it.
  auto type = [&](size_t box, const char* text) {
    f->TimeTxt[box]->setFocus();
    f->TimeTxt[box]->selectAll();
    QTest::keyClicks(f->TimeTxt[box], text);
    EXPECT_EQ(f->TimeTxt[box]->palette().color(QPalette::Text), Recd_Frm::EditedColour()) << text;
    QTest::keyClick(f->TimeTxt[box], Qt::Key_Return);
    EXPECT_NE(f->TimeTxt[box]->palette().color(QPalette::Text), Recd_Frm::EditedColour()) << text;
    return f->TimeTxt[box]->text().toStdString();
  };
  ui.messages.Allow();
  EXPECT_EQ(type(0, "90"), "0:01:30");
  EXPECT_FLOAT_EQ(f->Model().StartAtSecs, 90);
  // Typing 90 means 90 seconds, shown as 0:01:30. The hint is there for a user who meant one hour
  // and thirty minutes.
  EXPECT_EQ(ui.messages.Texts(), V{"You have entered 0:01:30, that is only minutes and seconds.\r\n"
                                   "If you want hours and minutes then type 1:30:00"});
  EXPECT_EQ(type(0, "45"), "0:00:45");  // the hint only once
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  // The rows pin the limits. Box 2 stops at one hour (5000 becomes 3600 s) and box 1 at 24 hours,
  // while 90000 in box 0 falls back to zero. Text that is no number, and 0.2 in box 4, become one
  // second. Row order matters: the last entries for boxes 2 and 1 leave the 90 s and 5400 s
  // checked after the loop.
  struct Case {
    size_t box;
    const char* typed;
    const char* shown;
  } cases[] = {{2, "5000", "1:00:00"}, {2, "90", "0:01:30"}, {3, "abc", "0:00:01"}, {1, "100000", "24:00:00"},
               {1, "1:30:00", "1:30:00"}, {0, "90000", "0:00:00"}, {0, "x", "0:00:01"}, {4, "0.2", "0:00:01"}};
  for (const Case& c : cases) EXPECT_EQ(type(c.box, c.typed), c.shown) << c.box << " " << c.typed;
  EXPECT_FLOAT_EQ(f->Model().SwitchSecs, 90);
  EXPECT_FLOAT_EQ(f->Model().StopAfterSecs, 5400);
  // Leaving a box checks it as well.
  f->TimeTxt[4]->setFocus();
  f->TimeTxt[4]->setText("7200");
  // Moving the focus away triggers the check without Enter. Box 4 cuts 7200 s to one hour, the
  // 3600 later found under PauseTime.
  f->OptionChk[0]->setFocus();
  EXPECT_EQ(f->TimeTxt[4]->text(), "1:00:00");
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  // Settings written when it closes.
  f->Cancel_Btn->click();
  // The settings hold plain seconds, not the clock text shown in the boxes.
  EXPECT_EQ(editor::core::GetIniValue("Record", "SwitchTime", ""), "90");
  EXPECT_EQ(editor::core::GetIniValue("Record", "PauseTime", ""), "3600");
}

TEST_F(OlderRecordingWindow, AHeldTakeRefusesTheTitleBarAndTheMainWindowsClose) {
  UseDriver("dummy");
  StartWith("8");
  Record(1);
  Recd_Frm* f = RecordAndStop(2);
  ASSERT_NE(f, nullptr);
  ui.messages.Allow(2);
  // The title bar's close and the main window's close below must both be refused with the same
  // message, hence the two messages allowed.
  f->close();
  EXPECT_EQ(Window(), f);
  EXPECT_TRUE(f->isVisible());
  Frame().close();
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_EQ(Window(), f);
  ASSERT_EQ(ui.messages.Texts().size(), 2u);
  EXPECT_EQ(ui.messages.Texts()[0], ui.messages.Texts()[1]);
  // A match at position 0 makes this a test of the beginning. The last digit of the seconds is
  // left open, because the length of the take depends on how many chunks arrived.
  EXPECT_EQ(ui.messages.Texts()[0].rfind("You have recorded for a duration of 0:00:0", 0), 0u);
  EXPECT_NE(ui.messages.Texts()[0].find(".\r\n\r\nTo insert recording to file use 'Done' button,\r\nOr\r\n"
                                        "To ignore the recording use 'Cancel' button."),
            std::string::npos);
  f->Cancel_Btn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(OlderRecordingWindow, WithoutATakeTheMainWindowClosesAndTheProgramsEndWritesTheSettings) {
  UseDriver("dummy");
  StartWith("8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  f->OptionChk[1]->click();
  // No take is held, so the main window may close although the recorder is still open. The option
  // clicked above is checked after Finish, since the program's end is what writes it.
  Frame().close();
  EXPECT_FALSE(Frame().isVisible());
  Finish();
  EXPECT_EQ(editor::core::GetIniValue("Record", "StopAfterRecfor", ""), "1");
}

TEST_F(OlderRecordingWindow, SourceButtonsStartTheVolumeControlAndHelpOpensItsPage) {
  UseDriver("dummy");
  // A volume control program of the test's own, found in PATH.
  fs::create_directories(Path("bin"));
  {
    std::ofstream(Path("bin/pavucontrol")) << "#!/bin/sh\n";
  }
  // A search through PATH passes over files that cannot be executed, so the script needs the
  // permission before the buttons are clicked.
  fs::permissions(Path("bin/pavucontrol"), fs::perms::owner_all);
  // Copied into a string because the pointer from getenv may no longer hold the old value once
  // setenv has replaced it.
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (Path("bin") + ":" + saved).c_str(), 1);
  StartWith("8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  f->RecSrcBtn[1]->click();
  f->RecSrcBtn[0]->click();
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_EQ(ui.system.started.size(), 2u);
  EXPECT_EQ(fs::path(ui.system.started[0].program).filename(), "pavucontrol");
  // Button 1 was clicked first, so the first start carries tab 4 and the second, from button 0,
  // tab 3.
  EXPECT_EQ(ui.system.started[0].args, V{"--tab=4"});
  EXPECT_EQ(ui.system.started[1].args, V{"--tab=3"});
  // Help and F1 (from any control) open the window's page.
  f->HelpBtn->click();
  f->TimeTxt[1]->setFocus();
  // The key goes to a focused time box to show that the edit field does not keep F1 from the
  // window.
  QTest::keyClick(f->TimeTxt[1], Qt::Key_F1);
  ASSERT_EQ(ui.system.opened.size(), 2u);
  for (const std::string& page : ui.system.opened) {
    EXPECT_EQ(fs::path(page).filename(), "943.html");
    EXPECT_TRUE(fs::exists(fs::path(QV_BIN_DIR) / "help/QuilvatoneAudioEditor/943.html"));
  }
  f->Cancel_Btn->click();
}

// The DirectX 7-style layer with a device whose format bits the test sets.
class ScriptedDx7 : public platform::audio::Dx7Capture {
 public:
  explicit ScriptedDx7(uint32_t bits) : bits_(bits) {}
  // Gives the same bits whatever device is named, so the result does not depend on what the driver
  // lists.
  uint32_t FormatBits(const std::string&) override { return bits_; }

 private:
  uint32_t bits_;
};

TEST_F(OlderRecordingWindow, AnEngineChangeWaitsThenShowsWhetherTheDeviceTakesTheFilesFormat) {
  UseDriver("dummy");
  std::vector<int16_t> silence(2 * 22050, 0);
  WriteFile(Path("s22.wav"), RiffFile({{"fmt ", PcmFormatBytes(2, 22050, 16)}, {"data", Pcm16Bytes(silence)}}));
  // StartWith would open the 44100 Hz file, so this test starts the program itself on one second
  // of 22050 Hz stereo.
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("s22.wav")}));
  editor::core::SetIniValue("Debug", "DirectXVersion", "8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FmtSup_Lbl->text(), "Format supported");
  auto* change = static_cast<FakeTimer*>(f->Engines().DeviceChangeTimer.get());
  // A device that records 44.1 kHz stereo only.
  f->Engines().NewDx7 = [] { return std::make_unique<ScriptedDx7>(0x800); };
  // Version 8 has already chosen this engine, but the click starts the change again, and that
  // makes the window build its layer through the factory replaced above.
  f->Dx7OrApiOpn[0]->click();
  EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Please wait..");
  EXPECT_FALSE(f->SrcFrame->isEnabled());
  EXPECT_FALSE(f->CaptureFrame->isEnabled());
  EXPECT_FALSE(f->DoneBtnFramPic->isEnabled());
  ui.messages.Allow();
  // The change is carried out by the timer's tick. Until then the three frames stay disabled, so
  // nothing in them can be used halfway through.
  ASSERT_TRUE(change->Fire());
  ASSERT_EQ(ui.messages.Texts().size(), 1u);
  EXPECT_EQ(ui.messages.Texts()[0].rfind("Format not supported for recording\r\n", 0), 0u);
  EXPECT_EQ(f->FmtSup_Lbl->text(), "Format not supported");
  EXPECT_EQ(f->FmtSup_Lbl->palette().color(QPalette::WindowText), Recd_Frm::NotSupportedColour());
  EXPECT_TRUE(f->SrcFrame->isEnabled());
  // The frames are usable again so that another engine can be picked, but recording stays barred
  // while the format is refused.
  EXPECT_FALSE(f->Start_Btn[0]->isEnabled());
  // The waveIn engine opens any format.
  f->Dx7OrApiOpn[1]->click();
  ASSERT_TRUE(change->Fire());
  EXPECT_EQ(f->Model().ActiveEngine, 2);
  EXPECT_TRUE(f->Dx7OrApiOpn[1]->isChecked());
  EXPECT_EQ(f->FmtSup_Lbl->text(), "Format supported");
  EXPECT_EQ(f->FmtSup_Lbl->palette().color(QPalette::WindowText), Recd_Frm::SupportedColour());
  EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Ready to record");
  EXPECT_TRUE(f->Start_Btn[0]->isEnabled());
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  f->Cancel_Btn->click();
}

TEST_F(OlderRecordingWindow, TheFramesStackToTheWindowsHeightAndTheMetersFollowIt) {
  UseDriver("dummy");
  StartWith("8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  // In these rows the meter is the window's height less 88, so 479 gives 391. The capture frame
  // sits at the height less 149 but no lower than 327: 300 gives 151, and 700 stays at 327. The
  // advanced frame moves to 0 in the two low windows.
  struct Case {
    int height, meter, adv, capture;
  } cases[] = {{479, 391, 168, 327}, {700, 612, 168, 327}, {300, 212, 0, 151}, {150, 62, 0, 1}};
  for (const Case& c : cases) {
    f->resize(400, c.height);
    EXPECT_EQ(f->RecShowLPic->height(), c.meter) << c.height;
    EXPECT_EQ(f->RecShowRPic->height(), c.meter) << c.height;
    EXPECT_EQ(f->Model().MeterHeight, c.meter) << c.height;
    // A sample at full scale, 32767, fills the meter whatever its height.
    EXPECT_FLOAT_EQ(f->Model().MeterScale, c.meter / 32767.0f) << c.height;
    EXPECT_EQ(f->LabelLR[0]->y(), 48 + c.meter) << c.height;
    EXPECT_EQ(f->ShowGraphChk->y(), f->LabelLR[0]->y() + f->LabelLR[0]->height() + 4) << c.height;
    EXPECT_EQ(f->SrcFrame->y(), 4) << c.height;
    EXPECT_EQ(f->AdvFrame->y(), c.adv) << c.height;
    EXPECT_EQ(f->CaptureFrame->y(), c.capture) << c.height;
    EXPECT_EQ(f->DoneBtnFramPic->y(), c.capture + 117) << c.height;
    // The arrow points at the threshold (0.10) on the left meter.
    EXPECT_EQ(f->SilenArrowImg->y(), static_cast<int>(std::nearbyint(48 + c.meter - c.meter * 0.1 - 4.5 + 2)))
        << c.height;
  }
  f->Cancel_Btn->click();
}

TEST_F(OlderRecordingWindow, OptionsWorkAtOnceHotKeysReachTheTakeFromATimeBoxAndTheCloseWritesThem) {
  UseDriver("dummy");
  editor::core::SetIniValue("Record", "ShowGrp", "1");
  StartWith("8");
  Record(1);
  Recd_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->MoreOpnsBtn->text(), "More Options");
  // The pointer over a control writes its tip on the main window's guide line; over a frame it
  // clears the line.
  auto enter = [](QWidget* w) {
    QEvent e(QEvent::Enter);
    // Delivered directly, so no real pointer is needed and the guide line can be read straight
    // after.
    QCoreApplication::sendEvent(w, &e);
    return editor::core::MainWindow().StatusGuidsLbl;
  };
  EXPECT_EQ(enter(f->Done_Btn), "Inserts recorded wave to main waveform, and closes the recording window.");
  EXPECT_EQ(enter(f->RecSrcBtn[1]), "Use this to choose the recording source. Mic or Line in etc..");
  EXPECT_EQ(enter(f->Dx7OrApiOpn[1]), "To record using WinAPI");
  EXPECT_EQ(enter(f->AdvFrame), "");
  // A click on a frame gives the left meter the focus.
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::mouseClick(f->CaptureFrame, Qt::LeftButton, {}, QPoint(300, 60));
  EXPECT_EQ(QApplication::focusWidget(), f->RecShowLPic);
  platform::ui::SetModalRunner([](QDialog& shown) {
    // Stands in for the user while the options dialog is up. The cast to a reference throws if
    // some other dialog is shown. The runner must be set before the button is clicked and is
    // cleared afterwards.
    auto& d = dynamic_cast<editor::recording::ui::RecdOpnFrm&>(shown);
    d.InstSilenChk[1]->checked = true;
    d.InstSilenChk[1]->show();
    d.InstSilenTxt[1]->setText("2.5");
    d.OkBtnClick();
  });
  f->MoreOpnsBtn->click();
  platform::ui::SetModalRunner({});
  EXPECT_EQ(f->MoreOpnsBtn->text(), "More Options *");
  EXPECT_TRUE(f->Model().HotSilenceOn[1]);
  f->OptionChk[3]->click();
  EXPECT_TRUE(f->Model().StopSilentOn);
  f->SilenthresSlider->setValue(35);
  EXPECT_FLOAT_EQ(f->Model().SilenceThreshold, 0.35f);
  EXPECT_EQ(f->SilenArrowImg->y(), f->ArrowTop());

  // Key 2 typed into a time box while recording asks for a silence of 2.5 s.
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  f->Start_Btn[0]->click();
  // The take must be running when the key is pressed, as the hot key adds a silence to the
  // recording in progress.
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().RecordedFrames > 0; }));
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->TimeTxt[1]->setFocus();
  // Key 2 belongs to index 1, the entry set to 2.5 s in the dialog.
  QTest::keyClick(f->TimeTxt[1], Qt::Key_2);
  EXPECT_EQ(f->TimeTxt[1]->text().right(1), "2");  // the box takes the digit as well
  ASSERT_EQ(f->Model().SilenceInserts.size(), 1u);
  EXPECT_FLOAT_EQ(f->Model().SilenceInserts[0].Seconds, 2.5f);
  f->Start_Btn[2]->click();
  // Show Volume off clears both meters.
  f->ShowGraphChk->click();
  EXPECT_FALSE(f->Model().ShowMeters);
  EXPECT_EQ(f->RecShowLPic->Bar(), 0);
  EXPECT_EQ(f->RecShowRPic->Bar(), 0);
  f->Cancel_Btn->click();
  EXPECT_EQ(editor::core::GetIniValue("Record", "StopIfSilentfor", ""), "1");
  // Numbers are written without a leading zero here, while the list of silences below has two
  // decimals throughout.
  EXPECT_EQ(editor::core::GetIniValue("Record", "Silenthreshold", ""), ".35");
  // Five flags, one for each hot key. Index 1 alone was switched on, and in the next setting its
  // length alone was changed, to 2.50.
  EXPECT_EQ(editor::core::GetIniValue("Record", "InsSilen", ""), "0,1,0,0,0");
  EXPECT_EQ(editor::core::GetIniValue("Record", "InsSilenVal", ""), "1.00,2.50,3.00,4.00,10.00");
  EXPECT_EQ(editor::core::GetIniValue("Record", "ShowGrp", ""), "0");
}

}  // namespace
}  // namespace qvtest
