/*
 * Holds the working state of the equalizer and band pass dialogs between loading and closing.
 * Loading parses the stored text, and changes to the band count recompute the frequencies so both
 * lists keep the same length. Ok hands the result to the shared curve and stores it in the
 * settings; Cancel marks the shared curve as absent and leaves the settings alone.
 */
#include "editor/equalizer/EqualizerModel.h"

#include <algorithm>

#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/BandSettings.h"

namespace editor::equalizer {

void EqualizerModel::SetWorkingMode(int32_t toMode, bool hidePreviewButton) {
  WorkingMode = toMode;
  PreviewButtonHidden = hidePreviewButton;
  OkClicked = false;
  // Reloading replaces gains that were edited but not confirmed.
  LoadEqSettings();
}

void EqualizerModel::LoadEqSettings() {
  Gains = ParseEqualizerSetting(editor::core::GetIniValueLong(kEffectsSection, kEqualizerKey, kEqualizerDefault));
  ComputeBandFrequencies();
}

void EqualizerModel::SaveEqSettings() const {
  editor::core::SetIniValue(kEffectsSection, kEqualizerKey, FormatEqualizerSetting(Gains));
}

void EqualizerModel::ComputeBandFrequencies() { BandFrequencies = editor::equalizer::ComputeBandFrequencies(BandCount()); }

bool EqualizerModel::SetBandCount(int32_t count) {
  if (count < kMinBands || count > kMaxBands || count == BandCount()) return false;
  // Growing from 8 to 10 bands keeps the eight gains and adds two of 7; shrinking drops the
  // highest bands. Gains stay with their band number, though the frequencies are spread anew.
  Gains.resize(static_cast<size_t>(count), kUnityGain);
  ComputeBandFrequencies();
  return true;
}

// The settings may hold up to 100 bands, more than SetBandCount accepts. Of 80 stored bands the
// first 50 gains stay, spread again over the whole frequency range.
void EqualizerModel::CutToBoxLimit() {
  if (BandCount() <= kMaxBands) return;
  Gains.resize(kMaxBands);
  ComputeBandFrequencies();
}

void EqualizerModel::Ok() {
  // Clamping comes first so the shared curve and the settings receive the same limited gains.
  for (int32_t& g : Gains) g = std::clamp(g, -kMaxGain, kMaxGain);
  SharedBandGainCurve().Set(Gains);
  SaveEqSettings();
  OkClicked = true;
}

void EqualizerModel::Cancel() {
  // The old Gains stay in place, so readers must test BandCount to learn whether a curve exists.
  SharedBandGainCurve().BandCount = 0;
  OkClicked = false;
}

void BandPassModel::Load() {
  const std::vector<bool> stopped =
      ParseBandStopSetting(editor::core::GetIniValueLong(kEffectsSection, kBandStopKey, kBandStopDefault));
  Passed.clear();
  // The settings mark stopped bands while the model keeps passed ones, so the flag is inverted
  // here and again in Ok. The default text stops bands 4, 5 and 8.
  for (bool s : stopped) Passed.push_back(!s);
  BandFrequencies = ComputeBandFrequencies(BandCount());
  OkClicked = false;
}

bool BandPassModel::SetBandCount(int32_t count) {
  if (count < kMinBands || count > kMaxStoredBands || count == BandCount()) return false;
  Passed.resize(static_cast<size_t>(count), true);
  BandFrequencies = ComputeBandFrequencies(count);
  return true;
}

bool BandPassModel::Stopped(int32_t band) const {
  return band >= 1 && band <= BandCount() && !Passed[static_cast<size_t>(band - 1)];
}

void BandPassModel::Toggle(int32_t band) {
  if (band < 1 || band > BandCount()) return;
  Passed[static_cast<size_t>(band - 1)] = !Passed[static_cast<size_t>(band - 1)];
}

// Expresses the choice as equalizer gains, so both dialogs can fill the same shared curve: passed,
// stopped, passed becomes 7, −50, 7.
std::vector<int32_t> BandPassModel::CurveGains() const {
  std::vector<int32_t> gains;
  for (bool p : Passed) gains.push_back(p ? kUnityGain : kStopGain);
  return gains;
}

void BandPassModel::Ok() {
  // Replaces whatever curve the equalizer dialog left there.
  SharedBandGainCurve().Set(CurveGains());
  std::vector<bool> stopped;
  for (bool p : Passed) stopped.push_back(!p);
  editor::core::SetIniValue(kEffectsSection, kBandStopKey, FormatBandStopSetting(stopped));
  OkClicked = true;
}

void BandPassModel::Cancel() {
  SharedBandGainCurve().BandCount = 0;
  OkClicked = false;
}

}  // namespace editor::equalizer
