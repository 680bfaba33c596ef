/*
 * Stateless loops over runs of 16-bit samples, plus the rounding of a percentage to the offset one
 * of them adds.
 */
#include "editor/effects/algorithms/SampleTransforms.h"

#include <algorithm>
#include <cmath>

namespace editor::effects {

void InvertRun(int16_t* run, int32_t count, SampleLimits limits) {
  for (int32_t i = 0; i < count; ++i) {
    // Testing with <= also catches samples below the minimum: at 8 bits −200 becomes 127.
    const int32_t s = run[i];
    run[i] = static_cast<int16_t>(s <= limits.Min ? limits.Max : -s);
  }
}

int32_t MoveOffset(float percent, int32_t max) {
  const float scaled = percent / 100.0f * static_cast<float>(max);
  return static_cast<int32_t>(std::nearbyint(scaled));
}

void OffsetRun(int16_t* run, int32_t count, int32_t offset, SampleLimits limits) {
  for (int32_t i = 0; i < count; ++i)
    run[i] = static_cast<int16_t>(std::clamp(run[i] + offset, limits.Min, limits.Max));
}

void ReverseRun(const int16_t* source, int16_t* dest, int32_t count) {
  // Source and Dest must not overlap, so this cannot reverse in place.
  std::reverse_copy(source, source + count, dest);
}

}  // namespace editor::effects
