#include "editor/effects/algorithms/BandCascade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/Rounding.h"
#include "editor/effects/algorithms/Workers.h"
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
  explicit WindowStage(int32_t g) : g_(g), inverse_(1.0 / (2.0 * g)), ring_(2 * static_cast<size_t>(g)) {}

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
    Mean = DivideRoundHalfEven(sum_, 2 * int64_t{g_}, inverse_);
    Value = ring_[centre] - Mean;
  }

  int32_t g_;
  double inverse_;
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
template <class Emit, class Progress>
void RunCascade(BlkCarrBuffClass& in, const std::vector<Band>& bands, int32_t m, Emit&& emit, Progress&& progress) {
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

// Acc[p] = nearest(W × Value[p] + Acc[p]) clipped to ±M, in double precision (|W × Value + Acc|
// stays far below 2^51, where adding and taking away 1.5 × 2^52 rounds exactly), two positions
// at a time where the processor has SSE2.
void AddWeighted(const int32_t* value, double w, int32_t m, int32_t* acc, int32_t n) {
  int32_t p = 0;
#if defined(__SSE2__)
  const WeightedSums sums(w, -m, m);
  for (; p + 4 <= n; p += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(value + p));
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + p), sums(v, a));
  }
#endif
  for (; p < n; ++p) {
    const auto t = static_cast<int64_t>(RoundHalfEvenBelow2p51(w * static_cast<double>(value[p]) + acc[p]));
    acc[p] = static_cast<int32_t>(std::clamp<int64_t>(t, -m, m));
  }
}

// The equalizer's cascade over a piece of a channel in memory. The band value of a position
// depends only on the input within the summed window widths of the bands around it, and on the
// channel's first or last value near its ends; so a piece of the channel read with that much more
// on each side (cut at the channel's ends) gives the channel's own output over the piece, and
// pieces can be computed apart and at the same time.
class EqualizerPieces {
 public:
  EqualizerPieces(std::vector<Band> bands, std::vector<float> weights, int32_t m)
      : bands_(std::move(bands)), weights_(std::move(weights)), m_(m) {
    for (const Band& b : bands_) {
      reach_ += 2 * int64_t{b.G};
      widest_ = std::max(widest_, b.G);
    }
    reach_ += 8;
  }
  // Positions to read beyond each side of a piece.
  int64_t Reach() const { return reach_; }

  // In[0..n) is the channel from some position on, Out receives the output of In's positions
  // Keep .. Keep + Count − 1. In's first and last values stand for what lies beyond it.
  // Working arrays, kept from piece to piece so that their memory is not mapped anew each time.
  struct Scratch {
    std::vector<int32_t> x, next, acc, value;
    std::vector<double> sums;
  };

  void Run(const int16_t* in, int32_t n, int32_t keep, int32_t count, int16_t* out, Scratch& scratch) const {
    const size_t pad = static_cast<size_t>(widest_) + 1;
    std::vector<int32_t>& x = scratch.x;
    std::vector<int32_t>& next = scratch.next;
    std::vector<int32_t>& acc = scratch.acc;
    std::vector<int32_t>& value = scratch.value;
    x.resize(n + 2 * pad);
    next.resize(n + 2 * pad);
    acc.assign(static_cast<size_t>(n), 0);
    value.resize(static_cast<size_t>(n));
    scratch.sums.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) x[pad + i] = in[i];
    for (size_t j = 0; j < bands_.size(); ++j) {
      const int32_t g = bands_[j].G;
      // The stream extended by its first value before it and its last after it.
      int32_t* first = x.data() + pad;
      std::fill(first - g, first, first[0]);
      std::fill(first + n, first + n + g + 1, first[n - 1]);
      // e[k] is the extended stream's element k − g: the window of position p is e[p+1..p+2g].
      const int32_t* e = first - g;
      const double w = weights_[j];
      int64_t sum = 0;
      for (int32_t k = 1; k <= 2 * g; ++k) sum += e[k];
      int32_t* down = next.data() + pad;
      // The band values first (the running sum goes position by position), then their weighted
      // addition to the output, which every position does alone.
      // Averages of values within ±M stay within it: only the first stage's input, the channel
      // itself, can reach −M − 1.
      const double m = j == 0 ? m_ : 1099511627776.0;
      int32_t* const values = value.data();
      double* const sums = scratch.sums.data();
      for (int32_t p = 0; p < n; ++p) {
        sums[p] = static_cast<double>(sum);
        sum += e[p + 2 * g + 1] - e[p + 1];
      }
      // The window sums stay far below 2^52 and D below 2^20 (for any rate under 20 MHz): the
      // double quotient lies nearer to the exact one than any half-way point between whole
      // numbers that the exact one is not on, and a half-way quotient is exact; so rounding it
      // gives the exact nearest, halves to even. Each position alone, so the loop runs on vectors.
      const double d = 2.0 * g;
      for (int32_t p = 0; p < n; ++p) {
        const double mean = RoundHalfEvenBelow2p51(sums[p] / d);
        values[p] = e[p + g] - static_cast<int32_t>(mean);
        down[p] = static_cast<int32_t>(std::max(mean, -m));
      }
      AddWeighted(value.data(), w, m_, acc.data(), n);
      x.swap(next);
    }
    for (int32_t k = 0; k < count; ++k) out[k] = static_cast<int16_t>(acc[static_cast<size_t>(keep + k)]);
  }

 private:
  std::vector<Band> bands_;
  std::vector<float> weights_;
  int32_t m_;
  int64_t reach_ = 0;
  int32_t widest_ = 0;
};

