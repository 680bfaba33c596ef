#include "services/service5/PhaseMath.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace services::service5 {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void MagnitudesAndPhasesOneByOne(const float* s, int32_t count, float* magnitude, float* phase) {
  for (int32_t k = 0; k < count; ++k) {
    const float re = s[2 * k], im = s[2 * k + 1];
    magnitude[k] = 2.0f * std::sqrt(re * re + im * im);
    phase[k] = std::atan2(im, re);
  }
}

// The remainder after the nearest multiple of 2π (in double, ties to the even multiple) is exact,
// so it is taken with a fused multiply-add from the quotient's nearest integer or one of its two
// neighbours (the quotient's own rounding may miss by one): the candidate of least size is the
// exact remainder.
float WrapPhase(double phase) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double n = std::nearbyint(phase / kTwoPi);
  double best = std::fma(-n, kTwoPi, phase);
  for (const double m : {n - 1, n + 1}) {
    const double r = std::fma(-m, kTwoPi, phase);
    if (std::fabs(r) < std::fabs(best) || (std::fabs(r) == std::fabs(best) && std::fmod(m, 2.0) == 0)) best = r;
  }
  const auto r = static_cast<float>(best);
  return r <= -kPi ? r + 2 * kPi : r;
}

void AdvanceWrappedOneByOne(int32_t from, int32_t to, const float* increment, float* sums, float* out) {
  for (int32_t k = from; k < to; ++k) {
    sums[k] = WrapPhase(static_cast<double>(sums[k]) + increment[k]);
    out[k] = sums[k];
  }
}

namespace {

// TrueFrequencies for the bins From .. To − 1.
void TrueFrequencyRange(const float* phase, const float* lastPhase, int32_t from, int32_t to, float advance,
                        float binWidth, float oversampling, float* frequency) {
  for (int32_t k = from; k < to; ++k) {
    float d = phase[k] - lastPhase[k];
    d -= static_cast<float>(k) * advance;
    auto q = static_cast<int64_t>(d / kPi);
    q = q >= 0 ? q + (q & 1) : q - (q & 1);
    d -= kPi * static_cast<float>(q);
    d = oversampling * d / (2.0f * kPi);
    frequency[k] = static_cast<float>(k) * binWidth + d * binWidth;
  }
}

}  // namespace

void TrueFrequenciesOneByOne(const float* phase, const float* lastPhase, int32_t count, float advance,
                             float binWidth, float oversampling, float* frequency) {
  TrueFrequencyRange(phase, lastPhase, 0, count, advance, binWidth, oversampling, frequency);
}

#if defined(__x86_64__)

namespace {

// The C library's single-precision arc tangent, step for step: its argument reduced to one of
// five intervals, an odd polynomial of eleven terms split into its even and odd halves, and the
// interval's arc tangent added back in two parts. Valid for T in [2^-29, 2^25) only.
#define QV_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Lanes of the integer bits It below Bits.
QV_AVX2 __m256 Below(__m256i it, int32_t bits) {
  return _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(bits), it));
}

// The float of Bits in every lane.
QV_AVX2 __m256 Bits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  return _mm256_set1_ps(f);
}

// One step of a polynomial by Horner's rule in W: Coefficient + W · Inner.
QV_AVX2 __m256 HornerStep(__m256 w, __m256 inner, __m256 coefficient) {
  return _mm256_add_ps(coefficient, _mm256_mul_ps(w, inner));
}

