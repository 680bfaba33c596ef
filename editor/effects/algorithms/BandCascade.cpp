#include "editor/effects/algorithms/BandCascade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

constexpr int32_t kProgressStep = 100000;

// One band's centred moving average over a stream: the window of position p holds the 2g inputs
// x[p−g+1..p+g], the stream extended by its first value before it and by its last after it. The
// result of position p is known once x[p+g] is in (or at Finish for the last g positions).
class WindowStage {
 public:
  explicit WindowStage(int32_t g) : g_(g), ring_(2 * static_cast<size_t>(g)) {}

  // Feeds the next input; true when a position's Mean and Value are ready.
  bool Push(int32_t x) {
    last_ = x;
    ++received_;
    if (received_ <= g_) {
      if (received_ == 1)
        for (int32_t i = 0; i <= g_; ++i) ring_[i] = x;
      else
        ring_[g_ + received_ - 1] = x;
      if (received_ == g_) {
        sum_ = 0;
        for (int32_t v : ring_) sum_ += v;
      }
      return false;
    }
    Step(x);
    return true;
  }
  // Feeds the last input again, for the positions after the stream's end.
  bool PushLast() { return Push(last_); }

  int32_t g() const { return g_; }
  int64_t Mean = 0;   // the window's average, rounded halves to even
  int64_t Value = 0;  // the band value x[p] − Mean

 private:
  void Step(int32_t x) {
    sum_ += x - ring_[oldest_];
    ring_[oldest_] = x;
    oldest_ = oldest_ + 1 == ring_.size() ? 0 : oldest_ + 1;
    size_t centre = oldest_ + static_cast<size_t>(g_) - 1;
    if (centre >= ring_.size()) centre -= ring_.size();
    Mean = static_cast<int64_t>(std::nearbyint(static_cast<double>(sum_) / (2.0 * g_)));
    Value = ring_[centre] - Mean;
  }

  int32_t g_;
  std::vector<int32_t> ring_;
  size_t oldest_ = 0;
  int64_t sum_ = 0;
  int32_t last_ = 0;
  int32_t received_ = 0;
};

int32_t ClipSymmetric(int64_t v, int32_t m) {
  if (v > m) return m;
  if (v < -m) return -m;
  return static_cast<int32_t>(v);
}

// The processed bands of a cascade over L samples, highest first, as (band number, g).
struct Band {
  int32_t Index;
  int32_t G;
};
std::vector<Band> ProcessedBands(int32_t n, int32_t rate, int32_t length) {
  const auto edges = BandEdges(n);
  std::vector<Band> bands;
  for (int32_t i = n; i >= 1; --i) {
    const int32_t g = BandHalfWidth(rate, edges[i]);
    if (g > 0 && g < length) bands.push_back({i, g});
  }
  return bands;
}

// Runs the cascade over In once: every processed band in one pass, each stage feeding the next its
// clipped averages. Emit(stage, position, band value) is called for each band value, the stages of
// one position in order from the highest band down. Progress(p) is called at every multiple of
// 100000 of the lowest stage's position.
void RunCascade(BlkCarrBuffClass& in, const std::vector<Band>& bands, int32_t m,
                const std::function<void(size_t, int32_t, int64_t)>& emit,
                const std::function<void(int32_t)>& progress) {
  const int32_t length = in.WaveINos;
  std::vector<WindowStage> stages;
  stages.reserve(bands.size());
  for (const Band& b : bands) stages.emplace_back(b.G);
  std::vector<int32_t> produced(stages.size(), 0);
  // Feeds X to stage J and the averages it yields down the cascade.
  auto feed = [&](size_t j, int32_t x, bool again) {
    for (;;) {
      WindowStage& s = stages[j];
      const bool ready = again ? s.PushLast() : s.Push(x);
      if (!ready) return;
      const int32_t p = ++produced[j];
      emit(j, p, s.Value);
      if (j + 1 == stages.size()) {
        if (p % kProgressStep == 0) progress(p);
        return;
      }
      x = ClipSymmetric(s.Mean, m);
      again = false;
      ++j;
    }
  };
  RunReader reader(in);
  for (int32_t p = 1; p <= length; ++p) feed(0, reader.Next(), false);
  for (size_t j = 0; j < stages.size(); ++j)
    while (produced[j] < length) feed(j, 0, true);
}

}  // namespace

std::vector<int32_t> BandEdges(int32_t n) {
  std::vector<int32_t> edges(static_cast<size_t>(std::max(n, 0)) + 1, 0);
  const double q = n > 1 ? std::pow(1000.0, 1.0 / (n - 1)) : 1.0;
  double f = 20.0;
  for (int32_t i = 1; i <= n; ++i) {
    edges[i] = 4 * static_cast<int32_t>(std::floor(f / 4.0));
    f *= q;
  }
  return edges;
}

int32_t BandHalfWidth(int32_t rate, int32_t edge) {
  if (edge <= 0) return 0;
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(rate) / edge / 2.0));
}

float BandWeight(int32_t gain) { return static_cast<float>(std::pow(1.03, gain) - std::pow(1.03, -50)); }

