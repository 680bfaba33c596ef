/*
 * Converts single waves between rates, widths and channel counts, slices, pans and scales them,
 * and packs them into blocks of 32-bit elements and back. Samples occupy elements 1..Count of Left
 * and Right; element 0 is not counted, which is why array sizes are Count + 1. Rate changes are
 * built from one doubling and one halving step, each applied once or twice. Real-valued results
 * pass through RoundClip before they are narrowed to 16 bits, so they clip instead of wrapping.
 * WorkingFormat supplies the format of an empty wave and replaces arguments of 0.
 */
#include "composer/engine/WaveOps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "composer/engine/Globals.h"
#include "platform/error/ProjectError.h"

namespace composer::engine {

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kOverflow = 6;

struct Range {
  int32_t low, high;
};
// Every width other than 8 is given the 16-bit range.
Range WidthRange(int32_t bits) { return bits == 8 ? Range{-128, 127} : Range{-32768, 32767}; }

// N(0..2n) from S(1..n): even samples copied, odd ones on a midpoint Bézier between neighbours.
std::vector<int16_t> Double(const std::vector<int16_t>& s, int32_t n, Range r) {
  std::vector<int16_t> out(static_cast<size_t>(2 * n) + 1, 0);
  if (n == 0) return out;
  auto N = [&](int64_t i) -> double { return out[static_cast<size_t>(i)]; };
  for (int64_t j = n; j >= 1; --j) out[static_cast<size_t>(2 * j)] = s[static_cast<size_t>(j)];
  // The first sample has no left neighbour, so it is repeated at position 0 as the starting point
  // of the first curve. Element 0 of the result is therefore not necessarily 0.
  out[0] = s[1];
  for (int64_t j = 1; j <= n; ++j) {
    double p0 = N(2 * j - 2), p3 = N(2 * j);
    // The slopes span two input steps, except at the ends, where the outer neighbour would lie
    // outside the array and a one-step difference is used. Only even positions are read, so odd
    // results never feed into later ones.
    double d1 = j == 1 ? N(2) - N(0) : N(2 * j) - N(2 * j - 4);
    double d2 = j == n ? N(2 * n) - N(2 * n - 2) : N(2 * j + 2) - N(2 * j - 2);
    double p1 = p0 + d1 / 5, p2 = p3 - d2 / 5;
    // The weights are those of a cubic Bézier at its middle. For samples 0 and 100, the last pass
    // has p0 = 0, p1 = 20, p2 = 80 and p3 = 100, which gives 50. The curve can overshoot its
    // neighbours, hence the clip.
    out[static_cast<size_t>(2 * j - 1)] = static_cast<int16_t>(
        RoundClip(0.125 * p0 + 0.375 * p1 + 0.375 * p2 + 0.125 * p3, r.low, r.high));
  }
  return out;
}

// Keeps the even samples without averaging, so it exactly undoes Double, which puts the originals
// there. An odd last sample is dropped: 5 samples leave numbers 2 and 4.
std::vector<int16_t> Halve(const std::vector<int16_t>& s, int32_t n) {
  int32_t half = n / 2;
  std::vector<int16_t> out(static_cast<size_t>(half) + 1, 0);
  for (int32_t i = 1; i <= half; ++i) out[static_cast<size_t>(i)] = s[static_cast<size_t>(2 * i)];
  return out;
}

void DoubleRate(WaveRec& w, Range r) {
  // Both channels are doubled from the old Count, so Count may change only after them.
  w.Left = Double(w.Left, w.Count, r);
  if (w.Channels == 2) w.Right = Double(w.Right, w.Count, r);
  w.Count *= 2;
  w.Rate *= 2;
}

void HalveRate(WaveRec& w) {
  w.Left = Halve(w.Left, w.Count);
  if (w.Channels == 2) w.Right = Halve(w.Right, w.Count);
  w.Count /= 2;
  w.Rate = static_cast<int32_t>(std::nearbyint(w.Rate / 2.0));
}

bool HasSamples(const WaveRec& w, const std::vector<int16_t>& a) {
  return a.size() >= static_cast<size_t>(w.Count) + 1;
}

}  // namespace

