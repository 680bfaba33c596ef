#include "editor/effects/algorithms/EchoBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "editor/core/base/Progress.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"

namespace editor::effects {

using editor::effectdialogs::EchoParams;
using editor::store::BlkCarrBuffClass;

namespace {

constexpr int32_t kChunk = 65536;

int16_t MixOne(float gain, int16_t in, int16_t acc, const SampleLimits& limits) {
  return limits.Clip(std::nearbyint(static_cast<double>(gain) * in + acc));
}

}  // namespace

uint32_t EchoSeed(const EchoParams& params) {
  const double value = static_cast<double>(params.NextDelay) + params.DelayVariation;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return static_cast<uint32_t>(bits ^ (bits >> 32));
}

EchoRepeats PlanEcho(int32_t inLength, int32_t rate, const EchoParams& params) {
  platform::ui::Randoms::Get().Seed(EchoSeed(params));
  EchoRepeats plan;
  float gain = 1.0f;
  int64_t length = 0;
  for (int32_t k = 1; k <= params.Repeats; ++k) {
    float d = params.FirstDelay;
    if (k >= 2) {
      const float r1 = platform::ui::Rnd();
      const float r2 = platform::ui::Rnd();
      const float sign = r1 > 0.5f ? 1.0f : (r1 < 0.5f ? -1.0f : 0.0f);
      d = sign * r2 * (static_cast<float>(params.DelayVariation) / 100.0f) * params.NextDelay +
          (params.FirstDelay + params.NextDelay * static_cast<float>(k - 1));
    }
    const double samples = std::nearbyint(static_cast<double>(d) * rate);
    if (samples > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
    const int32_t delay = samples < 0 ? 0 : static_cast<int32_t>(samples);
    length = std::max(length, int64_t{inLength} + delay);
    if (length > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
    gain = gain * static_cast<float>(params.VolumeReduction) / 100.0f;
    if (gain > 100.0f) gain = 100.0f;
    plan.Delays.push_back(delay);
    plan.Gains.push_back(gain);
  }
  plan.OutLength = static_cast<int32_t>(length);
  return plan;
}

editor::equalizer::BandGainCurve HiFiCurve(int32_t hiFi) {
  const double h = hiFi < 100 ? hiFi / 2.0 - 50.0 : (hiFi - 100) / 6.0;
  const double top = std::nearbyint(h);
  editor::equalizer::BandGainCurve curve;
  curve.Set({0, static_cast<int32_t>(std::nearbyint(top / 4)), static_cast<int32_t>(std::nearbyint(top / 2)),
             static_cast<int32_t>(top)});
  return curve;
}

void EchoBuffer(BlkCarrBuffClass& in, int32_t rate, int32_t bits, const EchoParams& params,
                std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  auto progress = editor::core::ProgressDisplay::Join();
  float base = progress.Current();
  const SampleLimits limits = SampleLimits::ForBits(bits);
  const int32_t n = in.WaveINos;
  const EchoRepeats plan = PlanEcho(n, rate, params);
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  out->ReDimSize(plan.OutLength);
  const size_t repeats = plan.Delays.size();
  if (repeats == 0 || n <= 0) return;
  std::vector<int16_t> acc(kChunk), source(kChunk);

  if (params.HiFiReduction == 100) {
    // Each output run once, from every repeat in order.
    const int32_t length = plan.OutLength;
    for (int32_t a = 1; a <= length; a += kChunk) {
      const int32_t count = static_cast<int32_t>(std::min<int64_t>(kChunk, int64_t{length} - a + 1));
      std::fill(acc.begin(), acc.begin() + count, int16_t{0});
      for (size_t k = 0; k < repeats; ++k) {
        const int64_t from = std::max<int64_t>(1, int64_t{a} - plan.Delays[k]);
        const int64_t to = std::min<int64_t>(n, int64_t{a} + count - 1 - plan.Delays[k]);
        if (from > to) continue;
        const int32_t take = static_cast<int32_t>(to - from + 1);
        in.QuickBuffGet(static_cast<int32_t>(from), source.data(), take);
        int16_t* dest = acc.data() + (from + plan.Delays[k] - a);
        for (int32_t i = 0; i < take; ++i) dest[i] = MixOne(plan.Gains[k], source[i], dest[i], limits);
      }
      WriteSamples(*out, a, acc.data(), count);
      progress.Set(base + share * static_cast<float>(a - 1 + count) / static_cast<float>(length));
    }
    return;
  }

  // Repeat by repeat, each filtered once more than the one before.
  const auto curve = HiFiCurve(params.HiFiReduction);
  const float part = share / static_cast<float>(repeats);
  std::unique_ptr<BlkCarrBuffClass> filtered;
  for (size_t k = 0; k < repeats; ++k) {
    std::unique_ptr<BlkCarrBuffClass> next;
    EqualizeBuffer(filtered ? *filtered : in, rate, bits, curve, next, 0.8f * part);
    filtered = std::move(next);
    for (int32_t i = 1; i <= n; i += kChunk) {
      const int32_t count = std::min(kChunk, n - i + 1);
      const int32_t at = i + plan.Delays[k];
      filtered->QuickBuffGet(i, source.data(), count);
      out->QuickBuffGet(at, acc.data(), count);
      for (int32_t j = 0; j < count; ++j) acc[j] = MixOne(plan.Gains[k], source[j], acc[j], limits);
      WriteSamples(*out, at, acc.data(), count);
      progress.Set(base + 0.8f * part + 0.2f * part * static_cast<float>(i - 1 + count) / static_cast<float>(n));
    }
    base += part;
    progress.Set(base);
  }
}

}  // namespace editor::effects
