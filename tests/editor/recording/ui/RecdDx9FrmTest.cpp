// The recording window as a user of the program reaches it: Record on a file, a take captured
// from SDL's disk driver by the real capture library, Done, Undo; a driver that does not exist;
// the main window hidden while recording and given back by every close.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "RecorderStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/recording/ui/RecdDx9_Frm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/TimeBoxes.h"
#include "editor/recording/ui/RecPopups.h"
#include "editor/recording/ui/RecordingWidgets.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/Screenshot.h"
#include "fakes/FakeMixer.h"
#include "support/TempDir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;
using editor::recording::ui::RecdDx9_Frm;

// Drives the recording window inside the started program, with real capture libraries and a fake
// mixer of two sources. A test chooses an SDL driver, starts the editor on a silent file, issues
// Record and then works the window's buttons. Capture state changes arrive through polling, so a
// button press is followed by a wait until the model shows the new state. Closing destroys the
// window through a deferred delete, which the tests flush by hand before they look for it again.
// What is checked lies in the document, the swap file store, the ini settings, the mixer state and
// the pictures on the widgets.
FakeMixerState TwoSources() {
  FakeMixerState s;
  s.sources = {{"Microphone", 52428, 1}, {"Line In", 13107, 0}};
  return s;
}

class RecordingWindow : public RecorderStartTest {
 protected:
  // The links are made before a test calls Start, so the program folder already holds both
  // libraries when the editor comes up.
  RecordingWindow() : mixer(TwoSources()) {
    for (const char* lib : {"QuilvatoneService3.so", "QuilvatoneService6.so"})
      fs::create_symlink(fs::path(QV_BIN_DIR) / lib, fs::path(ui.system.programFolder) / lib);
  }
  // Gives null when no such window is open. A closed window can still be found until its deferred
  // delete has run.
  RecdDx9_Frm* Window() { return OpenWindow<RecdDx9_Frm>(); }
  // Polls as the capture timer does until Done is true (a generous bound; no timing measured).
  template <typename Done>
  bool PollUntil(RecdDx9_Frm& f, Done done) {
    // 600 ticks of 50 ms bound the wait at about 30 seconds. The poll comes before the test of
    // done, so done judges the state just fetched.
    for (int tick = 0; tick < 600; ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      f.Model().PollCapture();
      if (done()) return true;
    }
    return false;
  }
  ScopedFakeMixer mixer;
};

