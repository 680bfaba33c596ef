#pragma once
// The fixed table of WMA codecs and their formats that the writers offer. Indexes are 0-based in
// table order; every format takes PCM of its own rate and channels at 16 bits.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::wma {

struct WmaFormat {
  int32_t bitRate = 0;     // bits per second
  int32_t sampleRate = 0;  // Hz
  int32_t channels = 0;    // 1 or 2
  int32_t bits = 16;       // PCM input bits
  // "<kbps> kbps, <rate> Hz, stereo" (or "mono").
  std::string Description() const;
};

struct WmaCodec {
  std::string name;         // "Windows Media Audio 2"
  std::string encoderName;  // FFmpeg's encoder ("wmav2")
  std::vector<WmaFormat> formats;
};

const std::vector<WmaCodec>& Catalogue();

// The format at (Codec, Format), or null when either index lies outside the table.
const WmaFormat* FindFormat(int32_t codec, int32_t format);

}  // namespace platform::wma
