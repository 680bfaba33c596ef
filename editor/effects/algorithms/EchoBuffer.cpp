#include "editor/effects/algorithms/EchoBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "editor/core/base/Progress.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/Rounding.h"
#include "editor/effects/algorithms/Workers.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"

namespace editor::effects {

using editor::effectdialogs::EchoParams;
using editor::store::BlkCarrBuffClass;

namespace {

constexpr int32_t kChunk = 65536;

int16_t MixOne(float gain, int16_t in, int16_t acc, const SampleLimits& limits) {
  // |gain × in + acc| stays far below 2^51 (gains are at most 100).
  return limits.Clip(RoundHalfEvenBelow2p51(static_cast<double>(gain) * in + acc));
}

// Dest[i] = MixOne(Gain, Source[i], Dest[i]) for Count samples, four at a time where the
// processor has SSE2 (the same double arithmetic, the clip before the conversion).
void MixRun(float gain, const int16_t* source, int16_t* dest, int32_t count, const SampleLimits limits) {
  int32_t i = 0;
#if defined(__SSE2__)
  const WeightedSums sums(gain, limits.Min, limits.Max);
  for (; i + 4 <= count; i += 4) {
    const __m128i s16 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d16 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dest + i));
    const __m128i s = _mm_srai_epi32(_mm_unpacklo_epi16(s16, s16), 16);  // four sign-extended
    const __m128i d = _mm_srai_epi32(_mm_unpacklo_epi16(d16, d16), 16);
    const __m128i r = sums(s, d);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + i), _mm_packs_epi32(r, r));
  }
#endif
  for (; i < count; ++i) dest[i] = MixOne(gain, source[i], dest[i], limits);
}

// Dest[i] = Dest[i] + Add[i] clipped to Limits, eight at a time where the processor has SSE2
// (a saturating 16-bit addition, then the 8-bit range where that applies).
void AddClipped(const int16_t* add, int16_t* dest, int32_t count, const SampleLimits limits) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i lo = _mm_set1_epi16(static_cast<int16_t>(limits.Min));
  const __m128i hi = _mm_set1_epi16(static_cast<int16_t>(limits.Max));
  for (; i + 8 <= count; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(add + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
    const __m128i r = _mm_min_epi16(_mm_max_epi16(_mm_adds_epi16(a, d), lo), hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), r);
  }
#endif
  for (; i < count; ++i) dest[i] = limits.Clip(static_cast<double>(dest[i]) + add[i]);
}

// The input of an echo held from some position on, read once: positions Oldest() .. Loaded() of
// a channel in a ring of a power-of-two size.
class InputHistory {
 public:
  InputHistory(BlkCarrBuffClass& in, int32_t span) : in_(in) {
    size_t size = 1;
    while (size < static_cast<size_t>(span)) size <<= 1;
    ring_.resize(size);
  }
  // Reads up to position To (from 1), keeping at least the last Span positions.
  void LoadTo(int32_t to) {
    while (loaded_ < to) {
      const size_t at = static_cast<size_t>(loaded_) & (ring_.size() - 1);  // the slot of position loaded_ + 1
      const auto count = static_cast<int32_t>(std::min<int64_t>(to - loaded_, static_cast<int64_t>(ring_.size() - at)));
      in_.QuickBuffGet(loaded_ + 1, ring_.data() + at, count);
      loaded_ += count;
    }
  }
  // Calls Use(pointer, count) over the held positions From .. To, in order, in at most two runs.
  template <class Use>
  void Runs(int32_t from, int32_t to, Use&& use) const {
    while (from <= to) {
      const size_t at = static_cast<size_t>(from - 1) & (ring_.size() - 1);
      const auto count = static_cast<int32_t>(std::min<int64_t>(int64_t{to} - from + 1, static_cast<int64_t>(ring_.size() - at)));
      use(ring_.data() + at, count);
      from += count;
    }
  }

 private:
  BlkCarrBuffClass& in_;
  std::vector<int16_t> ring_;
  int32_t loaded_ = 0;
};

