#pragma once
#include <cstdint>
#include <vector>

namespace composer::engine {

// Silence frames after a single play's data: 50 ms, halves to even (551, 1102 or 2205); 0 when
// the image loops.
int32_t PlayTailFrames(int32_t rate, bool loops);

// True for the formats an image may have: 1 or 2 channels, 11025, 22050 or 44100 Hz, 8 or 16 bits.
bool PlayableFormat(int32_t bits, int32_t channels, int32_t rate);

// Rebuilds PlayImage in place (its storage is reused) from Count frames of Left (and Right for
// stereo), both read from index 1, followed by the silence tail; then sets the image globals.
// 8-bit samples (−128..127) become unsigned bytes. The format must be playable. Throws the
// project error (the image globals untouched, the bytes already written kept) when the image
// would pass 2^31 − 1 bytes, an array is shorter than Count, or an 8-bit sample is out of range.
void BuildPlayImage(int32_t bits, int32_t channels, int32_t rate, int32_t count,
                    const std::vector<int16_t>& left, const std::vector<int16_t>& right, bool loops);

}  // namespace composer::engine
