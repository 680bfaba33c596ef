/*
 * Measures a peak, which can be carried from run to run, and turns it into gains.
 */
#include "editor/effects/algorithms/PeakScale.h"

#include <algorithm>
#include <cstdlib>

namespace editor::effects {

int32_t PeakOf(const int16_t* run, int32_t count, int32_t peak) {
  // Widening first lets −32768 become 32768.
  for (int32_t k = 0; k < count; ++k) peak = std::max(peak, std::abs(static_cast<int32_t>(run[k])));
  return peak;
}

PeakFactors FactorsForPeak(float startTarget, float endTarget, int32_t peak, int32_t bits) {
  const double full = bits == 8 ? 127.0 : 32767.0;
  // At 8 bits, peak 100 and target 1 give 1 / (100 / 127) = 1.27.
  const double ratio = static_cast<double>(std::max(peak, 1)) / full;
  return {static_cast<float>(startTarget / ratio), static_cast<float>(endTarget / ratio)};
}

}  // namespace editor::effects
