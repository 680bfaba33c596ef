/*
 * Converts between the bytes of a format chunk and WaveFormat, and derives the PCM format a
 * decoding produces. Parsing and serializing share one layout: 16 bytes of fixed fields, the
 * extra-byte count at 16, the extra bytes from 18. Each field is bounds-checked by itself, so a
 * short chunk yields zeros instead of an error.
 */
#include "platform/acm/WaveFormat.h"

namespace platform::acm {
namespace {

uint16_t Le16(const uint8_t* p, size_t size, size_t at) {
  if (at + 2 > size) return 0;
  return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}

uint32_t Le32(const uint8_t* p, size_t size, size_t at) {
  if (at + 4 > size) return 0;
  return static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
         (static_cast<uint32_t>(p[at + 2]) << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

WaveFormat ParseWaveFormat(const uint8_t* bytes, size_t size) {
  WaveFormat f;
  f.tag = Le16(bytes, size, 0);
  f.channels = Le16(bytes, size, 2);
  f.samplesPerSec = Le32(bytes, size, 4);
  f.avgBytesPerSec = Le32(bytes, size, 8);
  f.blockAlign = Le16(bytes, size, 12);
  f.bitsPerSample = Le16(bytes, size, 14);
  if (size > 18) {
    size_t extra = Le16(bytes, size, 16);
    // The announced count is cut to what the chunk holds: a 20-byte chunk announcing 50 keeps 2
    // bytes.
    if (extra > size - 18) extra = size - 18;
    f.extra.assign(bytes + 18, bytes + 18 + extra);
  }
  return f;
}

std::vector<uint8_t> SerializeWaveFormat(const WaveFormat& f) {
  std::vector<uint8_t> out;
  Put16(out, f.tag);
  Put16(out, f.channels);
  Put32(out, f.samplesPerSec);
  Put32(out, f.avgBytesPerSec);
  Put16(out, f.blockAlign);
  Put16(out, f.bitsPerSample);
  // The count field has 16 bits, so extra must stay within 65535 bytes to parse back whole.
  Put16(out, static_cast<uint16_t>(f.extra.size()));
  out.insert(out.end(), f.extra.begin(), f.extra.end());
  return out;
}

uint16_t EffectiveTag(const WaveFormat& f) {
  // WAVEFORMATEXTENSIBLE: valid bits (2), channel mask (4), then the sub-format GUID whose first
  // two bytes are the tag of the standard formats.
  if (f.tag == 0xFFFE && f.extra.size() >= 22) {
    // The GUID starts at extra byte 6, which is why 6 + 16 = 22 bytes are required.
    return static_cast<uint16_t>(f.extra[6] | (f.extra[7] << 8));
  }
  return f.tag;
}

WaveFormat SuggestPcm(const WaveFormat& source) {
  WaveFormat pcm;
  pcm.tag = 1;
  pcm.channels = source.channels;
  pcm.samplesPerSec = source.samplesPerSec;
  pcm.bitsPerSample = 16;
  // Two bytes per sample: stereo at 44100 Hz gives 4 bytes per frame and 176400 bytes per second.
  pcm.blockAlign = static_cast<uint16_t>(pcm.channels * 2);
  pcm.avgBytesPerSec = pcm.samplesPerSec * pcm.blockAlign;
  return pcm;
}

}  // namespace platform::acm
