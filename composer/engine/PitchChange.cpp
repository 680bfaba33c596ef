/*
 * Changes the pitch and length of a wave by sending each channel through a job of an external
 * library. ChangePitchAndTime runs PitchTimeChannel on the left channel first, since nothing is
 * kept without it, and then on the right one of a stereo wave. The job call gives back a handle
 * and a sample count, and the fetch call uses them to collect the result. Waves leave index 0
 * unused while the library's buffer starts at 0, so samples shift by one place on the way in and
 * out.
 */
#include "composer/engine/PitchChange.h"

#include <algorithm>
#include <cmath>

#include "platform/dynlib/DynLib.h"

namespace composer::engine {

namespace {

constexpr const char* kLibrary = "QuilvatoneService5";
using JobFn = int32_t (*)(int32_t*, float, float, int32_t, int32_t, const int16_t*, int32_t*);
using FetchFn = int32_t (*)(int32_t, int32_t*, int16_t*);

}  // namespace

bool PitchTimeChannel(const std::vector<int16_t>& src, int32_t n, int32_t rate,
                      const WaveRec& wave, float pitch, float time, std::vector<int16_t>& out,
                      int32_t& outCount) {
  if (n < 512 || src.size() <= static_cast<size_t>(n)) return false;
  const auto job = platform::dynlib::LookupAs<JobFn>(kLibrary, "Qv5Service02");
  const auto fetch = platform::dynlib::LookupAs<FetchFn>(kLibrary, "Qv5Service02a");
  const bool eight = wave.Bits == 8;
  std::vector<int16_t> buffer(src.begin() + 1, src.begin() + 1 + n);
  // Brings 8-bit samples to the 16-bit range: 100 becomes 25600.
  if (eight)
    for (int16_t& s : buffer) s = static_cast<int16_t>(std::clamp(s * 256, -32768, 32767));
  int32_t handle = 0, count = 0;
  if (job(&handle, pitch, time, rate, n, buffer.data(), &count) == 0) return false;
  if (count <= 0 || handle == 0) return false;
  buffer.assign(static_cast<size_t>(count), 0);
  if (fetch(handle, &count, buffer.data()) == 0) return false;
  // The fetch call can rewrite count, so it is held within the buffer that was allocated for it.
  count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(buffer.size()));
  outCount = count;
  out.assign(static_cast<size_t>(count) + 1, 0);
  for (int32_t i = 0; i < count; ++i) {
    const int16_t b = buffer[static_cast<size_t>(i)];
    // Undoes the scaling. The cap matters at the top: 32767 / 256 rounds to 128, one more than a
    // signed 8-bit sample can hold.
    out[static_cast<size_t>(i) + 1] =
        eight ? static_cast<int16_t>(std::min(127.0, std::nearbyint(b / 256.0))) : b;
  }
  return true;
}

WaveRec ChangePitchAndTime(const WaveRec& wave, float pitch, float time) {
  if (wave.Count <= 2) return wave;
  WaveRec r;
  r.Bits = wave.Bits;
  r.Channels = wave.Channels;
  r.Rate = wave.Rate;
  r.Left.assign(static_cast<size_t>(wave.Count) + 1, 0);
  int32_t leftCount = 0;
  if (!PitchTimeChannel(wave.Left, wave.Count, wave.Rate, wave, pitch, time, r.Left, leftCount)) {
    r.Left.assign(1, 0);
    r.Count = 0;
    return r;
  }
  r.Count = leftCount;
  if (wave.Channels != 2) {
    r.Right.assign(1, 0);
    return r;
  }
  r.Right.assign(static_cast<size_t>(leftCount) + 1, 0);
  int32_t rightCount = 0;
  if (PitchTimeChannel(wave.Right, wave.Count, wave.Rate, wave, pitch, time, r.Right, rightCount)) {
    // The two jobs may return different counts, so both channels are cut to the shorter one, plus
    // the unused entry 0.
    r.Count = std::min(leftCount, rightCount);
    r.Left.resize(static_cast<size_t>(r.Count) + 1);
    r.Right.resize(static_cast<size_t>(r.Count) + 1);
  } else {
    r.Right.assign(static_cast<size_t>(leftCount) + 1, 0);
  }
  return r;
}

}  // namespace composer::engine
