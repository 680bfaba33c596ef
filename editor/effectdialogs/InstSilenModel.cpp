/*
 * Keeps a duration text and a sample-count text in step through the sample rate, for both the
 * silence and the repeat interval. The four setters pass their pair to DurationChanged or
 * SamplesChanged, which store the new text and then work out the partner. Two flags shared by both
 * pairs stop a change from being passed on while the other side is being filled.
 */
#include "editor/effectdialogs/InstSilenModel.h"

#include <cmath>
#include <limits>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"

namespace editor::effectdialogs {

namespace {

std::string DurationOf(int64_t samples, int32_t rate) {
  return editor::core::SecondsToTimeText(rate > 0 ? static_cast<double>(samples) / rate : 0.0);
}

// Clears Flag when the scope ends, also after a failure.
class Holding {
 public:
  explicit Holding(bool& flag) : flag_(flag) { flag_ = true; }
  // The flag is cleared, not put back to its earlier value, so one that was already set is down
  // afterwards.
  ~Holding() { flag_ = false; }
  // A copy would clear the flag when it died, while the first holder still needed it.
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void InstSilenModel::ShowLength(int64_t samples) {
  CurSizeDurLbl = DurationOf(samples, Rate);
  CurSizeSmpLbl = std::to_string(samples);
}

void InstSilenModel::Pair(std::string& dur, std::string& smp, int64_t samples) {
  WaiteForUpdateDur = WaiteForUpdateSamp = true;
  dur = DurationOf(samples, Rate);
  smp = std::to_string(samples);
  WaiteForUpdateDur = WaiteForUpdateSamp = false;
}

void InstSilenModel::FillSilence(int64_t samples) { Pair(EnterDurTxt, EnterSmpTxt, samples); }
void InstSilenModel::FillRepeat(int64_t samples) { Pair(RepeatDurTxt, RepeatSmpTxt, samples); }

InstSilenModel::Followed InstSilenModel::DurationChanged(std::string& dur, std::string& smp, const std::string& text) {
  dur = text;
  Followed out;
  if (WaiteForUpdateDur) return out;
  Holding hold(WaiteForUpdateSamp);
  const float seconds = editor::core::TimeTextToSeconds(text);
  // At 44100 Hz, "1.5" gives 66150 samples.
  const double samples = std::nearbyint(static_cast<double>(seconds) * Rate);
  // Checked before converting: the count must fit the 32-bit number the command reads.
  if (!(std::fabs(samples) <= std::numeric_limits<int32_t>::max())) {
    out.Fault = "Overflow";
    return out;
  }
  smp = std::to_string(static_cast<int32_t>(samples));
  return out;
}

InstSilenModel::Followed InstSilenModel::SamplesChanged(std::string& dur, std::string& smp, const std::string& text) {
  smp = text;
  Followed out;
  if (WaiteForUpdateSamp) return out;
  Holding hold(WaiteForUpdateDur);
  const float seconds =
      Rate > 0 ? static_cast<float>(editor::core::LeadingNumber(text).value / static_cast<double>(Rate)) : 0.0f;
  dur = editor::core::SecondsToTimeText(seconds);
  out.Seconds = seconds;
  return out;
}

InstSilenModel::Followed InstSilenModel::SetEnterDur(const std::string& text) {
  return DurationChanged(EnterDurTxt, EnterSmpTxt, text);
}
InstSilenModel::Followed InstSilenModel::SetEnterSmp(const std::string& text) {
  return SamplesChanged(EnterDurTxt, EnterSmpTxt, text);
}
InstSilenModel::Followed InstSilenModel::SetRepeatDur(const std::string& text) {
  return DurationChanged(RepeatDurTxt, RepeatSmpTxt, text);
}
InstSilenModel::Followed InstSilenModel::SetRepeatSmp(const std::string& text) {
  return SamplesChanged(RepeatDurTxt, RepeatSmpTxt, text);
}

}  // namespace editor::effectdialogs
