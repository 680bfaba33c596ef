#pragma once
#include <cstdint>

#include "composer/engine/Records.h"

// The sound of one tune step and of one pass over a tune. Step waves are in the working rate and
// bits (a mono beat stays mono); tune renders are working-format stereo.
namespace composer::engine {

// Duration percent → time factor (d / 100 from 100 on, d / 200 + 0.5 below), within 0.5..2.
float StepDurationFactor(int32_t duration);
// Pitch semitones → frequency factor 2^(p / 12), within 0.5..2.
float StepPitchFactor(int32_t pitch);

// The step's wave with its beat taken from OpenSong's beat list by BeatNo (DefaultBeatWave when
// out of range), loading the song beat in place when needed. Errors reach the caller.
WaveRec GetSongStepWave(StepRec& step);
// The same with the step's own Beat (DefaultBeatWave when its name is blank).
WaveRec GetStepWave(StepRec& step);

// One pass over the tune into its TuneWave (steps 60 / Tempo s apart, a closing silent sample,
// clipped at 80 %), reusing valid step waves and copying equal earlier steps. RenderTrackTune
// takes beats by BeatNo; RenderTunePreview by the step's own beat name (case counts). While
// ErrorTrapsOn is set a failure gives an empty TuneWave; TuneWaveValid is set in every outcome.
void RenderTrackTune(TuneRec& tune);
void RenderTunePreview(TuneRec& tune);

}  // namespace composer::engine
