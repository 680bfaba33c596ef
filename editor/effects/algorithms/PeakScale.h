#pragma once
#include <cstdint>

namespace editor::effects {

// The largest magnitude among Count samples, starting from Peak (−32768 counts as 32768).
int32_t PeakOf(const int16_t* run, int32_t count, int32_t peak);

// The gains that bring a channel whose loudest sample is Peak to StartTarget and EndTarget of
// full scale (127 at 8 bits, 32767 otherwise): target / (peak / full), single precision. A silent
// channel (peak 0) is measured as peak 1.
struct PeakFactors {
  float Start;
  float End;
};
PeakFactors FactorsForPeak(float startTarget, float endTarget, int32_t peak, int32_t bits);

}  // namespace editor::effects
