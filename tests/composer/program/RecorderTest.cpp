// The child recorder opened from the song window's add-audio-track question: the capture service
// scripted (or the real library on SDL's disk capture), the mixer faked through its state file.
#include <QApplication>
#include <algorithm>
#include <QThread>
#include <filesystem>
#include <string>
#include <vector>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongModel.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/RecdFrm.h"
#include "editor/recording/CaptureService.h"
#include "fakes/FakeCapture.h"
#include "fakes/FakeMixer.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace composer::engine;
using composer::songwindow::ui::Msg3BtnFrm;
using composer::songwindow::ui::Recd_Frm;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

qvtest::FakeMixerState TwoSources() {
  qvtest::FakeMixerState s;
  s.sources = {{"Microphone", 32768, 1}, {"Line In", 1000, 0}};
  return s;
}

class RecorderTest : public qvtest::ComposerOnDiskTest {
 protected:
  void SetUp() override {
    for (const char* library : {"QuilvatoneService3.so", "QuilvatoneService6.so"})
      fs::copy_file(std::string(QV_BIN_DIR) + "/" + library, ui.system.programFolder + "/" + library);
    ASSERT_TRUE(Start());
    Runner = [this](QDialog& d) { dialogs.Run(d); };
  }
  // Chooses "Start Recording" in the add-audio-track question, then runs Step in the recorder.
  // Messages: the notices shown before the recorder, each closed.
  void Record(std::function<void(Recd_Frm&)> step, int messages = 0) {
    dialogs.Then([](QDialog& d) { dynamic_cast<Msg3BtnFrm&>(d).StartRecordingBtn->onClick(); });
    for (int i = 0; i < messages; ++i) dialogs.Then([](QDialog& d) { d.close(); });
    dialogs.Then([step](QDialog& d) {
      auto* f = dynamic_cast<Recd_Frm*>(&d);
      ASSERT_NE(f, nullptr) << d.objectName().toStdString();
      step(*f);
    });
    qvtest::ClickSkinned(Window().Buttons().Button("TrackAddRecBtn"));
  }
  static QRgb At(composer::songwindow::ui::DrawingSurface* s, int x, int y) { return s->Canvas().pixel(x, y); }

  qvtest::DialogScript dialogs;
};