// Tells a file that was taken over from one that was copied: a copy would have another inode even
// under the same name. 0 stands for a file that cannot be queried.
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// One half is 8820 frames, 0.2 seconds at 44100 Hz. Five halves give 44100 samples, which would
// bring the document from 44100 to 88200.
TEST_F(RecordingWindow, ATakeFromTheDiskDriverGoesInAtThePointWithoutACopyAndOneUndoTakesItBack) {
  UseDriver("disk");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  ASSERT_EQ(Doc().WavWaveINos, 44100);
  Record(1001);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->isVisible());
  EXPECT_TRUE(Frame().Model().RecordLocked());
  EXPECT_EQ(f->Fmt_Lbl->text(), "(Stereo, 44100 Hz,  16 Bits)");
  EXPECT_EQ(f->InsertLbl->text(), "Sample:1001 (0:00:00)");
  // State 1 is capture running without a take; it must be reached before Record is pressed, and it
  // comes back after Stop.
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  QCoreApplication::processEvents();
  SaveScreenshot(f, "RecdDx9_Frm");

  f->picRecord->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().WrittenHalves >= 5; }));
  EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Now Recording...");
  SaveScreenshot(f, "RecdDx9_Frm-recording");
  f->picStop->OnClick();
  // The count of halves and the file names are read after this wait, because halves may still be
  // written until the stop is seen.
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  const int64_t halves = f->Model().WrittenHalves;
  // Held by value, since Done leads to the window's deletion and f must not be used after the
  // deferred deletes are sent.
  const std::string left = f->Model().RawFileLeft, right = f->Model().RawFileRight;
  const ino_t leftInode = Inode(left), rightInode = Inode(right);
  f->picDone->OnClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_FALSE(Frame().Model().RecordLocked());

  auto& doc = Doc();
  const int32_t taken = static_cast<int32_t>(halves * 8820);
  ASSERT_EQ(doc.WavWaveINos, 44100 + taken);
  // The take starts at a half of the input and holds both channels as captured.
  const int16_t first = doc.WaveL(1001);
  // The input is already running when Record is pressed, so the half where the take begins is not
  // known beforehand. It is found by matching the first sample of both channels; -1 means no
  // match.
  int start = -1;
  for (int h = 0; h * 8820 < kInputFrames && start < 0; ++h)
    if (InLeft(h * 8820) == first && InRight(h * 8820) == doc.WaveR(1001)) start = h * 8820;
  ASSERT_GE(start, 0);
  // 97 shares no factor with 8820, so the samples compared fall at shifting places within the
  // halves instead of the same ones.
  for (int32_t i = 0; i < taken; i += 97) {
    ASSERT_EQ(doc.WaveL(1001 + i), InLeft(start + i)) << i;
    ASSERT_EQ(doc.WaveR(1001 + i), InRight(start + i)) << i;
  }
  // Document samples count from 1. Silence at 1000 and again right after the take shows that the
  // take was inserted and nothing around it was overwritten.
  EXPECT_EQ(doc.WaveL(1000), 0);
  EXPECT_EQ(doc.WaveL(1001 + taken), 0);
  // Both take files are the store's swap files, the same files the service wrote.
  auto& store = editor::store::Store();
  int adopted = 0;
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i) {
    const std::string& p = store.SwapFile(i).Path;
    // Path and inode must both agree. Either alone could hold for a file that was copied or
    // replaced.
    if ((p == left && Inode(p) == leftInode) || (p == right && Inode(p) == rightInode)) ++adopted;
  }
  EXPECT_EQ(adopted, 2);
  // Each channel has its own file of bare 16-bit samples, two bytes apiece and no header: 44100
  // samples make 88200 bytes.
  EXPECT_EQ(fs::file_size(left), static_cast<uintmax_t>(taken) * 2);

  // A single undo has to remove both channels, bringing back the old length and silence
  // throughout.
  ASSERT_TRUE(editor::core::RunAction("UndoCommand(1)"));
  EXPECT_EQ(doc.WavWaveINos, 44100);
  for (int32_t i = 1; i <= 44100; i += 441) ASSERT_EQ(doc.WaveL(i), 0);
}

// The window opens over the main window, not at the screen's corner, and never off the screen.
class RecordingWindowPlace : private WideOffscreenScreen, public RecordingWindow {};

// WideOffscreenScreen stands first among the bases, so it is constructed before RecordingWindow
// and destroyed after it. Swapping them would set up the fixture before the screen.
TEST_F(RecordingWindowPlace, TheWindowOpensCentredOverTheMainWindowAndStaysOnTheScreen) {
  UseDriver("disk");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  OpenAtEachPlace<RecdDx9_Frm>("RecdDx9_Frm-place", [](RecdDx9_Frm& f) { f.picCancel->OnClick(); });
}

TEST_F(RecordingWindow, ADriverThatDoesNotExistFailsTheSetUpAndLeavesTheFrameUnlocked) {
  UseDriver("nosuchdriver");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  ui.messages.Allow();
  Record(1);
  // Comparing the whole list shows that the failed set-up gives this one message and no second
  // one.
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"Failed to create DirectX Sound Capture Buffer"});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_FALSE(Frame().Model().RecordLocked());
}