void EqualizeBuffer(BlkCarrBuffClass& in, int32_t rate, int32_t bits, const editor::equalizer::BandGainCurve& curve,
                    std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  auto progress = editor::core::ProgressDisplay::Join();
  const float base = progress.Current();
  const int32_t m = bits == 8 ? 127 : 32767;
  const int32_t length = in.WaveINos;
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  out->ReDimSize(length);
  if (length <= 0) return;
  const auto bands = ProcessedBands(curve.BandCount, rate, length);
  if (!bands.empty()) {
    std::vector<float> weights;
    int64_t lag = 0;
    for (const Band& b : bands) {
      weights.push_back(BandWeight(curve.Gain(b.Index)));
      lag += b.G;
    }
    // The partial sums of the positions whose lower bands are still to come.
    std::vector<int32_t> pending(static_cast<size_t>(lag) + 2, 0);
    RunWriter writer(*out);
    const size_t lowest = bands.size() - 1;
    RunCascade(
        in, bands, m,
        [&](size_t j, int32_t p, int64_t value) {
          int32_t& slot = pending[static_cast<size_t>(p) % pending.size()];
          if (j == 0) slot = 0;
          const double sum = static_cast<double>(weights[j]) * static_cast<double>(value) + slot;
          slot = ClipSymmetric(static_cast<int64_t>(std::nearbyint(sum)), m);
          if (j == lowest) writer.Put(static_cast<int16_t>(slot));
        },
        [&](int32_t p) { progress.Set(base + share * static_cast<float>(p) / static_cast<float>(length)); });
    writer.Flush();
  }
  progress.Set(base + share);
}

void SplitIntoBands(BlkCarrBuffClass& in, int32_t rate, int32_t bits, int32_t n,
                    std::vector<std::unique_ptr<BlkCarrBuffClass>>& bands, float share, bool noProgress) {
  editor::core::ProgressDisplay progress;
  if (!noProgress) progress = editor::core::ProgressDisplay::Join();
  const float base = noProgress ? 0.0f : progress.Current();
  const int32_t m = bits == 8 ? 127 : 32767;
  const int32_t length = in.WaveINos;
  if (bands.size() < static_cast<size_t>(n) + 1) bands.resize(static_cast<size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    bands[i] = std::make_unique<BlkCarrBuffClass>(in.Store());
    bands[i]->ReDimSize(length);
  }
  if (length <= 0) return;
  const auto processed = ProcessedBands(n, rate, length);
  std::vector<std::unique_ptr<RunWriter>> writers;
  for (const Band& b : processed) writers.push_back(std::make_unique<RunWriter>(*bands[b.Index]));
  RunCascade(
      in, processed, m,
      [&](size_t j, int32_t, int64_t value) { writers[j]->Put(static_cast<int16_t>(ClipSymmetric(value, m))); },
      [&](int32_t p) {
        if (!noProgress) progress.Set(base + share * static_cast<float>(p) / static_cast<float>(length));
      });
  for (auto& w : writers) w->Flush();
  if (!noProgress) progress.Set(base + share);
}

void FreqBandLevels(const std::vector<int16_t>& samples, int32_t n, int32_t rate, int32_t, std::vector<int32_t>& levels) {
  thread_local int32_t cachedN = 0;
  thread_local std::vector<int32_t> edges;
  if (n != cachedN) {
    edges = BandEdges(n);
    cachedN = n;
  }
  const int32_t count = static_cast<int32_t>(samples.size()) - 1;
  if (count < 1) return;
  if (levels.size() < static_cast<size_t>(n) + 1) levels.resize(static_cast<size_t>(n) + 1, 0);
  std::vector<int32_t> x(samples.begin() + 1, samples.end());
  std::vector<int32_t> next(x.size());
  std::vector<int64_t> value(x.size());
  for (int32_t b = n; b >= 1; --b) {
    const int32_t g = BandHalfWidth(rate, edges[b]);
    if (g >= count) {
      int64_t total = 0;
      for (int32_t v : x) total += std::llabs(v);
      levels[b] = static_cast<int32_t>(std::nearbyint(static_cast<double>(total) / count));
      continue;
    }
    if (g <= 0) continue;
    WindowStage stage(g);
    int32_t p = 0;
    auto take = [&](bool ready) {
      if (!ready) return;
      next[p] = static_cast<int32_t>(stage.Mean);
      value[p] = stage.Value;
      ++p;
    };
    for (int32_t v : x) take(stage.Push(v));
    while (p < count) take(stage.PushLast());
    const int32_t w = std::min(std::max(2 * g, 10), count);
    int32_t c = static_cast<int32_t>(std::nearbyint((count - w) / 2.0));
    if (c < 1) c = 1;
    int32_t e = static_cast<int32_t>(std::nearbyint((count + w) / 2.0));
    if (e > count) e = count;
    int64_t total = 0;
    for (int32_t i = c; i <= e; ++i) total += std::llabs(value[i - 1]);
    levels[b] = static_cast<int32_t>(std::nearbyint(static_cast<double>(total) / (e - c + 1)));
    x.swap(next);
  }
}

}  // namespace editor::effects