TEST_F(RecorderTest, OpeningRecordsAtOnceAndFinishBringsTheTakeAsATrack) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  qvtest::ScopedFakeCapture capture;
  auto& fake = *capture.fake;
  const int32_t count = OpenSong.TrackCount;
  SongChanged = false;
  Record([&](Recd_Frm& f) {
    EXPECT_EQ(fake.calls, (Lines{"Service05", "Service02(2,44100,16,70560)", "Service04", "Service09"}));
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Now Recording");
    EXPECT_EQ(f.windowTitle().toStdString(), ProductName + " - Record Audio");
    EXPECT_EQ(fs::path(fake.left).parent_path(), fs::path(TempFolder));
    EXPECT_TRUE(fake.left.ends_with(".WavL") && fake.right.ends_with(".WavR")) << fake.left;
    EXPECT_EQ(fs::path(fake.left).filename().string().substr(0, 6), "QvkTmp");
    EXPECT_TRUE(f.CaptureTimer().Enabled());
    EXPECT_TRUE(f.AnimTimer().Enabled());
    EXPECT_EQ(f.MixerRecSrcCmb->count(), 2);
    EXPECT_EQ(f.MixerRecSrcCmb->currentText(), "Microphone");
    EXPECT_EQ(f.VolumeLbl->text(), "50%");
    fake.Half(16384, -32768, 3);
    f.CaptureTimerTick();
    fake.calls.clear();
    f.CaptureTimerTick();  // nothing changed: nothing asked beyond the counts
    EXPECT_EQ(fake.calls, (Lines{"Service01"}));
    fake.Half(16384, -8192, 3);
    f.CaptureTimerTick();
    EXPECT_EQ(f.Dur_Lbl->text(), "00.40");
    // Red bars in proportion to the peaks, from the bottom up.
    const int h = f.RecShowLPic->height();
    EXPECT_EQ(At(f.RecShowLPic, 5, h - 1), qRgb(255, 0, 0));
    EXPECT_EQ(At(f.RecShowLPic, 5, h / 2 + 2), qRgb(255, 0, 0));
    EXPECT_EQ(At(f.RecShowLPic, 5, h / 2 - 2), qRgb(255, 255, 255));
    EXPECT_EQ(At(f.RecShowRPic, 5, h - h / 4 + 2), qRgb(255, 0, 0));
    EXPECT_EQ(At(f.RecShowRPic, 5, h - h / 4 - 2), qRgb(255, 255, 255));
    EXPECT_EQ(At(f.RecProgressPic, 0, 0), qRgb(0, 0, 255));
    for (int tick = 0; tick < 5; ++tick) f.AnimTimerTick();  // 1, 2, 3, 4, 0: the second picture's turn
    EXPECT_FALSE(f.AnimImg[0]->isVisibleTo(&f));
    EXPECT_TRUE(f.AnimImg[1]->isVisibleTo(&f));
    qvtest::SaveScreenshot(&f, "Composer-Recd_Frm");
    qvtest::ClickSkinned(f.RecFinishBtn);
  });
  EXPECT_EQ(dialogs.notes, (Lines{" Add Audio Track: Choose Audio Type to add:"}));
  ASSERT_EQ(OpenSong.TrackCount, count + 1);
  const TrackRec& track = OpenSong.Tracks[static_cast<size_t>(count + 1)];
  EXPECT_EQ(track.Kind, AudioTrack);
  EXPECT_EQ(track.AudioWave.Count, 5);  // 6 samples per file
  EXPECT_EQ(track.AudioWave.Rate, 44100);
  EXPECT_EQ(track.AudioWave.Channels, 2);
  EXPECT_EQ(track.AudioWave.Left, (std::vector<int16_t>(6, 16384)));
  EXPECT_EQ(track.AudioWave.Right, (std::vector<int16_t>{-32768, -32768, -32768, -8192, -8192, -8192}));
  EXPECT_TRUE(SongChanged);
  EXPECT_FALSE(fs::exists(fake.left));
  EXPECT_EQ(fake.calls.back(), "Service03");  // released when the caller unloads it
}

TEST_F(RecorderTest, ATakeStopsItselfAtThreeMinutesAndCancelAddsNothing) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  qvtest::ScopedFakeCapture capture;
  auto& fake = *capture.fake;
  const int32_t count = OpenSong.TrackCount;
  std::string left;
  Record([&](Recd_Frm& f) {
    fake.captured = fake.armed = fake.written = 899;
    fake.Half(100, 100);
    f.CaptureTimerTick();
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Recording Done");
    EXPECT_EQ(fake.state, 1);
    EXPECT_EQ(f.Dur_Lbl->text(), "03:00");
    EXPECT_FALSE(f.AnimTimer().Enabled());
    EXPECT_EQ(At(f.RecProgressPic, f.RecProgressPic->width() - 1, 5), qRgb(0, 0, 255));
    fake.Half(100, 100);
    f.CaptureTimerTick();  // capture goes on: blue meters
    EXPECT_EQ(At(f.RecShowLPic, 5, f.RecShowLPic->height() - 1), qRgb(0, 0, 255));
    left = f.LeftTake();
    qvtest::ClickSkinned(f.Cancel_Btn);
  });
  EXPECT_EQ(OpenSong.TrackCount, count);
  EXPECT_TRUE(fs::exists(left));  // left for NewTempFileName to clear
  // Opening again: a fresh take with an empty progress bar.
  Record([&](Recd_Frm& f) {
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Now Recording");
    EXPECT_NE(f.LeftTake(), left);
    EXPECT_EQ(At(f.RecProgressPic, 0, 0), qRgb(255, 255, 255));
    f.close();  // the close box: like Cancel, and the capture is released at once
    EXPECT_EQ(fake.calls.back(), "Service03");
  });
  EXPECT_EQ(OpenSong.TrackCount, count);
}

