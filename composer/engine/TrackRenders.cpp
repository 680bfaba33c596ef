/*
 * Renders a track of OpenSong into one wave that begins at the track's first painted slot.
 * MixTrack and RenderAudioTrack pass their work to RenderTrack, which checks the track number,
 * skips valid renders and traps failures. Both list waves and placements, with offsets counted
 * from FirstSlot, and leave the summing to MixWaveList. Slots, steps, waves and placements are
 * used from index 1, so element 0 is a placeholder throughout.
 */
#include "composer/engine/TrackRenders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "composer/engine/Busy.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Mixer.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"

namespace composer::engine {

namespace {

int32_t ToInt32(double v) {
  // The bounds differ because halves round to even: -2147483648.5 rounds to the lowest 32-bit
  // value and is accepted, while 2147483647.5 would round up out of range. Non-finite values are
  // refused because converting them to an integer is undefined.
  if (!std::isfinite(v) || v < std::numeric_limits<int32_t>::min() - 0.5 ||
      v > std::numeric_limits<int32_t>::max() + 0.49)
    throw qv::ProjectError("Overflow", 6);
  return static_cast<int32_t>(std::nearbyint(v));
}

double SecondsPerSlot(int32_t tempo) {
  if (tempo <= 0) throw qv::ProjectError("Division by zero", 11);
  return 60.0 / tempo;
}

int32_t SlotsOf(const TrackRec& track, int32_t slotsPerTrack) {
  // An empty Slots vector gives -1 here, which the outer max turns into 0, so loops from 1 do not
  // run.
  return std::max(0, std::min<int32_t>(slotsPerTrack, static_cast<int32_t>(track.Slots.size()) - 1));
}

}  // namespace

// Nothing that work has changed is undone, so onFailure has to put the result into a usable state.
// It runs outside the try block, so its own exceptions reach the caller. The bare throw passes the
// original exception on unchanged.
void RunTrapped(const std::function<void()>& work, const std::function<void()>& onFailure) {
  try {
    work();
  } catch (const qv::ProjectError&) {
    if (!ErrorTrapsOn) throw;
    onFailure();
  } catch (const std::exception&) {
    if (!ErrorTrapsOn) throw;
    onFailure();
  }
}

// Rounds the whole distance once, so errors do not add up from slot to slot. At tempo 130 one slot
// is 20354 samples, rounded from 20353.85, yet 13 slots give exactly 264600 and not 13 × 20354 =
// 264602.
int32_t SlotOffset(int64_t slots, int32_t tempo) {
  return ToInt32(static_cast<double>(slots) * SecondsPerSlot(tempo) * 44100.0);
}

int32_t FirstPaintedSlot(const TrackRec& track, int32_t slotsPerTrack) {
  const int32_t n = SlotsOf(track, slotsPerTrack);
  for (int32_t s = 1; s <= n; ++s)
    if (track.Slots[static_cast<size_t>(s)] == SlotPainted) return s;
  return 0;
}

// With three steps that are on, slots 1 to 5 painted, 6 blank and 7 painted, the steps are 1, 2,
// 3, 1, 2 and then 1 again. A step that is off still uses up its slot but adds no entry.
std::vector<WalkedSlot> TuneWalk(const TrackRec& track, int32_t slotsPerTrack) {
  std::vector<WalkedSlot> out;
  const TuneRec& tune = track.Tune;
  const int32_t steps = std::min<int32_t>(tune.StepCount, static_cast<int32_t>(tune.Steps.size()) - 1);
  const int32_t n = SlotsOf(track, slotsPerTrack);
  int32_t p = 0;
  for (int32_t s = 1; s <= n; ++s) {
    if (track.Slots[static_cast<size_t>(s)] != SlotPainted) {
      p = 0;
      continue;
    }
    if (steps < 1) continue;
    if (++p > steps) p = 1;
    if (tune.Steps[static_cast<size_t>(p)].On == 1) out.push_back({s, p});
  }
  return out;
}

void ApplyStepWaveRule(TuneRec& tune) {
  const int32_t steps = std::min<int32_t>(tune.StepCount, static_cast<int32_t>(tune.Steps.size()) - 1);
  for (int32_t i = 1; i <= steps; ++i) {
    StepRec& step = tune.Steps[static_cast<size_t>(i)];
    // A step wave made earlier by a tune render is accepted here too, as both use the same flag.
    if (step.On != 1 || step.StepWaveValid) continue;
    const StepRec* equal = nullptr;
    for (int32_t j = 1; j < i && !equal; ++j) {
      const StepRec& other = tune.Steps[static_cast<size_t>(j)];
      if (other.On == 1 && other.StepWaveValid && other.BeatNo == step.BeatNo &&
          other.Volume == step.Volume && other.Pitch == step.Pitch && other.Duration == step.Duration)
        equal = &other;
    }
    step.StepWave = equal ? equal->StepWave : GetSongStepWave(step);
    step.StepWaveValid = true;
  }
}

namespace {

// Renders track N of OpenSong with Render unless its render is valid: busy feedback, an empty wave
// on a trapped failure, and the valid flag in every outcome.
void RenderTrack(int32_t n, const std::function<void(TrackRec&)>& render) {
  // An unknown track number is ignored without an error.
  if (n < 1 || n > OpenSong.TrackCount || n >= static_cast<int32_t>(OpenSong.Tracks.size())) return;
  TrackRec& track = OpenSong.Tracks[static_cast<size_t>(n)];
  if (track.TrackWaveValid) return;
  BusyFeedback busy;
  RunTrapped([&] { render(track); }, [&] { track.TrackWave = NewWave(); });
  // A trapped failure is marked valid too, so it is not tried again until something clears the
  // flag.
  track.TrackWaveValid = true;
}

}  // namespace

void MixTrack(int32_t n) {
  RenderTrack(n, [](TrackRec& track) {
        track.FirstSlot = FirstPaintedSlot(track, OpenSong.SlotsPerTrack);
        if (track.FirstSlot == 0) {
          track.TrackWave = NewWave();
          return;
        }
        ApplyStepWaveRule(track.Tune);
        const TuneRec& tune = track.Tune;
        // Wave i belongs to step i, so the step numbers from TuneWalk serve directly as wave
        // indexes. Steps that are off are listed to keep the numbering, but no placement refers to
        // them.
        std::vector<WaveRec> list(1);
        for (size_t i = 1; i < tune.Steps.size() && static_cast<int32_t>(i) <= tune.StepCount; ++i)
          list.push_back(tune.Steps[i].StepWave);
        std::vector<WavePlacement> placements(1);
        for (const WalkedSlot& w : TuneWalk(track, OpenSong.SlotsPerTrack))
          placements.push_back({SlotOffset(w.slot - track.FirstSlot, OpenSong.Tempo), w.step});
        // Just the placeholder is left when the painted slots all fall on steps that are off.
        if (placements.size() == 1) {
          track.TrackWave = NewWave();
          return;
        }
        MixWaveList(list, placements, 100, 0, 85, track.TrackWave);
  });
}

void RenderAudioTrack(int32_t n) {
  RenderTrack(n, [](TrackRec& track) {
        const WaveRec& rec = track.AudioWave;
        if (rec.Count <= 0) {
          track.TrackWave = NewWave();
          return;
        }
        if (rec.Rate <= 0) throw qv::ProjectError("Division by zero", 11);
        // Piece 1 is the whole recording; shorter cuts are appended behind it as runs need them.
        // Index 0 is never a real piece, so closeRun can use 0 for "not found".
        std::vector<WaveRec> pieces{WaveRec{}, rec};
        const float length = static_cast<float>(static_cast<double>(rec.Count) / rec.Rate);
        track.FirstSlot = FirstPaintedSlot(track, OpenSong.SlotsPerTrack);
        if (track.FirstSlot == 0) {
          track.TrackWave = NewWave();
          return;
        }
        const double d = SecondsPerSlot(OpenSong.Tempo);
        std::vector<WavePlacement> placements(1);
        int32_t b = 0, start = 0;
        // Ends a run that is shorter than the recording: places a cut of exactly the run's length,
        // reusing a piece with the same sample count if one exists, and resets the run length b.
        auto closeRun = [&] {
          const int32_t count = ToInt32(b * d * rec.Rate);
          int32_t index = 0;
          for (size_t i = 1; i < pieces.size() && index == 0; ++i)
            if (pieces[i].Count == count) index = static_cast<int32_t>(i);
          if (index == 0) {
            WaveRec piece = rec;
            piece.Count = count;
            // One element more than count, because samples are kept from index 1.
            piece.Left.resize(static_cast<size_t>(std::max(count, 0)) + 1, 0);
            if (rec.Channels == 2) piece.Right.resize(static_cast<size_t>(std::max(count, 0)) + 1, 0);
            pieces.push_back(std::move(piece));
            index = static_cast<int32_t>(pieces.size()) - 1;
          }
          placements.push_back({SlotOffset(start - track.FirstSlot, OpenSong.Tempo), index});
          b = 0;
        };
        const int32_t slots = SlotsOf(track, OpenSong.SlotsPerTrack);
        for (int32_t s = 1; s <= slots; ++s) {
          if (track.Slots[static_cast<size_t>(s)] == SlotPainted) {
            if (b == 0) start = s;
            ++b;
            // Once the run covers the recording, the whole piece is placed and counting restarts,
            // so a long run repeats it. A 2 s recording at tempo 120 fills 4 slots; a run of 6
            // plays it once in full and then its first second. Both sides are compared as float,
            // so tiny double differences do not put the match off by a slot.
            if (static_cast<float>(b * d) >= length) {
              placements.push_back({SlotOffset(start - track.FirstSlot, OpenSong.Tempo), 1});
              b = 0;
            }
          } else if (b > 0) {
            closeRun();
          }
        }
        // A run that reaches the last slot has no blank slot after it to close it.
        if (b > 0) closeRun();
        MixWaveList(pieces, placements, 100, 0, 85, track.TrackWave);
  });
}

}  // namespace composer::engine
