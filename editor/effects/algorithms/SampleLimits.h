#pragma once
#include <cstdint>

namespace editor::effects {

// Nearest integer, halves to even, under the default rounding mode: std::nearbyint's result for
// |X| < 2^51 (every value a sample rule forms), without a library call per sample. Adding and
// taking away 1.5 × 2^52 leaves no fraction bits, so the sum rounds as the mode says.
inline double RoundToEven(double x) {
  constexpr double kShift = 6755399441055744.0;
  return (x + kShift) - kShift;  // IEEE arithmetic: never folded to X (no fast-math here)
}

// The sample range of a bit depth in the store's 16-bit scale: 8 bits is −128..127, anything else
// −32768..32767.
struct SampleLimits {
  int32_t Min;
  int32_t Max;
  static SampleLimits ForBits(int32_t bits) { return bits == 8 ? SampleLimits{-128, 127} : SampleLimits{-32768, 32767}; }
  // The symmetric full scale C (127 or 32767): −C..C.
  static SampleLimits SymmetricForBits(int32_t bits) {
    return bits == 8 ? SampleLimits{-127, 127} : SampleLimits{-32767, 32767};
  }
  int16_t Clip(double v) const {
    if (v > Max) return static_cast<int16_t>(Max);
    if (v < Min) return static_cast<int16_t>(Min);
    return static_cast<int16_t>(v);
  }
};

}  // namespace editor::effects
