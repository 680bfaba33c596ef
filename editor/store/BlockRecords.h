#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::store {

// Kind of a block record. Resident kinds hold their samples in memory. The numbers are those of
// serialized block lists (see SerializedBlockList), which keep them.
enum class BlockKind : int32_t {
  Free = 0,           // record not in use
  ResidentClean = 1,  // resident, and the same samples lie in a swap-file region
  Resident = 2,       // resident only
  Swap = 3,           // in a swap-file region only
  Source = 4,         // read in place from an opened source file
  Silence = 5,        // Length zero samples, no storage
};

constexpr int32_t KindNumber(BlockKind kind) { return static_cast<int32_t>(kind); }
constexpr bool IsResident(BlockKind kind) {
  return kind == BlockKind::ResidentClean || kind == BlockKind::Resident;
}

// One run of consecutive samples of one channel. Samples are in the document's scale: 16-bit
// values as they are, 8-bit audio as the unsigned byte minus 128.
struct BlockRecord {
  int32_t FileIndex = 0;  // swap entry (kinds 1, 3) or source entry (kind 4); else 0
  int32_t Offset = 0;     // byte position of the first sample in that file, from 1; 0 for none
  int32_t Start = 0;      // position of the first sample in the list that holds the block, from 1
  BlockKind Kind = BlockKind::Free;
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

// Two kind-4 blocks covering the same frames of a two-channel source file. While a copy of one
// side waits for the copy of the other, the pair remembers it, so the two copies pair up too.
struct StereoPairRecord {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t LeftCopy = 0;   // an unpaired copy of Left, 0 when none waits
  int32_t RightCopy = 0;  // an unpaired copy of Right, 0 when none waits
};

}  // namespace editor::store
