#include "editor/effects/algorithms/FFTDrelkoMod.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "editor/effects/algorithms/SampleLimits.h"
#include "platform/ui/Messages.h"

namespace editor::effects {

namespace {

// The turning factors of one direction: for each stage of span s = 2, 4, …, N the h = s / 2 pairs
// (wr, wi) a block's butterflies take in turn, made by the stage's recurrence from (1, 0).
struct Turns {
  std::vector<float> wr, wi;  // stage s from index h − 1
};

struct Transform {
  int32_t n = 0, bits = 0;
  std::vector<int32_t> rev;
  std::vector<float> im, inverseIm;
  Turns forward, inverse;
};

Transform& T() {
  static Transform t;
  return t;
}

int32_t Nearest(double v) { return static_cast<int32_t>(RoundToEven(v)); }

Turns MakeTurns(int32_t n, float sign) {
  Turns t;
  t.wr.resize(static_cast<size_t>(std::max(n - 1, 0)));
  t.wi.resize(t.wr.size());
  for (int32_t s = 2; s <= n; s *= 2) {
    const int32_t h = s / 2;
    const float theta = sign * 6.283185f / static_cast<float>(s);
    const float half = std::sin(theta / 2);
    const float alpha = 2 * half * half;
    const float beta = std::sin(theta);
    float wr = 1, wi = 0;
    for (int32_t j = 0; j < h; ++j) {
      t.wr[static_cast<size_t>(h - 1 + j)] = wr;
      t.wi[static_cast<size_t>(h - 1 + j)] = wi;
      const float d = alpha * wr + beta * wi;
      wi = wi - (alpha * wi - beta * wr);
      wr = wr - d;
    }
  }
  return t;
}

// One butterfly: Lo and Hi (with their imaginary parts ILo and IHi) turned by (Wr, Wi).
template <typename Real>
inline void Butterfly(Real& lo, Real& hi, float& ilo, float& ihi, float wr, float wi) {
  const float tr = wr * static_cast<float>(hi) - wi * ihi;
  const float ti = wi * static_cast<float>(hi) + wr * ihi;
  if constexpr (std::is_same_v<Real, float>) {
    hi = lo - tr;
    lo = lo + tr;
  } else {
    hi = Nearest(static_cast<double>(lo) - tr);
    lo = Nearest(static_cast<double>(lo) + tr);
  }
  ihi = ilo - ti;
  ilo = ilo + ti;
}

// The butterflies of one block: Lo[j] and Hi[j] (with ILo[j] and IHi[j]) turned by (Wr[j], Wi[j]),
// j = 0..H − 1. The four runs never overlap.
template <typename Real>
inline void Butterflies(Real* __restrict__ lo, Real* __restrict__ hi, float* __restrict__ ilo,
                        float* __restrict__ ihi, const float* __restrict__ wrs, const float* __restrict__ wis,
                        int32_t h) {
  for (int32_t j = 0; j < h; ++j) Butterfly(lo[j], hi[j], ilo[j], ihi[j], wrs[j], wis[j]);
}

// A stage of blocks of 2H for a small H, block after block with the H butterflies written out.
template <typename Real, int32_t H>
inline void SmallStage(Real* __restrict__ re, float* __restrict__ im, int32_t n, const float* wrs,
                       const float* wis) {
  float wr[H], wi[H];
  for (int32_t j = 0; j < H; ++j) {
    wr[j] = wrs[j];
    wi[j] = wis[j];
  }
  for (int32_t b = 0; b < n; b += 2 * H)
    for (int32_t j = 0; j < H; ++j) Butterfly(re[b + j], re[b + j + H], im[b + j], im[b + j + H], wr[j], wi[j]);
}

// The butterfly stages over the bit-reversed Re and Im with the turning factors of one direction.
// Integer real parts are rounded after every butterfly.
template <typename Real>
__attribute__((always_inline)) inline void StagesOf(Real* re, float* im, int32_t n, const Turns& turns) {
  for (int32_t s = 2; s <= n; s *= 2) {
    const int32_t h = s / 2;
    const float* wrs = turns.wr.data() + (h - 1);
    const float* wis = turns.wi.data() + (h - 1);
    if (h == 1)
      SmallStage<Real, 1>(re, im, n, wrs, wis);
    else if (h == 2)
      SmallStage<Real, 2>(re, im, n, wrs, wis);
    else if (h == 4)
      SmallStage<Real, 4>(re, im, n, wrs, wis);
    else
      for (int32_t b = 0; b < n; b += s) Butterflies(re + b, re + b + h, im + b, im + b + h, wrs, wis, h);
  }
}

// One copy per real part type, each built for AVX2 and for any x86-64 (the function templates
// themselves cannot be multiversioned by every compiler).
__attribute__((target_clones("avx2", "default"))) void Stages(float* re, float* im, int32_t n, const Turns& turns) {
  StagesOf(re, im, n, turns);
}
__attribute__((target_clones("avx2", "default"))) void Stages(int32_t* re, float* im, int32_t n, const Turns& turns) {
  StagesOf(re, im, n, turns);
}

bool Prepared(int32_t n) { return n == T().n || FftInit(n); }

}  // namespace

NoiseProfileRecord& NoiseProfile() {
  static NoiseProfileRecord p;
  return p;
}

int32_t ReverseBits(int32_t i, int32_t k) {
  int32_t r = 0;
  for (int32_t b = 0; b < k; ++b) {
    r = 2 * r + (i & 1);
    i /= 2;
  }
  return r;
}

bool FftInit(int32_t n) {
  int32_t k = 0;
  for (int32_t b = 1; b <= 30 && k == 0; ++b)
    if ((int32_t{1} << b) == n) k = b;
  if (k == 0) {
    platform::ui::MsgBox("Failed to FFT", platform::ui::MsgButtons::Ok);
    return false;
  }
  auto& t = T();
  t.n = n;
  t.bits = k;
  t.rev.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) t.rev[static_cast<size_t>(i)] = ReverseBits(i, k);
  t.im.assign(static_cast<size_t>(n), 0.0f);
  t.inverseIm.assign(static_cast<size_t>(n), 0.0f);
  t.forward = MakeTurns(n, 1.0f);
  t.inverse = MakeTurns(n, -1.0f);
  return true;
}