TEST_F(RecordingWindow, AHiddenMainWindowComesBackFromEveryCloseAndCannotCloseMeanwhile) {
  UseDriver("dummy");
  // Stored before the program starts, so the setting is in place when Record opens the window.
  editor::core::SetIniValue("Record", "HideMainWindow", "1");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  Record(1);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(Frame().isVisible());
  // The frame refuses to close while the recorder shows.
  ui.messages.Allow();
  Frame().close();
  EXPECT_EQ(ui.messages.Texts().back(), "Please close Recording window before close the main window");
  EXPECT_NE(Window(), nullptr);
  // A take, stopped: the close command asks and the window stays; Cancel closes it.
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  f->picRecord->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().WrittenHalves >= 2; }));
  f->picStop->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  // Two questions are expected, one from the window's close and one from its close button. With
  // the frame's refusal that makes the three texts counted below, the last two being the same.
  ui.messages.Allow(2);
  f->close();
  EXPECT_EQ(Window(), f);
  EXPECT_TRUE(f->isVisible());
  f->picClose->OnClick();
  EXPECT_EQ(Window(), f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(ui.messages.Texts().size(), 3u);
  EXPECT_EQ(ui.messages.Texts()[1], ui.messages.Texts()[2]);
  f->picCancel->OnClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
  // Cancel throws the take away, so the document keeps its 44100 samples although halves had been
  // written.
  EXPECT_EQ(Doc().WavWaveINos, 44100);

  // Opened again and closed by its close box before any take: no question, the frame is back.
  Record(1);
  // The earlier pointer belongs to a deleted window, so it has to be fetched anew.
  f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(Frame().isVisible());
  f->picClose->OnClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
}

TEST_F(RecordingWindow, MoreOptionsSetsTheHotKeysInItsDialog) {
  UseDriver("dummy");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  Record(1);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  // Must be set before the click, because the runner is called with the dialog while the click is
  // still being handled.
  platform::ui::SetModalRunner([](QDialog& shown) {
    auto& d = dynamic_cast<editor::recording::ui::RecdOpnFrm&>(shown);
    EXPECT_FALSE(d.InstBkMrkChk[1]->Enabled);
    EXPECT_FALSE(d.InstBkMrkChk[1]->checked);
    d.InstSilenChk[1]->checked = true;
    d.InstSilenChk[1]->show();
    d.InstBkMrkChk[0]->checked = true;
    d.InstBkMrkChk[0]->show();
    // Emitted by hand after the box is set. The second box then becomes available but is not
    // ticked along with the first.
    emit d.InstBkMrkChk[0]->Toggled();
    EXPECT_TRUE(d.InstBkMrkChk[1]->Enabled);
    EXPECT_FALSE(d.InstBkMrkChk[1]->checked);
    struct Case {
      const char* typed;
      const char* kept;
    } cases[] = {{"0.05", "0.10"}, {"250", "100.00"}, {"abc", "0.10"}, {"0.1", "0.1"}, {"100", "100"}};
    // A value outside 0.1 to 100 is replaced by the limit with two decimals, and text that is no
    // number by 0.10. A value within the limits stays as typed, so "0.1" does not turn into
    // "0.10".
    for (const Case& c : cases) {
      d.InstSilenTxt[2]->setText(c.typed);
      d.ValidateLength(2);
      EXPECT_EQ(d.InstSilenTxt[2]->text().toStdString(), c.kept) << c.typed;
    }
    d.InstSilenTxt[2]->setText("3.5");
    SaveScreenshot(&d, "RecdOpnFrm");
    d.OkBtnClick();
  });
  f->btnMoreOption->click();
  EXPECT_EQ(f->MoreOpnsBtn->text(), "More Options *");
  EXPECT_TRUE(f->Model().Options.InsSilen[1]);
  EXPECT_FLOAT_EQ(f->Model().Options.InsSilenVal[2], 3.5f);
  EXPECT_TRUE(f->Model().Options.HotBkMrkB);
  f->picCancel->OnClick();
  // Cancel drops a take but still saves the options, here the second of the five silence keys.
  EXPECT_EQ(editor::core::GetIniValue("Record", "InsSilen", ""), "0,1,0,0,0");
}

