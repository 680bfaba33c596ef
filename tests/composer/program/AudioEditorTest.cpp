// The audio-track editor opened from the recording button of an audio track in the started
// program: selecting with the mouse, zoom, scroll, volume, delete, playing with the pointer, OK,
// Cancel and the close box, messages, hover clues and help.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/AudioEditing.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/AudioEditFrm.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/TrackButtons.h"
#include "fakes/FakeTimers.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "support/Listening.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace composer::engine;
using composer::songwindow::PlayPointerX;
using composer::songwindow::SampleAtX;
using composer::songwindow::ui::AudioEditFrm;
using composer::songwindow::ui::TrackButtons;
using Lines = std::vector<std::string>;
using Samples = std::vector<int16_t>;

constexpr int32_t kCount = 2 * 44100;
const QRgb kSelectGreen = qRgb(0, 100, 0), kBackBlue = qRgb(0, 0, 160);
constexpr const char* kAskSelection =
    " Quilvatone Pimb Composer: Make a selection on the waveform / (by mouse drag) to adjust volume or delete.";

// Two seconds of a voice-like stereo sound: a tone under a syllable envelope; no sample is 0.
WaveRec Voice() {
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = kCount;
  w.Left.assign(size_t(kCount) + 1, 0);
  w.Right.assign(size_t(kCount) + 1, 0);
  for (int32_t i = 1; i <= kCount; ++i) {
    const double t = i / 44100.0;
    const double envelope = 0.15 + 0.8 * std::pow(std::sin(3.14159265 * t * 2.5), 2);
    const double tone = std::sin(2 * 3.14159265 * 220 * t) + 0.4 * std::sin(2 * 3.14159265 * 660 * t);
    w.Left[size_t(i)] = int16_t(std::lround(9000 * envelope * tone) | 1);
    w.Right[size_t(i)] = int16_t(std::lround(-6000 * envelope * tone) | 1);
  }
  return w;
}

class AudioEditorTest : public qvtest::ComposerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Runner = [this](QDialog& d) { dialogs.Run(d); };
    // Track 1 becomes an audio track; its render and the mix are up to date.
    TrackRec& track = OpenSong.Tracks[1];
    track.Kind = AudioTrack;
    track.AudioWave = Voice();
    track.TrackWaveValid = true;
    OpenSong.SongWaveValid = true;
    SongChanged = false;
    Window().FirstVisibleTrack = 1;
    Window().DrawTracksAll();
  }
  TrackButtons& Tracks() { return *Window().findChild<TrackButtons*>(); }
  // Hovers the title column of track 1 and clicks its recording button; Step runs in the editor.
  void Edit(std::function<void(AudioEditFrm&)> step, int32_t track = 1) {
    dialogs.Then([step](QDialog& d) {
      auto* f = dynamic_cast<AudioEditFrm*>(&d);
      ASSERT_NE(f, nullptr) << d.objectName().toStdString();
      step(*f);
    });
    if (track == 1) {
      Tracks().TitleMove(30, 30);
      composer::songwindow::ui::ImageButton* audio = Window().Buttons().Button("TrackAudioBtn");
      ASSERT_TRUE(audio->isVisible());
      qvtest::ClickSkinned(audio);
    } else {
      Tracks().HoveredTrack = track;
      Tracks().AudioClick();
    }
  }
  // A left drag on the waveform from x A to x B.
  static void Drag(AudioEditFrm& f, double a, double b) {
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonPress, {a, 50}, Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(f.WavePic, QEvent::MouseMove, {(a + b) / 2, 50}, Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(f.WavePic, QEvent::MouseMove, {b, 50}, Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonRelease, {b, 50}, Qt::LeftButton, Qt::NoButton);
  }
  static QRgb At(AudioEditFrm& f, int x, int y) { return f.WavePic->Canvas().pixel(x, y); }
  qvtest::FakeTimer& PlayPosTimer() { return static_cast<qvtest::FakeTimer&>(Window().PlayPosTimer()); }

  qvtest::DialogScript dialogs;
};

