#include "editor/effects/algorithms/GainRamp.h"

#include <cmath>

namespace editor::effects {

void GainRamp::Apply(int16_t* run, int32_t count, int64_t index0) const {
  if (step_ == 0.0) {
    for (int32_t k = 0; k < count; ++k) run[k] = limits_.Clip(RoundToEven(start_ * run[k]));
    return;
  }
  for (int32_t k = 0; k < count; ++k) {
    const double gain = start_ + step_ * static_cast<double>(index0 + k);
    run[k] = limits_.Clip(RoundToEven(gain * run[k]));
  }
}

}  // namespace editor::effects
