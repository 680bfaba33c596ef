/*
 * Gives a fuzz input a composer with freshly set globals and folders, then lets the caller's body
 * load something and check the result. The checks walk down from a song through its tracks and
 * tunes to steps, beats and waves, and fault where an array is too short for its count. The arrays
 * are used from index 1, so a count of n needs n + 1 elements.
 */
#include "fuzz/ComposerReaders.h"

#include <filesystem>
#include <memory>
#include <string>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "fuzz/FuzzInput.h"

namespace qvfuzz {

namespace eng = composer::engine;

void WithComposerFolders(const std::function<void()>& body) {
  InstallQuietServices();
  eng::Hosts::Install(std::make_unique<eng::HeadlessComposerHost>());
  // These globals outlive a call, so they are reset here to keep one input's song or tune from
  // reaching the next.
  eng::OpenSong = eng::SongRec{};
  eng::LoadedTune = eng::TuneRec{};
  eng::ErrorTrapsOn = true;
  eng::ProgramFolder = QV_BIN_DIR;
  eng::TempFolder = FreshFolder("composer-temp");
  eng::UserFolders = eng::MakeContentFolders(FreshFolder("user"));
  eng::InstallFolders = eng::MakeContentFolders(FreshFolder("install"));
  for (const auto* f : {&eng::UserFolders, &eng::InstallFolders})
    for (const std::string& d : {f->Beats, f->Tunes, f->Stars, f->Songs}) std::filesystem::create_directories(d);
  // The results are dropped: here so that the body starts without earlier messages, and below so
  // that its own are not left for the next input.
  TakeMessages();
  body();
  TakeMessages();
}

namespace {

void CheckWave(const eng::WaveRec& w, const char* what) {
  // Tested before the cast to size_t below, which would turn a negative count into a huge one.
  if (w.Count < 0) Fault(std::string(what) + ": a negative sample count");
  // An empty wave may come without sample arrays.
  if (w.Count == 0) return;
  const auto needed = static_cast<size_t>(w.Count) + 1;
  // A count of 100 needs 101 elements on the left, and on the right as well when there are 2
  // channels.
  if (w.Left.size() < needed || (w.Channels == 2 && w.Right.size() < needed))
    Fault(std::string(what) + ": fewer samples than its count");
}

void CheckBeat(const eng::BeatRec& b) { CheckWave(b.Wave, "a beat"); }

}  // namespace

void CheckTune(const eng::TuneRec& tune) {
  // A tune without steps may have an empty array; with 16 steps it needs 17 elements. This comes
  // ahead of the loop that indexes up to the count.
  if (tune.StepCount < 0 || (tune.StepCount > 0 && tune.Steps.size() < static_cast<size_t>(tune.StepCount) + 1))
    Fault("a tune with fewer steps than its count");
  for (int32_t i = 1; i <= tune.StepCount; ++i) {
    const eng::StepRec& s = tune.Steps[static_cast<size_t>(i)];
    CheckBeat(s.Beat);
    CheckWave(s.StepWave, "a step");
  }
  CheckWave(tune.TuneWave, "a tune");
}

void CheckSong(const eng::SongRec& song) {
  if (song.TrackCount < 0 || (song.TrackCount > 0 && song.Tracks.size() < static_cast<size_t>(song.TrackCount) + 1))
    Fault("a song with fewer tracks than its count");
  if (song.BeatCount < 0 || (song.BeatCount > 0 && song.Beats.size() < static_cast<size_t>(song.BeatCount) + 1))
    Fault("a song with fewer beats than its count");
  for (int32_t i = 1; i <= song.BeatCount; ++i) CheckBeat(song.Beats[static_cast<size_t>(i)]);
  for (int32_t i = 1; i <= song.TrackCount; ++i) {
    const eng::TrackRec& t = song.Tracks[static_cast<size_t>(i)];
    // Only the number of slots is checked, not what they hold.
    if (song.SlotsPerTrack > 0 && t.Slots.size() < static_cast<size_t>(song.SlotsPerTrack) + 1)
      Fault("a track with fewer slots than the song's count");
    CheckTune(t.Tune);
    CheckWave(t.AudioWave, "a recording");
    CheckWave(t.TrackWave, "a track");
  }
  CheckWave(song.SongWave, "the song");
}

}  // namespace qvfuzz
