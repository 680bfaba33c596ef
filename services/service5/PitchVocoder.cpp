#include "services/service5/PitchVocoder.h"

#include "editor/effects/algorithms/Workers.h"
#include "services/service5/FrameCrew.h"
#include "services/service5/PhaseMath.h"

#include <algorithm>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <utility>

// A function built once per processor level and picked at load time; under the thread sanitizer
// the pick would run before the sanitizer is ready, so there it is built once.
#if defined(__SANITIZE_THREAD__)
#define QV_TARGET_CLONES(...)
#else
#define QV_TARGET_CLONES(...) __attribute__((target_clones(__VA_ARGS__)))
#endif

namespace services::service5 {

namespace {

constexpr int32_t kOversampling = 16;
constexpr float kPi = std::numbers::pi_v<float>;

bool AcceptedFrame(int32_t frame) {
  for (int32_t f = 32; f <= PitchVocoder::kBlock; f *= 2)
    if (frame == f) return true;
  return false;
}

// The vocoder's frames are many small independent jobs (a minute of sound holds 20,000 of them):
// as many threads as there are processors, up to eight.
int VocoderThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

}  // namespace

PitchVocoder::PitchVocoder(Schedule schedule)
    : schedule_(schedule),
      inQueue_(kBlock),
      outQueue_(kBlock),
      spectrum_(2 * kBlock),
      lastPhase_(kBlock / 2 + 1),
      phaseSum_(kBlock / 2 + 1),
      accumulator_(2 * kBlock),
      window_(kBlock),
      magnitude_(kBlock / 2 + 1),
      phase_(kBlock / 2 + 1),
      synMagn_(kBlock / 2 + 1),
      increment_(kBlock / 2 + 1),
      sums_(kBlock / 2 + 1) {}

PitchVocoder::~PitchVocoder() = default;

int32_t PitchVocoder::ShiftBlock(float factor, int32_t rate, int32_t frameSize, int16_t* samples) {
  if (!samples) return 0;
  const int32_t frame = frameSize == 0 ? 2048 : frameSize;
  if (!AcceptedFrame(frame)) return 0;
  if (!(factor >= 0.1f && factor <= 4.0f)) return 0;
  const float inGain = std::min(factor, 0.6f);
  const float outGain = 0.8f / inGain;
  std::vector<float> values(kBlock);
  for (int32_t i = 0; i < kBlock; ++i) values[i] = static_cast<float>(samples[i]) / 32768.0f * inGain;
  if (schedule_ == Schedule::FramesAhead)
    RunAhead(factor, frame, static_cast<float>(rate), values.data(), kBlock);
  else
    Run(factor, frame, static_cast<float>(rate), values.data(), kBlock);
  for (int32_t i = 0; i < kBlock; ++i) {
    const float v = std::trunc(values[i] * 32767.0f * outGain);
    samples[i] = static_cast<int16_t>(std::fabs(v) > 32767.0f ? (v > 0 ? 32767 : -32767) : v);
  }
  return 1;
}

int32_t PitchVocoder::Prepare(int32_t frame) {
  const int32_t latency = frame - frame / kOversampling;
  // A new frame size starts the queue position over within the new frame.
  if (rover_ < latency || rover_ >= frame) rover_ = latency;
  if (windowFrame_ != frame) {
    for (int32_t k = 0; k < frame; ++k)
      window_[k] = 0.5f - 0.5f * std::cos(2.0f * kPi * static_cast<float>(k) / static_cast<float>(frame));
    windowFrame_ = frame;
  }
  return latency;
}

void PitchVocoder::Run(float factor, int32_t frame, float rate, float* values, int32_t count) {
  const int32_t latency = Prepare(frame);
  for (int32_t i = 0; i < count; ++i) {
    inQueue_[rover_] = values[i];
    values[i] = outQueue_[rover_ - latency];
    if (++rover_ < frame) continue;
    rover_ = latency;
    ProcessFrame(factor, frame, rate);
  }
}

// The queue holds the last Frame samples of the stream whenever a frame is due, so every frame of
// the block can be read from the queue's content followed by the block: analysed first on the
// effect threads, then the phase sums carried in frame order, then the syntheses on the threads,
// and last the block walked as Run walks it, each frame's result added in at its place.
void PitchVocoder::RunAhead(float factor, int32_t frame, float rate, float* values, int32_t count) {
  const int32_t latency = Prepare(frame);
  ends_.clear();
  for (int32_t i = 0, r = rover_; i < count; ++i) {
    if (++r < frame) continue;
    r = latency;
    ends_.push_back(i);
  }
  const auto frames = static_cast<int32_t>(ends_.size());
  const int32_t bins = frame / 2 + 1;
  stream_.assign(inQueue_.begin(), inQueue_.begin() + rover_);
  stream_.insert(stream_.end(), values, values + count);
  const auto spectrumSize = static_cast<size_t>(2 * frame), binsSize = static_cast<size_t>(bins);
  spectra_.resize(spectrumSize * static_cast<size_t>(frames));
  for (auto* v : {&magnitudes_, &phases_, &synMagns_, &increments_, &sumsAhead_})
    v->resize(binsSize * static_cast<size_t>(frames));
  const int32_t first = rover_;
  if (!crew_) crew_ = std::make_unique<FrameCrew>(VocoderThreads());
  crew_->ForEachPart(frames, [&](int32_t from, int32_t to) {
    for (int32_t f = from; f < to; ++f)
      Analyse(stream_.data() + first + ends_[static_cast<size_t>(f)] + 1 - frame, frame,
              spectra_.data() + spectrumSize * static_cast<size_t>(f), magnitudes_.data() + binsSize * static_cast<size_t>(f),
              phases_.data() + binsSize * static_cast<size_t>(f));
  });
  // A frame's bins need only its own phases and those of the frame before.
  crew_->ForEachPart(frames, [&](int32_t from, int32_t to) {
    for (int32_t f = from; f < to; ++f) {
      const size_t at = binsSize * static_cast<size_t>(f);
      MapBins(factor, frame, rate, magnitudes_.data() + at, phases_.data() + at,
              f == 0 ? lastPhase_.data() : phases_.data() + at - binsSize, synMagns_.data() + at,
              increments_.data() + at);
    }
  });
  // The phase sums go on frame after frame, but each bin's only from its own: the bins are shared
  // among the threads in groups of a cache line's sixteen, each thread carrying its bins through
  // the frames in order (and no two threads writing one line but at the groups' edges).
  constexpr int32_t kGroup = 16;
  crew_->ForEachPart((bins + kGroup - 1) / kGroup, [&](int32_t from, int32_t to) {
    const int32_t first = from * kGroup, last = std::min(bins, to * kGroup);
    for (int32_t f = 0; f < frames; ++f) {
      const size_t at = binsSize * static_cast<size_t>(f);
      AdvancePhases(first, last, increments_.data() + at, sumsAhead_.data() + at);
    }
  });
  if (frames > 0) std::copy_n(phases_.end() - static_cast<std::ptrdiff_t>(binsSize), bins, lastPhase_.begin());
  crew_->ForEachPart(frames, [&](int32_t from, int32_t to) {
    for (int32_t f = from; f < to; ++f)
      Synthesize(frame, synMagns_.data() + binsSize * static_cast<size_t>(f), sumsAhead_.data() + binsSize * static_cast<size_t>(f),
                 spectra_.data() + spectrumSize * static_cast<size_t>(f));
  });
  EmitAll(frame, latency, frames, values, count);
}

// What Emit does frame after frame, over the whole block at once: the accumulator laid out along
// the block, so that no frame shifts it (nor the input queue) along. Each place still gets the
// frames' shares added in frame order; the accumulator's places past the frame, which Emit shifts
// in unchanged at every step, come in at every step here too.
void PitchVocoder::EmitAll(int32_t frame, int32_t latency, int32_t frames, float* values, int32_t count) {
  const int32_t step = frame - latency;
  const auto spectrumSize = static_cast<size_t>(2 * frame);
  along_.resize(static_cast<size_t>(frame + frames * step));
  std::copy_n(accumulator_.begin(), frame, along_.begin());
  for (int32_t h = 0; h < frames; ++h)
    std::copy_n(accumulator_.begin() + frame, step, along_.begin() + frame + h * step);
  // Each piece of a hop's places gets the frames that reach it, in frame order (as one frame after
  // another would add them), so the pieces go on the effect threads.
  const int32_t overlap = frame / step;
  crew_->ForEachPart(frames + overlap - 1, [&](int32_t from, int32_t to) {
    for (int32_t q = from; q < to; ++q)
      for (int32_t h = std::max(0, q - overlap + 1); h <= std::min(frames - 1, q); ++h)
        AddFrame(frame, spectra_.data() + spectrumSize * static_cast<size_t>(h), along_.data() + h * step,
                 (q - h) * step, step);
  });
  // Each sample gives the output of the last frame completed before it (the queue's before the
  // first), at the queue position it comes to.
  const float* pending = outQueue_.data();
  int32_t i = 0;
  for (int32_t h = 0; h <= frames; ++h) {
    const int32_t last = h < frames ? ends_[static_cast<size_t>(h)] : count - 1;
    for (; i <= last; ++i, ++rover_) values[i] = pending[rover_ - latency];
    if (h == frames) break;
    pending = along_.data() + h * step;
    rover_ = latency;
  }
  // The queue holds the stream's last samples up to the position it has come to, and past it what
  // the last frame held there (the samples a larger frame size reads next).
  std::copy(stream_.end() - rover_, stream_.end(), inQueue_.begin());
  if (frames > 0) {
    std::copy_n(pending, step, outQueue_.begin());
    std::copy_n(along_.begin() + frames * step, frame, accumulator_.begin());
    const auto lastFrame = stream_.begin() + (stream_.size() - static_cast<size_t>(step + rover_));
    std::copy(lastFrame + rover_, lastFrame + frame, inQueue_.begin() + rover_);
  }
}

void PitchVocoder::ProcessFrame(float factor, int32_t frame, float rate) {
  float* s = spectrum_.data();
  Analyse(inQueue_.data(), frame, s, magnitude_.data(), phase_.data());
  MapBins(factor, frame, rate, magnitude_.data(), phase_.data(), lastPhase_.data(), synMagn_.data(),
          increment_.data());
  std::copy_n(phase_.begin(), frame / 2 + 1, lastPhase_.begin());
  AdvancePhases(frame, increment_.data(), sums_.data());
  Synthesize(frame, synMagn_.data(), sums_.data(), s);
  Emit(frame, s);
}

void PitchVocoder::Analyse(const float* input, int32_t frame, float* s, float* magnitude, float* phase) const {
  const int32_t half = frame / 2;
  // Each point written straight to its bit-reversed place (where the transform's reordering
  // would move it).
  const int32_t* reversed = BitReversal(frame, -1);
  for (int32_t k = 0; k < frame; ++k) {
    const auto at = 2 * static_cast<size_t>(reversed[k]);
    s[at] = input[k] * window_[k];
    s[at + 1] = 0;
  }
  TransformReordered(s, frame, -1);
  MagnitudesAndPhases(s, half + 1, magnitude, phase);
}

void PitchVocoder::MapBins(float factor, int32_t frame, float rate, const float* magnitude, const float* phase,
                           const float* lastPhase, float* synMagnitude, float* increment) const {
  // Each thread's own true and shifted frequencies.
  thread_local std::vector<float> anaFreq(kBlock), synFreq(kBlock);
  const int32_t half = frame / 2;
  const int32_t step = frame / kOversampling;
  const float binWidth = rate / static_cast<float>(frame);
  const float advance = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(frame);
  TrueFrequencies(phase, lastPhase, half + 1, advance, binWidth, static_cast<float>(kOversampling), anaFreq.data());
  std::fill_n(synMagnitude, half + 1, 0.0f);
  std::fill_n(synFreq.begin(), half + 1, 0.0f);
  for (int32_t k = 0; k <= half; ++k) {
    const auto j = static_cast<int32_t>(static_cast<float>(k) * factor);
    if (j > half) continue;
    synMagnitude[j] += magnitude[k];
    synFreq[j] = anaFreq[k] * factor;
  }
  for (int32_t k = 0; k <= half; ++k)
    increment[k] = (synFreq[k] - static_cast<float>(k) * binWidth) / binWidth * 2.0f * kPi /
                       static_cast<float>(kOversampling) +
                   static_cast<float>(k) * advance;
}

void PitchVocoder::AdvancePhases(int32_t from, int32_t to, const float* increment, float* sums) {
  AdvanceWrapped(from, to, increment, phaseSum_.data(), sums);
}

void PitchVocoder::Synthesize(int32_t frame, const float* synMagnitude, const float* sums, float* s) const {
  // Each bin written straight to its bit-reversed place, as in Analyse.
  const int32_t* reversed = BitReversal(frame, 1);
  for (int32_t k = 0; k <= frame / 2; ++k) {
    const auto at = 2 * static_cast<size_t>(reversed[k]);
    // A bin nothing was shifted to takes its zeros (signed as the products would be) without the
    // sine and cosine.
    if (synMagnitude[k] == 0.0f && !std::signbit(synMagnitude[k]) && ZeroProductsKnown(sums[k])) {
      s[at] = ZeroTimesCos(sums[k]);
      s[at + 1] = ZeroTimesSin(sums[k]);
      continue;
    }
    // One call for both: the C library's sincosf gives its sinf's and cosf's results bit for bit.
    float sine = 0, cosine = 0;
    ::sincosf(sums[k], &sine, &cosine);
    s[at] = synMagnitude[k] * cosine;
    s[at + 1] = synMagnitude[k] * sine;
  }
  for (int32_t k = frame / 2 + 1; k < frame; ++k) {
    const auto at = 2 * static_cast<size_t>(reversed[k]);
    s[at] = 0.0f;
    s[at + 1] = 0.0f;
  }
  TransformReordered(s, frame, 1);
}

void PitchVocoder::AddFrame(int32_t frame, const float* s, float* accumulator, int32_t first, int32_t count) const {
  // 2 × window / (half × 16): a power of two, so the product is the one of that order exactly.
  // Hann² over 16 overlaps sums to 6 and the one-sided spectrum counts twice, so at factor 1 a
  // steady tone comes out at 1.5 times its level here (1.2 after the block's 0.8).
  const float scale = 2.0f / (static_cast<float>(frame / 2) * static_cast<float>(kOversampling));
  for (int32_t k = first; k < first + count; ++k) accumulator[k] += window_[k] * s[2 * k] * scale;
}

void PitchVocoder::Emit(int32_t frame, const float* s) {
  const int32_t step = frame / kOversampling;
  AddFrame(frame, s, accumulator_.data(), 0, frame);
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
  std::vector<int32_t> reversed;  // each point's place in bit-reversed order
  std::vector<float> urs, uis;
};

const TransformPlan& PlanFor(int32_t n, int32_t sign) {
  thread_local TransformPlan plans[2];
  TransformPlan& p = plans[sign > 0 ? 1 : 0];
  if (p.n == n) return p;
  p.swaps.clear();
  p.reversed.assign(static_cast<size_t>(std::max(n, 1)), 0);
  for (int32_t i = 1, j = 0; i < n; ++i) {
    int32_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    p.reversed[static_cast<size_t>(i)] = j;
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
QV_TARGET_CLONES("avx2", "default") void TransformStages(float* __restrict__ data, int32_t n,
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

#if defined(__x86_64__)
// The same stages with four butterflies at once from a half span of four up: the same products,
// sums and differences of the same numbers (the imaginary part adds its two products the other
// way round, which gives the same sum), so the same results bit for bit. No multiply-add is
// fused: this build has none.
// Four butterflies: L and H hold four (real, imaginary) points each, turned by (Ur, Ui) paired
// likewise.
__attribute__((target("avx2"), always_inline)) inline void ButterflyBy4(__m256& l, __m256& h, __m256 ur, __m256 ui) {
  const __m256 byUr = _mm256_mul_ps(h, ur);                           // re·ur, im·ur
  const __m256 byUi = _mm256_permute_ps(_mm256_mul_ps(h, ui), 0xB1);  // im·ui, re·ui
  const __m256 t = _mm256_addsub_ps(byUr, byUi);                     // re·ur − im·ui, im·ur + re·ui
  h = _mm256_sub_ps(l, t);
  l = _mm256_add_ps(l, t);
}

__attribute__((target("avx2"))) void TransformStagesBy4(float* __restrict__ data, int32_t n,
                                                       const float* __restrict__ allUr,
                                                       const float* __restrict__ allUi) {
  const __m256i pairs = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
  // Half spans of one and two: four butterflies at once from two blocks' worth of points (four
  // blocks of two, or two of four), their low and high points gathered and put back.
  int32_t halfSpan = 1;
  if (n >= 8) {
    {
      const __m256 ur = _mm256_set1_ps(allUr[0]), ui = _mm256_set1_ps(allUi[0]);
      for (int32_t b = 0; b < n; b += 8) {
        const __m256d a = _mm256_loadu_pd(reinterpret_cast<const double*>(data + 2 * b));
        const __m256d c = _mm256_loadu_pd(reinterpret_cast<const double*>(data + 2 * b + 8));
        __m256 l = _mm256_castpd_ps(_mm256_unpacklo_pd(a, c)), h = _mm256_castpd_ps(_mm256_unpackhi_pd(a, c));
        ButterflyBy4(l, h, ur, ui);
        _mm256_storeu_pd(reinterpret_cast<double*>(data + 2 * b), _mm256_unpacklo_pd(_mm256_castps_pd(l), _mm256_castps_pd(h)));
        _mm256_storeu_pd(reinterpret_cast<double*>(data + 2 * b + 8), _mm256_unpackhi_pd(_mm256_castps_pd(l), _mm256_castps_pd(h)));
      }
    }
    {
      const __m256 ur = _mm256_setr_ps(allUr[1], allUr[1], allUr[2], allUr[2], allUr[1], allUr[1], allUr[2], allUr[2]);
      const __m256 ui = _mm256_setr_ps(allUi[1], allUi[1], allUi[2], allUi[2], allUi[1], allUi[1], allUi[2], allUi[2]);
      for (int32_t b = 0; b < n; b += 8) {
        const __m256 a = _mm256_loadu_ps(data + 2 * b), c = _mm256_loadu_ps(data + 2 * b + 8);
        __m256 l = _mm256_permute2f128_ps(a, c, 0x20), h = _mm256_permute2f128_ps(a, c, 0x31);
        ButterflyBy4(l, h, ur, ui);
        _mm256_storeu_ps(data + 2 * b, _mm256_permute2f128_ps(l, h, 0x20));
        _mm256_storeu_ps(data + 2 * b + 8, _mm256_permute2f128_ps(l, h, 0x31));
      }
    }
    halfSpan = 4;
  }
  for (; halfSpan < n; halfSpan *= 2) {
    const float* urs = allUr + (halfSpan - 1);
    const float* uis = allUi + (halfSpan - 1);
    for (int32_t b = 0; b < n; b += 2 * halfSpan) {
      float* __restrict__ lo = data + 2 * b;
      float* __restrict__ hi = data + 2 * (b + halfSpan);
      if (halfSpan < 4) {
        for (int32_t j = 0; j < halfSpan; ++j) Butterfly(lo + 2 * j, hi + 2 * j, urs[j], uis[j]);
        continue;
      }
      for (int32_t j = 0; j < halfSpan; j += 4) {
        const __m256 ur = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(_mm_loadu_ps(urs + j)), pairs);
        const __m256 ui = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(_mm_loadu_ps(uis + j)), pairs);
        __m256 l = _mm256_loadu_ps(lo + 2 * j), h = _mm256_loadu_ps(hi + 2 * j);
        ButterflyBy4(l, h, ur, ui);
        _mm256_storeu_ps(hi + 2 * j, h);
        _mm256_storeu_ps(lo + 2 * j, l);
      }
    }
  }
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

}  // namespace

void PitchVocoder::Transform(float* data, int32_t n, int32_t sign) {
  const TransformPlan& plan = PlanFor(n, sign);
  // Each point's two floats move as one 8-byte word.
  for (const auto& [i, j] : plan.swaps) {
    uint64_t a, b;
    std::memcpy(&a, data + 2 * i, sizeof a);
    std::memcpy(&b, data + 2 * j, sizeof b);
    std::memcpy(data + 2 * i, &b, sizeof b);
    std::memcpy(data + 2 * j, &a, sizeof a);
  }
  TransformReordered(data, n, sign);
}

const int32_t* PitchVocoder::BitReversal(int32_t n, int32_t sign) { return PlanFor(n, sign).reversed.data(); }

void PitchVocoder::TransformReordered(float* data, int32_t n, int32_t sign) {
  const TransformPlan& plan = PlanFor(n, sign);
#if defined(__x86_64__)
  if (HasAvx2()) {
    TransformStagesBy4(data, n, plan.urs.data(), plan.uis.data());
    return;
  }
#endif
  TransformStages(data, n, plan.urs.data(), plan.uis.data());
}

}  // namespace services::service5
