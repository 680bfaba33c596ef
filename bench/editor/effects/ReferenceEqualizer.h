#pragma once
// The filter-bank equalizer written out for the benchmarks' checks, apart from the editor's own
// code: a cascade of centred moving averages from the highest band down, each band's content
// (the stage signal less its average) weighted and summed into the result.
#include <cstdint>
#include <vector>

namespace qvbench {

// X equalized at Rate with one curve value (−50..50) per band, band 1 the lowest; 16-bit
// samples, results within ±32767. The signal is taken as extended by its end values.
std::vector<int16_t> ReferenceEqualize(const std::vector<int16_t>& x, int32_t rate, const std::vector<int32_t>& curve);

}  // namespace qvbench
