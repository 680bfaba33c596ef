#include "editor/effects/algorithms/Reverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace editor::effects {

namespace {

// Nearest integer, halves to even, of a value below 2^22 in magnitude: adding and taking away
// 1.5 × 2^23 leaves the float rounded to a whole number by the default rounding mode (the build
// never allows value-changing float optimisations). The running sums stay far inside that range
// (at most 401 taps of a tenth of full scale each).
inline float RoundSmall(float v) {
  constexpr float kMagic = 12582912.0f;
  return (v + kMagic) - kMagic;
}

// Y[j] := nearest(Tap[j] × G + Y[j]) for j < N: the same single-precision steps as RoundSmall,
// four samples per step.
void AddTap(const float* tap, float g, float* y, int32_t n) {
  using Floats = float __attribute__((vector_size(16)));
  constexpr float kMagic = 12582912.0f;
  const Floats gv = {g, g, g, g}, magic = {kMagic, kMagic, kMagic, kMagic};
  int32_t j = 0;
  for (; j + 4 <= n; j += 4) {
    Floats t, v;
    std::memcpy(&t, tap + j, sizeof t);
    std::memcpy(&v, y + j, sizeof v);
    v = ((t * gv + v) + magic) - magic;
    std::memcpy(y + j, &v, sizeof v);
  }
  for (; j < n; ++j) y[j] = RoundSmall(tap[j] * g + y[j]);
}

}  // namespace

int32_t ReverbSpacing(int32_t rate, int32_t density) {
  const float c = std::clamp(static_cast<float>(density) / 100.0f, 0.01f, 1.0f);
  return static_cast<int32_t>(std::nearbyint(0.005 * rate / c));
}

int32_t ReverbTapCount(int32_t rate, float duration, int32_t spacing) {
  if (spacing <= 0) return 0;
  const double span = std::nearbyint(static_cast<double>(duration) * rate);
  return static_cast<int32_t>(std::nearbyint(span / spacing));
}

ReverbTaps MakeReverbTaps(int32_t rate, float duration, int32_t density, const std::function<float()>& random) {
  ReverbTaps taps;
  taps.Spacing = ReverbSpacing(rate, density);
  const int32_t k = ReverbTapCount(rate, duration, taps.Spacing);
  const int32_t s = taps.Spacing;
  for (int32_t i = 1; i <= k; ++i) {
    const float r = random();
    taps.Offsets.push_back(static_cast<int32_t>(std::nearbyint(r * static_cast<float>(s) + static_cast<float>(s * i - 1))));
    const double angle = static_cast<double>(k - i) / k * std::numbers::pi / 2;
    taps.Gains.push_back(static_cast<float>(0.1 * std::sin(angle)));
  }
  return taps;
}

ReverbBuffer::ReverbBuffer(ReverbTaps taps, SampleLimits limits)
    : taps_(std::move(taps)), limits_(limits), work_(static_cast<size_t>(taps_.Reach()), 0.0f) {}

void ReverbBuffer::Process(const int16_t* in, int16_t* out, int32_t count) {
  const size_t reach = static_cast<size_t>(taps_.Reach());
  work_.resize(reach + static_cast<size_t>(count));
  for (int32_t j = 0; j < count; ++j) work_[reach + static_cast<size_t>(j)] = static_cast<float>(in[j]);
  const size_t k = taps_.Offsets.size();
  const int32_t* offsets = taps_.Offsets.data();
  const float* gains = taps_.Gains.data();
  const float* now = work_.data() + reach;
  // A stretch of running sums at a time, tap by tap: each sample still adds its taps in order and
  // is rounded after every one, but the loop over the stretch runs without a dependency from one
  // sample to the next (and the stretch stays in the first-level cache).
  constexpr int32_t kStretch = 2048;
  float sums[kStretch];
  for (int32_t j0 = 0; j0 < count; j0 += kStretch) {
    const int32_t n = std::min(kStretch, count - j0);
    float* __restrict y = sums;
    const float* __restrict x = now + j0;
    for (int32_t j = 0; j < n; ++j) y[j] = x[j];
    // Samples before the first one fed are 0 in the history: such a tap adds 0 to a whole number.
    for (size_t i = 0; i < k; ++i) AddTap(x - offsets[i], gains[i], y, n);
    for (int32_t j = 0; j < n; ++j) out[j0 + j] = limits_.Clip(y[j]);
  }
  // Keep the last Reach() inputs for the next run.
  if (reach > 0) std::copy(work_.end() - static_cast<std::ptrdiff_t>(reach), work_.end(), work_.begin());
  work_.resize(reach);
}

}  // namespace editor::effects
