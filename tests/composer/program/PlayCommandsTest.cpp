// The song window's play row in the started program: the tempo knob and its labels, Play all,
// playing the song or a track from a slot, Stop and the play-position timer.
#include <QLabel>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ComposerFixture.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/WaveOps.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {
using namespace composer::engine;
using composer::songwindow::ui::ImageButton;

class PlayRow : public qvtest::ComposerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Window().showNormal();
    Window().resize(1180, 700);
    Runner = [this](QDialog& d) {
      std::string text;
      for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->objectName().startsWith("NoteLbl") && !l->text().isEmpty()) text += (text.empty() ? "" : " / ") + l->text().toStdString();
      notes.push_back(text);
      d.close();
    };
  }
  QLabel* Knob() { return Window().TempoPrtImg; }
  std::string Tempo() { return Window().TempoLbl->text().toStdString(); }
  std::string Duration() { return Window().SngDurLbl->text().toStdString(); }
  void Drag(double by) {
    qvtest::SendMouse(Knob(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(Knob(), QEvent::MouseMove, {3 + by, 3}, Qt::NoButton, Qt::LeftButton);
  }
  void Release() { qvtest::SendMouse(Knob(), QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton); }
  // Every track blank, track 1 painted in slots First..Last; nothing rendered.
  void PaintOnly(int32_t first, int32_t last) {
    for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
      auto& track = OpenSong.Tracks[size_t(t)];
      std::fill(track.Slots.begin(), track.Slots.end(), 0);
      track.TrackWaveValid = false;
    }
    for (int32_t s = first; s <= last; ++s) OpenSong.Tracks[1].Slots[size_t(s)] = 1;
    OpenSong.SongWaveValid = false;
  }
  // True when the player's image holds Wave's frames from its start.
  static bool ImageHolds(const WaveRec& wave) {
    if (PlayImage.size() < 44 + 4 * size_t(wave.Count) || wave.Count == 0) return false;
    for (int32_t i = 0; i < wave.Count; i += 97) {
      int16_t l, r;
      std::memcpy(&l, &PlayImage[44 + 4 * size_t(i)], 2);
      std::memcpy(&r, &PlayImage[46 + 4 * size_t(i)], 2);
      if (l != wave.Left[size_t(i) + 1] || r != wave.Right[size_t(i) + 1]) return false;
    }
    return true;
  }
  void Click(const char* name) { qvtest::ClickSkinned(Window().Buttons().Button(name)); }
  std::vector<std::string> notes;
};

TEST_F(PlayRow, TheKnobShowsTheSongsTempoAndItsReleaseChangesTheTempoOnlyWhenItDiffers) {
  const QLabel* bar = Window().TempoSliderImg;
  OpenSong.Tempo = 328;
  Window().UpdateTempoSliderValue();
  EXPECT_EQ(Tempo(), "102%");
  EXPECT_EQ(Duration(), "234 sec");
  OpenSong.Tempo = 100;
  Window().UpdateTempoSliderValue();
  EXPECT_EQ(Tempo(), "50%");
  EXPECT_EQ(Duration(), "768 sec");
  EXPECT_EQ(Knob()->x(), bar->x());
  // Releasing where the knob gives the current tempo changes nothing.
  OpenSong.Tempo = 320;
  Window().UpdateTempoSliderValue();
  SongChanged = false;
  OpenSong.SongWaveValid = true;
  Drag(0);
  Release();
  EXPECT_EQ(OpenSong.Tempo, 320);
  EXPECT_FALSE(SongChanged);
  EXPECT_TRUE(OpenSong.SongWaveValid);
  // To the far right: the labels follow, the tempo waits for the release.
  Drag(5000);
  EXPECT_EQ(Tempo(), "200%");
  EXPECT_EQ(Duration(), "120 sec");
  EXPECT_EQ(Knob()->x(), bar->x() + bar->width() - Knob()->width());
  EXPECT_EQ(OpenSong.Tempo, 320);
  EXPECT_EQ(Window().StatusLbl->text(), "Slide this pointer to adjust tempo");
  Release();
  // To the far left and released: 160, and every rendered wave is stale but the steps'.
  for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
    auto& track = OpenSong.Tracks[size_t(t)];
    track.TrackWaveValid = track.Tune.TuneWaveValid = true;
    for (auto& step : track.Tune.Steps) step.StepWaveValid = true;
  }
  OpenSong.SongWaveValid = true;
  SongChanged = false;
  Drag(-5000);
  EXPECT_EQ(Tempo(), "50%");
  EXPECT_EQ(Duration(), "480 sec");
  Release();
  EXPECT_EQ(OpenSong.Tempo, 160);
  EXPECT_TRUE(SongChanged);
  EXPECT_FALSE(OpenSong.SongWaveValid);
  for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
    const auto& track = OpenSong.Tracks[size_t(t)];
    EXPECT_FALSE(track.TrackWaveValid) << t;
    EXPECT_FALSE(track.Tune.TuneWaveValid) << t;
    for (size_t i = 1; i < track.Tune.Steps.size(); ++i) EXPECT_TRUE(track.Tune.Steps[i].StepWaveValid) << t;
  }
  // A move without a press only shows the clue.
  qvtest::SendMouse(Knob(), QEvent::MouseMove, {40, 3});
  EXPECT_EQ(Tempo(), "50%");
}

