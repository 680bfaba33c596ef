/*
 * Fills the open song, a track or a tune with starting contents, each level using the one below
 * it. Arrays get one element more than their count because element 0 is unused.
 */
#include "composer/engine/SongModel.h"

#include <string>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WaveOps.h"

namespace composer::engine {

void NewSong() {
  std::string title = "Untitled";
  // If "Untitled" and "Untitled 1" have files, the loop stops at "Untitled 2".
  for (int n = 1; FileExists(UserFolders.Songs + title + ".QvSng"); ++n)
    title = "Untitled " + std::to_string(n);
  OpenSong.Title = title;
  OpenSong.CreatedBy = "Your name here";
  OpenSong.SongWaveValid = false;
  OpenSong.SlotsPerTrack = 1280;
  OpenSong.TrackCount = 2;
  OpenSong.Tempo = 320;
  OpenSong.Tracks.assign(3, TrackRec{});
  OpenSong.BeatCount = 0;
  OpenSong.Beats.assign(1, BeatRec{});
  // ResetTrack checks TrackCount and sizes the slots from SlotsPerTrack, so both must be set and
  // Tracks allocated before this call.
  ResetTrack(1);
  ResetTrack(2);
}

void ResetTrack(int32_t n) {
  if (n < 1 || n > OpenSong.TrackCount) return;
  TrackRec& t = OpenSong.Tracks[static_cast<size_t>(n)];
  t.Slots.assign(static_cast<size_t>(OpenSong.SlotsPerTrack) + 1, 0);
  t.FirstSlot = 0;
  t.TrackWaveValid = false;
  t.TrackWave = NewWave();
  t.Kind = TuneTrack;
  ResetTune(t.Tune);
}

void ResetTune(TuneRec& tune) {
  tune.Name.clear();
  tune.CreatedBy.clear();
  tune.TuneWaveValid = false;
  tune.TuneWave = NewWave();
  tune.Identity.clear();
  tune.Picture = Hosts::Get().BlankPic();
  tune.StepCount = 16;
  tune.Steps.assign(17, StepRec{});
  for (size_t i = 1; i <= 16; ++i) {
    StepRec& s = tune.Steps[i];
    s.Duration = 100;
    s.Volume = 100;
    s.StepWave = NewWave();
  }
  Hosts::Get().SetTuneNotFilledTimer(true);
}

}  // namespace composer::engine
