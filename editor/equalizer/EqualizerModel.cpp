#include "editor/equalizer/EqualizerModel.h"

#include <algorithm>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandGainCurve.h"

namespace editor::equalizer {

namespace {
constexpr int32_t kMinBands = 2;
constexpr int32_t kMaxBands = 100;
constexpr int32_t kFlat = 7;
constexpr int32_t kStopped = -50;

int32_t ClampCount(int32_t count) { return std::clamp(count, kMinBands, kMaxBands); }
}  // namespace

std::string JoinValues(const std::vector<int32_t>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

std::vector<int32_t> SplitValues(const std::string& text) {
  std::vector<int32_t> out;
  if (text.empty()) return out;
  std::string part;
  auto flush = [&] {
    out.push_back(editor::core::ToInt32HalfEven(editor::core::LeadingNumber(part, {true}).value));
    part.clear();
  };
  for (char c : text) {
    if (c == ',')
      flush();
    else
      part += c;
  }
  flush();
  return out;
}

void EqualizerModel::SetWorkingMode(int32_t toMode, bool hidePreviewButton) {
  WorkingMode = toMode;
  PreviewButtonHidden = hidePreviewButton;
  OkClicked = false;
  Gains = SplitValues(editor::core::GetIniValue("Equalizer", "Curve", ""));
  if (Gains.size() < kMinBands) Gains.assign(10, kFlat);
  SetBandCount(BandCount());
}

void EqualizerModel::SetBandCount(int32_t count) { Gains.resize(static_cast<size_t>(ClampCount(count)), kFlat); }

void EqualizerModel::Ok() {
  for (int32_t& g : Gains) g = std::clamp(g, -50, 50);
  SharedBandGainCurve().Set(Gains);
  editor::core::SetIniValue("Equalizer", "Curve", JoinValues(Gains));
  OkClicked = true;
}

void EqualizerModel::Cancel() {
  SharedBandGainCurve().BandCount = 0;
  OkClicked = false;
}

void BandPassModel::Load() {
  const auto saved = SplitValues(editor::core::GetIniValue("BandPass", "Bands", ""));
  Passed.clear();
  for (int32_t v : saved) Passed.push_back(v != 0);
  if (Passed.size() < kMinBands) Passed.assign(10, true);
  SetBandCount(BandCount());
  OkClicked = false;
}

void BandPassModel::SetBandCount(int32_t count) { Passed.resize(static_cast<size_t>(ClampCount(count)), true); }

void BandPassModel::Ok() {
  std::vector<int32_t> gains, flags;
  for (bool p : Passed) {
    gains.push_back(p ? kFlat : kStopped);
    flags.push_back(p ? 1 : 0);
  }
  SharedBandGainCurve().Set(gains);
  editor::core::SetIniValue("BandPass", "Bands", JoinValues(flags));
  OkClicked = true;
}

void BandPassModel::Cancel() {
  SharedBandGainCurve().BandCount = 0;
  OkClicked = false;
}

}  // namespace editor::equalizer
