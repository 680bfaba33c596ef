#include "editor/effects/algorithms/DynCompress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace editor::effects {

namespace {
constexpr int32_t kAhead = 65536;
int32_t Nearest(double v) { return static_cast<int32_t>(RoundToEven(v)); }
}  // namespace

DynLevels DynLevels::For(int32_t rate, int32_t bits, float duration, int32_t targetPercent, int32_t cutOffPercent,
                         int64_t n) {
  DynLevels l;
  const double full = bits == 8 ? 127.0 : 32767.0;
  l.Limits = SampleLimits::ForBits(bits);
  const int64_t w = std::min<int64_t>(Nearest(static_cast<double>(duration) * rate), n);
  l.W = static_cast<int32_t>(std::max<int64_t>(w, 1));
  l.h = Nearest(l.W / 2.0);
  l.T = Nearest(targetPercent / 100.0 * full / 2 * 0.75);
  l.C = Nearest(cutOffPercent / 100.0 * full / 2 * 0.75);
  return l;
}

DynCompressor::DynCompressor(const DynLevels& levels, int64_t n, Reader read)
    : levels_(levels), n_(n), read_(std::move(read)), ring_(static_cast<size_t>(levels.W)) {
  for (int64_t p = 1; p <= std::min<int64_t>(levels_.W, n_);) {
    int64_t available = 0;
    const int16_t* in = AheadAt(p, available);
    for (int64_t k = 0; k < available && p <= levels_.W; ++k, ++p) Enter(in[k]);
  }
  for (int64_t p = n_ + 1; p <= levels_.W; ++p) Enter(0);
}

const int16_t* DynCompressor::AheadAt(int64_t position, int64_t& available) {
  if (ahead_.empty() || position < aheadFrom_ || position >= aheadFrom_ + static_cast<int64_t>(ahead_.size())) {
    aheadFrom_ = position;
    ahead_.resize(static_cast<size_t>(std::min<int64_t>(kAhead, n_ - position + 1)));
    read_(position, ahead_.data(), static_cast<int32_t>(ahead_.size()));
  }
  available = aheadFrom_ + static_cast<int64_t>(ahead_.size()) - position;
  return ahead_.data() + (position - aheadFrom_);
}

// The sums S with S / W nearest to M (halves to even) lie between the halfway points
// (2M − 1)·W / 2 and (2M + 1)·W / 2; a sum on one of them belongs to M when M is even. The
// quotient of two such integers in double is exact enough to round the same way.
void DynCompressor::NewMean() {
  const int64_t w = levels_.W;
  mean_ = Nearest(static_cast<double>(sum_) / static_cast<double>(w));
  // A mean below the cut-off (or 0) keeps the samples: a gain of exactly 1 gives each back.
  gain_ = mean_ < levels_.C || mean_ == 0 ? 1.0f : static_cast<float>(levels_.T) / static_cast<float>(mean_);
  const bool even = mean_ % 2 == 0;
  const int64_t below = (2 * int64_t{mean_} - 1) * w, above = (2 * int64_t{mean_} + 1) * w;
  lowSum_ = below % 2 == 0 ? below / 2 + (even ? 0 : 1) : (below + 1) / 2;
  highSum_ = above % 2 == 0 ? above / 2 - (even ? 0 : 1) : (above - 1) / 2;
}

// The sample joins the window in place of the oldest (the ring fills first), and the mean and
// gain follow.
inline void DynCompressor::Enter(int16_t sample) {
  sum_ += std::abs(static_cast<int32_t>(sample)) - std::abs(static_cast<int32_t>(ring_[oldest_]));
  ring_[oldest_] = sample;
  if (++oldest_ == ring_.size()) oldest_ = 0;
  if (sum_ < lowSum_ || sum_ > highSum_) NewMean();
}

inline int16_t DynCompressor::Scaled(int16_t x) const {
  return levels_.Limits.Clip(RoundToEven(static_cast<double>(gain_) * x));
}

namespace {
// Count samples of Run each times its own gain, rounded and clipped.
void ScaleEach(int16_t* run, const float* gains, int32_t count, SampleLimits limits) {
  const double lo = limits.Min, hi = limits.Max;
  for (int32_t k = 0; k < count; ++k) {
    double v = RoundToEven(static_cast<double>(gains[k]) * run[k]);
    v = v < lo ? lo : v;
    v = v > hi ? hi : v;
    run[k] = static_cast<int16_t>(static_cast<int32_t>(v));
  }
}
}  // namespace

void DynCompressor::Apply(int16_t* run, int32_t count, int64_t index0) {
  const int64_t lastMoving = n_ - (levels_.W - levels_.h);
  const int64_t lead = levels_.W - levels_.h;  // from a sample to the one its window takes in
  for (int32_t k = 0; k < count;) {
    const int64_t pos = index0 + 1 + k;
    if (pos <= levels_.h || pos > lastMoving) {
      run[k] = Scaled(run[k]);
      ++k;
      continue;
    }
    // A stretch where the window moves one sample per sample, as far as the samples read ahead go.
    int64_t available = 0;
    const int16_t* in = AheadAt(pos + lead, available);
    constexpr int32_t kGains = 4096;
    const auto span = static_cast<int32_t>(std::min<int64_t>({available, count - k, lastMoving - pos + 1, kGains}));
    // The window's gains first (one sum after another), then the samples scaled all at once.
    float gains[kGains];
    for (int32_t j = 0; j < span; ++j) {
      Enter(in[j]);
      gains[j] = gain_;
    }
    ScaleEach(run + k, gains, span, levels_.Limits);
    k += span;
  }
}

}  // namespace editor::effects