int32_t RoundClip(double v, int32_t low, int32_t high) {
  // NaN fails both comparisons below and has no defined integer value, so it is caught first.
  // Testing the limits before rounding keeps huge values away from the cast.
  if (std::isnan(v)) return 0;
  if (v <= low) return low;
  if (v >= high) return high;
  return static_cast<int32_t>(std::nearbyint(v));
}

WaveRec NewWave() {
  WaveRec w;
  w.Bits = WorkingFormat.Bits;
  w.Channels = WorkingFormat.Channels;
  w.Rate = WorkingFormat.Rate;
  w.Left.assign(1, 0);
  w.Right.assign(1, 0);
  return w;
}

WaveRec SliceWave(const WaveRec& source, int32_t first, int32_t last) {
  // The subtraction is done in 64 bits so that extreme arguments cannot overflow. Last = First - 1
  // gives a Count of 0 and an empty wave.
  int64_t count = int64_t{last} - first + 1;
  bool stereo = source.Channels == 2;
  if (count < 0 || first < 0 || int64_t{last} >= static_cast<int64_t>(source.Left.size()) ||
      (count > 0 && stereo && int64_t{last} >= static_cast<int64_t>(source.Right.size())))
    throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
  WaveRec r;
  r.Bits = source.Bits;
  r.Channels = source.Channels;
  r.Rate = source.Rate;
  r.Count = static_cast<int32_t>(count);
  r.Left.assign(static_cast<size_t>(count) + 1, 0);
  // The slice is renumbered from 1: positions 3..5 of the source become elements 1..3.
  std::copy(source.Left.begin() + first, source.Left.begin() + first + count, r.Left.begin() + 1);
  if (stereo) {
    r.Right.assign(static_cast<size_t>(count) + 1, 0);
    std::copy(source.Right.begin() + first, source.Right.begin() + first + count,
              r.Right.begin() + 1);
  } else {
    r.Right.assign(1, 0);
  }
  return r;
}

WaveRec ConvertWaveChannels(const WaveRec& wave, int32_t channels) {
  if (channels == 0) channels = WorkingFormat.Channels;
  WaveRec r = wave;
  if (wave.Channels == 1 && channels == 2) {
    r.Channels = 2;
    r.Right = r.Left;
  } else if (wave.Channels == 2 && channels == 1) {
    Range range = WidthRange(wave.Bits);
    r.Channels = 1;
    // A record without full arrays, such as one loaded header-only, skips the mixing and only has
    // its format changed.
    if (HasSamples(wave, wave.Left) && HasSamples(wave, wave.Right)) {
      for (size_t i = 1; i <= static_cast<size_t>(wave.Count); ++i) {
        int32_t sum = int32_t{wave.Left[i]} + wave.Right[i];
        // Equal channels come out at 1.5 times their level: 1000 and 1000 give 1500, while 30000
        // and 30000 give 45000 and clip to 32767.
        r.Left[i] = static_cast<int16_t>(RoundClip(sum * 0.75, range.low, range.high));
      }
    }
    r.Right.assign(1, 0);
  }
  return r;
}

