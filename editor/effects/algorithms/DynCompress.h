#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// The levels of a dynamic compress or expand over one channel of N samples: window length W
// (Duration × Rate, nearest with halves to even, at most N, at least 1), its centre offset h
// (W / 2, nearest), target level T and cut-off level C (the percentages of half full scale
// × 0.75, nearest), and the clip limits.
struct DynLevels {
  int32_t W = 1, h = 0, T = 0, C = 0;
  SampleLimits Limits{-32768, 32767};
  static DynLevels For(int32_t rate, int32_t bits, float duration, int32_t targetPercent, int32_t cutOffPercent,
                       int64_t n);
};

// Evens out the loudness of one channel in place: each sample is multiplied by T over the mean
// magnitude of the W samples around it (positions pos − h + 1 .. pos − h + W; the first window
// for the first h samples, the last one for the last W − h), unless that mean is below C or 0,
// when the sample stays. The gain is single precision, the product rounded to the nearest with
// halves to even and clipped. The mean comes from a running 64-bit sum over a ring of W samples;
// the sums that round to the current mean are kept as a range, so the quotient and the gain are
// formed again only when the sum leaves it.
//
// Runs are handed to Apply in order; Read(Position, Dest, Count) gives the original samples at
// positions from 1 ahead of the runs written so far (the window reaches W − h samples ahead).
class DynCompressor {
 public:
  using Reader = std::function<void(int64_t position, int16_t* dest, int32_t count)>;
  DynCompressor(const DynLevels& levels, int64_t n, Reader read);
  // Count samples at Run, Run[0] being sample Index0 + 1 of the channel.
  void Apply(int16_t* run, int32_t count, int64_t index0);

 private:
  // The original samples from Position on, at least one and at most the ones read ahead.
  const int16_t* AheadAt(int64_t position, int64_t& available);
  void Enter(int16_t sample);
  // The mean and gain for the current sum, and the range of sums that keep them.
  void NewMean();
  int16_t Scaled(int16_t x) const;

  DynLevels levels_;
  int64_t n_;
  Reader read_;
  std::vector<int16_t> ring_;
  size_t oldest_ = 0;
  int64_t sum_ = 0;
  int32_t mean_ = 0;
  int64_t lowSum_ = 1, highSum_ = 0;  // sums whose mean is mean_ (none before the first)
  float gain_ = 1;  // 1 while the mean is below the cut-off or 0
  std::vector<int16_t> ahead_;  // original samples from aheadFrom_
  int64_t aheadFrom_ = 0;
};

}  // namespace editor::effects
