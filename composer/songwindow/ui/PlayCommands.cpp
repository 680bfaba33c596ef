/*
 * Carries out the song window's play commands and runs the tempo knob. The constructor binds the
 * commands to the shared hooks and watches the knob's mouse events. Playing checks the song,
 * renders a wave if needed, and passes it or its tail to the player. Releasing the knob at a new
 * tempo marks the rendered waves as stale, so that the next play has to render again.
 */
#include "composer/songwindow/ui/PlayCommands.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/TrackRenders.h"
#include "composer/engine/WaveOps.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongWindowHooks.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {

// Slots count from 1, so the search skips element 0. An empty list needs offset 0, as stepping
// past its end would be undefined.
bool TrackPainted(const eng::TrackRec& track) {
  return std::find(track.Slots.begin() + (track.Slots.empty() ? 0 : 1), track.Slots.end(),
                   int32_t(eng::SlotPainted)) != track.Slots.end();
}

// An audio track always qualifies; a tune track needs a name with at least one character that is
// not a blank, so "   " does not count.
bool TrackCanSound(const eng::TrackRec& track) {
  return track.Kind == eng::AudioTrack || (track.Kind == eng::TuneTrack && !track.Tune.Name.empty() &&
                                           track.Tune.Name.find_first_not_of(' ') != std::string::npos);
}

// Reads 0 outside the list, which lets callers scan up to SlotsPerTrack even when a track holds
// fewer slots.
int32_t SlotAt(const eng::TrackRec& track, int32_t s) {
  return s >= 0 && size_t(s) < track.Slots.size() ? track.Slots[size_t(s)] : 0;
}

}  // namespace

// Being a child of the window, this object is destroyed with it. The hooks capture this object, so
// the destructor has to clear each one bound here.
PlayCommands::PlayCommands(MainFrm& window) : QObject(&window), window_(window), knob_(window.TempoPrtImg) {
  auto& h = Hooks();
  h.PlayAll = [this] { PlayAll(); };
  h.PlayStop = [this] { PlayStop(); };
  h.PlaySongFromSlot = [this](int32_t s) { PlaySongFromSlot(s); };
  h.PlayTrackFromSlot = [this](int32_t t, int32_t s) { PlayTrackFromSlot(t, s); };
  h.UpdateTempoSliderValue = [this] { UpdateTempoSliderValue(); };
  h.TuneNotFilledTick = [this] { TuneNotFilledTick(); };
  knob_->installEventFilter(this);
}

PlayCommands::~PlayCommands() {
  auto& h = Hooks();
  h.PlayAll = nullptr;
  h.PlayStop = nullptr;
  h.PlaySongFromSlot = nullptr;
  h.PlayTrackFromSlot = nullptr;
  h.UpdateTempoSliderValue = nullptr;
  h.TuneNotFilledTick = nullptr;
}

// Returns true when playing may go on. One track that can sound is enough, and then any painted
// track passes, even if it is a different one.
bool PlayCommands::SoundCheck() {
  const auto& song = eng::OpenSong;
  bool canSound = false;
  for (int32_t t = 1; t <= song.TrackCount && !canSound; ++t) canSound = TrackCanSound(song.Tracks[size_t(t)]);
  if (!canSound) {
    // Nothing can sound yet; the mixdown and the play still run.
    ShowMsgBox("Please select tune for track using tune button.");
    return true;
  }
  for (int32_t t = 1; t <= song.TrackCount; ++t)
    if (TrackPainted(song.Tracks[size_t(t)])) return true;
  ShowMsgBox("Please paint on the track.", "Use the paint button and draw on the track.");
  return false;
}

void PlayCommands::PlayAll() {
  if (!SoundCheck()) return;
  eng::MixSong();
  // The validity flag is read after mixing, since the mix may yield no wave. The -1 stands where
  // PlayTrackFromSlot passes a track number.
  if (eng::OpenSong.SongWaveValid) eng::PlaySongFrom(eng::OpenSong.SongWave, -1, eng::SongFirstSlot, false);
}

void PlayCommands::PlayStop() { eng::ComposerPlayer().StopPlay(); }