QV_AVX2 __m256 AtanOfPositive(__m256 t) {
  const __m256i it = _mm256_castps_si256(t);
  const __m256 small = Below(it, 0x3ee00000), id0 = Below(it, 0x3f300000), id1 = Below(it, 0x3f980000),
               id2 = Below(it, 0x401c0000);
  const __m256 one = _mm256_set1_ps(1.0f), onePointFive = _mm256_set1_ps(1.5f), two = _mm256_set1_ps(2.0f);
  // Numerator and denominator of each interval's reduction; the smallest keeps T (T / 1).
  __m256 num = _mm256_set1_ps(-1.0f), den = t;  // −1 / t
  num = _mm256_blendv_ps(num, _mm256_sub_ps(t, onePointFive), id2);
  den = _mm256_blendv_ps(den, _mm256_add_ps(one, _mm256_mul_ps(onePointFive, t)), id2);
  num = _mm256_blendv_ps(num, _mm256_sub_ps(t, one), id1);
  den = _mm256_blendv_ps(den, _mm256_add_ps(t, one), id1);
  num = _mm256_blendv_ps(num, _mm256_sub_ps(_mm256_mul_ps(two, t), one), id0);
  den = _mm256_blendv_ps(den, _mm256_add_ps(two, t), id0);
  num = _mm256_blendv_ps(num, t, small);
  den = _mm256_blendv_ps(den, one, small);
  const __m256 x = _mm256_div_ps(num, den);
  const __m256 z = _mm256_mul_ps(x, x);
  const __m256 w = _mm256_mul_ps(z, z);
  __m256 odd = HornerStep(w, Bits(0x3c8569d7), Bits(0x3d4bda59));  // aT8 + w·aT10
  odd = HornerStep(w, odd, Bits(0x3d886b35));
  odd = HornerStep(w, odd, Bits(0x3dba2e6e));
  odd = HornerStep(w, odd, Bits(0x3e124925));
  odd = HornerStep(w, odd, Bits(0x3eaaaaab));
  const __m256 s1 = _mm256_mul_ps(z, odd);
  __m256 even = HornerStep(w, Bits(0xbd15a221), Bits(0xbd6ef16b));  // aT7 + w·aT9
  even = HornerStep(w, even, Bits(0xbd9d8795));
  even = HornerStep(w, even, Bits(0xbde38e38));
  even = HornerStep(w, even, Bits(0xbe4ccccd));
  const __m256 s2 = _mm256_mul_ps(w, even);
  const __m256 xs = _mm256_mul_ps(x, _mm256_add_ps(s1, s2));
  // The interval's arc tangent, high and low parts.
  __m256 hi = Bits(0x3fc90fda), lo = Bits(0x33a22168);
  hi = _mm256_blendv_ps(hi, Bits(0x3f7b985e), id2);
  lo = _mm256_blendv_ps(lo, Bits(0x33140fb4), id2);
  hi = _mm256_blendv_ps(hi, Bits(0x3f490fda), id1);
  lo = _mm256_blendv_ps(lo, Bits(0x33222168), id1);
  hi = _mm256_blendv_ps(hi, Bits(0x3eed6338), id0);
  lo = _mm256_blendv_ps(lo, Bits(0x31ac3769), id0);
  const __m256 reduced = _mm256_sub_ps(hi, _mm256_sub_ps(_mm256_sub_ps(xs, lo), x));
  return _mm256_blendv_ps(reduced, _mm256_sub_ps(x, xs), small);
}

// atan2f(Y, X) for eight points as the C library takes it; lanes it treats apart are set in
// Apart (their result is to be taken from the library).
QV_AVX2 __m256 Atan2By8(__m256 y, __m256 x, int& apart) {
  const __m256i hx = _mm256_castps_si256(x), hy = _mm256_castps_si256(y);
  const __m256i magnitudeBits = _mm256_set1_epi32(0x7fffffff);
  const __m256i ix = _mm256_and_si256(hx, magnitudeBits), iy = _mm256_and_si256(hy, magnitudeBits);
  const __m256 t = _mm256_castsi256_ps(_mm256_and_si256(_mm256_castps_si256(_mm256_div_ps(y, x)), magnitudeBits));
  const __m256i it = _mm256_castps_si256(t);
  const __m256i zero = _mm256_setzero_si256();
  __m256i special = _mm256_or_si256(_mm256_cmpeq_epi32(ix, zero), _mm256_cmpeq_epi32(iy, zero));
  special = _mm256_or_si256(special, _mm256_cmpgt_epi32(ix, _mm256_set1_epi32(0x7f7fffff)));
  special = _mm256_or_si256(special, _mm256_cmpgt_epi32(iy, _mm256_set1_epi32(0x7f7fffff)));
  special = _mm256_or_si256(special, _mm256_cmpeq_epi32(hx, _mm256_set1_epi32(0x3f800000)));
  special = _mm256_or_si256(special, _mm256_cmpgt_epi32(_mm256_set1_epi32(0x31000000), it));
  special = _mm256_or_si256(special, _mm256_cmpgt_epi32(it, _mm256_set1_epi32(0x4bffffff)));
  apart = _mm256_movemask_ps(_mm256_castsi256_ps(special));
  const __m256 z = AtanOfPositive(t);
  const __m256 pi = _mm256_set1_ps(3.1415927410e+00f), piLo = _mm256_set1_ps(-8.7422776573e-08f);
  const __m256 signBit = _mm256_set1_ps(-0.0f);
  // By the signs: (+, +) z; (−y, +x) −z; (+y, −x) π − (z − πlo); (−y, −x) (z − πlo) − π.
  const __m256 negativeX = _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, hx));
  const __m256 negativeY = _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, hy));
  const __m256 zLo = _mm256_sub_ps(z, piLo);
  const __m256 leftHalf = _mm256_blendv_ps(_mm256_sub_ps(pi, zLo), _mm256_sub_ps(zLo, pi), negativeY);
  const __m256 rightHalf = _mm256_blendv_ps(z, _mm256_xor_ps(z, signBit), negativeY);
  return _mm256_blendv_ps(rightHalf, leftHalf, negativeX);
}

