#include "editor/effects/algorithms/GainRamp.h"

#include <algorithm>
#include <utility>

namespace editor::effects {

namespace {
// Selections from this length on take a steady gain from a table of every sample value.
constexpr int64_t kSteadyTableFrom = int64_t{1} << 20;
}  // namespace

GainRamp::GainRamp(float start, float end, int64_t n, SampleLimits limits)
    : start_(start), step_(n > 0 ? (static_cast<double>(end) - start) / static_cast<double>(n) : 0.0),
      limits_(limits) {
  if (step_ != 0 || n < kSteadyTableFrom) return;
  std::vector<int16_t> table(65536);
  for (int32_t v = -32768; v <= 32767; ++v) table[static_cast<size_t>(v + 32768)] = static_cast<int16_t>(v);
  Apply(table.data(), 65536, 0);
  steady_ = std::move(table);
}

void GainRamp::Apply(int16_t* run, int32_t count, int64_t index0) const {
  if (!steady_.empty()) {
    const int16_t* table = steady_.data() + 32768;
    for (int32_t k = 0; k < count; ++k) run[k] = table[run[k]];
    return;
  }
  // Branch-free per sample so the loop stays tight: the index is exact in double, the clip is a
  // min and a max.
  const double lo = limits_.Min, hi = limits_.Max;
  const double base = static_cast<double>(index0);
  for (int32_t k = 0; k < count; ++k) {
    const double gain = start_ + step_ * (base + k);
    double v = RoundToEven(gain * run[k]);
    v = v < lo ? lo : v;
    v = v > hi ? hi : v;
    run[k] = static_cast<int16_t>(static_cast<int32_t>(v));
  }
}

}  // namespace editor::effects