// Mixes the song and plays it from the given slot. Slots outside 1 to SlotsPerTrack and a tempo of
// 0 or less are ignored silently.
void PlayCommands::PlaySongFromSlot(int32_t slot) {
  auto& song = eng::OpenSong;
  if (slot < 1 || slot > song.SlotsPerTrack || song.Tempo <= 0) return;
  // The check and its messages apply only to songs with fewer than 5 tracks; larger ones go
  // straight to the mix.
  if (song.TrackCount < 5 && !SoundCheck()) return;
  eng::MixSong();
  if (!song.SongWaveValid) return;
  const int32_t first = eng::SongFirstSlot;
  // The wave begins at the song's first slot, not at slot 1. If that is 5 and slot 3 is clicked,
  // the whole wave plays and is reported as starting at 5.
  if (slot <= first) {
    eng::PlaySongFrom(song.SongWave, -1, first, false);
    return;
  }
  const int32_t start = SlotStartSample(slot, first, song.Tempo, song.SongWave.Rate);
  // Nothing is left to play when the slot begins at or after the wave's end.
  if (start >= song.SongWave.Count) return;
  eng::PlaySongFrom(eng::SliceWave(song.SongWave, start, song.SongWave.Count), -1, slot, false);
}

// Plays one track from a slot. It checks for a step that is on, then for painted slots, and
// renders the track only if its stored wave is stale.
void PlayCommands::PlayTrackFromSlot(int32_t t, int32_t slot) {
  auto& song = eng::OpenSong;
  if (t < 1 || t > song.TrackCount || slot < 1 || slot > song.SlotsPerTrack || song.Tempo <= 0) return;
  eng::TrackRec& track = song.Tracks[size_t(t)];
  if (track.Kind == eng::TuneTrack) {
    bool anyOn = false;
    // Steps count from 1; the loop is held within both the stated count and the list's real size.
    for (int32_t i = 1; i <= track.Tune.StepCount && size_t(i) < track.Tune.Steps.size() && !anyOn; ++i)
      anyOn = track.Tune.Steps[size_t(i)].On == 1;
    if (!anyOn) {
      ShowMsgBox("Please select a tune or edit it.", "Use the first button on the left.");
      return;
    }
  }
  bool ahead = false;
  // Looks for paint from the clicked slot onward. With slots 4 to 6 painted and a click on 9,
  // nothing lies ahead, the scan back finds 6, and the user is asked to click on the painted area.
  for (int32_t s = slot; s <= song.SlotsPerTrack && !ahead; ++s) ahead = SlotAt(track, s) == eng::SlotPainted;
  if (!ahead) {
    bool behind = false;
    for (int32_t s = slot; s >= 1 && !behind; --s) behind = SlotAt(track, s) == eng::SlotPainted;
    if (behind) ShowMsgBox("Please click on the painted area on the track to play from there.");
    else ShowMsgBox("Please paint on the track, after that you can play it.", "Use the paint button and draw on the track.");
    return;
  }
  if (!track.TrackWaveValid) {
    if (track.Kind == eng::TuneTrack) eng::MixTrack(t);
    else eng::RenderAudioTrack(t);
  }
  // A render may have replaced the track list's storage.
  eng::TrackRec& rendered = song.Tracks[size_t(t)];
  // Rendering can end without a valid wave, so the flag is tested again.
  if (!rendered.TrackWaveValid) return;
  // Same rule as for the song, but measured from this track's own first slot.
  if (slot <= rendered.FirstSlot) {
    eng::PlaySongFrom(rendered.TrackWave, t, rendered.FirstSlot, false);
    return;
  }
  const int32_t start = SlotStartSample(slot, rendered.FirstSlot, song.Tempo, rendered.TrackWave.Rate);
  if (start < rendered.TrackWave.Count)
    eng::PlaySongFrom(eng::SliceWave(rendered.TrackWave, start, rendered.TrackWave.Count), t, slot, false);
}

// Read from the widgets on each call, so the sums follow the slider if it has been moved or
// resized.
TempoSlider PlayCommands::Slider() const {
  return {double(window_.TempoSliderImg->x()), double(window_.TempoSliderImg->width()),
          double(window_.TempoPrtImg->width())};
}