__attribute__((target("avx2"))) void MagnitudesAndPhasesBy8(const float* s, int32_t count, float* magnitude,
                                                             float* phase) {
  int32_t k = 0;
  const __m256 two = _mm256_set1_ps(2.0f);
  for (; k + 8 <= count; k += 8) {
    const __m256 a = _mm256_loadu_ps(s + 2 * k), b = _mm256_loadu_ps(s + 2 * k + 8);
    // The real parts and the imaginary parts of the eight points, each in order.
    const __m256 re = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, 0x88)), 0xD8));
    const __m256 im = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, 0xDD)), 0xD8));
    _mm256_storeu_ps(magnitude + k,
                     _mm256_mul_ps(two, _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(re, re), _mm256_mul_ps(im, im)))));
    int apart = 0;
    _mm256_storeu_ps(phase + k, Atan2By8(im, re, apart));
    for (int lane = 0; apart != 0; ++lane, apart >>= 1)
      if (apart & 1) phase[k + lane] = std::atan2(s[2 * (k + lane) + 1], s[2 * (k + lane)]);
  }
  MagnitudesAndPhasesOneByOne(s + 2 * k, count - k, magnitude + k, phase + k);
}

// WrapPhase four bins at once: the same quotient, its nearest integer in the current rounding,
// the same three fused multiply-adds and the same choice among them.
__attribute__((target("avx2,fma"))) void AdvanceWrappedBy4(int32_t from, int32_t to, const float* increment,
                                                            float* sums, float* out) {
  const __m256d twoPi = _mm256_set1_pd(2 * std::numbers::pi), one = _mm256_set1_pd(1.0), half = _mm256_set1_pd(0.5);
  const __m256d magnitudeBits = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m128 minusPi = _mm_set1_ps(-kPi), twoPiF = _mm_set1_ps(2 * kPi);
  int32_t k = from;
  for (; k + 4 <= to; k += 4) {
    const __m256d phase = _mm256_add_pd(_mm256_cvtps_pd(_mm_loadu_ps(sums + k)), _mm256_cvtps_pd(_mm_loadu_ps(increment + k)));
    const __m256d n = _mm256_round_pd(_mm256_div_pd(phase, twoPi), _MM_FROUND_CUR_DIRECTION);
    __m256d best = _mm256_fnmadd_pd(n, twoPi, phase);
    for (const __m256d m : {_mm256_sub_pd(n, one), _mm256_add_pd(n, one)}) {
      const __m256d r = _mm256_fnmadd_pd(m, twoPi, phase);
      const __m256d size = _mm256_and_pd(r, magnitudeBits), bestSize = _mm256_and_pd(best, magnitudeBits);
      const __m256d halfM = _mm256_mul_pd(m, half);
      const __m256d even = _mm256_cmp_pd(_mm256_round_pd(halfM, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), halfM, _CMP_EQ_OQ);
      const __m256d take = _mm256_or_pd(_mm256_cmp_pd(size, bestSize, _CMP_LT_OQ),
                                        _mm256_and_pd(_mm256_cmp_pd(size, bestSize, _CMP_EQ_OQ), even));
      best = _mm256_blendv_pd(best, r, take);
    }
    const __m128 r = _mm256_cvtpd_ps(best);
    const __m128 wrapped = _mm_blendv_ps(r, _mm_add_ps(r, twoPiF), _mm_cmp_ps(r, minusPi, _CMP_LE_OQ));
    _mm_storeu_ps(sums + k, wrapped);
    _mm_storeu_ps(out + k, wrapped);
  }
  AdvanceWrappedOneByOne(k, to, increment, sums, out);
}

