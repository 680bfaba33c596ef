/*
 * Works out buffer sizes for a chunk length and sample format.
 */
#include "editor/recording/OldCaptureSizes.h"

#include <cmath>

namespace editor::recording {

OldCaptureSizes OldCaptureSizes::For(float chunkSecs, int32_t rate, int32_t bits, int32_t channels) {
  OldCaptureSizes s;
  s.BlockAlign = std::max(1, bits / 8 * channels);
  const double bytesPerSecond = static_cast<double>(s.BlockAlign) * rate;
  // Dividing by 4, flooring and multiplying by 4 keeps the size a multiple of 4. For 0.1 s of
  // 16-bit stereo at 11025 Hz, BufferBytes is 8820, its half of 4410 is cut to 4408, and
  // FramesPerHalf is 1102.
  s.BufferBytes = 4 * static_cast<int32_t>(std::floor(static_cast<double>(chunkSecs) * bytesPerSecond * 2 / 4));
  s.HalfBytes = s.BufferBytes / 2 / s.BlockAlign * s.BlockAlign;
  s.FramesPerHalf = s.HalfBytes / s.BlockAlign;
  const auto l = static_cast<int32_t>(std::nearbyint(static_cast<double>(chunkSecs) * rate * bits / 8 * channels));
  s.ApiBytes = l / s.BlockAlign * s.BlockAlign;
  return s;
}

}  // namespace editor::recording