void PlayCommands::ShowTempo(int32_t percent, int32_t seconds) {
  window_.TempoLbl->setText(QString::fromStdString(PercentText(percent)));
  window_.TempoLbl->adjustSize();
  window_.SngDurLbl->setText(QString::fromStdString(SecondsText(seconds)));
  window_.SngDurLbl->adjustSize();
}

// Puts the knob and read-outs where the song's tempo says; the opposite direction to KnobUp. It
// changes nothing in the song.
void PlayCommands::UpdateTempoSliderValue() {
  const int32_t p = TempoPercent(eng::OpenSong.Tempo);
  const double left = KnobLeftOf(Slider(), p);
  window_.TempoPrtImg->move(RoundHalfEven(left), window_.TempoPrtImg->y());
  ShowTempo(p, SongSeconds(eng::OpenSong.Tempo));
}

// Remembers where inside the knob it was gripped; x is relative to the knob, not the slider.
void PlayCommands::KnobDown(double x) {
  TempoDragOn = true;
  TempoDragX = RoundHalfEven(x);
}

void PlayCommands::KnobMove(double x) {
  ShowHelpClue("Slide this pointer to adjust tempo");
  if (!TempoDragOn) return;
  const TempoSlider s = Slider();
  // The distance is measured from the grip: gripped at 5 with the pointer now at 12, the knob goes
  // 7 to the right. No result means it stays where it is.
  const auto left = DraggedKnobLeft(s, window_.TempoPrtImg->x(), x - TempoDragX);
  if (!left) return;
  window_.TempoPrtImg->move(*left, window_.TempoPrtImg->y());
  const int32_t p = KnobPercent(s, *left);
  // Only a preview while dragging; the song's tempo is written in KnobUp.
  ShowTempo(p, SongSeconds(PercentTempo(p)));
}

void PlayCommands::KnobUp() {
  TempoDragOn = false;
  const int32_t p = KnobPercent(Slider(), window_.TempoPrtImg->x());
  const int32_t tempo = PercentTempo(p);
  auto& song = eng::OpenSong;
  // Releasing at the same tempo must not mark the song as changed or discard its rendered waves.
  if (tempo == song.Tempo) return;
  song.Tempo = tempo;
  ShowTempo(p, SongSeconds(tempo));
  // Every rendered wave depends on the tempo; a step's own sound does not.
  song.SongWaveValid = false;
  eng::SongChanged = true;
  for (int32_t t = 1; t <= song.TrackCount; ++t) {
    song.Tracks[size_t(t)].TrackWaveValid = false;
    song.Tracks[size_t(t)].Tune.TuneWaveValid = false;
  }
}

// Swaps the blank picture and the star picture on tracks that still have either, which makes them
// blink. Once no track has one, or there are no tracks, the timer is stopped.
void PlayCommands::TuneNotFilledTick() {
  if (window_.OpenCommandUsed) return;
  auto& host = eng::Hosts::Get();
  const eng::PicturePtr blank = host.BlankPic(), star = host.BlankStarPic();
  bool allFilled = true;
  for (int32_t t = 1; t <= eng::OpenSong.TrackCount; ++t) {
    // A reference, so the assignments below change the track itself. Any other picture counts as
    // filled and is left alone.
    eng::PicturePtr& picture = eng::OpenSong.Tracks[size_t(t)].Tune.Picture;
    if (picture == blank) picture = star;
    else if (picture == star) picture = blank;
    else continue;
    allFilled = false;
  }
  for (int32_t t = 1; t <= eng::OpenSong.TrackCount; ++t) window_.DrawTrackOne(t);
  if (allFilled) window_.TuneNotFilledTimer().SetEnabled(false);
}

// Turns left-button presses, moves and releases on the knob into the three Knob methods. True
// means the event is used up, which also holds for other buttons, though they do nothing.
bool PlayCommands::eventFilter(QObject* watched, QEvent* e) {
  // Compared with the knob kept here: the window may already be going when its children's last
  // events arrive.
  if (watched != knob_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Guarded([&] { KnobDown(static_cast<QMouseEvent*>(e)->position().x()); });
      return true;
    case QEvent::MouseMove:
      Guarded([&] { KnobMove(static_cast<QMouseEvent*>(e)->position().x()); });
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) Guarded([&] { KnobUp(); });
      return true;
    default:
      return false;
  }
}

}  // namespace composer::songwindow::ui
