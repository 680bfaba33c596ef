#pragma once
#include <cstdint>

// The sizes the older recorder's capture engines use for a chunk of ChunkSecs at the take's
// format. Halves and waveIn buffers are cut to whole frames (a multiple of the block align), so
// an odd size at 11025 Hz never swaps or drifts the channels.
namespace editor::recording {

struct OldCaptureSizes {
  int32_t BlockAlign = 0;     // bytes per frame
  int32_t BufferBytes = 0;    // B: the DirectX 7-style looping buffer, two chunks, a multiple of 4
  int32_t HalfBytes = 0;      // one half of it, whole frames
  int32_t FramesPerHalf = 0;  // HalfBytes / BlockAlign
  int32_t ApiBytes = 0;       // L: one waveIn-style buffer, whole frames

  static OldCaptureSizes For(float chunkSecs, int32_t rate, int32_t bits, int32_t channels);
};

// A waveIn-style 8-bit sample (unsigned, 128 silent) as the recorder keeps it: −128..127.
inline int16_t FromUnsigned8(uint8_t v) { return static_cast<int16_t>(static_cast<int>(v) - 128); }

}  // namespace editor::recording
