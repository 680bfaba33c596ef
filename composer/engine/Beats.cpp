/*
 * Loads beats from the user's folder, keeps each song's list of them free of doubles and makes the
 * default sine beat. Every load first turns the name into paths, and a blank or unsafe name yields
 * blank paths that count as a missing file. MergeTuneBeats and CollectTuneBeats are opposites: one
 * moves beats out of a tune's steps into the song's list and leaves numbers, the other copies them
 * back by number. Lists and samples count from 1, so arrays are one longer than their count.
 */
#include "composer/engine/Beats.h"

#include <cmath>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

namespace {

constexpr double kTwoPi = 6.28318530717958;

struct BeatPaths {
  std::string wav, bmp;  // blank when the name is blank or unsafe
};

// The folder and name are joined as they are, so UserFolders.Beats has to end in a separator.
BeatPaths PathsOf(const std::string& name) {
  if (name.empty() || !IsSafeStoredName(name)) return {};
  return {UserFolders.Beats + name + ".wav", UserFolders.Beats + name + ".bmp"};
}

// Cuts a wave to five seconds of its own rate.
void CutToFiveSeconds(WaveRec& w) {
  // Multiplied in 64 bits so that a large rate can't overflow. At 44100 Hz the limit is 220,500
  // samples, held in 220,501 elements.
  const int64_t limit = int64_t{w.Rate} * 5;
  if (w.Count <= limit) return;
  w.Count = static_cast<int32_t>(limit);
  w.Left.resize(static_cast<size_t>(limit) + 1);
  if (w.Channels == 2) w.Right.resize(static_cast<size_t>(limit) + 1);
}

// The file time counts as well as the name, so a beat whose WAV file has changed since is a
// different beat.
bool SameBeat(const BeatRec& a, const BeatRec& b) {
  return SameTextIgnoringCase(a.Name, b.Name) && a.Identity == b.Identity;
}

WaveRec Sine() {
  const int32_t rate = WorkingFormat.Rate;
  if (rate <= 0) throw qv::ProjectError("Division by zero", 11);
  // 44100 Hz gives 8820 samples. Rates of 1 and 2 round to 0, which the next check stops before n
  // is divided by.
  const int32_t n = static_cast<int32_t>(std::nearbyint(rate * 0.2));
  if (n <= 0) throw qv::ProjectError("Division by zero", 11);
  const double amplitude = WorkingFormat.Bits == 8 ? 89 : 22937;
  const double s0 = kTwoPi / (rate / 650.0), s1 = kTwoPi / (rate / 700.0);
  // The n-th root of the step ratio: multiplying the phase step by it n times glides evenly from
  // 650 to 700 Hz.
  const double m = std::pow(s1 / s0, 1.0 / n);
  WaveRec w;
  w.Bits = WorkingFormat.Bits;
  w.Channels = WorkingFormat.Channels;
  w.Rate = rate;
  w.Count = n;
  w.Left.assign(static_cast<size_t>(n) + 1, 0);
  double p = 0, s = s0;
  for (int32_t i = 1; i <= n; ++i) {
    // The first sample is sin(0) = 0 and the fade factor reaches 0 at i = n, so the sound starts
    // and ends in silence.
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(
        RoundClip(std::sin(p) * amplitude * (static_cast<double>(n - i) / n), -32768, 32767));
    s *= m;
    p += s;
    if (p > kTwoPi) p -= kTwoPi;
  }
  w.Right = w.Channels == 2 ? w.Left : std::vector<int16_t>{0};
  return w;
}

}  // namespace

BeatRec BlankBeat() {
  BeatRec b;
  b.Picture = Hosts::Get().BlankPic();
  return b;
}

