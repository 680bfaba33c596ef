#pragma once
// The vocoder's per-bin arithmetic over whole frames: eight bins at once where the processor has
// AVX2, with results equal bit for bit to the one-at-a-time forms kept beside them.
#include <cstdint>

namespace services::service5 {

// For the Count points of Spectrum, interleaved (real, imaginary): Magnitude[k] = 2·√(re² + im²)
// and Phase[k] = atan2f(im, re). The vector form does the C library's own atan2f arithmetic; it
// is used only when it agrees with the library on a set of probes (another C library keeps the
// library call), and the points the library treats apart (zeros, infinities, NaNs, x = 1, ratios
// beyond 2^25 or below 2^-29) still take the library call.
void MagnitudesAndPhases(const float* spectrum, int32_t count, float* magnitude, float* phase);
void MagnitudesAndPhasesOneByOne(const float* spectrum, int32_t count, float* magnitude, float* phase);

// Phase kept within (−π, π]: the same angle, so a sum cannot outgrow single precision.
float WrapPhase(double phase);

// For k in From .. To − 1: Sums[k] = WrapPhase(Sums[k] + Increment[k]) (the sum in double), and
// Out[k] the same. The vector form (AVX2 with fused multiply-add) takes the same steps four
// bins at once.
void AdvanceWrapped(int32_t from, int32_t to, const float* increment, float* sums, float* out);
void AdvanceWrappedOneByOne(int32_t from, int32_t to, const float* increment, float* sums, float* out);

// Each bin's true frequency from its phase now and a hop before (Oversampling hops a frame):
// the phase difference less the bin's own advance, wrapped to within ±π by an even multiple of π,
// as a deviation in bins added to the bin's own frequency. The vector form takes eight at once
// and leaves to the one-at-a-time form any point whose multiple of π is not a 32-bit integer.
void TrueFrequencies(const float* phase, const float* lastPhase, int32_t count, float advance, float binWidth,
                     float oversampling, float* frequency);
void TrueFrequenciesOneByOne(const float* phase, const float* lastPhase, int32_t count, float advance,
                             float binWidth, float oversampling, float* frequency);

// 0 × cos(Angle) and 0 × sin(Angle) for Angle within [−π, π] (as floats), the signed zeros the
// products with the C library's cosf and sinf give, without calling them: cos is positive up to
// the last float below π/2, sin has the angle's sign up to the last float below π, and the float
// nearest π lies past it.
inline bool ZeroProductsKnown(float angle) { return angle >= -3.14159274f && angle <= 3.14159274f; }
inline float ZeroTimesCos(float angle) { return angle >= -1.57079625f && angle <= 1.57079625f ? 0.0f : -0.0f; }
inline float ZeroTimesSin(float angle) {
  if (angle == 0.0f) return 0.0f * angle;
  return (angle > 0.0f) == (angle < 3.14159274f && angle > -3.14159274f) ? 0.0f : -0.0f;
}

}  // namespace services::service5
