#pragma once
#include <cstdint>
#include <vector>

namespace editor::equalizer {

// One filter-bank curve: BandCount bands (0: no curve, its dialog was cancelled or closed) and one
// value per band in Gains(1..BandCount), band 1 the lowest. 7 leaves a band practically unchanged,
// −50 removes it; the equalizer writes −50..50. Element 0 of Gains is not used.
struct BandGainCurve {
  int32_t BandCount = 0;
  std::vector<int32_t> Gains;

  // No curve.
  void Clear() {
    BandCount = 0;
    Gains.clear();
  }
  // Count bands taken from Values (band 1 first).
  void Set(const std::vector<int32_t>& values) {
    BandCount = static_cast<int32_t>(values.size());
    Gains.assign(1, 0);
    Gains.insert(Gains.end(), values.begin(), values.end());
  }
  int32_t Gain(int32_t band) const { return band >= 1 && band < static_cast<int32_t>(Gains.size()) ? Gains[band] : 0; }
};

// The editor's one shared curve, kept in memory only.
BandGainCurve& SharedBandGainCurve();

}  // namespace editor::equalizer
