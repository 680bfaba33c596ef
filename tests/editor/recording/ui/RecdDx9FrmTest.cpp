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

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/recording/ui/RecdDx9_Frm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include <QCheckBox>
#include <QPushButton>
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

constexpr int kInputFrames = 12 * 44100;
int16_t InLeft(int f) { return static_cast<int16_t>((f * 3) % 30000 - 15000); }
int16_t InRight(int f) { return static_cast<int16_t>(12000 - (f * 7) % 24000); }

FakeMixerState TwoSources() {
  FakeMixerState s;
  s.sources = {{"Microphone", 52428, 1}, {"Line In", 13107, 0}};
  return s;
}

class RecordingWindow : public EditorStartTest {
 protected:
  RecordingWindow() : mixer(TwoSources()) {
    for (const char* lib : {"QuilvatoneService3.so", "QuilvatoneService6.so"})
      fs::create_symlink(fs::path(QV_BIN_DIR) / lib, fs::path(ui.system.programFolder) / lib);
    std::vector<int16_t> silence(2 * 44100, 0);
    WriteFile(Path("silence.wav"), RiffFile({{"fmt ", PcmFormatBytes(2, 44100, 16)}, {"data", Pcm16Bytes(silence)}}));
    // The driver's input: a ramp per channel, interleaved 16-bit little-endian stereo.
    std::vector<int16_t> in;
    for (int f = 0; f < kInputFrames; ++f) {
      in.push_back(InLeft(f));
      in.push_back(InRight(f));
    }
    WriteFile(Path("input.raw"), Pcm16Bytes(in));
  }
  ~RecordingWindow() override {
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) ::unsetenv(v);
  }
  void UseDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILEIN", Path("input.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIOFILE", Path("output.raw").c_str(), 1);
  }
  // Opens the file, selects the point At and presses Record on the player panel.
  void Record(int32_t at) {
    auto& slot = Slot(editor::core::CurrentMonkNo);
    slot.SelectionStart = slot.SelectionEnd = at;
    slot.BothChannelsSelected = true;
    ASSERT_TRUE(editor::core::RunAction("Record_Mnu"));
  }
  RecdDx9_Frm* Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<RecdDx9_Frm*>(w); f && !f->Model().Unloaded) return f;
    return nullptr;
  }
  // Polls as the capture timer does until Done is true (a generous bound; no timing measured).
  template <typename Done>
  bool PollUntil(RecdDx9_Frm& f, Done done) {
    for (int tick = 0; tick < 600; ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      f.Model().PollCapture();
      if (done()) return true;
    }
    return false;
  }
  editor::store::FileMemoClass& Doc() { return *Slot(editor::core::CurrentMonkNo).FileMemo; }
  ScopedFakeMixer mixer;
};

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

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
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  SaveScreenshot(f, "RecdDx9_Frm");

  f->picRecord->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().WrittenHalves >= 5; }));
  EXPECT_EQ(f->Rec_Stat_Lbl->text(), "Now Recording...");
  SaveScreenshot(f, "RecdDx9_Frm-recording");
  f->picStop->OnClick();
  ASSERT_TRUE(PollUntil(*f, [&] { return f->Model().CaptureState == 1; }));
  const int64_t halves = f->Model().WrittenHalves;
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
  int start = -1;
  for (int h = 0; h * 8820 < kInputFrames && start < 0; ++h)
    if (InLeft(h * 8820) == first && InRight(h * 8820) == doc.WaveR(1001)) start = h * 8820;
  ASSERT_GE(start, 0);
  for (int32_t i = 0; i < taken; i += 97) {
    ASSERT_EQ(doc.WaveL(1001 + i), InLeft(start + i)) << i;
    ASSERT_EQ(doc.WaveR(1001 + i), InRight(start + i)) << i;
  }
  EXPECT_EQ(doc.WaveL(1000), 0);
  EXPECT_EQ(doc.WaveL(1001 + taken), 0);
  // Both take files are the store's swap files, the same files the service wrote.
  auto& store = editor::store::Store();
  int adopted = 0;
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i) {
    const std::string& p = store.SwapFile(i).Path;
    if ((p == left && Inode(p) == leftInode) || (p == right && Inode(p) == rightInode)) ++adopted;
  }
  EXPECT_EQ(adopted, 2);
  EXPECT_EQ(fs::file_size(left), static_cast<uintmax_t>(taken) * 2);

  ASSERT_TRUE(editor::core::RunAction("UndoCommand(1)"));
  EXPECT_EQ(doc.WavWaveINos, 44100);
  for (int32_t i = 1; i <= 44100; i += 441) ASSERT_EQ(doc.WaveL(i), 0);
}

TEST_F(RecordingWindow, ADriverThatDoesNotExistFailsTheSetUpAndLeavesTheFrameUnlocked) {
  UseDriver("nosuchdriver");
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("silence.wav")}));
  ui.messages.Allow();
  Record(1);
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"Failed to create DirectX Sound Capture Buffer"});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_FALSE(Frame().Model().RecordLocked());
}

TEST_F(RecordingWindow, AHiddenMainWindowComesBackFromEveryCloseAndCannotCloseMeanwhile) {
  UseDriver("dummy");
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
  EXPECT_EQ(Doc().WavWaveINos, 44100);

  // Opened again and closed by its close box before any take: no question, the frame is back.
  Record(1);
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
  platform::ui::SetModalRunner([](QDialog& shown) {
    auto& d = dynamic_cast<editor::recording::ui::RecdOpnFrm&>(shown);
    EXPECT_FALSE(d.InstBkMrkChk[1]->isEnabled());
    d.InstSilenChk[1]->setChecked(true);
    d.InstBkMrkChk[0]->setChecked(true);
    EXPECT_TRUE(d.InstBkMrkChk[1]->isEnabled());
    SaveScreenshot(&d, "RecdOpnFrm");
    d.findChild<QPushButton*>("OkBtn")->click();
  });
  f->btnMoreOption->click();
  EXPECT_EQ(f->MoreOpnsBtn->text(), "More Options *");
  EXPECT_TRUE(f->Model().Options.InsSilen[1]);
  EXPECT_TRUE(f->Model().Options.HotBkMrkB);
  f->picCancel->OnClick();
  EXPECT_EQ(editor::core::GetIniValue("Record", "InsSilen", ""), "0,1,0,0,0");
}

}  // namespace
}  // namespace qvtest