__attribute__((target("avx2"))) void TrueFrequenciesBy8(const float* phase, const float* lastPhase, int32_t count,
                                                         float advance, float binWidth, float oversampling,
                                                         float* frequency) {
  const __m256 pi = _mm256_set1_ps(kPi), twoPi = _mm256_set1_ps(2.0f * kPi), step = _mm256_set1_ps(advance),
               width = _mm256_set1_ps(binWidth), hops = _mm256_set1_ps(oversampling);
  const __m256 limit = _mm256_set1_ps(0x1p31f), magnitudeBits = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
  const __m256i one = _mm256_set1_epi32(1), zero = _mm256_setzero_si256();
  int32_t k = 0;
  for (; k + 8 <= count; k += 8) {
    const __m256 bin = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    __m256 d = _mm256_sub_ps(_mm256_loadu_ps(phase + k), _mm256_loadu_ps(lastPhase + k));
    d = _mm256_sub_ps(d, _mm256_mul_ps(bin, step));
    const __m256 ratio = _mm256_div_ps(d, pi);
    // A multiple beyond 32 bits (or none) goes the one-at-a-time way.
    if (_mm256_movemask_ps(_mm256_cmp_ps(_mm256_and_ps(ratio, magnitudeBits), limit, _CMP_LT_OQ)) != 0xff) {
      TrueFrequencyRange(phase, lastPhase, k, k + 8, advance, binWidth, oversampling, frequency);
      continue;
    }
    __m256i q = _mm256_cvttps_epi32(ratio);
    const __m256i odd = _mm256_and_si256(q, one);
    q = _mm256_blendv_epi8(_mm256_add_epi32(q, odd), _mm256_sub_epi32(q, odd), _mm256_cmpgt_epi32(zero, q));
    d = _mm256_sub_ps(d, _mm256_mul_ps(pi, _mm256_cvtepi32_ps(q)));
    d = _mm256_div_ps(_mm256_mul_ps(hops, d), twoPi);
    _mm256_storeu_ps(frequency + k, _mm256_add_ps(_mm256_mul_ps(bin, width), _mm256_mul_ps(d, width)));
  }
  TrueFrequencyRange(phase, lastPhase, k, count, advance, binWidth, oversampling, frequency);
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

bool HasAvx2AndFma() {
  static const bool has = HasAvx2() && __builtin_cpu_supports("fma") != 0;
  return has;
}

// The vector arc tangent agrees with this process's C library on probes over every interval,
// both signs, the edges of the intervals and the special points.
bool VectorAtan2Agrees() {
  static const bool agrees = [] {
    if (!HasAvx2()) return false;
    constexpr int32_t kProbes = 4096;
    std::vector<float> points(2 * kProbes), magnitude(kProbes), one(kProbes), eight(kProbes);
    uint32_t seed = 2463534242u;
    for (int32_t i = 0; i < 2 * kProbes; ++i) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      // Exponents from 2^-40 to 2^40, both signs, with a few exact edges and zeros among them.
      const float mantissa = 1.0f + static_cast<float>(seed & 0xffffff) / 16777216.0f;
      const int exponent = static_cast<int>((seed >> 24) % 81) - 40;
      float v = std::ldexp(mantissa, exponent) * ((seed & 0x80000000u) ? -1.0f : 1.0f);
      if (i % 97 == 0) v = 0.0f;
      if (i % 89 == 0) v = 1.0f;
      points[static_cast<size_t>(i)] = v;
    }
    MagnitudesAndPhasesOneByOne(points.data(), kProbes, magnitude.data(), one.data());
    MagnitudesAndPhasesBy8(points.data(), kProbes, magnitude.data(), eight.data());
    return std::memcmp(one.data(), eight.data(), sizeof(float) * kProbes) == 0;
  }();
  return agrees;
}

}  // namespace

#endif

void MagnitudesAndPhases(const float* spectrum, int32_t count, float* magnitude, float* phase) {
#if defined(__x86_64__)
  if (VectorAtan2Agrees()) {
    MagnitudesAndPhasesBy8(spectrum, count, magnitude, phase);
    return;
  }
#endif
  MagnitudesAndPhasesOneByOne(spectrum, count, magnitude, phase);
}

void TrueFrequencies(const float* phase, const float* lastPhase, int32_t count, float advance, float binWidth,
                     float oversampling, float* frequency) {
#if defined(__x86_64__)
  if (HasAvx2()) {
    TrueFrequenciesBy8(phase, lastPhase, count, advance, binWidth, oversampling, frequency);
    return;
  }
#endif
  TrueFrequencyRange(phase, lastPhase, 0, count, advance, binWidth, oversampling, frequency);
}

void AdvanceWrapped(int32_t from, int32_t to, const float* increment, float* sums, float* out) {
#if defined(__x86_64__)
  if (HasAvx2AndFma()) {
    AdvanceWrappedBy4(from, to, increment, sums, out);
    return;
  }
#endif
  AdvanceWrappedOneByOne(from, to, increment, sums, out);
}

}  // namespace services::service5