TEST_F(AudioEditorTest, ADraggedRangeIsLoudenedAndPlayedWithThePointerAndOkWritesItBack) {
  const WaveRec original = OpenSong.Tracks[1].AudioWave;
  WaveRec edited;
  Edit([&](AudioEditFrm& f) {
    EXPECT_EQ(f.windowTitle(), " Audio Editor:");
    EXPECT_EQ(f.CurTrackNo(), 1);
    EXPECT_FALSE(f.OKClicked());
    // The whole recording, nothing selected, the pointer out of sight.
    EXPECT_EQ(f.Model().View.First, 1);
    EXPECT_EQ(f.Model().View.Span, kCount);
    EXPECT_FALSE(f.Model().View.FitAll);
    EXPECT_EQ(f.HScroll->value(), 0);
    EXPECT_EQ(f.PlayPointerShp->x(), -2);
    EXPECT_TRUE(f.SelectOkLbl->isVisibleTo(&f));
    EXPECT_EQ(f.DrawWidth(), 377);
    // While the mouse drags, the yellow band runs from the press to the pointer.
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonPress, {150, 50}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.SelShp->isVisibleTo(&f));
    EXPECT_EQ(f.SelShp->geometry(), QRect(150, 1, 1, 115));
    qvtest::SendMouse(f.WavePic, QEvent::MouseMove, {90, 50}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.SelShp->geometry(), QRect(90, 1, 60, 115));
    EXPECT_EQ(Window().StatusLbl->text(), "Your recorded sound looks like this");
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonRelease, {90, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(f.SelShp->isVisibleTo(&f));
    const int32_t start = SampleAtX(90, f.Model().View, kCount), end = SampleAtX(150, f.Model().View, kCount);
    EXPECT_EQ(f.Model().View.SelStart, start);
    EXPECT_EQ(f.Model().View.SelEnd, end);
    EXPECT_FALSE(f.SelectOkLbl->isVisibleTo(&f));
    EXPECT_EQ(At(f, 120, 1), kSelectGreen);
    EXPECT_EQ(At(f, 200, 1), kBackBlue);
    // One step up: the range only, in both channels; then the recording plays.
    qvtest::ClickSkinned(f.VolumeUpBtn);
    const WaveRec& w = f.Model().EditedWave;
    EXPECT_EQ(w.Left[size_t(start)], int16_t(std::nearbyint(original.Left[size_t(start)] * 1.25)));
    EXPECT_EQ(w.Right[size_t(end)], int16_t(std::nearbyint(original.Right[size_t(end)] * 1.25)));
    EXPECT_EQ(w.Left[size_t(start - 1)], original.Left[size_t(start - 1)]);
    EXPECT_EQ(w.Left[size_t(end + 1)], original.Left[size_t(end + 1)]);
    EXPECT_EQ(OpenSong.Tracks[1].AudioWave.Left, original.Left);  // not yet written back
    ASSERT_GT(SoundDeviceState, 0);
    EXPECT_NE(PlayState, PlayStopped);
    EXPECT_EQ(PlayMode, 2);
    EXPECT_EQ(Window().SoundStatusLbl->text(), "Playing Recorded");
    ASSERT_TRUE(PlayPosTimer().enabled);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // let the pointer get into the picture
    ASSERT_TRUE(PlayPosTimer().Fire());
    if (PlayState != PlayStopped)
      EXPECT_EQ(f.PlayPointerShp->x(), PlayPointerX(PlayPosition, f.Model().View, f.DrawWidth()));
    qvtest::SaveScreenshot(&f, "AudioEditFrm");
    edited = w;
    qvtest::ClickSkinned(f.OkBtn);
    EXPECT_TRUE(f.OKClicked());
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_EQ(modal, (Lines{"AudioEditFrm"}));
  EXPECT_EQ(PlayState, PlayStopped);  // stopped when the editor closes
  const TrackRec& track = OpenSong.Tracks[1];
  EXPECT_EQ(track.AudioWave.Left, edited.Left);
  EXPECT_EQ(track.AudioWave.Right, edited.Right);
  EXPECT_FALSE(track.TrackWaveValid);
  EXPECT_FALSE(OpenSong.SongWaveValid);
  EXPECT_TRUE(SongChanged);
  EXPECT_EQ(Window().StatusLbl->text(), "");
  EXPECT_EQ(composer::songwindow::ui::AudioEditFrm::Live(), nullptr);  // unloaded
}

// The hint keeps its place and size (400, 124, 169 × 54, word wrap); the box ends at the window's
// right edge, and the text wraps so that every glyph lies inside the box, clear of that edge: no
// text pixel in the box's last columns, none right of or below it.
TEST_F(AudioEditorTest, TheSelectionHintWrapsInsideItsBoxClearOfTheWindowsEdge) {
  Edit([](AudioEditFrm& f) {
    ASSERT_TRUE(f.SelectOkLbl->isVisibleTo(&f));
    const QRect box = f.SelectOkLbl->geometry();
    EXPECT_EQ(box, QRect(400, 124, 169, 54));
    EXPECT_EQ(box.right(), f.width() - 1);
    EXPECT_TRUE(f.SelectOkLbl->wordWrap());
    qvtest::SaveScreenshot(&f, "AudioEditFrm-hint");
    // Text pixels: the window drawn with the hint against the window drawn without it.
    const QImage with = f.grab().toImage();
    f.SelectOkLbl->hide();
    const QImage without = f.grab().toImage();
    f.SelectOkLbl->show();
    ASSERT_EQ(with.size(), without.size());
    QRect text;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) text |= QRect(x, y, 1, 1);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(box.contains(text)) << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
    constexpr int kEdgeClearance = 8;  // the window's right edge, where the box ends
    EXPECT_LE(text.right(), box.right() - kEdgeClearance);
    EXPECT_LT(text.bottom(), box.bottom());  // no line cut at the foot of the box
    EXPECT_GE(text.height(), 3 * QFontMetrics(f.SelectOkLbl->font()).ascent());  // three lines
    qvtest::ClickSkinned(f.CancelBtn);
  });
}

TEST_F(AudioEditorTest, CancelAndTheCloseBoxAfterEditsAndOkWithoutEditsLeaveTrackAndSong) {
  const WaveRec original = OpenSong.Tracks[1].AudioWave;
  auto untouched = [&](const char* how) {
    const TrackRec& track = OpenSong.Tracks[1];
    EXPECT_EQ(track.AudioWave.Left, original.Left) << how;
    EXPECT_EQ(track.AudioWave.Count, original.Count) << how;
    EXPECT_TRUE(track.TrackWaveValid) << how;
    EXPECT_TRUE(OpenSong.SongWaveValid) << how;
    EXPECT_FALSE(SongChanged) << how;
  };
  auto edits = [](AudioEditFrm& f) {
    Drag(f, 50, 100);
    qvtest::ClickSkinned(f.VolumeDnBtn);
    qvtest::ClickSkinned(f.DeleteBtn);
    ASSERT_LT(f.Model().EditedWave.Count, kCount);
  };
  Edit([&](AudioEditFrm& f) {
    edits(f);
    qvtest::ClickSkinned(f.CancelBtn);
    EXPECT_FALSE(f.OKClicked());
  });
  untouched("Cancel");
  Edit([&](AudioEditFrm& f) {
    edits(f);
    f.close();
    EXPECT_FALSE(f.OKClicked());
  });
  untouched("close box");
  Edit([&](AudioEditFrm& f) {
    EXPECT_EQ(f.Model().EditedWave.Count, kCount);  // nothing kept from the last opening
    Drag(f, 50, 100);
    qvtest::ClickSkinned(f.OkBtn);
    EXPECT_TRUE(f.OKClicked());
  });
  untouched("OK without edits");
  EXPECT_EQ(modal.size(), 3u);
}

TEST_F(AudioEditorTest, VolumeAndDeleteNeedARangeAndTheWholeRecordingCannotBeDeleted) {
  Edit([&](AudioEditFrm& f) {
    // A click without dragging marks a point: a dotted line, and both commands ask for a range.
    Drag(f, 200, 200);
    const int32_t point = f.Model().View.SelStart;
    EXPECT_EQ(f.Model().View.SelEnd, point);
    EXPECT_TRUE(f.SelectOkLbl->isVisibleTo(&f));
    qvtest::ClickSkinned(f.VolumeUpBtn);
    qvtest::ClickSkinned(f.DeleteBtn);
    EXPECT_FALSE(f.Model().WaveChanged);
    EXPECT_EQ(PlayState, PlayStopped);
    // From edge to edge: the first and the last three pixels reach the ends.
    Drag(f, 2, f.DrawWidth() - 2);
    EXPECT_EQ(f.Model().View.SelStart, 1);
    EXPECT_EQ(f.Model().View.SelEnd, kCount);
    qvtest::ClickSkinned(f.DeleteBtn);
    EXPECT_EQ(f.Model().EditedWave.Count, kCount);
    // A part: both channels lose the same samples and the selection is gone.
    Drag(f, 0, 188);
    const int32_t end = f.Model().View.SelEnd;
    EXPECT_EQ(f.Model().View.SelStart, 1);
    const WaveRec before = f.Model().EditedWave;
    qvtest::ClickSkinned(f.DeleteBtn);
    const WaveRec& w = f.Model().EditedWave;
    EXPECT_EQ(w.Count, kCount - end);
    EXPECT_EQ(w.Left.size(), size_t(w.Count) + 1);
    EXPECT_EQ(w.Right.size(), size_t(w.Count) + 1);
    EXPECT_EQ(w.Left[1], before.Left[size_t(end + 1)]);
    EXPECT_EQ(w.Right[size_t(w.Count)], before.Right[size_t(kCount)]);
    EXPECT_EQ(f.Model().View.SelStart, 0);
    EXPECT_FALSE(f.SelectOkLbl->isVisibleTo(&f));  // shown again at the next check only
    EXPECT_EQ(PlayMode, 2);
    qvtest::ClickSkinned(f.CancelBtn);
  });
  EXPECT_EQ(dialogs.notes, (Lines{kAskSelection, kAskSelection,
                                  " Quilvatone Pimb Composer: Can not delete all, / Select a part and delete."}));
}

TEST_F(AudioEditorTest, ATuneTrackOrAMissingTrackOpensAnEmptyViewThatOkLeavesAlone) {
  OpenSong.Tracks[2].Kind = TuneTrack;
  OpenSong.Tracks[2].AudioWave = Voice();  // a tune track's leftover: not shown
  for (int32_t track : {2, 99}) {
    const WaveRec before = OpenSong.Tracks[2].AudioWave;
    Edit(
        [&](AudioEditFrm& f) {
          EXPECT_EQ(f.Model().EditedWave.Count, 0);
          EXPECT_EQ(At(f, 5, 5), kBackBlue);
          EXPECT_EQ(At(f, 188, 58), kBackBlue);  // not even a centre line
          Drag(f, 20, 200);
          EXPECT_TRUE(f.SelectOkLbl->isVisibleTo(&f));
          qvtest::ClickSkinned(f.TestPlayBtn);  // the player refuses an empty wave
          EXPECT_EQ(PlayState, PlayStopped);
          qvtest::ClickSkinned(f.VolumeUpBtn);
          qvtest::ClickSkinned(f.OkBtn);
        },
        track);
    EXPECT_EQ(OpenSong.Tracks[2].Kind, TuneTrack);
    EXPECT_EQ(OpenSong.Tracks[2].AudioWave.Left, before.Left);
    EXPECT_FALSE(SongChanged);
  }
  EXPECT_EQ(dialogs.notes, (Lines{kAskSelection, kAskSelection}));
}

TEST_F(AudioEditorTest, ZoomAndTheScrollBarMoveTheViewWithinTheRecording) {
  Edit([&](AudioEditFrm& f) {
    const auto& v = f.Model().View;
    qvtest::ClickSkinned(f.ZoomInBtn);
    EXPECT_EQ(v.First, 1);  // the scroll bar stands at 0: from the start
    EXPECT_EQ(v.Span, 73500);
    f.HScroll->setValue(100);
    EXPECT_EQ(v.First, kCount - 73500);  // the drawing keeps the last view inside the recording
    f.HScroll->setValue(50);
    EXPECT_EQ(v.First, 1 + 7350);
    // Dragging the thumb moves the view only once it is let go.
    f.HScroll->setSliderDown(true);
    f.HScroll->setSliderPosition(80);
    EXPECT_EQ(v.First, 1 + 7350);
    f.HScroll->setSliderDown(false);
    EXPECT_EQ(v.First, 1 + 11760);
    f.HScroll->setValue(50);
    // The view keeps the scroll bar's place across zoom steps and never goes past the end.
    qvtest::ClickSkinned(f.ZoomInBtn);
    EXPECT_EQ(v.Span, 61250);
    EXPECT_EQ(v.First, 1 + 13475);
    for (int i = 0; i < 40; ++i) qvtest::ClickSkinned(f.ZoomInBtn);
    EXPECT_EQ(v.Span, 377);  // about one sample per pixel
    EXPECT_EQ(v.First, 1 + 43912);
    for (int i = 0; i < 40; ++i) qvtest::ClickSkinned(f.ZoomOutBtn);
    EXPECT_EQ(v.Span, kCount);
    EXPECT_EQ(v.First, 1);
    // A press at x 2 lands on the view start.
    qvtest::ClickSkinned(f.ZoomInBtn);
    f.HScroll->setValue(30);
    Drag(f, 2, 2);
    EXPECT_EQ(v.SelStart, v.First);
    EXPECT_EQ(v.First, 1 + 4410);
    qvtest::ClickSkinned(f.CancelBtn);
  });
}

TEST_F(AudioEditorTest, HoverCluesTooltipsAndHelp) {
  Edit([&](AudioEditFrm& f) {
    struct Row {
      QWidget* control;
      std::string clue;
    };
    const Row rows[] = {
        {f.TestPlayBtn, "Play button, click on it to play this audio"},
        {f.ZoomInBtn, "Zoom In Button, click on it to zoom in the waveform display"},
        {f.ZoomOutBtn, "Zoom Out Button, click on it to zoom out the waveform display"},
        {f.VolumeUpBtn, "Select an audio part and use this up arrow to increase the volume"},
        {f.VolumeDnBtn, "Select an audio part and use this down arrow to reduce the volume"},
        {f.DeleteBtn, "Select the unwanted audio and use this button to delete it."},
        {f.WavePic, "Your recorded sound looks like this"},
        {f.HelpBtn, ""},
        {f.Label1[1], ""},
        {f.Label1[0], ""},
        {f.SelectOkLbl, ""},
        {&f, ""},
    };
    for (const Row& r : rows) {
      composer::songwindow::ShowHelpClue("before");
      qvtest::SendMouse(r.control, QEvent::MouseMove, {5, 5});
      EXPECT_EQ(Window().StatusLbl->text().toStdString(), r.clue) << r.control->objectName().toStdString();
    }
    for (QWidget* keeps : {static_cast<QWidget*>(f.OkBtn), static_cast<QWidget*>(f.CancelBtn)}) {
      composer::songwindow::ShowHelpClue("before");
      qvtest::SendMouse(keeps, QEvent::MouseMove, {5, 5});
      EXPECT_EQ(Window().StatusLbl->text(), "before");
    }
    // The last button hovered stays raised until another one is.
    const auto& family = f.Buttons().Family();
    EXPECT_EQ(family.State(family.Number("CancelBtn")).WantedState, composer::songwindow::kRaised);
    EXPECT_EQ(family.State(family.Number("OkBtn")).WantedState, composer::songwindow::kNormal);
    EXPECT_EQ(f.TestPlayBtn->toolTip(), "Play Tune");
    EXPECT_EQ(f.ZoomInBtn->toolTip(), "Zoom In");
    EXPECT_EQ(f.ZoomOutBtn->toolTip(), "Zoom Out");
    EXPECT_EQ(f.VolumeUpBtn->toolTip(), "Increase Volume");
    EXPECT_EQ(f.VolumeDnBtn->toolTip(), "Decrease Volume");
    EXPECT_EQ(f.Label1[1]->text(), " Audio Track's source (Waveform display):");
    // Help and F1 open the editor's page.
    const std::string page = platform::help::HelpTopicPage(platform::help::kTopicComposerAudioEditFrm);
    EXPECT_TRUE(std::filesystem::path(page).filename() == "992.html");
    const size_t opened = ui.system.opened.size();
    qvtest::ClickSkinned(f.HelpBtn);
    ASSERT_EQ(ui.system.opened.size(), opened + 1);
    EXPECT_EQ(ui.system.opened.back(), page);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&f, &f1);
    EXPECT_EQ(ui.system.opened.size(), opened + 2);
    EXPECT_EQ(ui.system.opened.back(), page);
    // Registered OK first and Delete last; Help, clicked last, is the raised one now.
    EXPECT_EQ(family.State(family.Number("HelpBtn")).WantedState, composer::songwindow::kRaised);
    EXPECT_EQ(family.State(family.Number("CancelBtn")).WantedState, composer::songwindow::kNormal);
    EXPECT_EQ(family.Number("OkBtn"), 1);
    EXPECT_EQ(family.Number("DeleteBtn"), 9);
    qvtest::ClickSkinned(f.CancelBtn);
  });
}

