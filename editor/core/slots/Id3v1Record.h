#pragma once
#include <array>
#include <cstdint>

namespace editor::core {

// The 128-byte ID3 version 1.1 trailer of an MP3 file, field by field in file order. Each text
// field holds exactly its width in bytes (Latin-1, fill characters kept); a record nothing has
// filled holds NUL bytes and zeros.
struct Id3v1Record {
  std::array<char, 3> Marker{};    // "TAG"
  std::array<char, 30> Title{};
  std::array<char, 30> Artist{};
  std::array<char, 30> Album{};
  std::array<char, 4> Year{};
  std::array<char, 28> Comment{};
  uint8_t ZeroByte = 0;
  uint8_t Track = 0;
  uint8_t Genre = 0;

  bool operator==(const Id3v1Record&) const = default;
};

}  // namespace editor::core
