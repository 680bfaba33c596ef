#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// The taps of a reverb: tap i (from 0) adds the input sample Offsets[i] samples back, weighted by
// Gains[i]. Nothing is fed back from the output.
struct ReverbTaps {
  int32_t Spacing = 0;  // s, samples between the starts of two taps' intervals
  std::vector<int32_t> Offsets;
  std::vector<float> Gains;
  // The farthest offset (the last tap's); 0 without taps.
  int32_t Reach() const { return Offsets.empty() ? 0 : Offsets.back(); }
};

// The spacing for a density in percent (clamped to 1..100): nearest(0.005 × Rate / c) with
// c = Density / 100 in single precision; nearest rounds halves to even.
int32_t ReverbSpacing(int32_t rate, int32_t density);
// The tap count for a duration in seconds: nearest(nearest(Duration × Rate) / Spacing); may be 0.
int32_t ReverbTapCount(int32_t rate, float duration, int32_t spacing);
// The taps of one channel: tap i (1-based) lies at nearest(r × s + (s × i − 1)) with r drawn from
// Random in [0, 1) for each tap in order, and weighs 0.1 × sin(((K − i) / K) × π / 2).
ReverbTaps MakeReverbTaps(int32_t rate, float duration, int32_t density, const std::function<float()>& random);

// The reverb of one channel, fed run by run in order. Each output sample is the input sample plus
// every tap's earlier input sample (made single precision) times its gain, the running sum rounded
// to the nearest integer (halves to even) after every tap and clipped to Limits once at the end.
// Taps reaching before the first sample fed add nothing. Input and output may be the same run:
// the taps read a history of the last Reach() input samples, never the output.
class ReverbBuffer {
 public:
  ReverbBuffer(ReverbTaps taps, SampleLimits limits);
  void Process(const int16_t* in, int16_t* out, int32_t count);

 private:
  ReverbTaps taps_;
  SampleLimits limits_;
  std::vector<float> work_;  // Reach() samples of history, then the run being processed
};

}  // namespace editor::effects