TEST_F(RecordingWindow, PresetsAskTheirPopUpsAndSetTheSkinnedRows) {
  UseDriver("dummy");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  Record(1);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  std::vector<std::string> shown;
  platform::ui::SetModalRunner([&](QDialog& d) {
    shown.push_back(d.objectName().toStdString());
    auto& popup = dynamic_cast<editor::recording::ui::RecPopupFrm&>(d);
    SaveScreenshot(&d, d.objectName().toStdString());
    if (d.objectName() == "RecPopup1") {
      EXPECT_FLOAT_EQ(popup.StRecat, 63000);
      EXPECT_FLOAT_EQ(popup.Dur, 10800);
      popup.txtDuration->setTime(3600);
      popup.OkBtnClick();
    } else if (d.objectName() == "RecPopup3") {
      popup.txtDuration->setTime(0);
      // A duration of 0 is raised to 1 second, and that value reaches RecordTime after OK.
      EXPECT_FLOAT_EQ(popup.Dur, 1);
      popup.OkBtnClick();
    } else {
      emit popup.WinClosebtn1->Click();  // the close box cancels
    }
  });
  // Sets the index and then emits the signal, since the handler reads the chosen entry from the
  // combo box.
  auto choose = [&](int16_t index) {
    f->cmbPreset->SelectedIndex = index;
    emit f->cmbPreset->ItemChosen();
  };
  choose(3);
  EXPECT_TRUE(f->OptionBox[0]->checked && f->OptionBox[1]->checked);
  EXPECT_FLOAT_EQ(f->TimeBox[1]->GetTime(), 3600);
  choose(4);  // cancelled: " Scheduled Recording" again, no pop-up
  // The cancelled pop-up puts the selection back on entry 3. As shown lists RecPopup1 once, that
  // return does not ask again.
  EXPECT_EQ(f->cmbPreset->SelectedIndex, 3);
  choose(5);
  EXPECT_FALSE(f->OptionBox[0]->checked);
  EXPECT_TRUE(f->OptionBox[1]->checked);
  EXPECT_FLOAT_EQ(f->Model().Options.RecordTime, 1);
  choose(1);
  EXPECT_TRUE(f->OptionBox[4]->checked && f->OptionBox[5]->checked);
  EXPECT_FLOAT_EQ(f->TimeBox[4]->GetTime(), 30);
  EXPECT_EQ(f->Model().ThresholdArrowX, 7);
  EXPECT_EQ(shown, (std::vector<std::string>{"RecPopup1", "RecPopUp2", "RecPopup3"}));
  // Activation refills the list keeping the chosen entry and sends the record volume again.
  FakeMixerState changed = TwoSources();
  // The zero is written behind the window's back. Finding 52428 afterwards, 80 % of 65535, proves
  // that activation sent the volume again.
  changed.sources[0].volume = 0;
  platform::mixer::WriteFakeState(mixer.Path(), changed);
  f->Activated();
  EXPECT_EQ(f->cmbPreset->SelectedIndex, 1);
  EXPECT_EQ(f->cmbPreset->ItemCount, 6);
  EXPECT_EQ(mixer.Read().sources[0].volume, 52428);
  // The hidden plain twin of the pause time: red while typed, read and rewritten on leaving.
  f->OptionTxt[4]->setText("4000");
  // setText does not emit editingFinished, so leaving the field is imitated here. 4000 seconds are
  // cut to 3600 and shown as 1:00:00.
  emit f->OptionTxt[4]->editingFinished();
  EXPECT_FLOAT_EQ(f->Model().Options.PauseTime, 3600);
  EXPECT_EQ(f->OptionTxt[4]->text(), "1:00:00");
  f->picCancel->OnClick();
}

