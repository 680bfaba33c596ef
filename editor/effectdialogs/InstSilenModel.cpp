#include "editor/effectdialogs/InstSilenModel.h"

#include <cmath>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"

namespace editor::effectdialogs {

namespace {

std::string DurationOf(int64_t samples, int32_t rate) {
  return editor::core::SecondsToTimeText(rate > 0 ? static_cast<double>(samples) / rate : 0.0);
}

std::string SamplesOf(const std::string& durationText, int32_t rate) {
  const double samples = std::nearbyint(static_cast<double>(editor::core::TimeTextToSeconds(durationText)) * rate);
  return std::to_string(static_cast<int64_t>(samples));
}

int64_t Count(const std::string& text) {
  return static_cast<int64_t>(std::nearbyint(editor::core::LeadingNumber(text).value));
}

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

void InstSilenModel::SetEnterDur(const std::string& text) {
  EnterDurTxt = text;
  if (!WaiteForUpdateSamp) EnterSmpTxt = SamplesOf(text, Rate);
}
void InstSilenModel::SetEnterSmp(const std::string& text) {
  EnterSmpTxt = text;
  if (!WaiteForUpdateDur) EnterDurTxt = DurationOf(Count(text), Rate);
}
void InstSilenModel::SetRepeatDur(const std::string& text) {
  RepeatDurTxt = text;
  if (!WaiteForUpdateSamp) RepeatSmpTxt = SamplesOf(text, Rate);
}
void InstSilenModel::SetRepeatSmp(const std::string& text) {
  RepeatSmpTxt = text;
  if (!WaiteForUpdateDur) RepeatDurTxt = DurationOf(Count(text), Rate);
}

}  // namespace editor::effectdialogs
