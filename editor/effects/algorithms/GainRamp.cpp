#include "editor/effects/algorithms/GainRamp.h"

#include <algorithm>

namespace editor::effects {

void GainRamp::Apply(int16_t* run, int32_t count, int64_t index0) const {
  // Branch-free per sample so the loop stays tight: the index is exact in double, the clip is a
  // min and a max.
  const double lo = limits_.Min, hi = limits_.Max;
  const double base = static_cast<double>(index0);
  for (int32_t k = 0; k < count; ++k) {
    const double gain = start_ + step_ * (base + k);
    const double v = std::min(std::max(RoundToEven(gain * run[k]), lo), hi);
    run[k] = static_cast<int16_t>(static_cast<int32_t>(v));
  }
}

}  // namespace editor::effects
