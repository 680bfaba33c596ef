#pragma once
// Routines shared by the file formats: byte order, the RIFF chunk walk, G.711 μ-law, block and
// chunk lengths, and the size-mismatch notice.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::system {
class InFile;
}

namespace editor::files {

using platform::system::InFile;

// The value with its bytes in reverse order (big-endian fields read as little-endian).
int32_t SwapLongBytes(int32_t value);
int16_t SwapIntegerBytes(int16_t value);

// Frames per block or chunk when every one spans 2 × BlockSize bytes of a file with
// BytesPerFrame (1, 2 or 4) bytes per frame.
int32_t FramesPerBlock(int32_t blockSize, int32_t bytesPerFrame);

struct ChunkPlace {
  int64_t dataPos = 0;     // 1-based position of the chunk's first data byte; 0 = not found
  int64_t dataLength = 0;  // bytes of data
};
// Finds chunk Id (letter case ignored) in the region of File that starts at 1-based position
// Start and holds Length bytes. The walk skips the pad byte after an odd-sized chunk and stops at
// the end of the file: a header lying partly beyond it is not found. A size below 1 or reaching
// past the region gives the bytes from the data to the region's end; callers bound the frames
// by the file's length.
ChunkPlace FindRiffChunk(const std::string& id, const InFile& file, int64_t start, int64_t length);

// The canonical 44-byte header of a PCM WAV file holding DataBytes of samples.
std::vector<uint8_t> WaveHeader(int32_t channels, int32_t rate, int32_t bits, uint32_t dataBytes);

// The G.711 μ-law decode table indexed by code 0..255 (codes 127 and 255 decode to 0).
const std::array<int16_t, 256>& BuildMuLawTable();
// The μ-law code whose decoded value lies nearest Sample; on equal distance the lower code.
// Non-negative samples take codes 128..255, negative ones codes 0..127.
uint8_t MuLawEncode(int16_t sample);

// "Header shows that the size of audio is" … four lines, the default title.
void ShowSizeMismatchNotice(int64_t headerFrames, int64_t fileFrames, int32_t rate);

// "Error Loading " + Path.
std::string LoadErrorTitle(const std::string& path);

// Ends a load that was refused; its own message has been shown. Loaders catch it and end the
// way every failed load ends.
struct LoadRefused {};
// Shows Text titled Title (OK only), then throws LoadRefused.
[[noreturn]] void RefuseLoad(const std::string& text, const std::string& title);

}  // namespace editor::files
