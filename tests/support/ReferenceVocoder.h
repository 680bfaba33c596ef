#pragma once
// The pitch blocks' arithmetic written out plainly in double precision, one sample at a time, for
// tests that hold the service's level and frequencies against it: 16-bit samples in at
// × min(factor, 0.6) / 32768, the phase vocoder (Hann window of Frame, 16-fold overlap, each bin
// moved to index × factor with its true frequency scaled, overlap-add with 2 × window /
// (Frame / 2 × 16)), out at × 32767 × 0.8 / min(factor, 0.6), neither rounded nor clamped.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace qvtest {

class ReferenceVocoder {
 public:
  ReferenceVocoder(double factor, double rate, int32_t frame)
      : factor_(factor), rate_(rate), frame_(frame), half_(frame / 2), step_(frame / 16), latency_(frame - frame / 16),
        inQueue_(frame), outQueue_(frame), accumulator_(2 * static_cast<size_t>(frame)),
        lastPhase_(static_cast<size_t>(half_) + 1), phaseSum_(static_cast<size_t>(half_) + 1), rover_(latency_) {}

  // The output for the next input sample (16-bit scale).
  double Next(double sample) {
    const double g = std::min(factor_, 0.6);
    inQueue_[static_cast<size_t>(rover_)] = sample / 32768 * g;
    const double out = outQueue_[static_cast<size_t>(rover_ - latency_)];
    if (++rover_ == frame_) {
      rover_ = latency_;
      Frame();
    }
    return out * 32767 * 0.8 / g;
  }

 private:
  using Complex = std::complex<double>;

  static void Fft(std::vector<Complex>& a, bool inverse) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
      size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len *= 2) {
      const Complex w = std::polar(1.0, (inverse ? 2 : -2) * M_PI / static_cast<double>(len));
      for (size_t i = 0; i < n; i += len) {
        Complex u = 1;
        for (size_t k = 0; k < len / 2; ++k, u *= w) {
          const Complex t = a[i + k + len / 2] * u;
          a[i + k + len / 2] = a[i + k] - t;
          a[i + k] += t;
        }
      }
    }
  }

  double Window(int32_t k) const { return 0.5 - 0.5 * std::cos(2 * M_PI * k / frame_); }

  void Frame() {
    const double binWidth = rate_ / frame_, advance = 2 * M_PI * step_ / frame_;
    std::vector<Complex> s(static_cast<size_t>(frame_));
    for (int32_t k = 0; k < frame_; ++k) s[static_cast<size_t>(k)] = inQueue_[static_cast<size_t>(k)] * Window(k);
    Fft(s, false);
    std::vector<double> synMagnitude(static_cast<size_t>(half_) + 1, 0.0), synFrequency(synMagnitude);
    for (int32_t k = 0; k <= half_; ++k) {
      const auto b = static_cast<size_t>(k);
      const double phase = std::arg(s[b]);
      double d = phase - lastPhase_[b] - k * advance;
      lastPhase_[b] = phase;
      d = std::remainder(d, 2 * M_PI);
      const double frequency = k * binWidth + 16 * d / (2 * M_PI) * binWidth;
      const auto j = static_cast<int32_t>(k * factor_);
      if (j > half_) continue;
      synMagnitude[static_cast<size_t>(j)] += 2 * std::abs(s[b]);
      synFrequency[static_cast<size_t>(j)] = frequency * factor_;
    }
    std::fill(s.begin(), s.end(), Complex{});
    for (int32_t k = 0; k <= half_; ++k) {
      const auto b = static_cast<size_t>(k);
      phaseSum_[b] += (synFrequency[b] - k * binWidth) / binWidth * 2 * M_PI / 16 + k * advance;
      s[b] = std::polar(synMagnitude[b], phaseSum_[b]);
    }
    Fft(s, true);
    for (int32_t k = 0; k < frame_; ++k)
      accumulator_[static_cast<size_t>(k)] += 2 * Window(k) * s[static_cast<size_t>(k)].real() / (half_ * 16.0);
    std::copy_n(accumulator_.begin(), step_, outQueue_.begin());
    std::copy(accumulator_.begin() + step_, accumulator_.begin() + step_ + frame_, accumulator_.begin());
    std::copy(inQueue_.begin() + step_, inQueue_.end(), inQueue_.begin());
  }

  double factor_, rate_;
  int32_t frame_, half_, step_, latency_;
  std::vector<double> inQueue_, outQueue_, accumulator_, lastPhase_, phaseSum_;
  int32_t rover_;
};

}  // namespace qvtest
