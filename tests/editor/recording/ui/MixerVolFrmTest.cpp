// The "Volume Controls" window over the real mixer library on the fake mixer's state file: what
// opening, the slider and the Mute box write, a listing that fails, and the window as the main
// window's "Volume Control" item shows it in the program as main starts it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QCoreApplication>
#include <filesystem>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/recording/MixerVolModel.h"
#include "editor/recording/ui/MixerVolFrm.h"
#include "fakes/FakeMixer.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include <QtTest/QTest>

namespace {

namespace fs = std::filesystem;
using editor::recording::MixerVolModel;
using editor::recording::ui::MixerVolFrm;

qvtest::FakeMixerState Master(int32_t volume, int32_t mute = 0) {
  qvtest::FakeMixerState s;
  s.playback.push_back({"Master", volume, mute});
  s.playback.push_back({"PCM", 20000, 0});
  return s;
}

class VolumeWindow : public ::testing::Test {
 protected:
  VolumeWindow() {
    qvtest::EnsureQtApp();
    fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService6.so", ui.system.programFolder + "/QuilvatoneService6.so");
  }
  // Sets the master line in the state file behind the window's back (a marker no write makes).
  static void Mark(qvtest::ScopedFakeMixer& mixer, int32_t volume, int32_t mute) {
    auto s = mixer.Read();
    s.playback[0].volume = volume;
    s.playback[0].mute = mute;
    platform::mixer::WriteFakeState(mixer.Path(), s);
  }
  static void SlideTo(MixerVolFrm& w, double value) {
    w.Slider1->Value = value;
    w.Slider1->UpdateValue();
  }
  qvtest::UiFakes ui;
};

TEST_F(VolumeWindow, OpeningWritesNothingAndTheSliderWritesWholePercentagesOnly) {
  qvtest::ScopedFakeMixer mixer(Master(32000, 1));
  MixerVolModel model;
  model.Load();
  ASSERT_TRUE(model.LinesFound);
  EXPECT_EQ(model.MasterVolume, 49);  // 48.83
  MixerVolFrm w(model);
  w.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Slider1->Value, 49);
  EXPECT_TRUE(w.chkPlaybackMute->checked);
  EXPECT_EQ(mixer.Read().playback[0].volume, 32000);  // opening wrote nothing, also muted
  EXPECT_EQ(mixer.Read().playback[0].mute, 1);
  EXPECT_EQ(w.windowTitle(), "Volume Controls");
  EXPECT_EQ(w.lblCaption->text(), "Volume Controls");
  EXPECT_EQ(w.Label1->text(), "Master Volume");
  EXPECT_EQ(w.chkPlaybackMute->Caption(), "Mute");
  EXPECT_EQ(w.btnCancel->Caption(), "Close");
  EXPECT_EQ(w.size(), QSize(500, 180));

  const struct {
    double value;
    int32_t written;
  } rows[] = {{50, 32768}, {100, 65535}, {0, 0}, {75, 49151}, {130, 65535}};
  for (const auto& r : rows) {
    SlideTo(w, r.value);
    EXPECT_EQ(mixer.Read().playback[0].volume, r.written) << r.value;
    EXPECT_EQ(mixer.Read().playback[0].mute, 1) << r.value;  // never the mute
  }
  SlideTo(w, 75);
  EXPECT_EQ(w.Slider1->toolTip(), "75");
  // Moves that round to the same percentage write once: the marker stays until 76.
  Mark(mixer, 12345, 1);
  for (double v : {75.2, 74.6, 75.4}) SlideTo(w, v);
  EXPECT_EQ(mixer.Read().playback[0].volume, 12345);
  SlideTo(w, 75.6);
  EXPECT_EQ(mixer.Read().playback[0].volume, 49807);  // 76 %
}

