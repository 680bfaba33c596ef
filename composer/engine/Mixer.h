#pragma once
#include <cstdint>
#include <vector>

#include "composer/engine/Records.h"

namespace composer::engine {

// Mixes the placed waves into one two-channel wave of the working format.
// Waves (1..n) are converted in place to two channels and the working format (then panned by Pan
// when it is not 0). Each placement adds its wave, times Gain percent, from result sample
// Position + 1 on; the sums are clipped once at Clip percent of full scale. Waves with Count 0
// take no part. A WaveIndex outside the list (element 0 may be placed, though it is not
// converted) or a negative Position raises a project error; so does
// a result beyond the 32-bit range or larger than physical memory allows ("Out of memory", 7),
// before anything large is allocated.
void MixWaveList(std::vector<WaveRec>& waves, const std::vector<WavePlacement>& placements,
                 int32_t gain, int32_t pan, int32_t clip, WaveRec& result);

}  // namespace composer::engine
