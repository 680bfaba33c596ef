#pragma once
#include <cstdint>
#include <memory>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::core {
class ProgressDisplay;
}

namespace editor::effects {

// Resamples one channel. A read position moves through In by a step of 100 / percentage input
// samples per output sample; the step goes linearly from the start percentage's to the end
// percentage's along the input (by input position). Each output sample lies on a cubic Bézier
// segment between the two neighbouring input samples, its fraction taken in hundredths, rounded
// half to even and clipped to the bit depth's range (8 bits −128..127, else 16-bit). Out gets a
// new carrier over In's store; inputs of fewer than 3 samples are copied unchanged. For a constant
// percentage P over N samples the output holds floor((N − 1) × P / 100) + 1 samples, accumulated
// step by step. A percentage of 0 throws. Progress, when given, goes from its value at the start
// to that + Share over the input, set at most once per 10,000 input samples.
void ResampleBuffer(editor::store::BlkCarrBuffClass& in, int32_t bits, double startPercent, double endPercent,
                    std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share,
                    editor::core::ProgressDisplay* progress = nullptr);

// Both channels of a stereo file, as ResampleBuffer does each (Left into OutLeft, Right into
// OutRight). With one percentage and channels of equal length, the frames the two share in a
// stereo source file are read once for both and the two are computed side by side. Progress goes
// from its value at the start to that + 2 × Share.
void ResamplePair(editor::store::BlkCarrBuffClass& left, editor::store::BlkCarrBuffClass& right, int32_t bits,
                  double startPercent, double endPercent, std::unique_ptr<editor::store::BlkCarrBuffClass>& outLeft,
                  std::unique_ptr<editor::store::BlkCarrBuffClass>& outRight, float share,
                  editor::core::ProgressDisplay* progress = nullptr);

// The longest output ResampleBuffer can make of N samples between the two percentages (an upper
// bound, in 64 bits), for the checks made before it runs.
int64_t ResampledLengthBound(int64_t n, double startPercent, double endPercent);

}  // namespace editor::effects
