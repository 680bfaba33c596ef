#include "services/service5/PitchVocoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace services::service5 {

namespace {

constexpr int32_t kOversampling = 16;
constexpr float kPi = std::numbers::pi_v<float>;

bool AcceptedFrame(int32_t frame) {
  for (int32_t f = 32; f <= PitchVocoder::kBlock; f *= 2)
    if (frame == f) return true;
  return false;
}

// Phase kept within (−π, π]: the same angle, so the sum cannot outgrow single precision.
float WrapPhase(double phase) {
  auto r = static_cast<float>(std::remainder(phase, 2 * std::numbers::pi));
  return r <= -kPi ? r + 2 * kPi : r;
}

}  // namespace

PitchVocoder::PitchVocoder()
    : inQueue_(kBlock),
      outQueue_(kBlock),
      spectrum_(2 * kBlock),
      lastPhase_(kBlock / 2 + 1),
      phaseSum_(kBlock / 2 + 1),
      accumulator_(2 * kBlock),
      anaFreq_(kBlock),
      anaMagn_(kBlock),
      synFreq_(kBlock),
      synMagn_(kBlock),
      window_(kBlock) {}

int32_t PitchVocoder::ShiftBlock(float factor, int32_t rate, int32_t frameSize, int16_t* samples) {
  if (!samples) return 0;
  const int32_t frame = frameSize == 0 ? 2048 : frameSize;
  if (!AcceptedFrame(frame)) return 0;
  if (!(factor >= 0.1f && factor <= 4.0f)) return 0;
  const float inGain = std::min(factor, 0.6f);
  const float outGain = 0.8f / inGain;
  std::vector<float> values(kBlock);
  for (int32_t i = 0; i < kBlock; ++i) values[i] = static_cast<float>(samples[i]) / 32768.0f * inGain;
  Run(factor, frame, static_cast<float>(rate), values.data(), kBlock);
  for (int32_t i = 0; i < kBlock; ++i) {
    const float v = std::trunc(values[i] * 32767.0f * outGain);
    samples[i] = static_cast<int16_t>(std::fabs(v) > 32767.0f ? (v > 0 ? 32767 : -32767) : v);
  }
  return 1;
}

void PitchVocoder::Run(float factor, int32_t frame, float rate, float* values, int32_t count) {
  const int32_t latency = frame - frame / kOversampling;
  // A new frame size starts the queue position over within the new frame.
  if (rover_ < latency || rover_ >= frame) rover_ = latency;
  if (windowFrame_ != frame) {
    for (int32_t k = 0; k < frame; ++k)
      window_[k] = 0.5f - 0.5f * std::cos(2.0f * kPi * static_cast<float>(k) / static_cast<float>(frame));
    windowFrame_ = frame;
  }
  for (int32_t i = 0; i < count; ++i) {
    inQueue_[rover_] = values[i];
    values[i] = outQueue_[rover_ - latency];
    if (++rover_ < frame) continue;
    rover_ = latency;
    ProcessFrame(factor, frame, rate);
  }
}

void PitchVocoder::ProcessFrame(float factor, int32_t frame, float rate) {
  const int32_t half = frame / 2;
  const int32_t step = frame / kOversampling;
  const float binWidth = rate / static_cast<float>(frame);
  const float advance = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(frame);
  float* s = spectrum_.data();

  for (int32_t k = 0; k < frame; ++k) {
    s[2 * k] = inQueue_[k] * window_[k];
    s[2 * k + 1] = 0;
  }
  Transform(s, frame, -1);

  for (int32_t k = 0; k <= half; ++k) {
    const float re = s[2 * k], im = s[2 * k + 1];
    const float magnitude = 2.0f * std::sqrt(re * re + im * im);
    const float phase = std::atan2(im, re);
    float d = phase - lastPhase_[k];
    lastPhase_[k] = phase;
    d -= static_cast<float>(k) * advance;
    auto q = static_cast<int64_t>(d / kPi);
    q = q >= 0 ? q + (q & 1) : q - (q & 1);
    d -= kPi * static_cast<float>(q);
    d = static_cast<float>(kOversampling) * d / (2.0f * kPi);
    anaFreq_[k] = static_cast<float>(k) * binWidth + d * binWidth;
    anaMagn_[k] = magnitude;
  }

  std::fill_n(synMagn_.begin(), frame, 0.0f);
  std::fill_n(synFreq_.begin(), frame, 0.0f);
  for (int32_t k = 0; k <= half; ++k) {
    const auto j = static_cast<int32_t>(static_cast<float>(k) * factor);
    if (j > half) continue;
    synMagn_[j] += anaMagn_[k];
    synFreq_[j] = anaFreq_[k] * factor;
  }

  for (int32_t k = 0; k <= half; ++k) {
    const float d = (synFreq_[k] - static_cast<float>(k) * binWidth) / binWidth * 2.0f * kPi /
                        static_cast<float>(kOversampling) +
                    static_cast<float>(k) * advance;
    phaseSum_[k] = WrapPhase(static_cast<double>(phaseSum_[k]) + d);
    s[2 * k] = synMagn_[k] * std::cos(phaseSum_[k]);
    s[2 * k + 1] = synMagn_[k] * std::sin(phaseSum_[k]);
  }
  std::fill(s + frame + 2, s + 2 * frame, 0.0f);
  Transform(s, frame, 1);

  // Hann² over 16 overlaps sums to 6, and the one-sided spectrum counts twice: 12 × half in all.
  const float scale = 1.0f / (12.0f * static_cast<float>(half));
  for (int32_t k = 0; k < frame; ++k) accumulator_[k] += window_[k] * s[2 * k] * scale;
  std::copy_n(accumulator_.begin(), step, outQueue_.begin());
  std::copy(accumulator_.begin() + step, accumulator_.begin() + step + frame, accumulator_.begin());
  std::copy(inQueue_.begin() + step, inQueue_.begin() + frame, inQueue_.begin());
}