TEST_F(VolumeWindow, MuteWritesOnlyTheMuteStateAndCloseWritesNothing) {
  qvtest::ScopedFakeMixer mixer(Master(45875, 0));
  MixerVolModel model;
  model.Load();
  MixerVolFrm w(model);
  w.show();
  Mark(mixer, 111, 0);
  qvtest::ClickSkinned(w.chkPlaybackMute);
  EXPECT_TRUE(w.chkPlaybackMute->checked);
  EXPECT_EQ(mixer.Read().playback[0].mute, 1);
  EXPECT_EQ(mixer.Read().playback[0].volume, 111);
  EXPECT_FALSE(qvtest::SaveScreenshot(&w, "MixerVolFrm").isEmpty());
  qvtest::ClickSkinned(w.chkPlaybackMute);
  EXPECT_EQ(mixer.Read().playback[0].mute, 0);
  EXPECT_EQ(mixer.Read().playback[0].volume, 111);
  Mark(mixer, 222, 1);
  qvtest::ClickSkinned(w.btnCancel);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(mixer.Read().playback[0].volume, 222);
  EXPECT_EQ(mixer.Read().playback[0].mute, 1);
  // Enter and the close box hide it too.
  w.show();
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  w.show();
  qvtest::ClickSkinned(w.WinClosebtn1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(mixer.Read().playback[0].volume, 222);
}

TEST_F(VolumeWindow, DraggingTheTitleStripMovesTheWindow) {
  qvtest::ScopedFakeMixer mixer(Master(45875));
  MixerVolModel model;
  model.Load();
  MixerVolFrm w(model);
  w.move(100, 100);
  w.show();
  const QPoint start = w.pos();
  qvtest::SendMouse(w.lbldrag, QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(w.lbldrag, QEvent::MouseMove, QPointF(70, 10), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(w.lbldrag, QEvent::MouseButtonRelease, QPointF(70, 10), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(w.pos(), start + QPoint(20, 0));
}

// A listing with no control, a library that answers 0 (no such card) and no library at all: the
// window hides itself when shown, without a message.
TEST_F(VolumeWindow, AListingThatFailsHidesTheWindowAtActivation) {
  for (int way = 0; way < 3; ++way) {
    qvtest::ScopedFakeMixer mixer(way == 0 ? qvtest::FakeMixerState{} : Master(45875));
    if (way == 1) {
      ::unsetenv("QV_MIXER_FAKE");
      ::setenv("QV_MIXER_CARD", "hw:QvNoSuchCard", 1);
    }
    if (way == 2) {
      ui.system.programFolder = qvtest::MakeTempSubdir("no-mixer-library");
    }
    MixerVolModel model;
    model.Load();
    EXPECT_FALSE(model.LinesFound) << way;
    MixerVolFrm w(model);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible()) << way;
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(VolumeWindow, AMasterLineWithoutAVolumeLeavesTheSliderDisabledAndUnwritten) {
  qvtest::ScopedFakeMixer mixer(Master(-1, 0));
  MixerVolModel model;
  model.Load();
  ASSERT_TRUE(model.LinesFound);
  MixerVolFrm w(model);
  w.show();
  EXPECT_FALSE(w.Slider1->isEnabled());
  EXPECT_EQ(w.Slider1->Value, 0);
  EXPECT_TRUE(w.chkPlaybackMute->isEnabled());
  SlideTo(w, 60);
  EXPECT_EQ(mixer.Read().playback[0].volume, -1);
  qvtest::ClickSkinned(w.chkPlaybackMute);
  EXPECT_EQ(mixer.Read().playback[0].mute, 1);
}

// --- In the program ------------------------------------------------------------------------------

class VolumeWindowInProgram : public qvtest::EditorStartTest {};

TEST_F(VolumeWindowInProgram, TheVolumeControlItemOpensTheRealWindowModallyAndCloseReturns) {
  qvtest::ScopedFakeMixer mixer(Master(32768));
  for (const char* lib : {"QuilvatoneService6.so", "QuilvatoneService0.so"})
    fs::copy_file(std::string(QV_BIN_DIR) + "/" + lib, ui.system.programFolder + "/" + lib);
  ASSERT_TRUE(Start());
  // The modal run: the real window, shown; Close returns to the editor.
  bool sawWindow = false;
  platform::ui::SetModalRunner([&](QDialog& d) {
    auto* w = dynamic_cast<MixerVolFrm*>(&d);
    ASSERT_NE(w, nullptr);
    sawWindow = true;
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->Slider1->Value, 50);
    qvtest::ClickSkinned(w->btnCancel);
  });
  EXPECT_TRUE(editor::core::RunAction("SoundVolMnu(1)"));
  platform::ui::SetModalRunner([](QDialog& d) { d.hide(); });
  EXPECT_TRUE(sawWindow);
  EXPECT_EQ(mixer.Read().playback[0].volume, 32768);
  EXPECT_TRUE(start->Frame->isVisible());
  EXPECT_EQ(Finish(), 1);
  // The editor's shutdown made no call into the folder-removal and mail library.
  const std::string service0 = ui.system.programFolder + "/QuilvatoneService0.so";
  void* loaded = ::dlopen(service0.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(loaded, nullptr);
  if (loaded) ::dlclose(loaded);
}

}  // namespace