WaveRec ConvertWaveFormat(const WaveRec& wave, int32_t rate, int32_t bits) {
  // This comes before the comparison of formats, so even an empty wave already in the wanted
  // format loses its format fields.
  if (wave.Count == 0) return WaveRec{};
  if (rate == 0) rate = WorkingFormat.Rate;
  if (bits == 0) bits = WorkingFormat.Bits;
  Range range = bits == 8 ? Range{-128, 127} : Range{-32768, 32767};
  // A matching wave returns before the array check, so a header-only record passes here but raises
  // below when a conversion is needed.
  if (wave.Bits == bits && wave.Rate == rate) return wave;
  if (!HasSamples(wave, wave.Left) || (wave.Channels == 2 && !HasSamples(wave, wave.Right)))
    throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
  WaveRec w = wave;
  auto eachChannel = [&](auto&& fn) {
    fn(w.Left);
    if (w.Channels == 2) fn(w.Right);
  };
  if (w.Bits == 8 && bits == 16) {
    eachChannel([&](std::vector<int16_t>& a) {
      for (size_t i = 1; i < a.size(); ++i) {
        // The check keeps the product within 16 bits: -128 becomes -32768 and 127 becomes 32512.
        if (a[i] < -128 || a[i] > 127)
          throw qv::ProjectError("Overflow", kOverflow);
        a[i] = static_cast<int16_t>(a[i] * 256);
      }
    });
    w.Bits = 16;
  } else if (w.Bits == 16 && bits == 8) {
    // Only the upper limit has an effect: 32767 / 256 rounds to 128 and is clipped to 127, while
    // -32768 / 256 is exactly -128.
    eachChannel([&](std::vector<int16_t>& a) {
      for (size_t i = 1; i < a.size(); ++i)
        a[i] = static_cast<int16_t>(RoundClip(a[i] / 256.0, -32768, 127));
    });
    w.Bits = 8;
  }
  // The rates are held in 64 bits so that 4 * R cannot overflow. The width is already converted,
  // so the interpolation clips to the target range. If no branch matches, samples and Rate stay as
  // they are, and callers should read the result's Rate.
  const int64_t R = w.Rate, F = rate;
  if (2 * R == F) {
    DoubleRate(w, range);
  } else if (4 * R == F) {
    DoubleRate(w, range);
    DoubleRate(w, range);
  } else if (R % 2 == 0 && R / 2 == F) {
    HalveRate(w);
  } else if (R % 4 == 0 && R / 4 == F) {
    HalveRate(w);
    HalveRate(w);
  }
  return w;
}

WaveRec PanWave(const WaveRec& wave, int32_t pan) {
  // A mono wave is first copied to both sides, so even Pan 0 returns two channels.
  WaveRec w = wave.Channels == 1 ? ConvertWaveChannels(wave, 2) : wave;
  w.Channels = 2;
  if (pan == 0) return w;
  Range range = WidthRange(w.Bits);
  float q = static_cast<float>(std::abs(pan)) / 100.0f;
  // The loop stops at the shortest of Count and the two arrays, so a record with missing samples
  // is not read past its end.
  size_t n = std::min({static_cast<size_t>(std::max(w.Count, 0)) + 1, w.Left.size(), w.Right.size()});
  for (size_t i = 1; i < n; ++i) {
    float l = w.Left[i], r = w.Right[i], nl, nr;
    if (pan > 0) {
      // Both new values use the old pair, read before either is stored. Pan 50 with left 1000 and
      // right 200 gives 500 and 700.
      nl = (1.0f - q) * l;
      nr = r + q * l;
    } else {
      nl = l + q * r;
      nr = (1.0f - q) * r;
    }
    w.Left[i] = static_cast<int16_t>(RoundClip(nl, range.low, range.high));
    w.Right[i] = static_cast<int16_t>(RoundClip(nr, range.low, range.high));
  }
  return w;
}

WaveRec ChangeWaveVolume(const WaveRec& wave, int32_t volume, int32_t clip) {
  float g = static_cast<float>(volume) / 100.0f;
  float c = clip == 0 ? 1.0f : static_cast<float>(clip) / 100.0f;
  bool eight = wave.Bits == 8;
  Range range = WidthRange(wave.Bits);
  // Clip 50 at 16 bits gives 16383.5, which rounds to the even 16384; a Clip above 100 is held to
  // the full range.
  int32_t top = RoundClip(c * (eight ? 127.0f : 32767.0f), range.low, range.high);
  int32_t bottom = RoundClip(c * (eight ? -128.0f : -32768.0f), range.low, range.high);
  WaveRec w = wave;
  auto scale = [&](std::vector<int16_t>& a) {
    size_t n = std::min(a.size(), static_cast<size_t>(std::max(w.Count, 0)) + 1);
    for (size_t i = 1; i < n; ++i)
      a[i] = static_cast<int16_t>(RoundClip(static_cast<float>(a[i]) * g, bottom, top));
  };
  scale(w.Left);
  if (w.Channels == 2) scale(w.Right);
  else w.Right.assign(1, 0);
  return w;
}

