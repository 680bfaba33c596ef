#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::equalizer {

// The equalizer dialog's plain side: the working curve (Gains, band 1 first, 2 to 50 bands; up
// to 100 as read from the settings until the dialog's box first shows) and its band
// frequencies. The curve comes from and goes back to section "Effects", key "Equalizer". OK
// clamps every gain to −50..50, hands the curve to the shared BandGainCurve and saves it; Cancel
// leaves the shared curve with no bands and writes nothing.
class EqualizerModel {
 public:
  bool IsBatchProcess = false;
  bool OkClicked = false;
  int32_t WorkingMode = 0;
  bool PreviewButtonHidden = false;
  std::vector<int32_t> Gains;            // index 0 is band 1
  std::vector<int32_t> BandFrequencies;  // Hz, index 0 is band 1

  // Sets the dialog up: the mode (only 0, the equalizer, exists), whether "Short Preview" is
  // hidden, and the last saved curve (LoadEqSettings).
  void SetWorkingMode(int32_t toMode, bool hidePreviewButton);
  void LoadEqSettings();
  void SaveEqSettings() const;
  void ComputeBandFrequencies();
  int32_t BandCount() const { return static_cast<int32_t>(Gains.size()); }
  // A new band count from the number box: refused outside 2..50; the remaining bands keep their
  // gains, added ones get 7. True when the count changed.
  bool SetBandCount(int32_t count);
  // The box shows at most 50 bands: a longer curve read from the settings keeps its first 50.
  void CutToBoxLimit();
  void Ok();
  void Cancel();
};

// The band pass or stop dialog's plain side: whether each band passes (band 1 first, 2 to 50
// bands; up to 100 as read from the settings) and the band frequencies. The choice comes from and
// goes back to section "Effects", key "EqBandStop" (1 for a stopped band). OK hands 7 for each
// passed and −50 for each stopped band to the shared BandGainCurve and saves the choice; Cancel
// leaves the shared curve with no bands and writes nothing.
class BandPassModel {
 public:
  bool IsBatchProcess = false;
  bool OkClicked = false;
  std::vector<bool> Passed;              // index 0 is band 1
  std::vector<int32_t> BandFrequencies;  // Hz, index 0 is band 1

  // The last saved choice (eight bands with bands 4 and 5 stopped when none is saved).
  void Load();
  int32_t BandCount() const { return static_cast<int32_t>(Passed.size()); }
  // A new band count: refused outside 2..100; the remaining bands keep their flags by position,
  // added ones pass. True when the count changed.
  bool SetBandCount(int32_t count);
  bool Stopped(int32_t band) const;  // band 1..N
  void Toggle(int32_t band);         // band 1..N
  // 7 for each passed and −50 for each stopped band, band 1 first.
  std::vector<int32_t> CurveGains() const;
  void Ok();
  void Cancel();
};

}  // namespace editor::equalizer