// A take the capture service ends by itself (the disk full) reads as state 1, as after a stop: the
// composer's recorder shows it done and Finish brings the halves written.
TEST_F(RecorderTest, ATakeEndedByAFullDiskReadsAsDoneAndFinishBringsWhatWasWritten) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  qvtest::ScopedFakeCapture capture;
  auto& fake = *capture.fake;
  const int32_t count = OpenSong.TrackCount;
  Record([&](Recd_Frm& f) {
    fake.Half(300, -300, 4);
    f.CaptureTimerTick();
    fake.FailWrite();
    fake.Half(500, -500, 4);  // captured, no longer written
    f.CaptureTimerTick();
    EXPECT_EQ(fake.state, 1);
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Recording Done");
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "Service12"), 0);
    qvtest::ClickSkinned(f.RecFinishBtn);
  });
  ASSERT_EQ(OpenSong.TrackCount, count + 1);
  EXPECT_EQ(OpenSong.Tracks[static_cast<size_t>(count + 1)].AudioWave.Left, (std::vector<int16_t>(4, 300)));
}

TEST_F(RecorderTest, AMissingTakeFileOrAFailedStartAddsNoTrack) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  qvtest::ScopedFakeCapture capture;
  auto& fake = *capture.fake;
  const int32_t count = OpenSong.TrackCount;
  // A take whose left file is gone: no track from an earlier take.
  Record([&](Recd_Frm& f) {
    fake.Half(5, 5, 10);
    f.CaptureTimerTick();
    fs::remove(fake.left);
    qvtest::ClickSkinned(f.RecFinishBtn);
    EXPECT_FALSE(f.OKClicked);
  });
  EXPECT_EQ(OpenSong.TrackCount, count);
  EXPECT_EQ(dialogs.notes.back(), " Quilvatone Pimb Composer: Recording Failed.");
  // The take's files cannot be made: the window opens showing "Ready"; Finish then adds nothing.
  fake.answer09 = 0;
  dialogs.notes.clear();
  Record([&](Recd_Frm& f) {
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Ready");
    EXPECT_FALSE(f.AnimTimer().Enabled());
    qvtest::ClickSkinned(f.RecFinishBtn);
  }, 1);
  EXPECT_EQ(OpenSong.TrackCount, count);
  ASSERT_GE(dialogs.notes.size(), 2u);
  EXPECT_EQ(dialogs.notes[1], " Quilvatone Pimb Composer: Recording Failed.");
  // No capture buffer: the message, and the window never shows.
  fake.answer09 = 1;
  fake.answer02 = 0;
  dialogs.notes.clear();
  dialogs.Then([](QDialog& d) { dynamic_cast<Msg3BtnFrm&>(d).StartRecordingBtn->onClick(); });
  qvtest::ClickSkinned(Window().Buttons().Button("TrackAddRecBtn"));
  EXPECT_EQ(dialogs.notes, (Lines{" Add Audio Track: Choose Audio Type to add:",
                                  " Quilvatone Pimb Composer: Failed to create DirectX Sound Capture Buffer."}));
  EXPECT_EQ(modal.back(), "Msg1BtnFrm");
  EXPECT_EQ(OpenSong.TrackCount, count);
}

TEST_F(RecorderTest, TheVolumePointerStopsAtItsEndsAndSetsTheSourcesVolume) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  qvtest::ScopedFakeCapture capture;
  Record([&](Recd_Frm& f) {
    const int lo = f.VolumeSliderImg->x(), hi = lo + f.VolumeSliderImg->width() - f.VolumePrtImg->width();
    f.VolumePointerDown(4);
    f.VolumePointerMove(4 - 1000);
    EXPECT_EQ(f.VolumePrtImg->x(), lo);
    EXPECT_EQ(f.VolumeLbl->text(), "0%");
    f.VolumePointerMove(4 + 1000);
    EXPECT_EQ(f.VolumePrtImg->x(), hi);
    EXPECT_EQ(f.VolumeLbl->text(), "100%");
    f.VolumePointerUp();
    EXPECT_EQ(mixer.Read().sources[0].volume, 65535);
    // To the middle: half of the full scale, and the mixer's answer shown.
    f.VolumePointerDown(0);
    f.VolumePointerMove(lo + (hi - lo + 1) / 2 - f.VolumePrtImg->x());
    f.VolumePointerUp();
    EXPECT_EQ(mixer.Read().sources[0].volume, 32768);
    EXPECT_EQ(f.VolumeLbl->text(), "50%");
    // Choosing the other source makes it the recording source.
    f.SourceClick(1);
    EXPECT_EQ(mixer.Read().sources[1].capture, 1);
    EXPECT_EQ(f.MixerRecSrcCmb->currentText(), "Line In");
    EXPECT_EQ(f.VolumeLbl->text(), "2%");
    f.close();
  });
}

