/*
 * Measures the reverb on a generated 440 Hz tone, processed in place block by block through one
 * ReverbBuffer, and prints the elapsed milliseconds.
 */
#include "ReverbWorst.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "common/BenchCommon.h"
#include "editor/effects/algorithms/Reverb.h"

namespace qvbench {

void PrintReverbWorst() {
  using namespace editor::effects;
  constexpr int32_t kRate = 44100;
  std::vector<int16_t> samples(static_cast<size_t>(60 * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / kRate)));
  // The clock starts after the tone is made but before the taps are built, so their setup counts.
  // The constant 0.5 callback gives every run the same input.
  const auto t0 = std::chrono::steady_clock::now();
  ReverbBuffer reverb(MakeReverbTaps(kRate, 2.0f, 100, [] { return 0.5f; }), SampleLimits::ForBits(16));
  constexpr int32_t kRun = 524288;  // one store block at a time, as the command hands them over
  for (size_t at = 0; at < samples.size(); at += kRun) {
    // The 2,646,000 samples make five full blocks and a last one of 24,560.
    const int32_t n = static_cast<int32_t>(std::min<size_t>(kRun, samples.size() - at));
    reverb.Process(samples.data() + at, samples.data() + at, n);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  PrintFigure("reverb_worst_60s_ms", ms, "ms");
}

}  // namespace qvbench
