#pragma once
// The spectral noise filter written out for the benchmarks' checks, apart from the editor's own
// code: frames of N samples through a radix-2 transform in single precision (its turning factors
// by recurrence), every bin's real part moved towards zero by the noise profile's mean size, the
// frame transformed back with integer real parts, windowed and added in two passes half a frame
// apart.
#include <cstdint>
#include <functional>
#include <vector>

namespace qvbench {

class ReferenceNoiseFilter {
 public:
  explicit ReferenceNoiseFilter(int32_t n);
  // The profile from the whole frames of Noise (one channel).
  void Profile(const std::vector<int16_t>& noise);
  // Reads Count samples of the channel from position At (from 0) into Dest.
  using Reader = std::function<void(int64_t at, int32_t count, int16_t* dest)>;
  // The filtered sample at position T (from 0) of a channel of Length samples; 16-bit limits.
  int16_t At(int64_t t, int64_t length, const Reader& read);

 private:
  void Forward(const int16_t* frame, std::vector<float>& re, std::vector<float>& im) const;
  // Frame filtered and transformed back: N integer samples.
  std::vector<int32_t> Filtered(const int16_t* frame) const;

  int32_t n_;
  std::vector<int32_t> rev_;
  std::vector<float> window_, mags_;
  std::vector<float> fwr_, fwi_, iwr_, iwi_;  // turning factors by stage, stage of half span h from h − 1
};

}  // namespace qvbench
