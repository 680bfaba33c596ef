#pragma once
// Audio files and serialized block lists made by the tests of the playback component.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "editor/core/base/PackedString.h"

namespace qvtest {

// One entry of a SerializedBlockList.
struct ListEntry {
  std::string path;  // " " for silence
  int32_t length, kind, start, offset, channels, bits;
};

inline std::vector<int32_t> MakeList(const std::vector<ListEntry>& entries) {
  std::vector<int32_t> list{0, static_cast<int32_t>(entries.size())};
  for (const auto& e : entries) {
    auto packed = editor::core::TextToLongArray(e.path);
    list.insert(list.end(), packed.begin(), packed.end());
    list.insert(list.end(), {e.length, e.kind, e.start, e.offset, e.channels, e.bits});
  }
  list[0] = static_cast<int32_t>(list.size()) - 1;
  return list;
}

inline const std::vector<int32_t> kEmptyList{1, 0};

// Sample k (from 0) of channel c of the test audio: never 0, so leading device silence cannot be
// mistaken for it.
inline int16_t TestSample(int64_t k, int c) {
  return static_cast<int16_t>(c == 0 ? 1000 + (k * 37) % 20000 : -1000 - (k * 53) % 20000);
}

// A canonical PCM WAV file (44-byte header) of Frames 16-bit stereo frames at 44100 Hz holding
// TestSample. Its samples start at byte 45 (left) and 47 (right), counted from 1.
inline void WriteStereoWav(const std::string& path, int32_t frames) {
  std::string b;
  auto u32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&b](uint16_t v) { b.push_back(static_cast<char>(v)); b.push_back(static_cast<char>(v >> 8)); };
  const uint32_t data = static_cast<uint32_t>(frames) * 4;
  b += "RIFF"; u32(36 + data); b += "WAVEfmt "; u32(16); u16(1); u16(2); u32(44100); u32(44100 * 4);
  u16(4); u16(16); b += "data"; u32(data);
  for (int32_t k = 0; k < frames; ++k) {
    u16(static_cast<uint16_t>(TestSample(k, 0)));
    u16(static_cast<uint16_t>(TestSample(k, 1)));
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// A swap file: Samples signed 16-bit little-endian values, sample k = K + First.
inline void WriteSwapFile(const std::string& path, int32_t samples, int16_t first = 1) {
  std::vector<int16_t> v(static_cast<size_t>(samples));
  for (int32_t k = 0; k < samples; ++k) v[static_cast<size_t>(k)] = static_cast<int16_t>(first + k);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(2 * v.size()));
}

// The two kind-4 lists that name the left and right channel of a stereo WAV in place.
inline std::pair<std::vector<int32_t>, std::vector<int32_t>> StereoWavLists(const std::string& wav,
                                                                          int32_t frames) {
  return {MakeList({{wav, frames, 4, 1, 45, 2, 16}}), MakeList({{wav, frames, 4, 1, 47, 2, 16}})};
}

}  // namespace qvtest
