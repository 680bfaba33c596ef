/*
 * Fills whole channels with 16-bit samples: a sine gliding between two frequencies, a channel
 * multiplied by a modulator, and a bounded random walk. Each works run by run over positions
 * counted from 1, computing into vectors that WriteSamples then stores in order. The sine's phase
 * and the walk's level depend on the sample before and advance serially, while the costly work per
 * sample goes to ForEachPart. The application's bar moves every kProgressStep positions.
 */
#include "editor/effects/algorithms/ToneBuffers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <future>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/BlockRuns.h"
#include "editor/effects/algorithms/Rounding.h"
#include "editor/effects/algorithms/Workers.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/ui/Clock.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr int32_t kProgressStep = 100000;

// The application's bar, moved without being shown or hidden.
void SetBar(float value) {
  if (auto* bar = editor::core::AppProgressBar()) bar->CurrentProgress(value);
}
float BarValue() {
  auto* bar = editor::core::AppProgressBar();
  return bar ? bar->CurrentProgress() : 0.0f;
}

}  // namespace

void SineSweepBuffer(std::unique_ptr<BlkCarrBuffClass>& out, int32_t newSz, int32_t amp, int32_t f1, int32_t f2,
                     int32_t rate, float share) {
  out = std::make_unique<BlkCarrBuffClass>();
  const float base = BarValue();
  out->ReDimSize(newSz);
  // Too short for a sweep: the buffer has its size but no samples are written, and the bar stays
  // put.
  if (newSz <= 2) return;
  const double a = kTwoPi / (static_cast<double>(rate) / f1);
  const double b = kTwoPi / (static_cast<double>(rate) / f2);
  // The step grows by a constant factor that takes it from a to b over newSz samples, so pitch
  // glides evenly by ratio: from 100 to 400 Hz, the middle of the buffer is at about 200 Hz.
  const double r = std::pow(b / a, 1.0 / newSz);
  double phase = 0, step = a;
  // The phases go sample by sample; their sines, a run at a time, on the effect threads.
  constexpr int32_t kRun = 1 << 20;
  std::vector<double> phases(static_cast<size_t>(std::min(kRun, newSz)));
  std::vector<int16_t> samples(phases.size());
  int32_t shown = 0;
  for (int32_t first = 1; first <= newSz; first += kRun) {
    const int32_t count = std::min(kRun, newSz - first + 1);
    for (int32_t i = 0; i < count; ++i) {
      // Stored before the advance, so the first sample is sin(0) = 0.
      phases[static_cast<size_t>(i)] = phase;
      step *= r;
      phase += step;
      // One subtraction is enough while the step stays below a full turn, that is, while both
      // frequencies are below the rate.
      if (phase > kTwoPi) phase -= kTwoPi;
    }
    // Each index reads its own phase and writes its own sample, so the parts need no locking. The
    // result is not clipped, so amp must fit in 16 bits.
    auto sines = [&](int32_t from, int32_t to) {
      for (int32_t i = from; i < to; ++i)
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(RoundHalfEvenBelow2p51(std::sin(phases[static_cast<size_t>(i)]) * amp));
    };
    ForEachPart(count, sines);
    WriteSamples(*out, first, samples.data(), count);
    // One run can pass several progress steps: the first full run of 1,048,576 samples sets the
    // bar ten times, and shown carries on from there.
    for (; shown + kProgressStep <= first - 1 + count; shown += kProgressStep)
      SetBar(base + share * static_cast<float>(shown + kProgressStep) / static_cast<float>(newSz));
  }
  SetBar(base + share);
}