// Positions per piece: each piece starts a thread, so on a long channel a piece must be long
// enough that starting it costs little on a busy machine (an hour of stereo equalized in pieces of
// 2^18 took a fifth longer than in pieces of 2^20) and that the reach read on each side is little.
// A short channel (a minute, as in a batch) takes smaller pieces, down to 2^18, so that it still
// splits into several batches: reading and writing then overlap the computing, and the last batch
// does not leave threads idle (a batch of minute-long files ran a third faster so).
constexpr int32_t kLongPiece = 1 << 20;
constexpr int32_t kShortPiece = 1 << 18;
constexpr int64_t kBatchesWanted = 8;

int32_t PieceLength(int64_t length, size_t perBatch) {
  int32_t piece = kLongPiece;
  while (piece > kShortPiece && length < int64_t{piece} * static_cast<int64_t>(perBatch) * kBatchesWanted) piece /= 2;
  return piece;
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

namespace {

// EqualizeBuffer over one channel (Right null) or over two of the same length read together.
// The bar moves from its value by Share per channel.
void EqualizeChannels(BlkCarrBuffClass& left, BlkCarrBuffClass* right, int32_t rate, int32_t bits,
                      const editor::equalizer::BandGainCurve& curve, std::unique_ptr<BlkCarrBuffClass>& outLeft,
                      std::unique_ptr<BlkCarrBuffClass>* outRight, float share) {
  auto progress = editor::core::ProgressDisplay::Join();
  const float base = progress.Current();
  const int32_t m = bits == 8 ? 127 : 32767;
  const int32_t length = left.WaveINos;
  const size_t channels = right ? 2 : 1;
  std::unique_ptr<BlkCarrBuffClass>* outs[2] = {&outLeft, outRight};
  for (size_t c = 0; c < channels; ++c) {
    *outs[c] = std::make_unique<BlkCarrBuffClass>(left.Store());
    (*outs[c])->ReDimSize(length);
  }
  if (length <= 0) return;
  const float total = share * static_cast<float>(channels);
  const auto bands = ProcessedBands(curve.BandCount, rate, length);
  if (!bands.empty()) {
    std::vector<float> weights;
    for (const Band& b : bands) weights.push_back(BandWeight(curve.Gain(b.Index)));
    const EqualizerPieces pieces(bands, weights, m);
    // Batches of as many pieces of every channel as there are threads, computed at once while
    // this thread writes the batch before and reads the batch after; written in order.
    const size_t perBatch = std::max<size_t>(1, static_cast<size_t>(EffectThreads()) / channels);
    const int32_t pieceLength = PieceLength(length, perBatch);
    const int64_t batchLength = int64_t{pieceLength} * static_cast<int64_t>(perBatch);
    struct Piece {
      int64_t start = 0, from = 0;  // first kept and first read position, from 0
      int32_t count = 0, keep = 0;
      std::vector<int16_t> in[2], out[2];
      EqualizerPieces::Scratch scratch[2];
    };
    struct Batch {
      std::vector<Piece> pieces;
      size_t used = 0;
    };
    Batch batches[2];
    for (Batch& b : batches) b.pieces.resize(perBatch);
    auto read = [&](Batch& batch, int64_t a) {
      batch.used = 0;
      for (Piece& piece : batch.pieces) {
        piece.start = a + int64_t{pieceLength} * static_cast<int64_t>(batch.used);
        if (piece.start >= length) break;
        piece.count = static_cast<int32_t>(std::min<int64_t>(pieceLength, length - piece.start));
        piece.from = std::max<int64_t>(0, piece.start - pieces.Reach());
        const auto count = static_cast<int32_t>(std::min<int64_t>(length, piece.start + piece.count + pieces.Reach()) -
                                                piece.from);
        piece.keep = static_cast<int32_t>(piece.start - piece.from);
        for (size_t c = 0; c < channels; ++c) {
          piece.in[c].resize(static_cast<size_t>(count));
          piece.out[c].resize(static_cast<size_t>(piece.count));
        }
        const auto from = static_cast<int32_t>(piece.from + 1);
        if (right)
          left.QuickBuffGetStereo(*right, from, piece.in[0].data(), piece.in[1].data(), count);
        else
          left.QuickBuffGet(from, piece.in[0].data(), count);
        ++batch.used;
      }
    };
    int64_t shown = 0;  // the bar moves at every 100000 positions, as a one-pass run moves it
    auto write = [&](const Batch& batch) {
      for (size_t t = 0; t < batch.used; ++t) {
        const Piece& piece = batch.pieces[t];
        for (size_t c = 0; c < channels; ++c)
          WriteSamples(**outs[c], static_cast<int32_t>(piece.start + 1), piece.out[c].data(), piece.count);
        const int64_t end = piece.start + piece.count;
        for (int64_t p = shown + kProgressStep; p <= end; p += kProgressStep) {
          progress.Set(base + total * static_cast<float>(p) / static_cast<float>(length));
          shown = p;
        }
      }
    };
    read(batches[0], 0);
    size_t current = 0;
    bool pending = false;  // the other batch holds results still to write
    for (int64_t a = 0; a < length; a += batchLength) {
      Batch& now = batches[current];
      Batch& other = batches[1 - current];
      std::vector<std::future<void>> running;
      for (size_t t = 0; t < now.used; ++t)
        for (size_t c = 0; c < channels; ++c) {
          Piece& piece = now.pieces[t];
          running.push_back(std::async(std::launch::async, [&pieces, &piece, c] {
            pieces.Run(piece.in[c].data(), static_cast<int32_t>(piece.in[c].size()), piece.keep, piece.count,
                       piece.out[c].data(), piece.scratch[c]);
          }));
        }
      if (pending) write(other);
      pending = false;
      if (a + batchLength < length) read(other, a + batchLength);
      for (auto& f : running) f.get();
      pending = true;
      current = 1 - current;
    }
    if (pending) write(batches[1 - current]);
  }
  progress.Set(base + total);
}

}  // namespace

void EqualizeBuffer(BlkCarrBuffClass& in, int32_t rate, int32_t bits, const editor::equalizer::BandGainCurve& curve,
                    std::unique_ptr<BlkCarrBuffClass>& out, float share) {
  EqualizeChannels(in, nullptr, rate, bits, curve, out, nullptr, share);
}

void EqualizeBuffers(BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t rate, int32_t bits,
                     const editor::equalizer::BandGainCurve& curve, std::unique_ptr<BlkCarrBuffClass>& outLeft,
                     std::unique_ptr<BlkCarrBuffClass>& outRight, float share) {
  if (left.WaveINos != right.WaveINos) {
    EqualizeBuffer(left, rate, bits, curve, outLeft, share);
    EqualizeBuffer(right, rate, bits, curve, outRight, share);
    return;
  }
  EqualizeChannels(left, &right, rate, bits, curve, outLeft, &outRight, share);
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
