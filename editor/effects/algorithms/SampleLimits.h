#pragma once
#include <cstdint>

namespace editor::effects {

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