TEST_F(PlayRow, APlayFromTheTopBandStartsAtTheFirstPaintedSlotOrSlicesTheSongWave) {
  ASSERT_GT(SoundDeviceState, 0);
  OpenSong.Tempo = 320;
  PaintOnly(10, 40);
  auto& play = composer::songwindow::ui::Hooks().PlaySongFromSlot;
  play(3);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(SongFirstSlot, 10);
  EXPECT_EQ(PlayStartSlot, 10);
  EXPECT_EQ(PlayTrackNo, -1);
  EXPECT_TRUE(ImageHolds(OpenSong.SongWave));
  play(12);
  EXPECT_EQ(PlayStartSlot, 12);
  const WaveRec slice = SliceWave(OpenSong.SongWave, 16538, OpenSong.SongWave.Count);
  EXPECT_EQ(slice.Count, OpenSong.SongWave.Count - 16537);
  EXPECT_TRUE(ImageHolds(slice));
  // Outside the track, past the song's end, or at no tempo: nothing plays.
  PlayStartSlot = 0;
  for (int32_t slot : {0, OpenSong.SlotsPerTrack + 1, OpenSong.SlotsPerTrack}) play(slot);
  OpenSong.Tempo = 0;
  play(12);
  EXPECT_EQ(PlayStartSlot, 0);
  EXPECT_TRUE(notes.empty());
}

TEST_F(PlayRow, PlayNoticesOfTheSongAndTrackCommands) {
  ASSERT_GT(SoundDeviceState, 0);
  OpenSong.Tempo = 320;
  auto& hooks = composer::songwindow::ui::Hooks();
  // A tuned song with nothing painted: the notice and no play.
  PaintOnly(1, 0);
  PlayStartSlot = 0;
  Click("PlayAllBtn");
  EXPECT_EQ(notes, (std::vector<std::string>{"Please paint on the track. / Use the paint button and draw on the track."}));
  EXPECT_EQ(PlayStartSlot, 0);
  // The play tool on a track: past its painted run, and on an unpainted track.
  PaintOnly(10, 40);
  notes.clear();
  hooks.PlayTrackFromSlot(1, 200);
  hooks.PlayTrackFromSlot(2, 5);
  std::vector<std::string> expected{"Please click on the painted area on the track to play from there."};
  if (OpenSong.Tracks[2].Kind == TuneTrack) {
    // Track 2 has a tune with steps on (Tolvi), or none.
    bool on = false;
    for (const auto& s : OpenSong.Tracks[2].Tune.Steps) on = on || s.On == 1;
    expected.push_back(on ? "Please paint on the track, after that you can play it. / Use the paint button and draw on the track."
                          : "Please select a tune or edit it. / Use the first button on the left.");
  }
  EXPECT_EQ(notes, expected);
  // A track played from a slot inside its run starts there.
  notes.clear();
  hooks.PlayTrackFromSlot(1, 20);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(PlayTrackNo, 1);
  EXPECT_EQ(PlayStartSlot, 20);
  // A tune without a step on.
  for (auto& s : OpenSong.Tracks[1].Tune.Steps) s.On = 0;
  hooks.PlayTrackFromSlot(1, 20);
  EXPECT_EQ(notes, (std::vector<std::string>{"Please select a tune or edit it. / Use the first button on the left."}));
  // Only tune-less tracks: the notice, and the mixdown and play still run.
  notes.clear();
  for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
    OpenSong.Tracks[size_t(t)].Kind = TuneTrack;
    OpenSong.Tracks[size_t(t)].Tune.Name.clear();
  }
  OpenSong.SongWaveValid = false;
  Click("PlayAllBtn");
  EXPECT_EQ(notes, (std::vector<std::string>{"Please select tune for track using tune button."}));
  EXPECT_TRUE(OpenSong.SongWaveValid);
}