const std::vector<float>& FftImaginary() { return T().im; }

void FftForward(const int16_t* frame, float* re, int32_t n) {
  if (!Prepared(n)) return;
  auto& t = T();
  for (int32_t i = 0; i < n; ++i) {
    const auto r = static_cast<size_t>(t.rev[static_cast<size_t>(i)]);
    re[r] = frame[i];
    t.im[r] = 0;
  }
  Stages(re, t.im.data(), n, t.forward);
}

void FftInverse(const float* re, int32_t* out, int32_t n) {
  if (!Prepared(n)) return;
  auto& t = T();
  std::vector<float>& im = t.inverseIm;
  for (int32_t i = 0; i < n; ++i) {
    const auto r = static_cast<size_t>(t.rev[static_cast<size_t>(i)]);
    out[r] = Nearest(re[i]);
    im[r] = t.im[static_cast<size_t>(i)];
  }
  Stages(out, im.data(), n, t.inverse);
  // N is a power of two: the product by its reciprocal is the quotient exactly.
  const double scale = 1.0 / n;
  for (int32_t i = 0; i < n; ++i) out[i] = Nearest(static_cast<double>(out[i]) * scale);
}

void FftNoiseProfile(int32_t n, int64_t length, const SampleReader& read, int32_t bits, int32_t rate) {
  auto& p = NoiseProfile();
  p.N = 0;
  p.Bits = bits;
  p.Rate = rate;
  const int64_t frames = length / n;
  std::vector<double> sums(static_cast<size_t>(n));
  std::vector<int16_t> frame(static_cast<size_t>(n));
  std::vector<float> re(static_cast<size_t>(n));
  for (int64_t f = 1; f <= frames; ++f) {
    read((f - 1) * n + 1, frame.data(), n);
    FftForward(frame.data(), re.data(), n);
    for (int32_t k = 1; k < n; ++k) sums[static_cast<size_t>(k)] += std::fabs(re[static_cast<size_t>(k)]);
  }
  p.Mags.assign(static_cast<size_t>(n), 0.0f);
  for (int32_t k = 1; k < n; ++k)
    p.Mags[static_cast<size_t>(k)] = static_cast<float>(sums[static_cast<size_t>(k)] / static_cast<double>(frames));
  p.N = n;
}

