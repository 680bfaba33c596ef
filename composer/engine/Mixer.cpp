/*
 * Mixes placed waves by first bringing the waves to one format, then turning each placement into a
 * span of result frames, and last summing the spans into the result. Gain 100 takes a fast path
 * with whole-number sums in small chunks; other gains take a path that rounds at each addition.
 * Clipping happens once, on the finished sums. Span positions count from 0, while samples, waves
 * and placements count from 1.
 */
#include "composer/engine/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "composer/engine/Globals.h"
#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "platform/system/System.h"

namespace composer::engine {

namespace {

constexpr int kOutOfMemory = 7;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kInvalidCall = 5;
constexpr int64_t kChunk = 8192;  // result frames summed at a time (fits the cache)

// Points into the caller's wave list, which must not grow or shrink while spans are in use.
struct Span {
  int64_t begin, end;  // 0-based result frames [begin, end)
  const WaveRec* wave;
};

// Exact integer sums, chunk by chunk so that the accumulators stay in the cache.
void SumExact(std::vector<Span>& spans, int64_t length, int32_t bottom, int32_t top,
              WaveRec& result) {
  // Sorted by start, the spans can be taken up in one pass: next only moves forward, and the first
  // span starting at or after the chunk's end stops the search.
  std::stable_sort(spans.begin(), spans.end(),
                   [](const Span& a, const Span& b) { return a.begin < b.begin; });
  std::vector<int32_t> accL(kChunk), accR(kChunk);
  std::vector<const Span*> active;
  size_t next = 0;
  // A length of 20000 gives the chunks 0 to 8192, 8192 to 16384 and 16384 to 20000.
  for (int64_t a = 0; a < length; a += kChunk) {
    int64_t b = std::min(a + kChunk, length);
    while (next < spans.size() && spans[next].begin < b) active.push_back(&spans[next++]);
    // What stays active starts before b and ends after a, so the overlap taken below is never
    // empty.
    std::erase_if(active, [a](const Span* s) { return s->end <= a; });
    std::fill(accL.begin(), accL.end(), 0);
    std::fill(accR.begin(), accR.end(), 0);
    for (const Span* s : active) {
      int64_t from = std::max(a, s->begin), to = std::min(b, s->end);
      // Result frame f holds wave sample f − begin + 1.
      const int16_t* l = s->wave->Left.data() + (from - s->begin + 1);
      const int16_t* r = s->wave->Right.data() + (from - s->begin + 1);
      int32_t* dl = accL.data() + (from - a);
      int32_t* dr = accR.data() + (from - a);
      const int64_t n = to - from;
      for (int64_t i = 0; i < n; ++i) dl[i] += l[i];
      for (int64_t i = 0; i < n; ++i) dr[i] += r[i];
    }
    int16_t* outL = result.Left.data() + a + 1;
    int16_t* outR = result.Right.data() + a + 1;
    const int64_t n = b - a;
    for (int64_t i = 0; i < n; ++i)
      outL[i] = static_cast<int16_t>(ClipTo(accL[static_cast<size_t>(i)], bottom, top));
    for (int64_t i = 0; i < n; ++i)
      outR[i] = static_cast<int16_t>(ClipTo(accR[static_cast<size_t>(i)], bottom, top));
  }
}

// Any gain: each addition rounded, placement by placement in list order.
void SumScaled(const std::vector<Span>& spans, int64_t length, float gain, int32_t bottom,
               int32_t top, WaveRec& result) {
  // Accumulators for the whole length, because the placements must be added in list order, one
  // after the other.
  std::vector<int64_t> accL(static_cast<size_t>(length)), accR(static_cast<size_t>(length));
  const double g = gain;
  for (const Span& s : spans) {
    for (int64_t f = s.begin; f < s.end; ++f) {
      size_t k = static_cast<size_t>(f - s.begin + 1);
      // Rounding at each step makes the order count. At gain 50, samples 1 then 2 give 0.5,
      // rounded to 0, then 1; samples 2 then 1 give 1, then 1.5, rounded to 2 (halves go to even).
      // Sorting the spans here would change the sound data.
      accL[static_cast<size_t>(f)] = static_cast<int64_t>(std::nearbyint(g * s.wave->Left[k] + accL[static_cast<size_t>(f)]));
      accR[static_cast<size_t>(f)] = static_cast<int64_t>(std::nearbyint(g * s.wave->Right[k] + accR[static_cast<size_t>(f)]));
    }
  }
  for (int64_t f = 0; f < length; ++f) {
    result.Left[static_cast<size_t>(f + 1)] = static_cast<int16_t>(ClipTo(accL[static_cast<size_t>(f)], bottom, top));
    result.Right[static_cast<size_t>(f + 1)] = static_cast<int16_t>(ClipTo(accR[static_cast<size_t>(f)], bottom, top));
  }
}

}  // namespace

void MixWaveList(std::vector<WaveRec>& waves, const std::vector<WavePlacement>& placements,
                 int32_t gain, int32_t pan, int32_t clip, WaveRec& result) {
  // The converted wave replaces the one in the list, so a wave placed many times is converted
  // once. Panning comes last because it works on the two-channel wave.
  for (size_t i = 1; i < waves.size(); ++i) {
    WaveRec& w = waves[i];
    if (w.Count <= 0) continue;
    if (w.Channels != 2) w = ConvertWaveChannels(w, 2);
    if (w.Bits != WorkingFormat.Bits || w.Rate != WorkingFormat.Rate) w = ConvertWaveFormat(w, 0, 0);
    if (pan != 0 && WorkingFormat.Channels == 2) w = PanWave(w, pan);
  }

  std::vector<Span> spans;
  spans.reserve(placements.size());
  int64_t length = 0;
  // Placement 0 is not used.
  for (size_t i = 1; i < placements.size(); ++i) {
    const WavePlacement& p = placements[i];
    if (p.WaveIndex < 0 || static_cast<size_t>(p.WaveIndex) >= waves.size())
      throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
    if (p.Position < 0) throw qv::ProjectError("Invalid procedure call or argument", kInvalidCall);
    const WaveRec& w = waves[static_cast<size_t>(p.WaveIndex)];
    // Index and position are checked before this, so a bad placement of an empty wave still raises
    // its error.
    if (w.Count <= 0) continue;
    // Samples lie at 1 to Count, so each side needs at least Count + 1 elements.
    if (w.Left.size() <= static_cast<size_t>(w.Count) || w.Right.size() <= static_cast<size_t>(w.Count))
      throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
    // Added in 64 bits, as the sum of two 32-bit numbers may not fit in 32. Position 100 with
    // Count 50 gives end 150.
    int64_t end = int64_t{p.Position} + w.Count;
    spans.push_back({p.Position, end, &w});
    length = std::max(length, end);
  }

  // A frame of the result takes 4 bytes; the scaled sums keep two 64-bit accumulators a frame more.
  const bool exact = gain == 100 && spans.size() < 65536;
  const uint64_t bytesPerFrame = exact ? 4 : 4 + 16;
  const uint64_t memory = platform::system::Current().Memory().totalBytes;
  // The length must fit Count and leave room for element 0. A memory total of 0 turns the memory
  // check off.
  if (length >= std::numeric_limits<int32_t>::max() ||
      (memory > 0 && static_cast<uint64_t>(length) * bytesPerFrame > memory))
    throw qv::ProjectError("Out of memory", kOutOfMemory);

  const bool eight = WorkingFormat.Bits == 8;
  // At 16 bits, clip 100 gives 32767 and -32768; clip 50 gives 16383.5, rounded to 16384, and
  // -16384.
  const int32_t top = static_cast<int32_t>(std::nearbyint(clip * (eight ? 127.0 : 32767.0) / 100.0));
  const int32_t bottom = static_cast<int32_t>(std::nearbyint(clip * (eight ? -128.0 : -32768.0) / 100.0));
  const int32_t low = eight ? -128 : -32768, high = eight ? 127 : 32767;

  // Result is untouched until the checks above have passed; the waves have been converted by then.
  result = WaveRec{};
  result.Bits = WorkingFormat.Bits;
  result.Channels = 2;
  result.Rate = WorkingFormat.Rate;
  result.Count = static_cast<int32_t>(length);
  result.Left.assign(static_cast<size_t>(length) + 1, 0);
  result.Right.assign(static_cast<size_t>(length) + 1, 0);
  if (length == 0) return;

  // A clip above 100 is held to the sample range, so the casts to 16 bits cannot wrap. The max
  // keeps top from falling below bottom, as a negative clip would otherwise make it.
  const int32_t b = std::clamp(bottom, low, high), t = std::max(b, std::clamp(top, low, high));
  const float g = static_cast<float>(gain) / 100.0f;
  if (exact)
    SumExact(spans, length, b, t, result);
  else
    SumScaled(spans, length, g, b, t, result);
}

}  // namespace composer::engine