TEST_F(RecordingWindow, PicturesShowTheirFacesAndTheMixerIsListed) {
  UseDriver("dummy");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  Record(1);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Quilvatone Audio Editor - Record Audio");
  EXPECT_EQ(f->Label6->text(), "Quilvatone Recording Window");
  EXPECT_EQ(f->Model().MixerSources, (std::vector<std::string>{"Microphone", "Line In"}));
  EXPECT_EQ(f->lstMixerResSrc->SelectIndex, 0);
  // 52428 of 65535 is 80 %, taken from the Microphone, the source marked as selected.
  EXPECT_EQ(f->Model().RecordVolume, 80);
  EXPECT_EQ(f->picVolSpeaker->Picture(), "picVolSpeaker3");

  // Hover: the first move only takes hold, later moves show the hover face once.
  auto move = [](QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  const int before = f->picRecord->Assignments();
  // A hundred moves may assign the picture just once; a repaint on each move would show in the
  // count.
  for (int i = 0; i < 100; ++i) move(f->picRecord, QPoint(10 + i % 20, 10));
  EXPECT_EQ(f->picRecord->Picture(), "picRecordUp");
  EXPECT_EQ(f->picRecord->Assignments(), before + 1);
  move(f->picRecord, QPoint(-5, 10));
  EXPECT_EQ(f->picRecord->Picture(), "picRecord");
  f->picRecord->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 2; }));
  // Two moves are needed, as the first one shows no hover face. While a take runs, the second
  // brings the disabled face.
  move(f->picRecord, QPoint(10, 10));
  move(f->picRecord, QPoint(11, 10));
  EXPECT_EQ(f->picRecord->Picture(), "picRecordDis");
  f->picPause->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 3; }));
  EXPECT_EQ(f->picPause->Picture(), "picContinue");
  move(f->picPause, QPoint(10, 10));
  move(f->picPause, QPoint(11, 10));
  EXPECT_EQ(f->picPause->Picture(), "picContinueUp");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), f->picPause->mapToGlobal(QPointF(10, 10)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f->picPause, &press);
  EXPECT_EQ(f->picPause->Picture(), "picContinueDown");
  move(f->picPause, QPoint(-5, 10));
  SaveScreenshot(f, "RecdDx9_Frm-paused");
  // Help ends on its normal face, close and minimise on hover.
  for (auto* b : {f->picHelp, f->picMinimize}) {
    // The point (60, 60) lies outside both pictures, so the release ends the press without acting
    // as a click.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(60, 60), QPointF(60, 60), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(60, 60), QPointF(60, 60), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(b, &down);
    QCoreApplication::sendEvent(b, &up);  // released outside: no click
  }
  EXPECT_EQ(f->picHelp->Picture(), "picHelp");
  EXPECT_EQ(f->picMinimize->Picture(), "picMinimizeUp");
  f->picStop->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  f->picCancel->OnClick();
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

// Rows of column X that show the wave over the new columns' background.
int WaveRows(const editor::recording::ui::WavePicture& wave, int x) {
  int rows = 0;
  // Compares with the background pixel of the same row, so a background that varies from top to
  // bottom is not counted as wave. Each differing row adds 1.
  for (int y = 0; y < wave.Image().height(); ++y) rows += wave.Image().pixel(x, y) != wave.ColumnBackground().pixel(0, y);
  return rows;
}

TEST_F(RecordingWindow, WithNothingRecordedTheWaveIsAFlatLineMovingFourPixelsATick) {
  UseDriver("dummy");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  Record(1);
  RecdDx9_Frm* f = Window();
  ASSERT_NE(f, nullptr);
  // The wave's timer is found by its interval of 10 ms and fired by hand, so the picture moves by
  // exact ticks and not by the clock.
  auto* timer = ui.timers.WithInterval(10);
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->enabled);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(timer->Fire());
  EXPECT_EQ(WaveRows(f->Wave(), 580), 1);
  // Column 580 is kept before the tick and looked for at 576 after it, which is the shift of four
  // pixels to the left.
  const QImage before = f->Wave().Image().copy(580, 0, 1, f->Wave().Image().height());
  ASSERT_TRUE(timer->Fire());
  EXPECT_EQ(f->Wave().Image().copy(576, 0, 1, f->Wave().Image().height()), before);
  f->picCancel->OnClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The timer has to go with the window; one left behind could fire into a deleted object.
  EXPECT_EQ(ui.timers.WithInterval(10), nullptr);
}

}  // namespace
}  // namespace qvtest