TEST_F(PlayRow, PlayAllMovesTheMarkersAndStopEndsWithDone) {
  ASSERT_GT(SoundDeviceState, 0);
  SongFirstSlot = 0;
  Click("PlayAllBtn");
  EXPECT_TRUE(notes.empty());
  EXPECT_GT(SongFirstSlot, 0);
  EXPECT_EQ(PlayStartSlot, SongFirstSlot);
  EXPECT_EQ(PlayTrackNo, -1);
  EXPECT_TRUE(ImageHolds(OpenSong.SongWave));
  EXPECT_EQ(Window().SoundStatusLbl->text(), "Playing All");
  auto& timer = static_cast<qvtest::FakeTimer&>(Window().PlayPosTimer());
  ASSERT_TRUE(timer.enabled);
  ASSERT_TRUE(timer.Fire());
  EXPECT_TRUE(Window().PlayPosImg[0]->isVisible());
  qvtest::SaveScreenshot(&Window(), "MainFrm-playing");
  Click("PlayStopBtn");
  EXPECT_EQ(PlayState, PlayStopped);
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(Window().SoundStatusLbl->text(), "Done");
  EXPECT_FALSE(Window().PlayPosImg[0]->isVisible());
  EXPECT_FALSE(Window().PlayPosImg[1]->isVisible());
  EXPECT_FALSE(timer.enabled);
  EXPECT_EQ(PlayTrackNo, 0);
}

}  // namespace

namespace {

TEST_F(PlayRow, TuneLessTracksBlinkUntilEveryTrackHasATuneOrOpenWasUsed) {
  auto& host = Hosts::Get();
  auto& timer = static_cast<qvtest::FakeTimer&>(Window().TuneNotFilledTimer());
  EXPECT_EQ(timer.interval, 300);
  const PicturePtr tuned = OpenSong.Tracks[1].Tune.Picture;
  ASSERT_FALSE(IsBlankPicture(tuned));
  OpenSong.Tracks[2].Tune.Picture = host.BlankPic();
  timer.SetEnabled(true);
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Picture, host.BlankStarPic());
  EXPECT_EQ(OpenSong.Tracks[1].Tune.Picture, tuned);
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Picture, host.BlankPic());
  EXPECT_TRUE(timer.enabled);
  // Once Open was used the timer runs on and changes nothing.
  Window().OpenCommandUsed = true;
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Picture, host.BlankPic());
  EXPECT_TRUE(timer.enabled);
  // Every track with a tune: the timer stops.
  Window().OpenCommandUsed = false;
  OpenSong.Tracks[2].Tune.Picture = tuned;
  ASSERT_TRUE(timer.Fire());
  EXPECT_FALSE(timer.enabled);
}

}  // namespace

namespace {

using PlayOnDisk = qvtest::ComposerOnDiskTest;

TEST_F(PlayOnDisk, PlayAllOnTolviReachesTheDeviceWhileTheMarkerMovesAndDoneFollows) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(SoundDeviceState, 1);
  Window().showNormal();
  Window().resize(1180, 700);
  qvtest::ClickSkinned(Window().Buttons().Button("PlayAllBtn"));
  ASSERT_EQ(PlayState, PlayPlaying);
  const WaveRec song = OpenSong.SongWave;
  ASSERT_GT(song.Count, 0);
  auto& timer = static_cast<qvtest::FakeTimer&>(Window().PlayPosTimer());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int lastLeft = -1;
  bool markerMoved = false;
  while (timer.enabled && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    timer.Fire();
    if (Window().PlayPosImg[0]->isVisible()) {
      const int left = Window().PlayPosImg[0]->x();
      markerMoved = markerMoved || (lastLeft >= 0 && left > lastLeft);
      lastLeft = left;
    }
  }
  EXPECT_TRUE(markerMoved);
  EXPECT_EQ(Window().SoundStatusLbl->text(), "Done");
  EXPECT_FALSE(Window().PlayPosImg[0]->isVisible());
  // The song wave from its first sounding frame, frame for frame, after the device's silence.
  const std::string bytes = qvtest::ReadFile(heardPath);
  std::vector<int16_t> heard(bytes.size() / 2);
  std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
  size_t at = 0;
  while (at < heard.size() && heard[at] == 0 && heard[at + 1] == 0) at += 2;
  int32_t first = 1;
  while (first <= song.Count && song.Left[size_t(first)] == 0 && song.Right[size_t(first)] == 0) ++first;
  ASSERT_LE(first, song.Count) << "a silent song";
  const size_t frames = size_t(song.Count - first + 1);
  ASSERT_GE(heard.size() - at, 2 * frames);
  for (size_t i = 0; i < frames; ++i) {
    ASSERT_EQ(heard[at + 2 * i], song.Left[size_t(first) + i]) << i;
    ASSERT_EQ(heard[at + 2 * i + 1], song.Right[size_t(first) + i]) << i;
  }
}

}  // namespace
