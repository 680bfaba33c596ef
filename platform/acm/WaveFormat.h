#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::acm {

// A WAV format chunk (WAVEFORMATEX), fields little-endian in the file.
struct WaveFormat {
  uint16_t tag = 0;             // format tag; 1 = PCM
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::vector<uint8_t> extra;   // the cbSize bytes after the 18-byte header (codec set-up data)
};

// Reads a format chunk's bytes. Missing fields (a chunk shorter than 16 bytes) read as 0; the
// extra bytes are those the cbSize field announces that the chunk really holds.
WaveFormat ParseWaveFormat(const uint8_t* bytes, size_t size);
// The 18-byte WAVEFORMATEX form of Format followed by its extra bytes.
std::vector<uint8_t> SerializeWaveFormat(const WaveFormat& format);

// The tag that names the codec: for WAVE_FORMAT_EXTENSIBLE (0xFFFE) the sub-format's tag,
// otherwise the format tag itself.
uint16_t EffectiveTag(const WaveFormat& format);

// The PCM format a decoding of Source produces: 16-bit, Source's rate and channels, extra empty.
WaveFormat SuggestPcm(const WaveFormat& source);

// Largest format chunk a decoder accepts, in bytes.
constexpr uint32_t kMaxFormatSize = 1024;

}  // namespace platform::acm
