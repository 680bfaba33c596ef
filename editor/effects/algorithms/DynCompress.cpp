#include "editor/effects/algorithms/DynCompress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace editor::effects {

namespace {
constexpr int32_t kAhead = 65536;
int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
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
  for (int64_t p = 1; p <= levels_.W; ++p) Enter(Entering(p));
}

int16_t DynCompressor::Entering(int64_t position) {
  if (position > n_) return 0;
  if (ahead_.empty() || position < aheadFrom_ || position >= aheadFrom_ + static_cast<int64_t>(ahead_.size())) {
    aheadFrom_ = position;
    ahead_.resize(static_cast<size_t>(std::min<int64_t>(kAhead, n_ - position + 1)));
    read_(position, ahead_.data(), static_cast<int32_t>(ahead_.size()));
  }
  return ahead_[static_cast<size_t>(position - aheadFrom_)];
}

// The sample joins the window in place of the oldest (the ring fills first), and the mean and
// gain follow.
void DynCompressor::Enter(int16_t sample) {
  sum_ += std::abs(static_cast<int32_t>(sample)) - std::abs(static_cast<int32_t>(ring_[oldest_]));
  ring_[oldest_] = sample;
  oldest_ = (oldest_ + 1) % ring_.size();
  mean_ = Nearest(static_cast<double>(sum_) / levels_.W);
  gain_ = mean_ > 0 ? static_cast<float>(levels_.T) / static_cast<float>(mean_) : 0.0f;
}

int16_t DynCompressor::Scaled(int16_t x) const {
  if (mean_ < levels_.C || mean_ == 0) return x;
  return levels_.Limits.Clip(std::nearbyint(static_cast<double>(gain_) * x));
}

void DynCompressor::Apply(int16_t* run, int32_t count, int64_t index0) {
  const int64_t lastMoving = n_ - (levels_.W - levels_.h);
  for (int32_t k = 0; k < count; ++k) {
    const int64_t pos = index0 + 1 + k;
    if (pos > levels_.h && pos <= lastMoving) Enter(Entering(pos + levels_.W - levels_.h));
    run[k] = Scaled(run[k]);
  }
}

}  // namespace editor::effects
