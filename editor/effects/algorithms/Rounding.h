#pragma once
#include <cmath>
#include <cstdint>

namespace editor::effects {

// RoundHalfEven for |v| < 2^51 only.
inline double RoundHalfEvenBelow2p51(double v) {
  constexpr double kShift = 6755399441055744.0;
  return (v + kShift) - kShift;
}

// std::nearbyint in the default rounding mode (halves to even) without a library call: adding and
// taking away 1.5 × 2^52 leaves a double rounded to a whole number. Exact for |v| < 2^51; larger
// values take nearbyint itself.
inline double RoundHalfEven(double v) {
  if (!(std::fabs(v) < 2251799813685248.0)) return std::nearbyint(v);
  return RoundHalfEvenBelow2p51(v);
}

// nearbyint(Sum / D) for D > 0, as the double division gives it, from a multiplication by
// Inverse (1.0 / D) corrected to the exact quotient's nearest whole number (halves to even).
inline int64_t DivideRoundHalfEven(int64_t sum, int64_t d, double inverse) {
  auto q = static_cast<int64_t>(RoundHalfEven(static_cast<double>(sum) * inverse));
  const int64_t r2 = 2 * (sum - q * d);
  if (r2 > d || (r2 == d && (q & 1)))
    ++q;
  else if (r2 < -d || (r2 == -d && (q & 1)))
    --q;
  return q;
}

}  // namespace editor::effects
