#pragma once
// Internal: the frame the range writers share (checks, channel choice, the chunked write to a
// replacing file), the loaders' hand-over of blocks to the document, and their copying frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/files/OpenSaveClass.h"

namespace platform::system {
class InFile;
}

namespace editor::files {

using platform::system::InFile;

struct RangePlan {
  int32_t frames = 0;        // frames to write
  int32_t fileChannels = 1;  // 1 or 2
  int32_t selector = 1;      // the document's channel selector (0 both, 1 left, 2 right)
  // The bar for the write, shown until the plan ends (or WriteRange ends the display).
  editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
};

// Steps 1 to 6 of the range writers: shows the bar at 0, then checks the document, the range and
// the name (and the bits when CheckBits) with their messages; nothing when a check fails (the bar
// is hidden again).
std::optional<RangePlan> PlanRange(FileMemoClass& doc, int32_t from, int32_t to, int32_t workChn,
                                   const std::string& path, bool checkBits);

// How a file holds the samples of a range: frames of Channels samples (left first), each sample
// scaled by Shift bits first (8: × 256, −8: an arithmetic shift right) and then stored as:
enum class SampleCoding {
  Unsigned8,  // one byte, the value + 128 (PCM WAV and headerless 8-bit)
  Signed8,    // one byte, two's complement
  Little16,   // two bytes, little-endian
  Big16,      // two bytes, big-endian
  MuLaw,      // one byte, G.711 μ-law
};
struct SampleLayout {
  SampleCoding coding = SampleCoding::Little16;
  int32_t channels = 1;
  int32_t shift = 0;
};

// Samples as PCM files hold them: 8-bit as the byte sample + 128, 16-bit little-endian.
SampleLayout PcmLayout(int32_t bits, int32_t channels);

// Encodes N frames from Left and Right (the right only for two channels) into Out, which holds
// N × the layout's bytes per frame.
void EncodeFrames(const SampleLayout& layout, const int16_t* left, const int16_t* right, int32_t n,
                  uint8_t* out);

struct RangeWrite {
  std::vector<uint8_t> header;   // written at offset 0
  int32_t bytesPerFrame = 1;     // in the file
  float progressScale = 1.0f;    // the bar shows scale × frames written / frames
  bool detach = true;            // release blocks read in place from the target first
  std::string errorTitle;        // title of a trapped error's message
};

// Steps 8 to 10: writes the header and the frames chunk by chunk (2 × BlockSize bytes each) into
// a file beside Path and puts it in Path's place when complete. Each chunk is encoded and written
// in pieces that stay in the processor's cache. A failure shows its description
// under ErrorTitle and leaves an existing target untouched. The plan's bar is hidden at the end.
bool WriteRange(FileMemoClass& doc, int32_t from, RangePlan& plan, const std::string& path,
                int32_t blockSize, const RangeWrite& spec, const SampleLayout& layout);

// Largest data size of a file with a 32-bit size field: a range reaching it is refused.
constexpr int64_t kMaxDataBytes = 2147483612;
// Audio beyond this byte of a file is not loaded (2047 MiB).
constexpr int64_t kLoadLimitBytes = 2146435072;
// "This wav file is too large" / "Only about 2GB will be opened", the default title.
void ShowTooLargeNotice();

// Block ids made by a loader, one list per channel, ids from element 1 (element 0 is 0). Until
// they are handed to a document the lists own the blocks: whatever is left in them is freed when
// they end.
class LoadedBlocks {
 public:
  LoadedBlocks() = default;
  ~LoadedBlocks();
  LoadedBlocks(const LoadedBlocks&) = delete;
  LoadedBlocks& operator=(const LoadedBlocks&) = delete;

  std::vector<int32_t> left{0}, right{0};

  // The loaders' hand-over: two new lists take the blocks with BuffBlocksPutFresh; then
  // SwitchUndoOff True, WaveDataInsert(1, 1 for mono or 0 for stereo, left, right, "", True),
  // SwitchUndoOff False and DataChanged False. The document holds copies of the blocks; the
  // stereo pairs of blocks read in place are registered again for those copies, so that the
  // store still reads both channels of a frame range with one read.
  void HandTo(FileMemoClass& doc);
};

// Steps 3 to 6 of the copying loaders: releases the document's contents, sets the format, reads
// Frames frames from 1-based position DataPos in blocks of 2 × BlockSize bytes, converts each with
// Decode (bytes of N frames into one or two channels) into memory blocks and hands them to the
// document. Progress shows frames done / frames and is hidden at the end.
using BlockDecoder = std::function<void(const uint8_t* bytes, int32_t n,
                                        std::vector<int16_t>& left, std::vector<int16_t>& right)>;
void CopyBlocksIntoDocument(FileMemoClass& doc, const InFile& file, int64_t dataPos,
                            int64_t frames, int32_t rate, int32_t channels, int32_t bits,
                            int32_t bytesPerFrame, int32_t blockSize, const BlockDecoder& decode,
                            editor::core::ProgressDisplay& progress);

}  // namespace editor::files