TEST_F(RecorderTest, AMixerWithoutSourcesShowsFailedAndRecordingStillWorks) {
  qvtest::ScopedFakeMixer mixer(qvtest::FakeMixerState{});
  qvtest::ScopedFakeCapture capture;
  const int32_t count = OpenSong.TrackCount;
  Record([&](Recd_Frm& f) {
    EXPECT_EQ(f.MixerRecSrcCmb->count(), 1);
    EXPECT_EQ(f.MixerRecSrcCmb->itemText(0), "Failed");
    EXPECT_FALSE(f.MixerRecSrcCmb->isEnabled());
    EXPECT_FALSE(f.VolumePrtImg->isEnabled());
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Now Recording");
    capture.fake->Half(1, 2, 2);
    qvtest::ClickSkinned(f.RecFinishBtn);
  });
  EXPECT_EQ(OpenSong.TrackCount, count + 1);
}

// The real capture library on SDL's disk capture: 3 s of two known ramps become the track.
TEST_F(RecorderTest, ThreeSecondsOfTwoRampsFromTheDiskDriverBecomeTheTrack) {
  qvtest::ScopedFakeMixer mixer(TwoSources());
  constexpr int kFrames = 3 * 44100;
  std::vector<int16_t> in, rampL, rampR;
  for (int i = 0; i < kFrames; ++i) {
    rampL.push_back(static_cast<int16_t>((i * 3) % 30000 - 15000));
    rampR.push_back(static_cast<int16_t>(12000 - (i * 7) % 24000));
    in.push_back(rampL.back());
    in.push_back(rampR.back());
  }
  const std::string input = qvtest::MakeTempSubdir("capture") + "/in.raw";
  qvtest::WriteFile(input, std::string(reinterpret_cast<const char*>(in.data()), in.size() * 2));
  ::setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
  ::unsetenv("SDL_DISKAUDIODELAY");  // capture in real time, as a sound card would: no half is overrun
  const int32_t count = OpenSong.TrackCount;
  Record([&](Recd_Frm& f) {
    EXPECT_EQ(f.Rec_Stat_Lbl->text(), "Now Recording");
    int32_t state = 0, captured = 0, armed = 0, written = 0;
    // Real time: poll as the window does until 3.2 s are written, with a generous bound.
    for (int tick = 0; tick < 600 && written < 16; ++tick) {
      QThread::msleep(50);
      QApplication::processEvents();
      f.CaptureTimerTick();
      editor::recording::Capture().Service01(&state, &captured, &armed, &written);
    }
    ASSERT_GE(written, 16);
    qvtest::ClickSkinned(f.RecFinishBtn);
  });
  ::unsetenv("SDL_DISKAUDIOFILEIN");
  ASSERT_EQ(OpenSong.TrackCount, count + 1);
  const WaveRec& w = OpenSong.Tracks[static_cast<size_t>(count + 1)].AudioWave;
  ASSERT_GE(w.Count + 1, 16 * 8820);
  // The take starts at a half of the input and runs on without a gap; past the input, silence.
  rampL.resize(static_cast<size_t>(w.Count) + 1 + kFrames, 0);
  rampR.resize(rampL.size(), 0);
  int start = -1;
  for (int k = 0; k * 8820 < kFrames && start < 0; ++k)
    if (std::equal(w.Left.begin(), w.Left.begin() + 8820, rampL.begin() + k * 8820)) start = k * 8820;
  ASSERT_GE(start, 0) << "the take's start is no half of the input";
  EXPECT_TRUE(std::equal(w.Left.begin(), w.Left.end(), rampL.begin() + start));
  EXPECT_TRUE(std::equal(w.Right.begin(), w.Right.end(), rampR.begin() + start));
  EXPECT_NE(w.Left[1], 0);
}

}  // namespace