bool FftProfileMatches(int32_t bits, int32_t rate, int32_t n) {
  const auto& p = NoiseProfile();
  return p.N != 0 && p.N == n && p.Bits == bits && p.Rate == rate;
}

FftNoiseFilter::FftNoiseFilter(int64_t length, SampleReader read)
    : n_(NoiseProfile().N), length_(length), frames_(n_ > 0 ? length / n_ : 0), read_(std::move(read)) {
  const bool eight = NoiseProfile().Bits == 8;
  lo_ = eight ? -128 : -32768;
  hi_ = eight ? 127 : 32767;
  const auto n = static_cast<size_t>(n_);
  window_.resize(n);
  for (int32_t i = 0; i < n_; ++i) {
    const float x = 3.14159265358979f / static_cast<float>(n_ - 1) * static_cast<float>(i) * 2 - 1.570796326794895f;
    window_[static_cast<size_t>(i)] = (std::sin(x) + 1) / 2;
  }
  spectrum_.resize(n);
  frame_.resize(n);
  next_.resize(n);
  shifted_.resize(n);
  mixed_.resize(n);
  y_.resize(n);
  carried_.assign(n, 0);
}

void FftNoiseFilter::Filter(const int16_t* frame, std::vector<int32_t>& y) {
  const auto& mags = NoiseProfile().Mags;
  FftForward(frame, spectrum_.data(), n_);
  spectrum_[0] = 0;
  for (int32_t k = 1; k < n_; ++k) {
    float& r = spectrum_[static_cast<size_t>(k)];
    const float m = mags[static_cast<size_t>(k)];
    if (r > 0) r = r >= m ? r - m : 0;
    else if (r < 0) r = r <= -m ? r + m : 0;
  }
  FftInverse(spectrum_.data(), y.data(), n_);
}

// The output of whole frame F: its own frame, then the shifted frame that ends in its first half
// (carried over) and the one that starts in its second half, each added, rounded and clipped.
void FftNoiseFilter::StartFrame(int64_t f) {
  const int32_t half = n_ / 2;
  auto add = [&](int16_t& out, float w, int32_t y) {
    out = static_cast<int16_t>(std::clamp(Nearest(static_cast<double>(w) * y + out), lo_, hi_));
  };
  if (f == current_ + 1 && f > 1) std::swap(frame_, next_);
  else read_((f - 1) * n_ + 1, frame_.data(), n_);
  Filter(frame_.data(), y_);
  std::fill(mixed_.begin(), mixed_.end(), int16_t{0});
  for (int32_t i = 0; i < n_; ++i) add(mixed_[static_cast<size_t>(i)], window_[static_cast<size_t>(i)], y_[static_cast<size_t>(i)]);
  if (f > 1)
    for (int32_t i = 0; i < half; ++i)
      add(mixed_[static_cast<size_t>(i)], window_[static_cast<size_t>(half + i)], carried_[static_cast<size_t>(i)]);
  if (f < frames_) {
    read_(f * n_ + 1, next_.data(), n_);
    std::copy(frame_.begin() + half, frame_.end(), shifted_.begin());
    std::copy(next_.begin(), next_.begin() + half, shifted_.begin() + half);
    Filter(shifted_.data(), y_);
    for (int32_t i = 0; i < half; ++i)
      add(mixed_[static_cast<size_t>(half + i)], window_[static_cast<size_t>(i)], y_[static_cast<size_t>(i)]);
    std::copy(y_.begin() + half, y_.end(), carried_.begin());
  }
  current_ = f;
}

void FftNoiseFilter::Apply(int16_t* run, int32_t count, int64_t index0) {
  for (int32_t k = 0; k < count;) {
    const int64_t pos0 = index0 + k;  // from 0
    const int64_t f = n_ > 0 ? pos0 / n_ + 1 : frames_ + 1;
    if (f > frames_) {
      std::fill(run + k, run + count, int16_t{0});
      return;
    }
    if (f != current_) StartFrame(f);
    const auto at = static_cast<int32_t>(pos0 - (f - 1) * n_);
    const int32_t take = std::min(count - k, n_ - at);
    std::copy_n(mixed_.data() + at, take, run + k);
    k += take;
  }
}

}  // namespace editor::effects
