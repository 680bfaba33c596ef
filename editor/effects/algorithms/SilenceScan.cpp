/*
 * Finds the position ranges that stay once long silences are shortened; it records ranges and
 * copies no samples. Feed splits the positions into loud stretches and quiet runs, CloseSilence
 * trims a run that reached the threshold, and Keep collects the result in rising order. A quiet
 * run may span several Feed calls, so Finish must come last to settle it.
 */
#include "editor/effects/algorithms/SilenceScan.h"

#include <algorithm>
#include <cmath>

namespace editor::effects {

namespace {

int64_t Nearest(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

}  // namespace

SilenceRule SilenceRule::From(int32_t bits, int32_t rate, double volumeFraction, double durationSeconds,
                              int32_t style, double balanceSeconds, double balanceFraction, double minSeconds,
                              double maxSeconds) {
  SilenceRule r;
  const int32_t fullScale = bits == 8 ? 127 : 32767;
  r.Level = static_cast<int32_t>(Nearest(volumeFraction * fullScale));
  r.RunThreshold = Nearest(static_cast<double>(rate) * durationSeconds);
  r.Style = style;
  r.Balance = Nearest(static_cast<double>(rate) * balanceSeconds);
  r.BalanceFraction = balanceFraction;
  r.MinBalance = Nearest(static_cast<double>(rate) * minSeconds);
  r.MaxBalance = Nearest(static_cast<double>(rate) * maxSeconds);
  return r;
}

void SilenceScan::Keep(int64_t first, int64_t last) {
  if (last < first) return;
  kept_count_ += last - first + 1;
  if (!kept_.empty() && kept_.back().Last + 1 == first)
    kept_.back().Last = last;
  else
    kept_.push_back({first, last});
}

void SilenceScan::CloseSilence() {
  int64_t k = rule_.Balance;
  if (rule_.Style == 2) {
    k = Nearest(static_cast<double>(run_) * rule_.BalanceFraction);
    // The maximum is applied last, so it wins if the bounds cross.
    if (k < rule_.MinBalance) k = rule_.MinBalance;
    if (k > rule_.MaxBalance) k = rule_.MaxBalance;
  }
  // Returning with run_ still set leaves the run to CopyRunWhole; a cut run has run_ zeroed first,
  // so that call then adds nothing.
  if (run_ <= k) return;  // no longer than its balance: copied whole by the caller
  run_ = 0;
  if (k <= 0) return;
  const int64_t a = run_first_, b = pos_last_;
  const double half = static_cast<double>(k) / 2;
  // For the run 11..20 with k = 4 this keeps 11..12 and 19..20. An odd k can come out one off, as
  // both ends round to even: 12..20 with k = 5 keeps 12..14 and 18..20, six positions.
  Keep(a, Nearest(half + static_cast<double>(a) - 1));
  Keep(Nearest(static_cast<double>(b) - half + 1), b);
}

void SilenceScan::CopyRunWhole() {
  if (run_ > 0) Keep(run_first_, run_first_ + run_ - 1);
  run_ = 0;
}

void SilenceScan::Feed(const int16_t* left, const int16_t* right, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const int64_t p = ++pos_;
    const bool quiet = Quiet(left[i]) && (!right || Quiet(right[i]));
    if (quiet) {
      // The loud stretch before this position is kept as one.
      if (loud_first_ != 0) {
        Keep(loud_first_, p - 1);
        loud_first_ = 0;
      }
      if (run_ == 0) run_first_ = p;
      pos_last_ = p;
      if (++run_ == rule_.RunThreshold) silence_ = true;
      continue;
    }
    if (run_ > 0) {
      if (silence_) CloseSilence();
      silence_ = false;
      CopyRunWhole();
    }
    if (loud_first_ == 0) loud_first_ = p;
  }
  // A loud stretch is recorded at the end of each Feed, which keeps KeptCount current; Keep joins
  // its continuation in the next call.
  if (loud_first_ != 0) {
    Keep(loud_first_, pos_);
    loud_first_ = 0;
  }
}

const std::vector<KeptRange>& SilenceScan::Finish() {
  if (silence_) CloseSilence();
  silence_ = false;
  CopyRunWhole();
  return kept_;
}

}  // namespace editor::effects
