#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Spectral noise reduction: a noise profile measured from a noise-only stretch, and a filter that
// moves every bin of each frame towards zero by the profile's value for it, frames windowed and
// overlapped by half.
namespace editor::effects {

// The profile, kept for the run and shared by every file. N is 0 while none is valid.
struct NoiseProfileRecord {
  int32_t N = 0;
  int32_t Bits = 0;
  int32_t Rate = 0;
  std::vector<float> Mags;  // Mags[k], k = 1..N − 1: the mean magnitude of bin k's real part
};
NoiseProfileRecord& NoiseProfile();

// Reads Count original samples of a channel from Position (from 1) into Dest.
using SampleReader = std::function<void(int64_t position, int16_t* dest, int32_t count)>;

// Prepares the transform for N points; "Failed to FFT" and false when N is no power of 2 (2..2^30).
bool FftInit(int32_t n);
// The lowest K bits of I in reverse order.
int32_t ReverseBits(int32_t i, int32_t k);
// The transform of Frame[0..N − 1] with the kernel e^(+i 2π n k / N), unscaled, single precision:
// real parts into Re, imaginary parts kept in the module's work array (FftImaginary).
void FftForward(const int16_t* frame, float* re, int32_t n);
const std::vector<float>& FftImaginary();
// The inverse transform of Re and the imaginary parts the last FftForward left, divided by N:
// real parts held as integers (each butterfly's real result rounded, halves to even).
void FftInverse(const float* re, int32_t* out, int32_t n);

// Measures the profile over the whole frames of a stretch of Length samples (the rest unused).
void FftNoiseProfile(int32_t n, int64_t length, const SampleReader& read, int32_t bits, int32_t rate);
// True when a profile exists for frames of N at Bits and Rate.
bool FftProfileMatches(int32_t bits, int32_t rate, int32_t n);

// The filter over one channel of Length samples with the profile in force, in place over runs
// handed to Apply in order; Read gives original samples at positions not yet written. Frames of
// N at positions 1, N + 1, … and at N / 2 + 1, 3N / 2 + 1, … are cored (constant part removed,
// each real part moved towards zero by Mags[k], stopping at zero), transformed back, windowed by
// the symmetric Hann window and added, each pass rounded and clipped to the profile's bits. The
// first N / 2 samples fade in, the last half frame fades out, samples after the last whole frame
// turn silent.
class FftNoiseFilter {
 public:
  FftNoiseFilter(int64_t length, SampleReader read);
  void Apply(int16_t* run, int32_t count, int64_t index0);

 private:
  void Filter(const int16_t* frame, std::vector<int32_t>& y);
  void StartFrame(int64_t f);

  int32_t n_;
  int64_t length_;
  int64_t frames_;
  SampleReader read_;
  int32_t lo_, hi_;
  std::vector<float> window_, spectrum_;
  std::vector<int16_t> frame_, next_, shifted_, mixed_;
  std::vector<int32_t> y_;
  std::vector<int32_t> carried_;  // the second half of the shifted frame before the current one
  int64_t current_ = 0;            // the whole frame whose output mixed_ holds (from 1)
};

}  // namespace editor::effects
