/*
 * Gathers the helpers that audio loaders and writers share: byte swapping, the search for a RIFF
 * chunk, mu-law conversion in both directions, the messages shown on a doubtful or refused load,
 * and the building of a WAV header. The mu-law encoder is derived from the decoding table, so the
 * two cannot drift apart. Both tables are built on first use and kept afterwards.
 */
#include "editor/files/FormatRoutines.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "editor/core/base/Numbers.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::files {

// Works on the unsigned value so that right shifts bring in zeros, not copies of the sign:
// 0x11223344 becomes 0x44332211.
int32_t SwapLongBytes(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  return static_cast<int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
}

int16_t SwapIntegerBytes(int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  return static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
}

// Counts the whole frames that fit in twice blockSize bytes; a remainder is dropped. With
// blockSize 1000 and 4 bytes per frame the result is 500. bytesPerFrame must not be 0.
int32_t FramesPerBlock(int32_t blockSize, int32_t bytesPerFrame) {
  return 2 * blockSize / bytesPerFrame;
}

// Walks from chunk header to chunk header until the id matches, ignoring case. Positions count
// from 1, hence the p - 1 passed to ReadAt, and id needs four characters. A default ChunkPlace
// comes back when nothing matches.
ChunkPlace FindRiffChunk(const std::string& id, const InFile& file, int64_t start, int64_t length) {
  const int64_t regionEnd = start + length - 1;               // last position of the region
  const int64_t end = std::min(regionEnd, file.Length());      // last position the walk reads
  int64_t p = start;
  // The 8 header bytes occupy p to p + 7, so a header cut off by the end is not read.
  while (p + 7 <= end) {
    uint8_t head[8];
    if (!file.ReadAt(p - 1, head, sizeof head)) break;
    const int32_t size = static_cast<int32_t>(static_cast<uint32_t>(head[4]) | (head[5] << 8) |
                                              (head[6] << 16) | (static_cast<uint32_t>(head[7]) << 24));
    bool match = true;
    for (int i = 0; i < 4; ++i) {
      if (std::tolower(head[i]) != std::tolower(static_cast<unsigned char>(id[static_cast<size_t>(i)]))) match = false;
    }
    if (match) {
      ChunkPlace c;
      c.dataPos = p + 8;
      c.dataLength = size;
      if (size < 1 || start + int64_t{size} - 1 > regionEnd) c.dataLength = regionEnd - c.dataPos + 1;
      if (c.dataLength < 0) c.dataLength = 0;
      return c;
    }
    // A negative size would walk backwards: the walk ends there.
    if (size < 0) break;
    // Chunks start on even distances, so an odd size is followed by a pad byte: a size of 5 at p =
    // 13 leads to 13 + 8 + 5 + 1 = 27.
    p += 8 + int64_t{size} + (size & 1);
  }
  return {};
}

const std::array<int16_t, 256>& BuildMuLawTable() {
  static const std::array<int16_t, 256> table = [] {
    static const int bases[8] = {0, 132, 396, 924, 1980, 4092, 8316, 16764};
    std::array<int16_t, 256> t{};
    for (int code = 0; code < 256; ++code) {
      // Mu-law codes are stored inverted. Code 0 gives u = 255, so exponent 7, mantissa 15 and
      // 16764 + (15 << 10) = 32124, negative because bit 7 of u is set. Codes 0 to 127 are thus
      // the negative half, and both 127 and 255 decode to 0.
      const int u = ~code & 0xFF;
      const int exponent = (u >> 4) & 7;
      const int mantissa = u & 0x0F;
      const int magnitude = bases[exponent] + (mantissa << (exponent + 3));
      t[static_cast<size_t>(code)] = static_cast<int16_t>((u & 0x80) ? -magnitude : magnitude);
    }
    return t;
  }();
  return table;
}

uint8_t MuLawEncode(int16_t sample) {
  // Two tables built once by exhaustive search: for each value, the nearest code of its sign.
  static const std::vector<uint8_t> codes = [] {
    const auto& dec = BuildMuLawTable();
    std::vector<uint8_t> t(65536);
    for (int v = -32768; v <= 32767; ++v) {
      // The search stays in the half that matches the sign, with zero counted as positive, so 0
      // encodes as 255 and not 127.
      const int lo = v >= 0 ? 128 : 0;
      int best = lo;
      for (int c = lo; c < lo + 128; ++c) {
        // The strict comparison keeps the lower code on a tie, which is the louder one: 4 lies
        // midway between 8 (code 254) and 0 (code 255) and becomes 254.
        if (std::abs(dec[static_cast<size_t>(c)] - v) < std::abs(dec[static_cast<size_t>(best)] - v)) best = c;
      }
      t[static_cast<size_t>(v + 32768)] = static_cast<uint8_t>(best);
    }
    return t;
  }();
  // The offset maps -32768..32767 to 0..65535, the same shift used when filling the table.
  return codes[static_cast<size_t>(sample + 32768)];
}

void ShowSizeMismatchNotice(int64_t headerFrames, int64_t fileFrames, int32_t rate) {
  auto seconds = [rate](int64_t frames) {
    // Float is exact up to 16777216 frames; beyond that the seconds are slightly rounded, while
    // the frame counts in the text stay exact.
    const float s = static_cast<float>(frames) / static_cast<float>(rate);
    return editor::core::FormatFixed(s, 3);
  };
  const std::string text = "Header shows that the size of audio is\r\n" +
                           std::to_string(headerFrames) + " Samples (" + seconds(headerFrames) +
                           " Seconds)\r\nBut as per the size of the file it will be\r\n" +
                           std::to_string(fileFrames) + " Samples (" + seconds(fileFrames) +
                           " Seconds)";
  platform::ui::MsgBox(text);
}

std::string LoadErrorTitle(const std::string& path) { return "Error Loading " + path; }

// Does not return: the user has already seen the text when LoadRefused unwinds the loader, and the
// exception carries no message of its own.
void RefuseLoad(const std::string& text, const std::string& title) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
  throw LoadRefused{};
}

namespace {

// Appends the low bytes first, whatever the byte order of the machine. bytes may be at most 4, the
// width of v.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// Builds the 44 bytes that precede the samples of a PCM file. Stereo, 16 bits at 44100 Hz gives
// align 4 and 176400 bytes per second.
std::vector<uint8_t> WaveHeader(int32_t channels, int32_t rate, int32_t bits, uint32_t dataBytes) {
  const uint32_t align = static_cast<uint32_t>(channels * bits / 8);
  std::vector<uint8_t> h;
  h.reserve(44);
  PutTag(h, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. dataBytes must stay
  // at least 36 below the 32-bit limit, or the sum wraps.
  PutLe(h, dataBytes + 36, 4);
  PutTag(h, "WAVE");
  PutTag(h, "fmt ");
  // The length of the six fields that follow, 2 + 2 + 4 + 4 + 2 + 2; it must change if a field is
  // added.
  PutLe(h, 16, 4);
  PutLe(h, 1, 2);
  PutLe(h, static_cast<uint32_t>(channels), 2);
  PutLe(h, static_cast<uint32_t>(rate), 4);
  PutLe(h, align * static_cast<uint32_t>(rate), 4);
  PutLe(h, align, 2);
  PutLe(h, static_cast<uint32_t>(bits), 2);
  PutTag(h, "data");
  PutLe(h, dataBytes, 4);
  return h;
}

}  // namespace editor::files
