// Times the composer engine's mixer and WAV reader on inputs made here. Each figure is the median
// of a few runs; the mixer's figure has a limit, and passing it fails the program.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/BenchCommon.h"
#include "composer/Timing.h"
#include "common/BuildFolderSystem.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Mixer.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/WavFile.h"
#include "platform/system/System.h"
#include "services/service5/Service5.h"

using namespace composer::engine;

using qvbench::MedianMs;

namespace {

// One second of 44100 Hz 16-bit stereo, a different tone for each wave.
WaveRec StepWave(int n) {
  // Samples run from 1 to Count and entry 0 is unused, hence 44,101 entries for 44,100 frames. The
  // right channel is the left one negated.
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = 44100;
  w.Left.assign(44101, 0);
  w.Right.assign(44101, 0);
  const double f = 110.0 + 7.0 * n;
  for (int i = 1; i <= w.Count; ++i) {
    const double v = 2000.0 * std::sin(2 * M_PI * f * i / 44100.0);
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(v);
    w.Right[static_cast<size_t>(i)] = static_cast<int16_t>(-v);
  }
  return w;
}

// A 1280-slot song of 8 tune tracks, every slot painted, 16 steps all on with ready distinct waves.
void FullSong() {
  // Tracks, slots and steps count from 1, so eight tracks need nine entries. Each track is reset
  // before it is filled, since a reset afterwards would undo the work.
  NewSong();
  OpenSong.TrackCount = 8;
  OpenSong.Tracks.resize(9);
  for (int t = 1; t <= 8; ++t) {
    ResetTrack(t);
    TrackRec& track = OpenSong.Tracks[static_cast<size_t>(t)];
    for (int s = 1; s <= 1280; ++s) track.Slots[static_cast<size_t>(s)] = 1;
    for (int i = 1; i <= 16; ++i) {
      StepRec& step = track.Tune.Steps[static_cast<size_t>(i)];
      step.On = 1;
      step.Pitch = i;
      step.BeatNo = t;
      // t * 16 + i differs for all 128 steps: track 1 ends at 32 and track 2 begins at 33.
      step.StepWave = StepWave(t * 16 + i);
      step.StepWaveValid = true;
    }
  }
}

// Returns the mean of two medians, one for each pitch and tempo pair, over 5 s of mono sine
// (220,500 samples). The first call yields a handle and a length; the second fills a buffer of
// that length.
double PitchJobsMs() {
  std::vector<int16_t> in(5 * 44100);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
  double total = 0;
  for (auto [pitch, tempo] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 0.5f}}) {
    // The init-captures copy the structured bindings, which C++17 does not let a lambda capture
    // directly.
    total += MedianMs(3, [&, pitch = pitch, tempo = tempo] {
      int32_t handle = 0, count = 0;
      if (services::service5::Service02(&handle, pitch, tempo, 44100, static_cast<int32_t>(in.size()), in.data(), &count) == 1) {
        std::vector<int16_t> out(static_cast<size_t>(count));
        services::service5::Service02a(handle, &count, out.data());
      }
    });
  }
  return total / 2;
}

}  // namespace

// Prints all figures before any check, so a run that fails still reports everything it measured.
int main() {
  constexpr int kTracks = 8, kSlots = 1280, kSteps = 16, kTempo = 320;
  // Entry 0 of both lists is a filler, because waves and placements are numbered from 1.
  std::vector<WaveRec> waves(1);
  for (int i = 0; i < kTracks * kSteps; ++i) waves.push_back(StepWave(i));
  std::vector<WavePlacement> placements(1);
  for (int t = 0; t < kTracks; ++t) {
    for (int s = 1; s <= kSlots; ++s) {
      // A slot lasts 60 / 320 = 0.1875 s, or 8268.75 frames. Rounding each start from the exact
      // product keeps the error from adding up: slot 2 starts at 8269 and slot 5 at exactly
      // 33,075, where adding 8269 four times would give 33,076.
      const int32_t pos = static_cast<int32_t>(std::nearbyint((s - 1) * (60.0 / kTempo) * 44100));
      // Each track cycles through its own 16 waves: track index 1 at slot 17 is back at wave 17. A
      // one-second wave outlasts its slot more than five times, so neighbouring waves overlap in
      // the mix.
      placements.push_back({pos, 1 + t * kSteps + (s - 1) % kSteps});
    }
  }
  WaveRec mixed;
  const double mixMs = MedianMs(5, [&] { MixWaveList(waves, placements, 100, 0, 100, mixed); });
  qvbench::PrintFigure("composer_mixwavelist_1280_slots_ms", mixMs, "ms");

  const std::string wav = qvbench::BenchTempDir() + "/sixty.wav";
  qvbench::WriteSineWav(wav, 60.0);
  int32_t frames = 0;
  const double loadMs = MedianMs(5, [&] { frames = LoadWaveFile(wav).Count; });
  qvbench::PrintFigure("composer_wav_load_60s_ms", loadMs, "ms");

  // Needed before the song and tune work, so that the service library is looked for in the build's
  // folder.
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>());
  FullSong();
  const double songMs = MedianMs(3, [] {
    // Cleared in each run, so that no run can count the mix of the one before as done.
    OpenSong.SongWaveValid = false;
    MixSong();
  });
  // Read now because OpenSong is replaced below, before the check that uses it.
  const int32_t songFrames = OpenSong.SongWave.Count;
  qvbench::PrintFigure("composer_mixdown_1280_slots_ms", songMs, "ms");

  // 16 distinct pitch and duration pairs of a 1 s stereo beat, through the real library.
  OpenSong = SongRec{};
  OpenSong.Tempo = 320;
  OpenSong.BeatCount = 1;
  OpenSong.Beats.resize(2);
  OpenSong.Beats[1].Name = "Tone";
  OpenSong.Beats[1].Loaded = true;
  OpenSong.Beats[1].Wave = StepWave(3);
  TuneRec tune;
  ResetTune(tune);
  const double tuneMs = MedianMs(3, [&] {
    for (int i = 1; i <= 16; ++i) {
      StepRec& step = tune.Steps[static_cast<size_t>(i)];
      step.On = 1;
      step.BeatNo = 1;
      // Pitch runs from -7 to 8 and duration from 60 to 210, so no two steps share a pair and no
      // render can serve for another.
      step.Pitch = i - 8;
      step.Duration = 50 + 10 * i;
      step.StepWaveValid = false;
    }
    RenderTrackTune(tune);
  });
  qvbench::PrintFigure("composer_tune_render_16_steps_ms", tuneMs, "ms");
  qvbench::PrintFigure("pitch_tempo_job_5s_ms", PitchJobsMs(), "ms");

  // Output is checked ahead of the time limits, since a quick time means nothing if no sound was
  // made.
  if (songFrames <= 0 || tune.TuneWave.Count <= 132301) {
    std::fprintf(stderr, "the song (%d frames) or the tune (%d frames) did not render\n", songFrames,
                 tune.TuneWave.Count);
    return 1;
  }
  if (songMs > 1000.0) {
    std::fprintf(stderr, "composer_mixdown_1280_slots_ms %.1f passes the limit of 1000 ms\n", songMs);
    return 1;
  }
  if (frames != 60 * 44100) {
    std::fprintf(stderr, "the 60 s file loaded as %d frames\n", frames);
    return 1;
  }
  if (mixMs > 800.0) {
    std::fprintf(stderr, "composer_mixwavelist_1280_slots_ms %.1f passes the limit of 800 ms\n", mixMs);
    return 1;
  }
  return 0;
}