namespace {

// ModulateBuffer over one channel (Right null) or two of the same length read together, a run at
// a time; the bar goes on by Share per channel.
void ModulateChannels(BlkCarrBuffClass& modulator, BlkCarrBuffClass& left, BlkCarrBuffClass* right, int32_t bits,
                      std::unique_ptr<BlkCarrBuffClass>& outLeft, std::unique_ptr<BlkCarrBuffClass>* outRight,
                      float share) {
  const SampleLimits limits = SampleLimits::ForBits(bits);
  const float base = BarValue();
  const int32_t n = left.WaveINos;
  const size_t channels = right ? 2 : 1;
  std::unique_ptr<BlkCarrBuffClass>* outs[2] = {&outLeft, outRight};
  // Assigning a new carrier destroys the one the caller's pointer held, so the output pointers
  // must not own the modulator or an input.
  for (size_t c = 0; c < channels; ++c) {
    *outs[c] = std::make_unique<BlkCarrBuffClass>(left.Store());
    (*outs[c])->ReDimSize(n);
  }
  const float total = share * static_cast<float>(channels);
  constexpr int32_t kRun = 65536;
  std::vector<int16_t> factors(kRun), samples[2] = {std::vector<int16_t>(kRun), std::vector<int16_t>(kRun)};
  int32_t shown = 0;
  for (int32_t first = 1; first <= n; first += kRun) {
    const int32_t count = std::min(kRun, n - first + 1);
    // Positions outside every block read 0.
    std::fill(factors.begin(), factors.begin() + count, int16_t{0});
    for (auto& run : samples) std::fill(run.begin(), run.begin() + count, int16_t{0});
    // Where the modulator has no block its factor stays 0, which silences the output there.
    modulator.QuickBuffGet(first, factors.data(), count);
    if (right)
      left.QuickBuffGetStereo(*right, first, samples[0].data(), samples[1].data(), count);
    else
      left.QuickBuffGet(first, samples[0].data(), count);
    for (size_t c = 0; c < channels; ++c) {
      int16_t* run = samples[c].data();
      // A factor equal to kModulatorAmp leaves the sample as it is, half of it halves the sample,
      // and a negative one also flips the sign. The clip handles the lopsided range: −128 flipped
      // at 8 bits gives 128, stored as 127.
      for (int32_t i = 0; i < count; ++i)
        run[i] = limits.Clip(RoundHalfEvenBelow2p51(static_cast<double>(factors[i]) / kModulatorAmp * run[i]));
      WriteSamples(**outs[c], first, run, count);
    }
    for (; shown + kProgressStep <= first - 1 + count; shown += kProgressStep)
      SetBar(base + total * static_cast<float>(shown + kProgressStep) / static_cast<float>(n));
  }
  SetBar(base + total);
}

}  // namespace

void ModulateBuffer(BlkCarrBuffClass& modulator, BlkCarrBuffClass& in, int32_t bits, std::unique_ptr<BlkCarrBuffClass>& out,
                    float share) {
  ModulateChannels(modulator, in, nullptr, bits, out, nullptr, share);
}

void ModulateBuffers(BlkCarrBuffClass& modulator, BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t bits,
                     std::unique_ptr<BlkCarrBuffClass>& outLeft, std::unique_ptr<BlkCarrBuffClass>& outRight, float share) {
  // Channels of unequal length cannot share one loop over n. The second call takes the bar value
  // left by the first as its base, so the two shares add up.
  if (left.WaveINos != right.WaveINos) {
    ModulateBuffer(modulator, left, bits, outLeft, share);
    ModulateBuffer(modulator, right, bits, outRight, share);
    return;
  }
  ModulateChannels(modulator, left, &right, bits, outLeft, &outRight, share);
}

