#pragma once
#include <cstdint>
#include <vector>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// A gain that goes linearly from Start at the first sample of a selection of N samples towards
// End one sample after its last: sample i (0-based) is multiplied by Start + i × (End − Start) / N.
// Start and End are single precision as typed; the product is formed in double and rounded to the
// nearest integer, halves to even, then clipped to Limits.
class GainRamp {
 public:
  GainRamp(float start, float end, int64_t n, SampleLimits limits);
  // Applies the ramp to Count samples in place; Run[0] is sample Index0 (0-based) of the selection.
  void Apply(int16_t* run, int32_t count, int64_t index0) const;

 private:
  double start_;
  double step_;
  SampleLimits limits_;
  // A steady gain over a long selection: the result for each of the 65,536 sample values, by
  // value + 32768 (empty otherwise).
  std::vector<int16_t> steady_;
};

}  // namespace editor::effects