// Rings above this many samples are not kept: the input is then read again for every repeat.
constexpr int64_t kLargestHistory = int64_t{1} << 24;

}  // namespace

uint32_t EchoSeed(const EchoParams& params) {
  const double value = static_cast<double>(params.NextDelay) + params.DelayVariation;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return static_cast<uint32_t>(bits ^ (bits >> 32));
}

EchoRepeats PlanEcho(int32_t inLength, int32_t rate, const EchoParams& params) {
  platform::ui::Randoms::Get().Seed(EchoSeed(params));
  EchoRepeats plan;
  float gain = 1.0f;
  int64_t length = 0;
  for (int32_t k = 1; k <= params.Repeats; ++k) {
    float d = params.FirstDelay;
    if (k >= 2) {
      const float r1 = platform::ui::Rnd();
      const float r2 = platform::ui::Rnd();
      const float sign = r1 > 0.5f ? 1.0f : (r1 < 0.5f ? -1.0f : 0.0f);
      d = sign * r2 * (static_cast<float>(params.DelayVariation) / 100.0f) * params.NextDelay +
          (params.FirstDelay + params.NextDelay * static_cast<float>(k - 1));
    }
    const double samples = std::nearbyint(static_cast<double>(d) * rate);
    if (samples > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
    const int32_t delay = samples < 0 ? 0 : static_cast<int32_t>(samples);
    length = std::max(length, int64_t{inLength} + delay);
    if (length > std::numeric_limits<int32_t>::max()) throw qv::ProjectError("Overflow", 6);
    gain = gain * static_cast<float>(params.VolumeReduction) / 100.0f;
    if (gain > 100.0f) gain = 100.0f;
    plan.Delays.push_back(delay);
    plan.Gains.push_back(gain);
  }
  plan.OutLength = static_cast<int32_t>(length);
  return plan;
}

editor::equalizer::BandGainCurve HiFiCurve(int32_t hiFi) {
  const double h = hiFi < 100 ? hiFi / 2.0 - 50.0 : (hiFi - 100) / 6.0;
  const double top = std::nearbyint(h);
  editor::equalizer::BandGainCurve curve;
  curve.Set({0, static_cast<int32_t>(std::nearbyint(top / 4)), static_cast<int32_t>(std::nearbyint(top / 2)),
             static_cast<int32_t>(top)});
  return curve;
}

namespace {

// The dry audio under an echo: In followed by After.
struct DryAudio {
  BlkCarrBuffClass& In;
  BlkCarrBuffClass& After;
  int32_t End() const { return In.WaveINos + After.WaveINos; }
  // Dest[0 .. Count) += the dry audio from position At on, clipped; nothing past its end.
  void AddTo(int32_t at, int16_t* dest, int32_t count, std::vector<int16_t>& scratch, const SampleLimits& limits) const {
    const int32_t n = In.WaveINos;
    const int32_t take = std::min(count, End() - at + 1);
    if (take <= 0) return;
    const int32_t own = std::clamp(n - at + 1, 0, take);
    if (own > 0) In.QuickBuffGet(at, scratch.data(), own);
    if (take > own) After.QuickBuffGet(at + own - n, scratch.data() + own, take - own);
    AddClipped(scratch.data(), dest, take, limits);
  }
};

// EchoBuffer, with the dry audio (when given) added to the output as it is written.
void Echo(BlkCarrBuffClass& in, const DryAudio* dry, int32_t rate, int32_t bits, const EchoParams& params,
          std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  auto progress = editor::core::ProgressDisplay::Join();
  float base = progress.Current();
  const SampleLimits limits = SampleLimits::ForBits(bits);
  const int32_t n = in.WaveINos;
  const EchoRepeats plan = PlanEcho(n, rate, params);
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  out->ReDimSize(plan.OutLength);
  const size_t repeats = plan.Delays.size();
  if (repeats == 0 || n <= 0) return;
  std::vector<int16_t> acc(kChunk), source(kChunk);

  if (params.HiFiReduction == 100) {
    // Each output run once, from every repeat in order. The input is read once into a ring that
    // spans the delays and two batches of runs when that is small enough; the runs of a batch are
    // then computed at once while this thread writes the batch before and reads the next one.
    // The dry audio's own part is the input, taken from the ring too.
    const int32_t length = plan.OutLength;
    const auto [shortest, longest] = std::minmax_element(plan.Delays.begin(), plan.Delays.end());
    const int threads = EffectThreads();
    // A thread's task: 16 runs, long enough that starting it costs little.
    constexpr int32_t kTask = 16 * kChunk;
    const int64_t span = int64_t{*longest} + 2 * int64_t{kTask} * threads;
    std::unique_ptr<InputHistory> history;
    if (span <= kLargestHistory) history = std::make_unique<InputHistory>(in, static_cast<int32_t>(span));
    const int perBatch = history ? threads : 1;
    struct Batch {
      int used = 0;
      std::vector<int32_t> starts, counts;
      std::vector<std::vector<int16_t>> sums, drys;
    };
    Batch batches[2];
    for (Batch& b : batches) {
      b.starts.resize(static_cast<size_t>(perBatch));
      b.counts.resize(static_cast<size_t>(perBatch));
      b.sums.assign(static_cast<size_t>(perBatch), std::vector<int16_t>(history ? kTask : kChunk));
      b.drys.assign(static_cast<size_t>(perBatch), std::vector<int16_t>(history ? kTask : kChunk));
    }
    // The repeats of the output run of Count samples from A into Sum; with the ring, also the
    // dry audio, whose part after the input was read into After.
    auto mix = [&](int32_t a, int32_t count, int16_t* sum, const int16_t* after) {
      std::fill(sum, sum + count, int16_t{0});
      for (size_t k = 0; k < repeats; ++k) {
        const int64_t from = std::max<int64_t>(1, int64_t{a} - plan.Delays[k]);
        const int64_t to = std::min<int64_t>(n, int64_t{a} + count - 1 - plan.Delays[k]);
        if (from > to) continue;
        int16_t* dest = sum + (from + plan.Delays[k] - a);
        if (history) {
          history->Runs(static_cast<int32_t>(from), static_cast<int32_t>(to), [&](const int16_t* run, int32_t take) {
            MixRun(plan.Gains[k], run, dest, take, limits);
            dest += take;
          });
          continue;
        }
        const int32_t take = static_cast<int32_t>(to - from + 1);
        in.QuickBuffGet(static_cast<int32_t>(from), source.data(), take);
        MixRun(plan.Gains[k], source.data(), dest, take, limits);
      }
      if (!dry || !history) return;
      const int32_t own = std::clamp(n - a + 1, 0, count);
      int16_t* dest = sum;
      history->Runs(a, a + own - 1, [&](const int16_t* run, int32_t take) {
        AddClipped(run, dest, take, limits);
        dest += take;
      });
      const int32_t rest = std::clamp(dry->End() - (a + own) + 1, 0, count - own);
      AddClipped(after, sum + own, rest, limits);
    };
    const int32_t taskLength = history ? kTask : kChunk;
    // Reads what the batch from First on needs.
    auto prepare = [&](Batch& batch, int64_t first) {
      batch.used = 0;
      for (; batch.used < perBatch && first + int64_t{taskLength} * batch.used <= length; ++batch.used) {
        const auto t = static_cast<size_t>(batch.used);
        const auto a = static_cast<int32_t>(first + int64_t{taskLength} * batch.used);
        batch.starts[t] = a;
        batch.counts[t] = static_cast<int32_t>(std::min<int64_t>(taskLength, int64_t{length} - a + 1));
        if (!dry || !history) continue;
        const int32_t own = std::clamp(n - a + 1, 0, batch.counts[t]);
        const int32_t rest = std::clamp(dry->End() - (a + own) + 1, 0, batch.counts[t] - own);
        if (rest > 0) dry->After.QuickBuffGet(a + own - n, batch.drys[t].data(), rest);
      }
      const auto t = static_cast<size_t>(batch.used - 1);
      const int64_t last = int64_t{batch.starts[t]} + batch.counts[t] - 1;
      if (history) history->LoadTo(static_cast<int32_t>(std::min<int64_t>(last, n)));
    };
    // The bar moves after every run of 65536 samples.
    auto write = [&](Batch& batch) {
      for (size_t t = 0; t < static_cast<size_t>(batch.used); ++t)
        for (int32_t done = 0; done < batch.counts[t]; done += kChunk) {
          const int32_t count = std::min(kChunk, batch.counts[t] - done);
          WriteSamples(*out, batch.starts[t] + done, batch.sums[t].data() + done, count);
          progress.Set(base + share * static_cast<float>(batch.starts[t] + done - 1 + count) /
                                  static_cast<float>(length));
        }
    };
    const int64_t batchLength = int64_t{taskLength} * perBatch;
    prepare(batches[0], 1);
    size_t current = 0;
    bool pending = false;  // the other batch holds runs still to write
    for (int64_t first = 1; first <= length; first += batchLength) {
      Batch& now = batches[current];
      Batch& other = batches[1 - current];
      auto task = [&mix, &now](size_t t) { mix(now.starts[t], now.counts[t], now.sums[t].data(), now.drys[t].data()); };
      if (!history) {
        task(0);
        if (dry) dry->AddTo(now.starts[0], now.sums[0].data(), now.counts[0], source, limits);
        write(now);
        if (first + batchLength <= length) prepare(now, first + batchLength);
        continue;
      }
      {
        std::vector<std::future<void>> running;
        for (size_t t = 0; t < static_cast<size_t>(now.used); ++t)
          running.push_back(std::async(std::launch::async, task, t));
        if (pending) write(other);
        pending = false;
        if (first + batchLength <= length) prepare(other, first + batchLength);
        for (auto& f : running) f.get();
      }
      pending = true;
      current = 1 - current;
    }
    if (pending) write(batches[1 - current]);
    return;
  }

  // Repeat by repeat, each filtered once more than the one before.
  const auto curve = HiFiCurve(params.HiFiReduction);
  const float part = share / static_cast<float>(repeats);
  std::unique_ptr<BlkCarrBuffClass> filtered;
  for (size_t k = 0; k < repeats; ++k) {
    std::unique_ptr<BlkCarrBuffClass> next;
    EqualizeBuffer(filtered ? *filtered : in, rate, bits, curve, next, 0.8f * part);
    filtered = std::move(next);
    for (int32_t i = 1; i <= n; i += kChunk) {
      const int32_t count = std::min(kChunk, n - i + 1);
      const int32_t at = i + plan.Delays[k];
      filtered->QuickBuffGet(i, source.data(), count);
      out->QuickBuffGet(at, acc.data(), count);
      MixRun(plan.Gains[k], source.data(), acc.data(), count, limits);
      WriteSamples(*out, at, acc.data(), count);
      progress.Set(base + 0.8f * part + 0.2f * part * static_cast<float>(i - 1 + count) / static_cast<float>(n));
    }
    base += part;
    progress.Set(base);
  }
  if (!dry) return;
  for (int32_t i = 1; i <= plan.OutLength; i += kChunk) {
    const int32_t count = std::min(kChunk, plan.OutLength - i + 1);
    out->QuickBuffGet(i, acc.data(), count);
    dry->AddTo(i, acc.data(), count, source, limits);
    WriteSamples(*out, i, acc.data(), count);
  }
}

}  // namespace

void EchoBuffer(BlkCarrBuffClass& in, int32_t rate, int32_t bits, const EchoParams& params,
                std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  Echo(in, nullptr, rate, bits, params, out, share);
}

void EchoOverInput(BlkCarrBuffClass& in, BlkCarrBuffClass& after, int32_t rate, int32_t bits, const EchoParams& params,
                   std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  const DryAudio dry{in, after};
  Echo(in, &dry, rate, bits, params, out, share);
}

}  // namespace editor::effects
