#include "services/service5/Service5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/timestretch/TimeStretch.h"

namespace services::service5 {

namespace {

constexpr int kSlots = 10;
constexpr long kWork = 8192;

// One job place. Input points at the caller's samples during Service02 only.
struct StretchSlot {
  const int16_t* input = nullptr;
  int32_t readPosition = 0;
  int32_t inputCount = 0;
  std::vector<int16_t> output;  // kept from job to job
  int32_t outputCount = 0;
  int32_t inUse = 0;            // the slot number while taken
};

std::array<StretchSlot, kSlots + 1>& Slots() {
  static std::array<StretchSlot, kSlots + 1> slots;
  return slots;
}

// Hands input to the stretcher; the last input sample is never handed over.
long Read(StretchSlot& s, float* dest, long frames) {
  if (s.readPosition >= s.inputCount - 1) {
    std::fill_n(dest, frames, 0.0f);
    return 0;
  }
  if (s.readPosition + frames > s.inputCount - 1) {
    std::fill_n(dest, frames, 0.0f);
    frames = s.inputCount - s.readPosition - 1;
  }
  for (long i = 0; i < frames; ++i) dest[i] = s.input[s.readPosition + i] / 32768.0f;
  s.readPosition += static_cast<int32_t>(frames);
  return frames;
}

int16_t ToSample(float v) {
  const double x = std::trunc(static_cast<double>(v) * 32768.0);
  if (std::isnan(x)) return 0;
  return static_cast<int16_t>(std::clamp(x, -32768.0, 32767.0));
}

bool RunJob(StretchSlot& s, float pitch, float tempo, int32_t count, const int16_t* samples) {
  auto stretcher = platform::timestretch::Create(
      1, 44100.0, [&s](float* dest, long frames) { return Read(s, dest, frames); });
  if (!stretcher) return false;
  stretcher->SetTempo(tempo);
  stretcher->SetPitch(pitch);
  s.input = samples;
  s.readPosition = 0;
  s.inputCount = count;
  const int64_t estimate = static_cast<int64_t>(std::trunc(static_cast<double>(count) * tempo + 2048));
  s.output.assign(static_cast<size_t>(estimate), 0);
  std::vector<float> work(kWork);
  int64_t written = 0;
  for (;;) {
    const long made = stretcher->Process(work.data(), kWork);
    if (made <= 0) break;
    if (static_cast<int64_t>(s.output.size()) < written + made)
      s.output.resize(static_cast<size_t>(written + made));
    for (long i = 0; i < made; ++i) s.output[static_cast<size_t>(written + i)] = ToSample(work[static_cast<size_t>(i)]);
    written += made;
  }
  s.input = nullptr;
  s.outputCount = static_cast<int32_t>(std::min(estimate, written));
  return true;
}

}  // namespace

int32_t Service02(int32_t* handle, float pitch, float tempo, int32_t rate, int32_t count,
                  const int16_t* samples, int32_t* outCount) {
  auto& slots = Slots();
  int32_t n = 0;
  for (int32_t i = 1; i <= kSlots && n == 0; ++i)
    if (slots[static_cast<size_t>(i)].inUse == 0) n = i;
  if (n == 0) return 0;
  if (handle) *handle = 0;
  StretchSlot& s = slots[static_cast<size_t>(n)];
  const bool accepted = handle && outCount && samples && rate == 44100 && count >= 2 &&
                        pitch >= 0.25f && pitch <= 4.0f && tempo >= 0.25f && tempo <= 4.0f;
  if (!accepted) return 0;
  s.inUse = n;
  bool ok = false;
  try {
    ok = RunJob(s, pitch, tempo, count, samples);
  } catch (...) {
    ok = false;
  }
  s.input = nullptr;
  if (!ok) {
    s.inUse = 0;
    s.outputCount = 0;
    return 0;
  }
  *handle = n;
  *outCount = s.outputCount;
  return 1;
}

int32_t Service02a(int32_t handle, int32_t* count, int16_t* dest) {
  if (handle < 1 || handle > kSlots || !count) return 0;
  StretchSlot& s = Slots()[static_cast<size_t>(handle)];
  if (s.inUse == 0) return 0;
  const int32_t n = std::clamp(*count, 0, s.outputCount);
  if (n > 0 && !dest) return 0;
  std::copy_n(s.output.begin(), n, dest);
  *count = n;
  s.inUse = 0;
  s.outputCount = 0;
  return 1;
}

}  // namespace services::service5
