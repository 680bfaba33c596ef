/*
 * Turns the shared play state into the next run of 16-bit samples for one half of PlayChunk. It
 * checks the geometry, works out how many frames remain from ChunkReadPosition, reads them into
 * scratch buffers, then widens, reverses and interleaves them into the half. ChunkReadPosition
 * counts from 1 in the direction of play, so it grows in reverse too. The scratch buffers are
 * shared by all calls, so two builds must not overlap.
 */
#include "playback/engine/BuildPlayChunk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/error/ProjectError.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {
namespace {

// The single-precision value nearest to 0.1, as the stop-chunk rule divides by it.
const double kChunkSeconds = static_cast<double>(0.1f);

// Channel reads of one build, kept so a build allocates only when the half grows.
std::vector<int16_t>& ScratchL() {
  static std::vector<int16_t> v;
  return v;
}
std::vector<int16_t>& ScratchR() {
  static std::vector<int16_t> v;
  return v;
}

// Frames First..First + N − 1 of Carrier into Buff(1..N); zeros where no block lies.
void ReadChannel(editor::store::BlkCarrBuffClass* carrier, int32_t first, int32_t n,
                 std::vector<int16_t>& buff) {
  // One element extra, because frames are counted from 1 and element 0 stays unused.
  buff.assign(static_cast<size_t>(n) + 1, 0);
  if (carrier) carrier->QuickBuffGet(first, buff.data() + 1, n);
}

// -128 becomes -32768 and 127 becomes 32512; a value beyond the 8-bit range, such as 200, is held
// at 32767 instead of wrapping.
int16_t Widen8(int16_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v * 256, -32768, 32767));
}

}  // namespace

bool BuildPlayChunk(int32_t& h) {
  SharedPlayState& s = Shared();
  if (s.PlayChunkSize < 0 || s.HalfSamples < 0 || s.HalfFrames < 0)
    throw qv::ProjectError("Subscript out of range", 9);
  // Done only when the size changes, because assign clears both halves.
  if (s.PlayChunk.size() != static_cast<size_t>(s.PlayChunkSize))
    s.PlayChunk.assign(static_cast<size_t>(s.PlayChunkSize), 0);
  const int64_t base = h == 1 ? 0 : s.HalfSamples;
  const int64_t perFrame = s.PlayChannels == 2 ? 2 : 1;
  // The sums are 64-bit, so oversized fields fail this test instead of overflowing past it.
  if (base + s.HalfSamples > s.PlayChunkSize || int64_t{s.HalfFrames} * perFrame > s.HalfSamples)
    throw qv::ProjectError("Subscript out of range", 9);
  std::fill_n(s.PlayChunk.begin() + base, s.HalfSamples, int16_t{0});

  if (s.PlayDirection != 1 && s.PlayDirection != -1) return false;

  // The read position a full half would end on. With PlayLength 10000, position 8001 and 4000
  // frames per half, last is 12000, so only 2000 frames are left.
  const int64_t last = int64_t{s.ChunkReadPosition} + s.HalfFrames - 1;
  int64_t n;
  if (s.PlayLength >= last) {
    n = s.HalfFrames;
    s.LastChunkMs = 0;
    if (s.PlayLength == last) {
      s.StopHalf = h;
      s.StopChunk = -1;
    } else {
      s.StopHalf = 0;
      s.StopChunk = 0;
    }
  } else {
    n = int64_t{s.PlayLength} - s.ChunkReadPosition + 1;
    if (n >= 1) {
      if (s.PlayRate == 0) throw qv::ProjectError("Division by zero", 11);
      // The milliseconds are computed from a 32-bit product, which limits a final part to 2147483
      // frames.
      if (n * 1000 > INT32_MAX) throw qv::ProjectError("Overflow", 6);
      const double ms = static_cast<double>(static_cast<int32_t>(n * 1000)) / s.PlayRate + 1;
      s.LastChunkMs = static_cast<int32_t>(std::nearbyint(ms));
      s.StopHalf = h;
      // Counts tenths of a second from 1. 11025 frames at 44100 give 250 + 1 = 251 ms, and 2.51
      // tenths make StopChunk 3.
      s.StopChunk = static_cast<int32_t>(std::floor(s.LastChunkMs / 1000.0 / kChunkSeconds)) + 1;
    }
  }
  if (n < 1) {
    s.ChunkFrames = 0;
    s.LastChunkMs = 1;
    s.ChunkDataBytes = 0;
    s.StopHalf = 0;
    s.StopChunk = 0;
    return false;
  }

  const int32_t count = static_cast<int32_t>(n);
  // Reverse play still reads a block in ascending order. With PlayLength 10000, position 1 and
  // 4000 frames, first is 6001, so frames 6001 to 10000 are read; the next half starts at 2001.
  const int32_t first = s.PlayDirection == 1
                            ? s.ChunkReadPosition
                            : static_cast<int32_t>(int64_t{s.PlayLength} - s.ChunkReadPosition - n + 2);
  const bool stereo = s.PlayChannels == 2;
  std::vector<int16_t>& l = ScratchL();
  std::vector<int16_t>& r = ScratchR();
  if (stereo && s.PlayCarrierL && s.PlayCarrierR) {
    l.assign(static_cast<size_t>(count) + 1, 0);
    r.assign(static_cast<size_t>(count) + 1, 0);
    s.PlayCarrierL->QuickBuffGetStereo(*s.PlayCarrierR, first, l.data() + 1, r.data() + 1, count);
  } else {
    // Stereo with one carrier missing comes here too, and the missing side plays as silence.
    ReadChannel(s.PlayCarrierL.get(), first, count, l);
    if (stereo) ReadChannel(s.PlayCarrierR.get(), first, count, r);
  }

  int16_t* out = s.PlayChunk.data() + base;
  const bool eight = s.PlayBits == 8;
  for (int32_t c = 1; c <= count; ++c) {
    // In reverse the scratch is walked from its end, so the highest frame goes out first.
    const int32_t k = s.PlayDirection == 1 ? c : count - c + 1;
    int16_t lv = l[static_cast<size_t>(k)];
    if (eight) lv = Widen8(lv);
    if (stereo) {
      int16_t rv = r[static_cast<size_t>(k)];
      if (eight) rv = Widen8(rv);
      out[2 * (c - 1)] = lv;
      out[2 * (c - 1) + 1] = rv;
    } else {
      out[c - 1] = lv;
    }
  }
  s.ChunkDataBytes = count * (stereo ? 4 : 2);
  s.ChunkFrames = count;
  // Advanced last, so a read that throws leaves the position where it was.
  s.ChunkReadPosition += count;
  return true;
}

}  // namespace playback
