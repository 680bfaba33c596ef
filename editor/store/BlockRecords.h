#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::store {

// Kind of a block record. Kinds 1 and 2 are resident (their samples are in memory).
namespace BlockKind {
constexpr int32_t Free = 0;           // record not in use
constexpr int32_t ResidentClean = 1;  // resident, and the same samples lie in a swap-file region
constexpr int32_t Resident = 2;       // resident only
constexpr int32_t Swap = 3;           // in a swap-file region only
constexpr int32_t Source = 4;         // read in place from an opened source file
constexpr int32_t Silence = 5;        // Length zero samples, no storage
}  // namespace BlockKind

// One run of consecutive samples of one channel. Samples are in the document's scale: 16-bit
// values as they are, 8-bit audio as the unsigned byte minus 128.
struct BlockRecord {
  int32_t FileIndex = 0;  // swap entry (kinds 1, 3) or source entry (kind 4); else 0
  int32_t Offset = 0;     // byte position of the first sample in that file, from 1; 0 for none
  int32_t Start = 0;      // position of the first sample in the list that holds the block, from 1
  int32_t Kind = BlockKind::Free;
  std::vector<int16_t> Samples;  // exactly Length values while resident, empty otherwise
  int32_t Length = 0;            // samples
  int32_t Stamp = 0;             // last access stamp; 0 = never stamped
};

// An opened audio file whose PCM samples kind-4 blocks read in place.
struct SourceFileRecord {
  std::string Path;        // absolute; empty when the entry holds no file
  int32_t Channels = 0;    // 1 or 2 (two channels interleaved, left first)
  int32_t Bits = 0;        // 8 (unsigned bytes) or 16 (signed little-endian)
  int32_t References = 0;  // kind-4 blocks that read from it; 0 = free entry
};

// A file of signed 16-bit little-endian samples that kind-1 and kind-3 blocks name.
struct SwapFileRecord {
  std::string Path;        // empty when the entry holds no file
  int32_t References = 0;  // kind-1 and kind-3 blocks that name it; 0 = free entry
};

// Two kind-4 blocks covering the same frames of a two-channel source file.
struct StereoPairRecord {
  int32_t Left = 0;
  int32_t Right = 0;
};

}  // namespace editor::store
