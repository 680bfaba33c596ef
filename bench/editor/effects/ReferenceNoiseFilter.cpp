/*
 * Computes single samples of a noise-reduced channel. The constructor prepares the index order,
 * window and turning factors for one frame size; Profile then averages the noise's spectrum and
 * has to run before At, because Filtered reads those averages. At fetches the one or two frames
 * that cover a position, passes each through Filtered and adds the windowed results. Precision and
 * the places of rounding are part of the result, so reordering the arithmetic can change samples.
 */
#include "ReferenceNoiseFilter.h"

#include <algorithm>
#include <cmath>

namespace qvbench {

namespace {
double Nearest(double v) { return std::nearbyint(v); }

// Fills one table for all stages: with N = 8 the half spans 1, 2 and 4 start at 0, 1 and 3, N − 1
// entries in total. Each factor comes from the one before it, so rounding errors build up along a
// stage, and calling sin and cos per entry would give slightly different values.
void Turns(int32_t n, float sign, std::vector<float>& wrs, std::vector<float>& wis) {
  wrs.assign(static_cast<size_t>(n - 1), 0.0f);
  wis.assign(wrs.size(), 0.0f);
  for (int32_t s = 2; s <= n; s *= 2) {
    const int32_t h = s / 2;
    const float theta = sign * 6.283185f / static_cast<float>(s);
    const float alpha = 2 * std::sin(theta / 2) * std::sin(theta / 2);
    const float beta = std::sin(theta);
    float wr = 1, wi = 0;
    for (int32_t j = 0; j < h; ++j) {
      wrs[static_cast<size_t>(h - 1 + j)] = wr;
      wis[static_cast<size_t>(h - 1 + j)] = wi;
      // Taken before wi changes, so that both parts step from the same old pair.
      const float d = alpha * wr + beta * wi;
      wi = wi - (alpha * wi - beta * wr);
      wr = wr - d;
    }
  }
}
}  // namespace

// N must be a power of two, at least 2: otherwise reversed indices could pass the end of the
// arrays, and the window divides by N − 1.
ReferenceNoiseFilter::ReferenceNoiseFilter(int32_t n) : n_(n), rev_(static_cast<size_t>(n)), window_(static_cast<size_t>(n)) {
  int32_t bits = 0;
  while ((1 << bits) < n) ++bits;
  for (int32_t i = 0; i < n; ++i) {
    int32_t r = 0;
    // Reverses the bits of i: with N = 8, 3 (011) becomes 6 (110).
    for (int32_t b = 0, v = i; b < bits; ++b, v /= 2) r = 2 * r + (v & 1);
    rev_[static_cast<size_t>(i)] = r;
    // The Hann window as sin(x) + 1 over 2, x from −π/2 to 3π/2, in single precision.
    const float x = 3.14159265358979f / static_cast<float>(n - 1) * static_cast<float>(i) * 2 - 1.570796326794895f;
    window_[static_cast<size_t>(i)] = (std::sin(x) + 1) / 2;
  }
  Turns(n, 1.0f, fwr_, fwi_);
  Turns(n, -1.0f, iwr_, iwi_);
}

void ReferenceNoiseFilter::Forward(const int16_t* frame, std::vector<float>& re, std::vector<float>& im) const {
  re.assign(static_cast<size_t>(n_), 0.0f);
  im.assign(static_cast<size_t>(n_), 0.0f);
  // Placing the input in bit-reversed order lets the stages below work in place and end in natural
  // order.
  for (int32_t i = 0; i < n_; ++i) re[static_cast<size_t>(rev_[static_cast<size_t>(i)])] = frame[i];
  for (int32_t s = 2; s <= n_; s *= 2) {
    const int32_t h = s / 2;
    for (int32_t b = 0; b < n_; b += s)
      for (int32_t j = b; j < b + h; ++j) {
        const auto lo = static_cast<size_t>(j), hi = static_cast<size_t>(j + h), w = static_cast<size_t>(h - 1 + j - b);
        const float tr = fwr_[w] * re[hi] - fwi_[w] * im[hi];
        const float ti = fwi_[w] * re[hi] + fwr_[w] * im[hi];
        re[hi] = re[lo] - tr;
        im[hi] = im[lo] - ti;
        re[lo] = re[lo] + tr;
        im[lo] = im[lo] + ti;
      }
  }
}

// Needs at least one whole frame, since the sums are divided by the frame count; samples after the
// last whole frame are ignored. Bin 0 keeps a mean of 0.
void ReferenceNoiseFilter::Profile(const std::vector<int16_t>& noise) {
  const auto frames = static_cast<int64_t>(noise.size()) / n_;
  std::vector<double> sums(static_cast<size_t>(n_), 0.0);
  std::vector<float> re, im;
  for (int64_t f = 0; f < frames; ++f) {
    Forward(noise.data() + f * n_, re, im);
    for (int32_t k = 1; k < n_; ++k) sums[static_cast<size_t>(k)] += std::fabs(re[static_cast<size_t>(k)]);
  }
  mags_.assign(static_cast<size_t>(n_), 0.0f);
  for (int32_t k = 1; k < n_; ++k)
    mags_[static_cast<size_t>(k)] = static_cast<float>(sums[static_cast<size_t>(k)] / static_cast<double>(frames));
}

// The inverse takes the forward transform's imaginary parts as they are (only the real parts are
// cored), so a frame no bin of which is touched comes back as itself.
std::vector<int32_t> ReferenceNoiseFilter::Filtered(const int16_t* frame) const {
  std::vector<float> re, im;
  Forward(frame, re, im);
  // Drops the frame's constant part, whatever the profile holds.
  re[0] = 0;
  for (int32_t k = 1; k < n_; ++k) {
    float& r = re[static_cast<size_t>(k)];
    const float m = mags_[static_cast<size_t>(k)];
    // With a mean of 30, 100 becomes 70, −100 becomes −70 and 20 becomes 0.
    if (r > 0) r = r >= m ? r - m : 0;
    else if (r < 0) r = r <= -m ? r + m : 0;
  }
  std::vector<int32_t> out(static_cast<size_t>(n_));
  std::vector<float> oi(static_cast<size_t>(n_));
  for (int32_t i = 0; i < n_; ++i) {
    const auto r = static_cast<size_t>(rev_[static_cast<size_t>(i)]);
    out[r] = static_cast<int32_t>(Nearest(re[static_cast<size_t>(i)]));
    oi[r] = im[static_cast<size_t>(i)];
  }
  for (int32_t s = 2; s <= n_; s *= 2) {
    const int32_t h = s / 2;
    for (int32_t b = 0; b < n_; b += s)
      for (int32_t j = b; j < b + h; ++j) {
        const auto lo = static_cast<size_t>(j), hi = static_cast<size_t>(j + h), w = static_cast<size_t>(h - 1 + j - b);
        const float tr = iwr_[w] * static_cast<float>(out[hi]) - iwi_[w] * oi[hi];
        const float ti = iwi_[w] * static_cast<float>(out[hi]) + iwr_[w] * oi[hi];
        // The upper half goes first because it needs the old out[lo]. Real parts are rounded at
        // every stage, not just at the end.
        out[hi] = static_cast<int32_t>(Nearest(static_cast<double>(out[lo]) - tr));
        out[lo] = static_cast<int32_t>(Nearest(static_cast<double>(out[lo]) + tr));
        oi[hi] = oi[lo] - ti;
        oi[lo] = oi[lo] + ti;
      }
  }
  for (auto& v : out) v = static_cast<int32_t>(Nearest(static_cast<double>(v) / n_));
  return out;
}

int16_t ReferenceNoiseFilter::At(int64_t t, int64_t length, const Reader& read) {
  const int64_t frames = length / n_, half = n_ / 2;
  // Positions past the last whole frame give silence.
  if (t >= frames * n_) return 0;
  std::vector<int16_t> frame(static_cast<size_t>(n_));
  double out = 0;
  // Rounds and clips after each pass, so the second pass adds to an already limited value.
  auto add = [&](int64_t start) {
    read(start, n_, frame.data());
    const auto i = static_cast<size_t>(t - start);
    const double v = Nearest(static_cast<double>(window_[i]) * Filtered(frame.data())[i] + out);
    out = std::clamp(v, -32768.0, 32767.0);
  };
  add(t / n_ * n_);  // the first pass
  // The second pass has one frame fewer. With N = 1024 and 4096 samples, position 600 also uses
  // the frame from 512, while positions below 512 or from 3584 on have the first pass alone.
  if (t >= half && (t - half) / n_ <= frames - 2) add(half + (t - half) / n_ * n_);  // the second, half a frame on
  return static_cast<int16_t>(out);
}

}  // namespace qvbench
