#pragma once
// Audio of the component's tests, over the list and file helpers of the engine's tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/PlayLists.h"

namespace qvtest {

inline const editor::store::SerializedBlockList kEmptyList{1, 0};

// Frames of 16-bit stereo, interleaved, none of whose samples is 0, so leading device silence
// cannot be taken for them.
inline std::vector<int16_t> NonZeroStereo(int32_t frames) {
  std::vector<int16_t> v(2 * static_cast<size_t>(frames));
  for (int32_t k = 0; k < frames; ++k) {
    v[2 * static_cast<size_t>(k)] = static_cast<int16_t>(1000 + (k * 37) % 20000);
    v[2 * static_cast<size_t>(k) + 1] = static_cast<int16_t>(-1000 - (k * 53) % 20000);
  }
  return v;
}

// A canonical 44100 Hz 16-bit stereo WAV of Frames frames: its left samples start at byte 45,
// its right ones at byte 47.
inline void WriteStereoWav(const std::string& path, int32_t frames) {
  WriteWav(path, 2, 16, 44100, NonZeroStereo(frames));
}

// The two kind-4 lists that name the left and right channel of such a WAV in place.
inline std::pair<editor::store::SerializedBlockList, editor::store::SerializedBlockList>
StereoWavLists(const std::string& wav, int32_t frames) {
  return {SerializedList({{wav, frames, 4, 1, 45, 2, 16}}),
          SerializedList({{wav, frames, 4, 1, 47, 2, 16}})};
}

}  // namespace qvtest
