#pragma once
#include <cstdint>
#include <vector>

#include "composer/engine/Records.h"

// Pitch and length changes through QuilvatoneService5.so (program folder), one channel per job.
// A missing library or export raises its project error to the caller.
namespace composer::engine {

// Wave with its pitch times Pitch and its length times Time (each channel sent separately).
// A wave of 2 samples or fewer comes back unchanged; a left channel the service does not process
// gives an empty wave of the input's format; a right channel it does not process stays silent.
WaveRec ChangePitchAndTime(const WaveRec& wave, float pitch, float time);

// Sends Src[1..N] (N ≥ 512; 8-bit samples scaled by 256 on the way) through one job. On success
// Out holds samples 1..OutCount and the answer is true; otherwise both are left alone.
bool PitchTimeChannel(const std::vector<int16_t>& src, int32_t n, int32_t rate,
                      const WaveRec& wave, float pitch, float time, std::vector<int16_t>& out,
                      int32_t& outCount);

}  // namespace composer::engine
