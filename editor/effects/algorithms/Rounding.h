#pragma once
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// nearest(W × V + A) clipped to Lo..Hi for four 32-bit lanes of V and A, in double precision as
// the scalar rule computes it (the clip before the conversion), where |W × V + A| < 2^51.
class WeightedSums {
 public:
  WeightedSums(double w, double lo, double hi)
      : w_(_mm_set1_pd(w)), shift_(_mm_set1_pd(6755399441055744.0)), lo_(_mm_set1_pd(lo)), hi_(_mm_set1_pd(hi)) {}
  __m128i operator()(__m128i v, __m128i a) const {
    return _mm_unpacklo_epi64(Two(v, a), Two(_mm_srli_si128(v, 8), _mm_srli_si128(a, 8)));
  }

 private:
  __m128i Two(__m128i v, __m128i a) const {
    __m128d t = _mm_add_pd(_mm_mul_pd(w_, _mm_cvtepi32_pd(v)), _mm_cvtepi32_pd(a));
    t = _mm_sub_pd(_mm_add_pd(t, shift_), shift_);
    return _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(t, lo_), hi_));
  }
  __m128d w_, shift_, lo_, hi_;
};
#endif

}  // namespace editor::effects