void NoiseWalkBuffer(std::unique_ptr<BlkCarrBuffClass>& out, int32_t n, int32_t bits) {
  const float factor = 0.3f;
  const SampleLimits range = SampleLimits::ForBits(bits);
  // The largest move per sample and the walk's bounds are 0.3 of the range: 9830 at 16 bits and 38
  // at 8 bits.
  const double step = std::nearbyint(static_cast<double>(range.Max) * factor);
  const auto upper = static_cast<int32_t>(step);
  const auto lower = static_cast<int32_t>(std::nearbyint(static_cast<double>(range.Min) * factor));
  out = std::make_unique<BlkCarrBuffClass>();
  out->ReDimSize(n);
  platform::ui::Random& random = platform::ui::Randoms::Get();
  // v + d, with v whole and d = (u − 0.5) × 2K, is exact in double, so nearest(v + d) is v +
  // nearest(d) unless d lies halfway between two whole numbers: then it is the even one of
  // v + ⌊d⌋ and v + ⌊d⌋ + 1. So the steps of a run are drawn, worked out (on the effect threads)
  // and walked on a second thread while this one writes the run before.
  constexpr int32_t kRun = 1 << 20;
  constexpr int32_t kHalfway = INT32_MIN;  // outside every step's range
  // The buffers of one run. Two of these alternate, so one can be written out while the other is
  // being prepared.
  struct Walk {
    std::vector<float> draws;
    std::vector<int32_t> steps, floors;
    std::vector<int16_t> samples;
  };
  Walk runs[2];
  int32_t v = 0;  // where the walk stands, moved by one run after the other
  // Prepares one run, starting from the v the previous run left. It changes v and draws from
  // random without a lock, so two calls must never overlap and must go in run order.
  auto prepare = [&random, &v, step, lower, upper](Walk& r, int32_t count) {
    r.draws.resize(static_cast<size_t>(count));
    r.steps.resize(static_cast<size_t>(count));
    r.floors.resize(static_cast<size_t>(count));
    r.samples.resize(static_cast<size_t>(count));
    // All draws are made here, before the work is split, so the way ForEachPart divides the run
    // cannot change which draw a sample gets.
    random.Fill(r.draws.data(), static_cast<size_t>(count));
    auto work = [&r, step](int32_t from, int32_t to) {
      for (int32_t i = from; i < to; ++i) {
        const double d = (static_cast<double>(r.draws[i]) - 0.5) * step * 2;
        const double nearest = RoundHalfEvenBelow2p51(d);
        const bool halfway = std::fabs(d - nearest) == 0.5;
        // Subtracting 0.5 from a halfway d gives a whole number, so the cast is exact for
        // negatives too: 2.5 gives 2 and −2.5 gives −3.
        r.floors[i] = static_cast<int32_t>(d - 0.5);  // ⌊d⌋ when d is halfway
        r.steps[i] = halfway ? kHalfway : static_cast<int32_t>(nearest);
      }
    };
    ForEachPart(count, work);
    // This loop has to be serial, because each clamped level is the start of the next move.
    for (int32_t i = 0; i < count; ++i) {
      int32_t moved;
      if (r.steps[i] != kHalfway) {
        moved = v + r.steps[i];
      } else {
        moved = v + r.floors[i];
        // Picks the even neighbour: with d = 2.5, v = 3 gives 5, raised to 6 (5.5 to even), while
        // v = 4 gives 6 and stays (6.5 to even).
        moved += moved & 1;
      }
      v = std::clamp(moved, lower, upper);
      r.samples[i] = static_cast<int16_t>(v);
    }
  };
  size_t current = 0;
  // The first run is prepared here, so the loop always finds its current run ready.
  if (n > 0) prepare(runs[0], std::min(kRun, n));
  for (int32_t first = 1; first <= n; first += kRun) {
    const int32_t count = std::min(kRun, n - first + 1);
    std::future<void> next;
    if (first + kRun <= n)
      next = std::async(std::launch::async, prepare, std::ref(runs[1 - current]), std::min(kRun, n - first - kRun + 1));
    const std::vector<int16_t>& samples = runs[current].samples;
    WriteSamples(*out, first, samples.data(), count);
    // Starts at the first multiple of kProgressStep not before this run: first = 1,048,577 gives
    // 1,100,000. The bar is set outright, from 0 up to 0.15, without adding its earlier value.
    for (int32_t i = ((first - 1) / kProgressStep + 1) * kProgressStep; i <= first - 1 + count; i += kProgressStep)
      SetBar(0.15f * static_cast<float>(i) / static_cast<float>(n));
    // Waits until the next run is complete before the buffers swap, and rethrows anything prepare
    // threw. If WriteSamples throws instead, the future's destructor still waits, so the thread
    // cannot outlive runs or v.
    if (next.valid()) next.get();
    current = 1 - current;
  }
}

}  // namespace editor::effects