void LoadBeat(BeatRec& beat, const std::string& name) {
  const BeatPaths paths = PathsOf(name);
  if (paths.wav.empty() || !FileExists(paths.wav)) {
    beat.Name.clear();
    beat.Identity.clear();
    beat.Wave = NewWave();
    beat.Picture = nullptr;
    beat.Loaded = false;
    return;
  }
  const std::string identity = FileTimeText(paths.wav);
  // Wave and identity stay in locals until the count is known, so a file without samples can't
  // leave a half-changed beat.
  WaveRec wave = LoadWaveFile(paths.wav);
  CutToFiveSeconds(wave);
  if (wave.Count <= 0) return;
  beat.Name = name;
  beat.Identity = identity;
  beat.Wave = std::move(wave);
  beat.Picture = LoadPictureOrBlank(paths.bmp);
  beat.Loaded = true;
}

void LoadBeatContent(BeatRec& beat) {
  const BeatPaths paths = PathsOf(beat.Name);
  if (!paths.wav.empty() && FileExists(paths.wav)) {
    beat.Identity = FileTimeText(paths.wav);
    beat.Wave = LoadWaveFile(paths.wav);
    CutToFiveSeconds(beat.Wave);
  } else {
    // Name stays, so the beat still tells which file it lacks.
    beat.Wave = NewWave();
    beat.Identity.clear();
  }
  beat.Loaded = true;
  beat.Picture = LoadPictureOrBlank(paths.bmp);
}

void LoadBeatForOldSong(SongRec& song, const std::string& name, int32_t& index) {
  index = 0;
  const BeatPaths paths = PathsOf(name);
  if (paths.wav.empty() || !FileExists(paths.wav)) return;
  const std::string identity = FileTimeText(paths.wav);
  for (int32_t j = 1; j <= song.BeatCount; ++j) {
    const BeatRec& b = song.Beats[static_cast<size_t>(j)];
    if (SameTextIgnoringCase(b.Name, name) && b.Identity == identity) {
      index = j;
      return;
    }
  }
  song.BeatCount += 1;
  song.Beats.resize(static_cast<size_t>(song.BeatCount) + 1);
  LoadBeat(song.Beats[static_cast<size_t>(song.BeatCount)], name);
  index = song.BeatCount;
}

void MergeTuneBeats(SongRec& song, TuneRec& tune) {
  for (int32_t i = 1; i <= tune.StepCount && i < static_cast<int32_t>(tune.Steps.size()); ++i) {
    StepRec& step = tune.Steps[static_cast<size_t>(i)];
    // Steps merged before have a blank beat and are skipped here, so a second run keeps their
    // BeatNo.
    if (step.Beat.Name.empty() || step.On != 1) continue;
    int32_t found = 0;
    for (int32_t j = 1; j <= song.BeatCount && found == 0; ++j)
      if (SameBeat(song.Beats[static_cast<size_t>(j)], step.Beat)) found = j;
    if (found == 0) {
      song.BeatCount += 1;
      song.Beats.resize(static_cast<size_t>(song.BeatCount) + 1);
      song.Beats[static_cast<size_t>(song.BeatCount)] = step.Beat;
      found = song.BeatCount;
    }
    step.BeatNo = found;
    step.Beat = BlankBeat();
  }
}

void CollectTuneBeats(const SongRec& song, TuneRec& tune) {
  for (int32_t i = 1; i <= tune.StepCount && i < static_cast<int32_t>(tune.Steps.size()); ++i) {
    StepRec& step = tune.Steps[static_cast<size_t>(i)];
    // Checks both the count and the real size of the list, as BeatNo comes from stored data.
    // BeatNo 0 means no beat and gives the blank one.
    if (step.On == 1 && step.BeatNo >= 1 && step.BeatNo <= song.BeatCount &&
        step.BeatNo < static_cast<int32_t>(song.Beats.size()))
      step.Beat = song.Beats[static_cast<size_t>(step.BeatNo)];
    else
      step.Beat = BlankBeat();
  }
}

WaveRec MakeSineWave() {
  try {
    return Sine();
  } catch (const qv::ProjectError& e) {
    // With traps off the error goes on to the caller; otherwise the code falls through to the
    // empty wave after the message.
    if (!ErrorTrapsOn) throw;
    platform::ui::MsgBox(e.Description(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Generate Sine Error");
  }
  return NewWave();
}

void MakeDefaultBeat() { DefaultBeatWave = MakeSineWave(); }

}  // namespace composer::engine
