// Times the composer's song and tune files on data made here: a song save and load, and the
// header-only load of a tune collection. Each figure is the median of a few runs and has a limit;
// passing it fails the program.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/BenchCommon.h"
#include "composer/Timing.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/TuneFile.h"

using namespace composer::engine;

using qvbench::MedianMs;

namespace {

// Seconds of 44100 Hz 16-bit stereo, a tone of its own for each N.
WaveRec Tone(double seconds, int n) {
  // Frames sit at 1 to Count with entry 0 unused, so 180 s takes 7,938,001 entries a channel.
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = static_cast<int32_t>(seconds * 44100);
  w.Left.assign(static_cast<size_t>(w.Count) + 1, 0);
  w.Right.assign(static_cast<size_t>(w.Count) + 1, 0);
  const double f = 110.0 + 13.0 * n;
  for (int32_t i = 1; i <= w.Count; ++i) {
    const double v = 3000.0 * std::sin(2 * M_PI * f * i / 44100.0);
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(v);
    w.Right[static_cast<size_t>(i)] = static_cast<int16_t>(-v);
  }
  return w;
}

// The tone follows n, so beats with different numbers differ in sound as well as in name.
BeatRec EmbeddedBeat(int n, double seconds) {
  BeatRec b;
  b.Name = "Beat" + std::to_string(n);
  b.Identity = "12/01/2010,10:00:00";
  b.Wave = Tone(seconds, n);
  b.Picture = nullptr;
  b.Loaded = true;
  return b;
}

// Two tune tracks using 20 embedded beats and two 180 s stereo recordings.
void BigSong() {
  // Starts from a new song, then sizes beats and tracks one larger than their counts because entry
  // 0 is unused. Tracks 1 and 2 carry tunes, 3 and 4 the long recordings that make up most of the
  // data.
  NewSong();
  OpenSong.BeatCount = 20;
  OpenSong.Beats.assign(21, BeatRec{});
  for (int i = 1; i <= 20; ++i) OpenSong.Beats[static_cast<size_t>(i)] = EmbeddedBeat(i, 1.0);
  OpenSong.TrackCount = 4;
  OpenSong.Tracks.resize(5);
  for (int t = 1; t <= 2; ++t) {
    TuneRec& tune = OpenSong.Tracks[static_cast<size_t>(t)].Tune;
    tune.Name = "Tune" + std::to_string(t);
    for (int s = 1; s <= 16; ++s) {
      StepRec& step = tune.Steps[static_cast<size_t>(s)];
      step.On = 1;
      // The shift of 10 makes the two tunes use all 20 beats between them: tune 1 takes 1 to 16,
      // tune 2 takes 11 to 20 and then 1 to 6.
      step.BeatNo = 1 + (s - 1 + 10 * (t - 1)) % 20;
    }
  }
  for (int t = 3; t <= 4; ++t) {
    TrackRec& track = OpenSong.Tracks[static_cast<size_t>(t)];
    track.Kind = AudioTrack;
    // 1280 slots, all on, plus the unused entry 0.
    track.Slots.assign(1281, 1);
    track.AudioWave = Tone(180.0, t);
  }
}

}  // namespace

int main() {
  // The content folders lie under the temp folder, so the run leaves the user's own songs and
  // tunes alone.
  const std::string root = qvbench::BenchTempDir() + "/user";
  UserFolders = MakeContentFolders(root);
  for (const auto& f : {UserFolders.Beats, UserFolders.Tunes, UserFolders.Stars, UserFolders.Songs})
    std::filesystem::create_directories(f);
  EmbedBeats = true;

  BigSong();
  const std::string songPath = UserFolders.Songs + "Big.QvSng";
  // One run is a save and a load together. The load goes back into OpenSong, so the next run saves
  // what this one read.
  const double songMs = MedianMs(3, [&] {
    OpenSaveClass().Save_Song(songPath);
    OpenSaveClass().Load_Song(songPath);
  });
  qvbench::PrintFigure("composer_song_save_load_ms", songMs, "ms");
  // Looks at the song as the last load left it; 180 s must come back as 7,938,000 frames.
  const bool songOk = OpenSong.TrackCount == 4 && OpenSong.BeatCount == 20 &&
                      OpenSong.Tracks[4].AudioWave.Count == 180 * 44100;

  // 200 tunes of 16 steps over 4 embedded beats, each with its 2 s render.
  std::vector<std::string> tunes;
  for (int i = 0; i < 200; ++i) {
    // LoadedTune is one shared record, used here to build each tune and later as the target of
    // each load, so it is reset before every build.
    ResetTune(LoadedTune);
    LoadedTune.Name = "Tune" + std::to_string(i);
    for (int s = 1; s <= 16; ++s) {
      StepRec& step = LoadedTune.Steps[static_cast<size_t>(s)];
      step.On = 1;
      // Any four steps in a row use all four beats, and i shifts which comes first: tune 0 begins
      // with Beat1, tune 3 with Beat0. Building the beats and saving the files is not timed.
      step.Beat = EmbeddedBeat((s + i) % 4, 0.5);
    }
    LoadedTune.TuneWave = Tone(2.0, i);
    LoadedTune.TuneWaveValid = true;
    tunes.push_back(UserFolders.Tunes + LoadedTune.Name + ".QvTun");
    TunOpnSavClass().Save_Tune(tunes.back());
  }
  int listed = 0;
  const double shortMs = MedianMs(3, [&] {
    // Set back in each run, so the count describes the last run alone; three runs added up would
    // give 600.
    listed = 0;
    TunOpnSavClass files;
    for (const auto& path : tunes) {
      // The 1 asks for the header-only load.
      files.Load_Tune(path, 1);
      if (!LoadedTune.Name.empty() && LoadedTune.Picture) ++listed;
    }
  });
  qvbench::PrintFigure("composer_tune_shortload_200_ms", shortMs, "ms");

  // Content is checked before speed, so a load that brought back too little cannot pass by being
  // fast.
  if (!songOk || listed != 200) {
    std::fprintf(stderr, "the song or the tunes did not load back (%d tunes listed)\n", listed);
    return 1;
  }
  // The limit itself still passes; only a longer time fails.
  if (songMs > 1000.0) {
    std::fprintf(stderr, "composer_song_save_load_ms %.1f passes the limit of 1000 ms\n", songMs);
    return 1;
  }
  if (shortMs > 200.0) {
    std::fprintf(stderr, "composer_tune_shortload_200_ms %.1f passes the limit of 200 ms\n", shortMs);
    return 1;
  }
  return 0;
}
