#pragma once
#include <cstdint>
#include <vector>

namespace editor::effects {

// What counts as silence and how much of it stays, in samples.
struct SilenceRule {
  int32_t Level = 0;          // a sample is quiet when its magnitude is below this
  int64_t RunThreshold = 0;   // a quiet run of this many samples is a silence
  int32_t Style = 1;          // 1: a fixed balance; 2: a share of each silence, within bounds
  int64_t Balance = 0;        // style 1
  double BalanceFraction = 0; // style 2
  int64_t MinBalance = 0, MaxBalance = 0;  // style 2

  // The rule for a bit depth and rate from the dialog's values: the two percentages as fractions,
  // the durations in seconds. Each count is the nearest integer, halves to even; the level is a
  // fraction of 127 at 8 bits, else of 32767.
  static SilenceRule From(int32_t bits, int32_t rate, double volumeFraction, double durationSeconds, int32_t style,
                          double balanceSeconds, double balanceFraction, double minSeconds, double maxSeconds);
};

// A stretch of the input that stays, positions from 1.
struct KeptRange {
  int64_t First = 0, Last = 0;
  int64_t Length() const { return Last - First + 1; }
};

// Shortens every silence of a channel, or of two channels in step, fed run by run in order: a
// position is quiet when its sample (both samples) lies below the level. A quiet run that reaches
// the run threshold is cut to its balance k, keeping positions a .. nearest(k / 2 + a − 1) and
// nearest(b − k / 2 + 1) .. b of the run a..b, unless it is no longer than k, when it stays whole;
// shorter quiet runs and loud samples stay. The result is the list of kept stretches.
class SilenceScan {
 public:
  explicit SilenceScan(const SilenceRule& rule) : rule_(rule) {}
  // The next Count positions of the left (only) channel, with Right null for one channel.
  void Feed(const int16_t* left, const int16_t* right, int32_t count);
  // Closes the run that the input ends in; the kept stretches in order, neighbours joined.
  const std::vector<KeptRange>& Finish();
  // Positions kept so far.
  int64_t KeptCount() const { return kept_count_; }

 private:
  bool Quiet(int16_t s) const { return s < rule_.Level && s > -rule_.Level; }
  void Keep(int64_t first, int64_t last);
  void CloseSilence();
  void CopyRunWhole();

  SilenceRule rule_;
  int64_t pos_ = 0;           // positions fed
  int64_t run_ = 0;           // length j of the current quiet run
  int64_t run_first_ = 0;     // its first position
  int64_t pos_last_ = 0;      // its last position
  bool silence_ = false;      // the run reached the threshold
  int64_t loud_first_ = 0;    // first position of the loud stretch being fed; 0 outside one
  std::vector<KeptRange> kept_;
  int64_t kept_count_ = 0;
};

}  // namespace editor::effects
