#pragma once
#include <cstdint>
#include <vector>

#include "composer/engine/Records.h"

// Operations on single waves. Each returns a new wave and leaves its argument as it was; none
// shows anything. Real values become samples by rounding to nearest, halves to even, and are
// clipped to the range of their sample width.
namespace composer::engine {

// The empty wave in the working format: Count 0, Left and Right each only element 0.
WaveRec NewWave();

// Samples First..Last of Source (Count = Last − First + 1). Positions outside the source arrays
// (or Last < First − 1) raise a project error.
WaveRec SliceWave(const WaveRec& source, int32_t first, int32_t last);

// To Channels (0: the working channel count). Two to one: round((l + r) × 0.75), clipped.
WaveRec ConvertWaveChannels(const WaveRec& wave, int32_t channels);

// To Bits and, when the rates differ by a factor of 2 or 4, to Rate (0: the working value).
// A wave with Count 0 gives the all-zero record. An 8-bit sample outside −128..127 raises.
WaveRec ConvertWaveFormat(const WaveRec& wave, int32_t rate, int32_t bits);

// Moves Pan percent of one channel into the other (positive: left into right); the result has
// two channels.
WaveRec PanWave(const WaveRec& wave, int32_t pan);

// Scales every sample by Volume percent and clips at Clip percent of full scale (0 counts as 100).
WaveRec ChangeWaveVolume(const WaveRec& wave, int32_t volume, int32_t clip);

// The packed form of a wave kept in the composer's files: element 0 the last element number,
// Bits, Channels, Rate, Count, then Count 16-bit Left samples two to an element (low half
// first) in Count / 2 + 1 elements, then the Right samples the same way for a two-channel wave.
// Count 0 packs no samples. Samples the arrays do not hold pack as 0.
std::vector<int32_t> WaveToLongs(const WaveRec& wave);
// The wave of a packed block (element 0 first). A block whose element 0 is 0 gives NewWave().
// A block too short for its Count, or with a negative Count, raises a project error.
WaveRec LongsToWave(const std::vector<int32_t>& block);

// Limits V to Low..High.
inline int32_t ClipTo(int64_t v, int32_t low, int32_t high) {
  return static_cast<int32_t>(v < low ? low : (v > high ? high : v));
}
// Rounds V to nearest, halves to even, and limits it to Low..High (NaN gives 0).
int32_t RoundClip(double v, int32_t low, int32_t high);

}  // namespace composer::engine
