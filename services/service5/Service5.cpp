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

// The stretcher's result keeps the input's peak: its windows sum a shifted sound up to a decibel
// above or below the input, so loud beats would clip and low ones turn quiet. The correction stays
// within 6 dB, so a result that is truly near silence is not raised.
void KeepPeak(std::vector<float>& out, const int16_t* samples, int32_t count) {
  int inPeak = 0;
  for (int32_t i = 0; i < count; ++i) inPeak = std::max(inPeak, std::abs(static_cast<int>(samples[i])));
  float outPeak = 0.0f;
  for (float v : out) outPeak = std::max(outPeak, std::abs(v));
  if (inPeak == 0 || !(outPeak > 0.0f)) return;
  const double gain = inPeak / 32768.0 / outPeak;
  if (gain < 0.5 || gain > 2.0) return;
  for (float& v : out) v = static_cast<float>(v * gain);
}

// The stretcher cuts its last window short, so a result may stop on a jump the input never made:
// a click at every step's end. Such an end fades out over its last 10 ms (a raised cosine down to
// nothing); a result that ends like its input is left as it is.
void EndLikeTheInput(std::vector<float>& out, const int16_t* samples, int32_t count) {
  const size_t n = out.size();
  if (n < 2 || count < 2) return;
  const int inStep = std::abs(samples[count - 1] - samples[count - 2]);
  const int outStep = std::abs(ToSample(out[n - 1]) - ToSample(out[n - 2]));
  if (outStep <= inStep) return;
  const size_t fade = std::min<size_t>(441, n / 4 + 1);
  for (size_t k = 0; k < fade; ++k) {
    // k counts back from the last sample, whose weight is 0.
    const double w = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(k) / static_cast<double>(fade));
    out[n - 1 - k] = static_cast<float>(out[n - 1 - k] * w);
  }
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
  std::vector<float> result;
  std::vector<float> work(kWork);
  for (;;) {
    const long made = stretcher->Process(work.data(), kWork);
    if (made <= 0) break;
    result.insert(result.end(), work.begin(), work.begin() + made);
  }
  s.input = nullptr;
  if (static_cast<int64_t>(result.size()) > estimate) result.resize(static_cast<size_t>(estimate));
  KeepPeak(result, samples, count);
  EndLikeTheInput(result, samples, count);
  s.output.assign(static_cast<size_t>(estimate), 0);
  std::transform(result.begin(), result.end(), s.output.begin(), ToSample);
  s.outputCount = static_cast<int32_t>(result.size());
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
