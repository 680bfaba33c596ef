/*
 * Turns the steps of a tune into sound: a beat's wave is brought to the working format, changed in
 * pitch, length and volume, kept in the step, and then mixed with the others into the tune's
 * render. RenderTrackTune and RenderTunePreview share RenderTune and differ in how they compare
 * and fetch beats. Results are kept behind StepWaveValid and TuneWaveValid, so code that changes a
 * step has to clear its flag before a new render can pick the change up. The tempo comes from
 * OpenSong in both cases.
 */
#include "composer/engine/StepWaves.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "composer/engine/Beats.h"
#include "composer/engine/Busy.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Mixer.h"
#include "composer/engine/PitchChange.h"
#include "composer/engine/TrackRenders.h"
#include "composer/engine/WaveOps.h"

namespace composer::engine {

namespace {

float LimitFactor(double f) { return std::clamp(static_cast<float>(f), 0.5f, 2.0f); }

// Works on a copy, so the beat's own wave stays unchanged for other steps. The format is converted
// first, so the pitch, time and volume changes all work on samples in the working format.
WaveRec Shape(const WaveRec& source, const StepRec& step) {
  if (source.Count <= 0) return NewWave();
  WaveRec w = source;
  if (w.Bits != WorkingFormat.Bits || w.Rate != WorkingFormat.Rate)
    w = ConvertWaveFormat(w, WorkingFormat.Rate, WorkingFormat.Bits);
  w = ChangePitchAndTime(w, StepPitchFactor(step.Pitch), StepDurationFactor(step.Duration));
  if (step.Volume != 100) w = ChangeWaveVolume(w, step.Volume, 80);
  return w;
}

using SameBeatFn = std::function<bool(const StepRec&, const StepRec&)>;
using StepWaveFn = std::function<WaveRec(StepRec&)>;

void RenderTune(TuneRec& tune, const SameBeatFn& sameBeat, const StepWaveFn& stepWave) {
  BusyFeedback busy;
  RunTrapped(
      [&] {
        // Element 0 of Steps is unused, so the last usable index is the size less one. The smaller
        // of both bounds holds when StepCount and the vector disagree.
        const int32_t steps = std::min<int32_t>(tune.StepCount, static_cast<int32_t>(tune.Steps.size()) - 1);
        std::vector<WaveRec> list(static_cast<size_t>(std::max(steps, 0)) + 1);
        for (int32_t i = 1; i <= steps; ++i) {
          StepRec& step = tune.Steps[static_cast<size_t>(i)];
          if (step.On != 1) {
            list[static_cast<size_t>(i)] = NewWave();
            continue;
          }
          if (!step.StepWaveValid) {
            const StepRec* equal = nullptr;
            // Searching earlier steps is enough, since they have been made valid by the time this
            // one is reached. If steps 1 and 5 are equal, the beat is shaped once and copied.
            for (int32_t j = 1; j < i && !equal; ++j) {
              const StepRec& other = tune.Steps[static_cast<size_t>(j)];
              if (other.On == 1 && other.StepWaveValid && sameBeat(other, step) &&
                  other.Volume == step.Volume && other.Pitch == step.Pitch &&
                  other.Duration == step.Duration)
                equal = &other;
            }
            step.StepWave = equal ? equal->StepWave : stepWave(step);
            step.StepWaveValid = true;
          }
          list[static_cast<size_t>(i)] = step.StepWave;
        }
        std::vector<WavePlacement> placements(1);
        for (int32_t i = 1; i <= steps; ++i)
          if (tune.Steps[static_cast<size_t>(i)].On == 1)
            placements.push_back({SlotOffset(i - 1, OpenSong.Tempo), i});
        // One silent stereo sample placed where the step after the last would start, so the render
        // spans the whole pass even when the final steps are off. With 8 steps at tempo 120 it
        // lies at 8 × 0.5 × 44100 = 176400. It takes list index 0, which no step uses.
        WaveRec closing = NewWave();
        closing.Channels = 2;
        closing.Count = 1;
        closing.Left.assign(2, 0);
        closing.Right.assign(2, 0);
        list[0] = std::move(closing);
        placements.push_back({SlotOffset(tune.StepCount, OpenSong.Tempo), 0});
        MixWaveList(list, placements, 100, 0, 80, tune.TuneWave);
      },
      [&] { tune.TuneWave = NewWave(); });
  // Also reached after a trapped failure, so the empty wave stands as the result. With
  // ErrorTrapsOn off the exception leaves before this line and the flag is untouched.
  tune.TuneWaveValid = true;
}

}  // namespace

float StepDurationFactor(int32_t duration) {
  // The two branches meet at 1.0 for 100 percent. Below that the shortening is halved: 50 gives
  // 0.75 and 0 gives 0.5. From 200 upwards the limit holds the factor at 2.
  return LimitFactor(duration >= 100 ? duration / 100.0 : duration / 200.0 + 0.5);
}

// The limit amounts to one octave either way: 12 gives 2.0, and 24 gives 2.0 as well instead of
// 4.0.
float StepPitchFactor(int32_t pitch) { return LimitFactor(std::pow(2.0, pitch / 12.0)); }

WaveRec GetSongStepWave(StepRec& step) {
  BusyPointer busy;
  if (step.BeatNo < 1 || step.BeatNo > OpenSong.BeatCount ||
      step.BeatNo >= static_cast<int32_t>(OpenSong.Beats.size()))
    return Shape(DefaultBeatWave, step);
  BeatRec& beat = OpenSong.Beats[static_cast<size_t>(step.BeatNo)];
  // The beat is loaded into OpenSong's own list, so later steps with the same BeatNo find it
  // there.
  if (!beat.Loaded) LoadBeatContent(beat);
  return Shape(beat.Wave, step);
}

WaveRec GetStepWave(StepRec& step) {
  BusyPointer busy;
  if (step.Beat.Name.empty()) return Shape(DefaultBeatWave, step);
  if (!step.Beat.Loaded) LoadBeatContent(step.Beat);
  return Shape(step.Beat.Wave, step);
}

void RenderTrackTune(TuneRec& tune) {
  RenderTune(
      tune, [](const StepRec& a, const StepRec& b) { return a.BeatNo == b.BeatNo; },
      [](StepRec& s) { return GetSongStepWave(s); });
}

void RenderTunePreview(TuneRec& tune) {
  RenderTune(
      tune, [](const StepRec& a, const StepRec& b) { return a.Beat.Name == b.Beat.Name; },
      [](StepRec& s) { return GetStepWave(s); });
}

}  // namespace composer::engine
