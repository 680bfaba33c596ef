#pragma once

namespace composer::engine {

// Mixes OpenSong into SongWave (working-format stereo from the start of slot SongFirstSlot,
// clipped at full scale) in one mixer pass: tune tracks by their step waves and the tune walk,
// audio tracks by their own renders. Returns at once while SongWaveValid is set; sets it in every
// outcome. While ErrorTrapsOn is set a failure gives an empty SongWave.
void MixSong();

}  // namespace composer::engine
