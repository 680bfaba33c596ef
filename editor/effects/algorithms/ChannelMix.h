#pragma once
#include <cstdint>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// The sources a channel mix can build a channel from, in the order its lists show them.
enum class MixSource : int32_t { Left = 0, Right, Average, Sum, LeftMinusRight, RightMinusLeft, Silence };
constexpr int32_t kMixSources = 7;

// The computed sources (Average, Sum, LeftMinusRight, RightMinusLeft) over Count positions of the
// old channels L and R into Out: the average rounded to the nearest integer with halves to even,
// the sums and differences formed in 32 bits and clipped to Limits. Left, Right and Silence move
// blocks and are not computed here (Out is left as it is).
void MixRun(MixSource source, const int16_t* left, const int16_t* right, int16_t* out, int32_t count,
            SampleLimits limits);

}  // namespace editor::effects
