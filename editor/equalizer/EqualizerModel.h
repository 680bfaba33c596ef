#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::equalizer {

// The equalizer dialog: a band count of 2 to 100 and one curve value per band (band 1 the lowest).
// OK clamps every value to −50..50, writes the curve into the shared BandGainCurve and saves it
// (section "Equalizer", key "Curve"); Cancel leaves the shared curve with no bands.
class EqualizerModel {
 public:
  bool IsBatchProcess = false;
  bool OkClicked = false;
  int32_t WorkingMode = 0;
  bool PreviewButtonHidden = false;
  std::vector<int32_t> Gains;  // index 0 is band 1

  // Prepares the dialog: the mode (0 equalizer), whether "Short Preview" is hidden, and the saved
  // curve (ten flat bands when none is saved).
  void SetWorkingMode(int32_t toMode, bool hidePreviewButton);
  int32_t BandCount() const { return static_cast<int32_t>(Gains.size()); }
  // A count outside 2..100 is brought into it; new bands are flat (7).
  void SetBandCount(int32_t count);
  void Ok();
  void Cancel();
};

// The band pass or stop dialog: a band count of 2 to 100 and whether each band passes. OK writes
// 7 for a passed band and −50 for a stopped one into the shared BandGainCurve and saves the bands
// (section "BandPass", key "Bands"); Cancel leaves the shared curve with no bands.
class BandPassModel {
 public:
  bool IsBatchProcess = false;
  bool OkClicked = false;
  std::vector<bool> Passed;  // index 0 is band 1

  // The saved bands (ten, all passed, when none are saved).
  void Load();
  int32_t BandCount() const { return static_cast<int32_t>(Passed.size()); }
  void SetBandCount(int32_t count);
  void Ok();
  void Cancel();
};

// "1,2,3" from values and back (blanks ignored, anything unreadable is 0).
std::string JoinValues(const std::vector<int32_t>& values);
std::vector<int32_t> SplitValues(const std::string& text);

}  // namespace editor::equalizer