// Real playing on SDL's disk driver in real time: the pointer follows the sound, and the device
// hears the edited recording.
class AudioEditorOnDiskTest : public qvtest::ComposerOnDiskTest {
 protected:
  void SetUp() override {
    ::unsetenv("SDL_DISKAUDIODELAY");  // play in real time so the pointer can be followed
    ASSERT_TRUE(Start());
    ASSERT_EQ(SoundDeviceState, 1);
    TrackRec& track = OpenSong.Tracks[1];
    track.Kind = AudioTrack;
    track.AudioWave = Voice();
    Runner = [this](QDialog& d) { dialogs.Run(d); };
  }
  TrackButtons& Tracks() { return *Window().findChild<TrackButtons*>(); }
  qvtest::DialogScript dialogs;
};

TEST_F(AudioEditorOnDiskTest, ThePointerFollowsTheSoundOfTheEditedRecording) {
  WaveRec edited;
  std::vector<int> pointer;
  dialogs.Then([&](QDialog& d) {
    auto& f = dynamic_cast<AudioEditFrm&>(d);
    // Delete the first half second, which plays the rest.
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonPress, {0, 50}, Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(f.WavePic, QEvent::MouseButtonRelease, {94, 50}, Qt::LeftButton, Qt::NoButton);
    qvtest::ClickSkinned(f.DeleteBtn);
    edited = f.Model().EditedWave;
    ASSERT_LT(edited.Count, kCount);
    auto& timer = static_cast<qvtest::FakeTimer&>(Window().PlayPosTimer());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (timer.enabled && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      timer.Fire();
      if (PlayState == PlayStopped) break;
      EXPECT_EQ(f.PlayPointerShp->x(), PlayPointerX(PlayPosition, f.Model().View, f.DrawWidth()));
      pointer.push_back(f.PlayPointerShp->x());
    }
    timer.Fire();
    EXPECT_EQ(Window().SoundStatusLbl->text(), "Done");
    qvtest::ClickSkinned(f.OkBtn);
  });
  Tracks().HoveredTrack = 1;
  Tracks().AudioClick();
  // Left to right across the drawing; out of sight once the device plays its closing silence.
  while (!pointer.empty() && pointer.back() == composer::songwindow::kPointerParked) pointer.pop_back();
  ASSERT_GE(pointer.size(), 5u);
  EXPECT_GT(pointer.back(), 300);
  EXPECT_TRUE(std::is_sorted(pointer.begin(), pointer.end()));
  EXPECT_EQ(OpenSong.Tracks[1].AudioWave.Count, edited.Count);
  EXPECT_TRUE(SaveWaveFile(edited, qvtest::ListeningPath("composer-audioedit-first-half-second-cut")));
  // The device got the edited recording frame for frame after its leading silence.
  const std::string bytes = qvtest::ReadFile(heardPath);
  std::vector<int16_t> heard(bytes.size() / 2);
  std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
  size_t at = 0;
  while (at + 1 < heard.size() && heard[at] == 0 && heard[at + 1] == 0) at += 2;
  ASSERT_GE(heard.size(), at + 2 * size_t(edited.Count));
  for (int32_t i = 1; i <= edited.Count; ++i, at += 2) {
    ASSERT_EQ(heard[at], edited.Left[size_t(i)]) << i;
    ASSERT_EQ(heard[at + 1], edited.Right[size_t(i)]) << i;
  }
}

}  // namespace
