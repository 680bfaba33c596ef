#include "editor/effects/algorithms/ToneBuffers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/ui/Clock.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr int32_t kProgressStep = 100000;

// The application's bar, moved without being shown or hidden.
void SetBar(float value) {
  if (auto* bar = editor::core::AppProgressBar()) bar->CurrentProgress(value);
}
float BarValue() {
  auto* bar = editor::core::AppProgressBar();
  return bar ? bar->CurrentProgress() : 0.0f;
}

}  // namespace

void SineSweepBuffer(std::unique_ptr<BlkCarrBuffClass>& out, int32_t newSz, int32_t amp, int32_t f1, int32_t f2,
                     int32_t rate, float share) {
  out = std::make_unique<BlkCarrBuffClass>();
  const float base = BarValue();
  out->ReDimSize(newSz);
  if (newSz <= 2) return;
  const double a = kTwoPi / (static_cast<double>(rate) / f1);
  const double b = kTwoPi / (static_cast<double>(rate) / f2);
  const double r = std::pow(b / a, 1.0 / newSz);
  double phase = 0, step = a;
  RunWriter writer(*out);
  for (int32_t i = 1; i <= newSz; ++i) {
    writer.Put(static_cast<int16_t>(std::nearbyint(std::sin(phase) * amp)));
    step *= r;
    phase += step;
    if (phase > kTwoPi) phase -= kTwoPi;
    if (i % kProgressStep == 0) SetBar(base + share * static_cast<float>(i) / static_cast<float>(newSz));
  }
  writer.Flush();
  SetBar(base + share);
}

void ModulateBuffer(BlkCarrBuffClass& modulator, BlkCarrBuffClass& in, int32_t bits, std::unique_ptr<BlkCarrBuffClass>& out,
                    float share) {
  const SampleLimits limits = SampleLimits::ForBits(bits);
  const float base = BarValue();
  const int32_t n = in.WaveINos;
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  out->ReDimSize(n);
  RunReader signal(in), factor(modulator);
  RunWriter writer(*out);
  for (int32_t i = 1; i <= n; ++i) {
    const double m = factor.Next();
    writer.Put(limits.Clip(std::nearbyint(m / kModulatorAmp * signal.Next())));
    if (i % kProgressStep == 0) SetBar(base + share * static_cast<float>(i) / static_cast<float>(n));
  }
  writer.Flush();
  SetBar(base + share);
}

void NoiseWalkBuffer(std::unique_ptr<BlkCarrBuffClass>& out, int32_t n, int32_t bits) {
  const float factor = 0.3f;
  const SampleLimits range = SampleLimits::ForBits(bits);
  const double step = std::nearbyint(static_cast<double>(range.Max) * factor);
  const double upper = step;
  const double lower = std::nearbyint(static_cast<double>(range.Min) * factor);
  out = std::make_unique<BlkCarrBuffClass>();
  out->ReDimSize(n);
  RunWriter writer(*out);
  double v = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double u = platform::ui::Rnd();
    v = std::clamp(std::nearbyint((u - 0.5) * step * 2 + v), lower, upper);
    writer.Put(static_cast<int16_t>(v));
    if (i % kProgressStep == 0) SetBar(0.15f * static_cast<float>(i) / static_cast<float>(n));
  }
  writer.Flush();
}

}  // namespace editor::effects