namespace {

// What a transform of N points in one direction needs besides the data: the pairs the bit
// reversal swaps, and each stage's turning factors made by its recurrence (stage of half span H
// from index H − 1).
struct TransformPlan {
  int32_t n = 0;
  std::vector<std::pair<int32_t, int32_t>> swaps;
  std::vector<float> urs, uis;
};

const TransformPlan& PlanFor(int32_t n, int32_t sign) {
  thread_local TransformPlan plans[2];
  TransformPlan& p = plans[sign > 0 ? 1 : 0];
  if (p.n == n) return p;
  p.swaps.clear();
  for (int32_t i = 1, j = 0; i < n; ++i) {
    int32_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) p.swaps.emplace_back(i, j);
  }
  p.urs.assign(static_cast<size_t>(std::max(n - 1, 0)), 0.0f);
  p.uis.assign(p.urs.size(), 0.0f);
  for (int32_t span = 2; span <= n; span *= 2) {
    const int32_t halfSpan = span / 2;
    const float angle = kPi / static_cast<float>(halfSpan);
    const float wr = std::cos(angle), wi = static_cast<float>(sign) * std::sin(angle);
    float ur = 1, ui = 0;
    for (int32_t j = 0; j < halfSpan; ++j) {
      p.urs[static_cast<size_t>(halfSpan - 1 + j)] = ur;
      p.uis[static_cast<size_t>(halfSpan - 1 + j)] = ui;
      const float t = ur * wr - ui * wi;
      ui = ur * wi + ui * wr;
      ur = t;
    }
  }
  p.n = n;
  return p;
}

// One butterfly: Lo and Hi, each a (real, imaginary) pair, turned by (Ur, Ui).
inline void Butterfly(float* lo, float* hi, float ur, float ui) {
  const float tr = hi[0] * ur - hi[1] * ui;
  const float ti = hi[0] * ui + hi[1] * ur;
  hi[0] = lo[0] - tr;
  hi[1] = lo[1] - ti;
  lo[0] += tr;
  lo[1] += ti;
}

// The butterfly stages over the bit-reversed points: in each block of 2H interleaved points, point
// j and point j + H turned by (Ur[j], Ui[j]).
__attribute__((target_clones("avx2", "default"))) void TransformStages(float* __restrict__ data, int32_t n,
                                                                       const float* __restrict__ allUr,
                                                                       const float* __restrict__ allUi) {
  for (int32_t halfSpan = 1; halfSpan < n; halfSpan *= 2) {
    const float* urs = allUr + (halfSpan - 1);
    const float* uis = allUi + (halfSpan - 1);
    for (int32_t b = 0; b < n; b += 2 * halfSpan) {
      float* __restrict__ lo = data + 2 * b;
      float* __restrict__ hi = data + 2 * (b + halfSpan);
      for (int32_t j = 0; j < halfSpan; ++j) Butterfly(lo + 2 * j, hi + 2 * j, urs[j], uis[j]);
    }
  }
}

}  // namespace

void PitchVocoder::Transform(float* data, int32_t n, int32_t sign) {
  const TransformPlan& plan = PlanFor(n, sign);
  for (const auto& [i, j] : plan.swaps) {
    std::swap(data[2 * i], data[2 * j]);
    std::swap(data[2 * i + 1], data[2 * j + 1]);
  }
  TransformStages(data, n, plan.urs.data(), plan.uis.data());
}

}  // namespace services::service5
