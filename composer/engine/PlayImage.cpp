/*
 * Lays out a complete WAV image in memory: a 44-byte header, the samples, then silence.
 * BuildPlayImage checks the total size and the array lengths before it touches anything, then
 * resizes the shared vector and fills it through WriteHeader and either Write16 or Write8. The
 * globals that describe the image are set last, because Write8 can still throw. The format is not
 * checked here, so the caller has to ask PlayableFormat first.
 */
#include "composer/engine/PlayImage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "composer/engine/PlayGlobals.h"
#include "platform/error/ProjectError.h"

namespace composer::engine {

// WAV fields and 16-bit samples are little-endian, and the memcpy calls below do no byte swapping.
static_assert(std::endian::native == std::endian::little, "the image is written in host order");

namespace {

void Put32(uint8_t* at, uint32_t v) { std::memcpy(at, &v, 4); }
void Put16(uint8_t* at, uint16_t v) { std::memcpy(at, &v, 2); }

void WriteHeader(uint8_t* h, int32_t channels, int32_t rate, int32_t bits, uint32_t dataBytes) {
  const uint32_t align = static_cast<uint32_t>(channels * bits / 8);
  std::memcpy(h, "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 + data - 8 = data + 36.
  Put32(h + 4, dataBytes + 36);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);
  Put16(h + 22, static_cast<uint16_t>(channels));
  Put32(h + 24, static_cast<uint32_t>(rate));
  Put32(h + 28, align * static_cast<uint32_t>(rate));
  Put16(h + 32, static_cast<uint16_t>(align));
  Put16(h + 34, static_cast<uint16_t>(bits));
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes);
}

// 16-bit frames, interleaved through a small staging block so each piece is one bulk copy.
void Write16(uint8_t* dst, int32_t channels, int32_t count, const int16_t* l, const int16_t* r) {
  if (channels == 1) {
    std::memcpy(dst, l, static_cast<size_t>(count) * 2);
    return;
  }
  constexpr int32_t kPiece = 4096;
  int16_t stage[2 * kPiece];
  for (int32_t at = 0; at < count; at += kPiece) {
    // The last piece may be short: 10000 frames go as 4096, 4096 and 1808.
    const int32_t n = std::min(kPiece, count - at);
    for (int32_t i = 0; i < n; ++i) {
      stage[2 * i] = l[at + i];
      stage[2 * i + 1] = r[at + i];
    }
    std::memcpy(dst + static_cast<size_t>(at) * 4, stage, static_cast<size_t>(n) * 4);
  }
}

// 8-bit samples as unsigned bytes; stops with the error at the first sample out of range.
void Write8(uint8_t* dst, int32_t channels, int32_t count, const int16_t* l, const int16_t* r) {
  for (int32_t i = 0; i < count; ++i) {
    for (int32_t c = 0; c < channels; ++c) {
      const int16_t v = c == 0 ? l[i] : r[i];
      // 8-bit WAV data is unsigned around 128: -128 becomes 0, 0 becomes 128 and 127 becomes 255.
      if (v < -128 || v > 127) throw qv::ProjectError("Overflow", 6);
      *dst++ = static_cast<uint8_t>(v + 128);
    }
  }
}

}  // namespace

int32_t PlayTailFrames(int32_t rate, bool loops) {
  return loops ? 0 : static_cast<int32_t>(std::nearbyint(rate * 0.05));
}

bool PlayableFormat(int32_t bits, int32_t channels, int32_t rate) {
  return (channels == 1 || channels == 2) && (rate == 11025 || rate == 22050 || rate == 44100) &&
         (bits == 8 || bits == 16);
}

void BuildPlayImage(int32_t bits, int32_t channels, int32_t rate, int32_t count,
                    const std::vector<int16_t>& left, const std::vector<int16_t>& right, bool loops) {
  const int32_t align = channels * bits / 8;
  const int32_t tail = PlayTailFrames(rate, loops);
  // 1000 stereo 16-bit frames with a tail of 2205 need 4 * 3205 + 44 = 12864 bytes; 64 bits keep
  // the sum from overflowing before the check.
  const int64_t size = static_cast<int64_t>(align) * (static_cast<int64_t>(count) + tail) + 44;
  if (count < 0 || size > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
  // Entry 0 is unused, so count samples need count + 1 entries. The cast relies on the check above
  // having ruled out a negative count.
  const auto need = static_cast<size_t>(count) + 1;
  if (left.size() < need || (channels == 2 && right.size() < need))
    throw qv::ProjectError("Subscript out of range", 9);

  PlayImage.resize(static_cast<size_t>(size));
  uint8_t* image = PlayImage.data();
  WriteHeader(image, channels, rate, bits, static_cast<uint32_t>(size - 44));
  const int16_t* l = left.data() + 1;
  const int16_t* r = channels == 2 ? right.data() + 1 : nullptr;
  if (bits == 16)
    Write16(image + 44, channels, count, l, r);
  else
    Write8(image + 44, channels, count, l, r);
  const size_t dataEnd = 44 + static_cast<size_t>(align) * static_cast<size_t>(count);
  // Silence is the midpoint of the format: 128 for unsigned 8-bit, 0 for 16-bit. A looping image
  // has no tail, so nothing is filled.
  std::memset(image + dataEnd, bits == 8 ? 128 : 0, static_cast<size_t>(size) - dataEnd);

  PlayImageBits = bits;
  PlayImageChannels = channels;
  PlayImageRate = rate;
  PlayImageFrames = count + tail;
}

}  // namespace composer::engine
