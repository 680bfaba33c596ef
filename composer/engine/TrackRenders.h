#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "composer/engine/Records.h"

// Rendering the tracks of OpenSong over their painted slots. Only SlotValue 1 sounds; 0 and 2
// both end a run. Renders fail silently: while ErrorTrapsOn is set any failure gives an empty
// wave marked valid.
namespace composer::engine {

// Samples from the start of one slot (or tune step) to the start of one Slots later at Tempo
// slots per minute: Slots × (60 / Tempo) × 44100, rounded half to even. A tempo ≤ 0 or a result
// outside 32 bits raises a project error.
int32_t SlotOffset(int64_t slots, int32_t tempo);

// The first slot 1..SlotsPerTrack of Track holding 1; 0 when none.
int32_t FirstPaintedSlot(const TrackRec& track, int32_t slotsPerTrack);

// The tune walk: each run of painted slots plays the tune from step 1, repeating it; the sounding
// slots (whose step is on) with their step, in slot order.
struct WalkedSlot {
  int32_t slot, step;
};
std::vector<WalkedSlot> TuneWalk(const TrackRec& track, int32_t slotsPerTrack);

// Makes the wave of every sounding step of Tune whose wave is not valid (a copy of an equal earlier
// valid step's, else GetSongStepWave) and marks it valid.
void ApplyStepWaveRule(TuneRec& tune);

// Renders tune track N of OpenSong into its TrackWave (from FirstSlot on, clipped at 85 %).
// Returns at once when TrackWaveValid is set.
void MixTrack(int32_t n);
// Renders audio track N of OpenSong: each painted run plays the recording from its start, cut at
// the run's end. Returns at once when TrackWaveValid is set.
void RenderAudioTrack(int32_t n);

// Runs Work; a failure while ErrorTrapsOn is set runs OnFailure instead of raising.
void RunTrapped(const std::function<void()>& work, const std::function<void()>& onFailure);

}  // namespace composer::engine
