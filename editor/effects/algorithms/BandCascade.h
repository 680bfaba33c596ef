#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace editor::store {
class BlkCarrBuffClass;
}
namespace editor::equalizer {
struct BandGainCurve;
}

namespace editor::effects {

// The filter bank: N bands between 20 Hz and 20 kHz, each split off its stage signal by a
// centred moving average of 2g samples, the highest band first.

// The N band edges in hertz, edges[1..N] (element 0 unused): 20 × q^(i−1), q = 1000^(1/(N−1)),
// rounded down to a multiple of 4.
std::vector<int32_t> BandEdges(int32_t n);
// The half-width g of a band at Rate: nearest(Rate / Edge / 2), halves to even.
int32_t BandHalfWidth(int32_t rate, int32_t edge);
// The weight of a curve value: 1.03^G − 1.03^−50 in single precision.
float BandWeight(int32_t gain);

// Out (a new buffer of In's length) = the sum of In's bands, each multiplied by its weight from
// Curve (at least two bands), rounded and clipped to ±127 or ±32767 after each band. In is only
// read. Progress runs from the bar's value to that value + Share; a hidden bar is shown meanwhile.
// Errors are not trapped.
void EqualizeBuffer(editor::store::BlkCarrBuffClass& in, int32_t rate, int32_t bits,
                    const editor::equalizer::BandGainCurve& curve,
                    std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share);

// EqualizeBuffer over both channels of a stereo selection at once (the frames they share in a
// source file read once); the bar moves by Share per channel.
void EqualizeBuffers(editor::store::BlkCarrBuffClass& left, editor::store::BlkCarrBuffClass& right, int32_t rate,
                     int32_t bits, const editor::equalizer::BandGainCurve& curve,
                     std::unique_ptr<editor::store::BlkCarrBuffClass>& outLeft,
                     std::unique_ptr<editor::store::BlkCarrBuffClass>& outRight, float share);

// Bands[1..N] (sized by the caller to N + 1) each get a new buffer of In's length holding that
// band of In, clipped to ±127 or ±32767; a skipped band is silent. With NoProgress the bar is
// neither read nor changed.
void SplitIntoBands(editor::store::BlkCarrBuffClass& in, int32_t rate, int32_t bits, int32_t n,
                    std::vector<std::unique_ptr<editor::store::BlkCarrBuffClass>>& bands, float share,
                    bool noProgress);

// The mean absolute level of each of N bands in the piece Samples[1..n] (element 0 unused), in
// the samples' own scale, into Levels[1..N] (sized by the caller to N + 1). A band whose edge is
// at or above the rate keeps its entry value; bands whose window reaches the piece's length get
// the mean absolute value of what is left below the band above. Works on arrays in memory without
// clipping; the edges of the last N are kept for the next call. Bits does not change the result.
void FreqBandLevels(const std::vector<int16_t>& samples, int32_t n, int32_t rate, int32_t bits,
                    std::vector<int32_t>& levels);

}  // namespace editor::effects