static_assert(std::endian::native == std::endian::little,
              "packed waves copy 16-bit samples straight into little-endian elements");

namespace {

// Elements of one packed run of N samples (none for N = 0).
int64_t RunElements(int64_t n) { return n > 0 ? n / 2 + 1 : 0; }

// Copies samples 1..N of Channel (0 where it holds fewer) into the run at Dest.
void PackRun(const std::vector<int16_t>& channel, int64_t n, int32_t* dest) {
  // Element 0 is left out of the count. What the channel lacks stays 0 because the caller hands
  // over a zeroed block.
  const int64_t have = std::clamp<int64_t>(static_cast<int64_t>(channel.size()) - 1, 0, n);
  if (have > 0) std::memcpy(dest, channel.data() + 1, static_cast<size_t>(have) * 2);
}

}  // namespace

std::vector<int32_t> WaveToLongs(const WaveRec& wave) {
  const int64_t n = std::max<int32_t>(wave.Count, 0);
  const int64_t a = RunElements(n);
  const int64_t b = wave.Channels == 2 ? RunElements(n) : 0;
  // For a stereo wave of 5 samples each run takes 5 / 2 + 1 = 3 elements, so the last number is
  // 10, with Left in elements 5..7 and Right in 8..10.
  const int64_t last = 4 + a + b;
  if (last > 0x7FFFFFFF) throw qv::ProjectError("Overflow", kOverflow);
  std::vector<int32_t> block(static_cast<size_t>(last) + 1, 0);
  block[0] = static_cast<int32_t>(last);
  block[1] = wave.Bits;
  block[2] = wave.Channels;
  block[3] = wave.Rate;
  block[4] = wave.Count;
  if (n > 0) PackRun(wave.Left, n, block.data() + 5);
  if (b > 0) PackRun(wave.Right, n, block.data() + 5 + a);
  return block;
}

WaveRec LongsToWave(const std::vector<int32_t>& block) {
  if (block.size() <= 1 || block[0] == 0) return NewWave();
  const int64_t last = static_cast<int64_t>(block.size()) - 1;
  // Elements 1 to 4 hold the format and Count and must exist before they are read.
  if (last < 4) throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
  WaveRec w;
  w.Bits = block[1];
  w.Channels = block[2];
  w.Rate = block[3];
  const int64_t n = block[4];
  const int64_t a = RunElements(n);
  const int64_t b = w.Channels == 2 ? RunElements(n) : 0;
  // Count is checked against the block's real length before the arrays are allocated, so a wrong
  // Count raises instead of reading past the end. Element 0 is not used as the length.
  if (n < 0 || 4 + a + b > last)
    throw qv::ProjectError("Subscript out of range", kSubscriptOutOfRange);
  w.Count = static_cast<int32_t>(n);
  w.Left.assign(static_cast<size_t>(n) + 1, 0);
  if (n > 0) std::memcpy(w.Left.data() + 1, block.data() + 5, static_cast<size_t>(n) * 2);
  if (w.Channels == 2) {
    w.Right.assign(static_cast<size_t>(n) + 1, 0);
    // Right starts after the whole Left run, including its spare half or full element, so the
    // offset must come from the same RunElements that packing uses.
    if (n > 0) std::memcpy(w.Right.data() + 1, block.data() + 5 + a, static_cast<size_t>(n) * 2);
  } else {
    w.Right.assign(1, 0);
  }
  return w;
}

}  // namespace composer::engine
