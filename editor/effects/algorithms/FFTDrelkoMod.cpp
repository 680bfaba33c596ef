#include "editor/effects/algorithms/FFTDrelkoMod.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "platform/ui/Messages.h"

namespace editor::effects {

namespace {

struct Transform {
  int32_t n = 0, bits = 0;
  std::vector<int32_t> rev;
  std::vector<float> im;
};

Transform& T() {
  static Transform t;
  return t;
}

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The butterfly stages over the bit-reversed Re and Im; Sign +1 forward, −1 inverse. Integer real
// parts are rounded after every butterfly.
template <typename Real>
void Stages(Real* re, float* im, int32_t n, float sign) {
  for (int32_t s = 2; s <= n; s *= 2) {
    const int32_t h = s / 2;
    const float theta = sign * 6.283185f / static_cast<float>(s);
    const float half = std::sin(theta / 2);
    const float alpha = 2 * half * half;
    const float beta = std::sin(theta);
    for (int32_t b = 0; b < n; b += s) {
      float wr = 1, wi = 0;
      for (int32_t j = b; j < b + h; ++j) {
        const int32_t m = j + h;
        const float tr = wr * static_cast<float>(re[m]) - wi * im[m];
        const float ti = wi * static_cast<float>(re[m]) + wr * im[m];
        if constexpr (std::is_same_v<Real, float>) {
          re[m] = re[j] - tr;
          re[j] = re[j] + tr;
        } else {
          re[m] = Nearest(static_cast<double>(re[j]) - tr);
          re[j] = Nearest(static_cast<double>(re[j]) + tr);
        }
        im[m] = im[j] - ti;
        im[j] = im[j] + ti;
        const float d = alpha * wr + beta * wi;
        wi = wi - (alpha * wi - beta * wr);
        wr = wr - d;
      }
    }
  }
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
  Stages(re, t.im.data(), n, 1.0f);
}

void FftInverse(const float* re, int32_t* out, int32_t n) {
  if (!Prepared(n)) return;
  auto& t = T();
  std::vector<float> im(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const auto r = static_cast<size_t>(t.rev[static_cast<size_t>(i)]);
    out[r] = Nearest(re[i]);
    im[r] = t.im[static_cast<size_t>(i)];
  }
  Stages(out, im.data(), n, -1.0f);
  for (int32_t i = 0; i < n; ++i) out[i] = Nearest(static_cast<double>(out[i]) / n);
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
    std::vector<int16_t> shifted(frame_.begin() + half, frame_.end());
    shifted.insert(shifted.end(), next_.begin(), next_.begin() + half);
    Filter(shifted.data(), y_);
    for (int32_t i = 0; i < half; ++i)
      add(mixed_[static_cast<size_t>(half + i)], window_[static_cast<size_t>(i)], y_[static_cast<size_t>(i)]);
    std::copy(y_.begin() + half, y_.end(), carried_.begin());
  }
  current_ = f;
}

void FftNoiseFilter::Apply(int16_t* run, int32_t count, int64_t index0) {
  for (int32_t k = 0; k < count; ++k) {
    const int64_t pos = index0 + 1 + k;
    const int64_t f = n_ > 0 ? (pos - 1) / n_ + 1 : frames_ + 1;
    if (f > frames_) {
      run[k] = 0;
      continue;
    }
    if (f != current_) StartFrame(f);
    run[k] = mixed_[static_cast<size_t>((pos - 1) % n_)];
  }
}

}  // namespace editor::effects
