#include "editor/effects/algorithms/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/effects/algorithms/Workers.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"

namespace editor::effects {

namespace {

using editor::store::BlkCarrBuffClass;

// In's samples by position (from 1), read in runs without loading blocks; positions below 1 read
// as position 1.
class RunReader {
 public:
  explicit RunReader(BlkCarrBuffClass& in) : in_(in), n_(in.WaveINos) {}
  int16_t operator()(int32_t pos) {
    pos = std::max(pos, 1);
    if (pos < first_ || pos >= first_ + count_) Fill(pos);
    return run_[static_cast<size_t>(pos - first_)];
  }

 private:
  void Fill(int32_t pos) {
    first_ = std::max(1, pos - 2);
    count_ = std::min<int32_t>(kRun, n_ - first_ + 1);
    in_.QuickBuffGet(first_, run_.data(), count_);
  }
  static constexpr int32_t kRun = 1 << 16;
  BlkCarrBuffClass& in_;
  int32_t n_;
  std::vector<int16_t> run_ = std::vector<int16_t>(kRun);
  int32_t first_ = 0, count_ = 0;
};

// Output samples gathered in a run and written into Out block by block; Out grows in whole blocks
// of the store and is cut to the samples written at the end.
class RunWriter {
 public:
  explicit RunWriter(BlkCarrBuffClass& out) : out_(out), grow_(out.Store().BlockSize()) {}
  void Put(int16_t v) {
    run_[used_++] = v;
    if (used_ == kRun) Flush();
  }
  // Count samples at once, after those put before.
  void PutRun(const int16_t* samples, int32_t count) {
    Flush();
    Write(samples, count);
  }
  int64_t Written() const { return written_ + used_; }
  void Finish() {
    Flush();
    if (written_ > 0) out_.ReDimSize(static_cast<int32_t>(written_));
  }

 private:
  void Flush() {
    Write(run_.data(), used_);
    used_ = 0;
  }
  void Write(const int16_t* samples, int32_t count) {
    if (count == 0) return;
    const int64_t end = written_ + count;
    if (end > INT32_MAX) throw std::overflow_error("The result is longer than a channel can hold.");
    while (out_.WaveINos < end)
      out_.ReDimSize(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(out_.WaveINos) + grow_, INT32_MAX)));
    int32_t done = 0;
    while (done < count) {
      int32_t first = 0, length = 0;
      const int32_t pos = static_cast<int32_t>(written_) + done + 1;
      int16_t* run = out_.WritableRun(pos, first, length);
      if (!run) throw std::runtime_error("The output could not be written.");
      const int32_t take = std::min(first + length - pos, count - done);
      std::copy_n(samples + done, take, run + (pos - first));
      done += take;
    }
    written_ = end;
  }
  static constexpr int32_t kRun = 1 << 16;
  BlkCarrBuffClass& out_;
  int32_t grow_;
  std::vector<int16_t> run_ = std::vector<int16_t>(kRun);
  int32_t used_ = 0;
  int64_t written_ = 0;
};

// The four Bézier weights of each hundredth, side by side.
struct BezierWeights {
  std::array<std::array<double, 4>, 101> W;
  BezierWeights() {
    for (int d = 0; d <= 100; ++d) {
      const double t = d / 100.0, u = 1.0 - t;
      W[static_cast<size_t>(d)] = {u * u * u, 3.0 * u * u * t, 3.0 * u * t * t, t * t * t};
    }
  }
};

// Threads kept over a whole resampling. Run(Job) has each of them call Job(its number) once;
// Wait() returns when every one has. A Crew is given a new job only after Wait.
class Crew {
 public:
  explicit Crew(int count) {
    try {
      for (int t = 0; t < count; ++t) threads_.emplace_back([this, t] { Serve(t); });
    } catch (...) {
      Stop();  // the threads already started end before the failure goes on
      throw;
    }
  }
  ~Crew() { Stop(); }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  void Run(std::function<void(int)> job) {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      job_ = std::move(job);
      pending_ = static_cast<int>(threads_.size());
      ++round_;
    }
    go_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(mutex_);
    done_.wait(hold, [this] { return pending_ == 0; });
  }

 private:
  void Stop() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      stop_ = true;
    }
    go_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  void Serve(int t) {
    uint64_t seen = 0;
    for (;;) {
      std::function<void(int)> job;
      {
        std::unique_lock<std::mutex> hold(mutex_);
        go_.wait(hold, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        job = job_;
      }
      job(t);
      std::lock_guard<std::mutex> hold(mutex_);
      if (--pending_ == 0) done_.notify_all();
    }
  }
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable go_, done_;
  std::function<void(int)> job_;
  uint64_t round_ = 0;
  int pending_ = 0;
  bool stop_ = false;
};

// X / 5 for every difference X of two 16-bit samples, at Fifths[X + 65535].
struct Fifths {
  std::vector<double> Of = std::vector<double>(131071);
  Fifths() {
    for (int x = -65535; x <= 65535; ++x) Of[static_cast<size_t>(x + 65535)] = x / 5.0;
  }
};

// The samples of a constant step: output K lies at read position At[K], on the segment from
// floor(At[K]) to the next input sample. A position on an input sample gives that sample, whether
// taken as the end of the segment before (fraction 100) or the start of its own (fraction 0), so
// the segment is floor(At[K]) either way. Win holds input sample J at Win[J − Lo] for J from
// floor(At[0]) − 1 to floor(At[Count − 1]) + 2, the ends' samples repeated outside the input.
void SteadyRun(const double* at, int32_t count, const int16_t* win, int32_t lo, SampleLimits clip, int16_t* out) {
  static const BezierWeights w;
  static const Fifths fifths;
  const double* fifth = fifths.Of.data() + 65535;
  for (int32_t k = 0; k < count; ++k) {
    const double pos = at[k];
    const auto i = static_cast<int32_t>(pos);
    const int d = std::clamp(static_cast<int>(RoundToEven((pos - i) * 100.0)), 0, 100);
    const int16_t* q = win + (i - 1 - lo);
    const int32_t q0 = q[0], s1 = q[1], s2 = q[2], q3 = q[3];
    const double p1 = s1, p2 = s2;
    const double c1 = p1 + fifth[s2 - q0];
    const double c2 = p2 - fifth[q3 - s1];
    const auto& wd = w.W[static_cast<size_t>(d)];
    out[k] = clip.Clip(RoundToEven(p1 * wd[0] + c1 * wd[1] + c2 * wd[2] + p2 * wd[3]));
  }
}

// One or two channels of equal length N (two: In[0] and In[1] of a stereo file) resampled by a
// constant Step into Put. Batches of read positions are accumulated in order; while the effect
// threads compute one batch's samples (each channel in parts) and one more thread places the next
// batch's positions, this thread, the only one to touch the store, writes the batch before and
// reads the input the next one spans.
void ResampleSteady(BlkCarrBuffClass* const* in, int channels, int32_t bits, double step, RunWriter* const* put,
                    float base, float share, editor::core::ProgressDisplay* progress) {
  constexpr int32_t kBatch = 1 << 19;   // output samples per batch
  constexpr int32_t kWindow = 1 << 22;  // input samples a batch spans at most
  const int32_t n = in[0]->WaveINos;
  const SampleLimits clip = SampleLimits::ForBits(bits);
  const int parts = std::max(1, EffectThreads() / channels);
  struct Batch {
    std::vector<double> at = std::vector<double>(kBatch);
    int32_t count = 0, lo = 0;
    double next = 0;  // the position after the batch's last
    std::vector<int16_t> win[2], res[2];
  };
  Batch batches[3];
  for (Batch& b : batches)
    for (int c = 0; c < channels; ++c) b.res[c].resize(kBatch);
  // The positions of the batch that starts at From (none past N).
  auto place = [n, step](Batch& b, double from) {
    double pos = from;
    b.count = 0;
    if (pos > n) return;
    const auto first = static_cast<int32_t>(pos);
    const double limit = std::min(static_cast<double>(n), static_cast<double>(first) + kWindow);
    do {
      b.at[static_cast<size_t>(b.count++)] = pos;
      pos += step;
    } while (b.count < kBatch && !(pos > limit));
    b.lo = first - 1;
    b.next = pos;
  };
  auto read = [&](Batch& b) {
    if (b.count == 0) return;
    const int32_t lo = b.lo, hi = static_cast<int32_t>(b.at[static_cast<size_t>(b.count - 1)]) + 2;
    const int32_t from = std::max(lo, 1), to = std::min(hi, n);
    for (int c = 0; c < channels; ++c) b.win[c].resize(static_cast<size_t>(hi - lo + 1));
    if (channels == 2)
      in[0]->QuickBuffGetStereo(*in[1], from, b.win[0].data() + (from - lo), b.win[1].data() + (from - lo),
                                to - from + 1);
    else
      in[0]->QuickBuffGet(from, b.win[0].data() + (from - lo), to - from + 1);
    for (int c = 0; c < channels; ++c) {
      std::vector<int16_t>& w = b.win[c];
      std::fill(w.begin(), w.begin() + (from - lo), w[static_cast<size_t>(from - lo)]);
      std::fill(w.begin() + (to - lo + 1), w.end(), w[static_cast<size_t>(to - lo)]);
    }
  };
  auto compute = [&](Batch& b, int t) {
    const int c = t / parts;
    const int32_t part = (b.count + parts - 1) / parts;
    const int32_t a = (t % parts) * part, z = std::min(b.count, a + part);
    if (a < z) SteadyRun(b.at.data() + a, z - a, b.win[c].data(), b.lo, clip, b.res[c].data() + a);
  };
  int32_t nextReport = 10000;
  auto write = [&](Batch& b) {
    for (int c = 0; c < channels; ++c) put[c]->PutRun(b.res[c].data(), b.count);
    // Progress at the last multiple of 10,000 segments passed, as the per-segment walk sets it.
    const int32_t reached = static_cast<int32_t>(std::min(b.next, static_cast<double>(n - 1))) / 10000 * 10000;
    if (progress && reached >= nextReport) {
      progress->Set(base + share * static_cast<float>(channels) * static_cast<float>(reached) / static_cast<float>(n));
      nextReport = reached + 10000;
    }
  };

  place(batches[0], 1.0);
  read(batches[0]);
  Crew computing(channels * parts), placing(1);
  Batch* done = nullptr;  // computed, not yet written
  for (int cur = 0; batches[cur].count > 0; cur = (cur + 1) % 3) {
    Batch& b = batches[cur];
    Batch& after = batches[(cur + 1) % 3];
    computing.Run([&compute, batch = &b](int t) { compute(*batch, t); });
    placing.Run([&place, batch = &after, from = b.next](int) { place(*batch, from); });
    if (done) write(*done);
    placing.Wait();
    read(after);
    computing.Wait();
    done = &b;
  }
  if (done) write(*done);
}

}  // namespace

int64_t ResampledLengthBound(int64_t n, double startPercent, double endPercent) {
  const double most = std::max(std::abs(startPercent), std::abs(endPercent));
  return static_cast<int64_t>(std::ceil(static_cast<double>(n) * most / 100.0)) + 2;
}

void ResampleBuffer(BlkCarrBuffClass& in, int32_t bits, double startPercent, double endPercent,
                    std::unique_ptr<BlkCarrBuffClass>& out, float share, editor::core::ProgressDisplay* progress) {
  const float base = progress ? progress->Current() : 0.0f;
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  const int32_t n = in.WaveINos;
  if (n < 3) {
    std::vector<int32_t> copies;
    in.BuffBlocksGetCopy(copies);
    out->BuffBlocksPutFresh(copies);
    return;
  }
  if (startPercent == 0 || endPercent == 0) throw std::domain_error("Division by zero");
  const SampleLimits limits = SampleLimits::ForBits(bits);
  const double startStep = 1.0 / (startPercent / 100.0);
  const double endStep = 1.0 / (endPercent / 100.0);
  const double delta = (endStep - startStep) / n;
  if (delta == 0) {  // one step throughout
    BlkCarrBuffClass* const ins[] = {&in};
    RunWriter put(*out);
    RunWriter* const puts[] = {&put};
    ResampleSteady(ins, 1, bits, startStep, puts, base, share, progress);
    put.Finish();
    return;
  }
  static const BezierWeights w;

  RunReader at(in);
  RunWriter put(*out);
  double p = 1.0;
  // The four input samples around the segment last read, kept for the next one.
  int32_t held = 0;
  double q0 = 0, q1 = 0, q2 = 0, q3 = 0;
  // One segment, from input sample I to I + 1: every read position up to I + 1 (or up to Last).
  auto segment = [&](int32_t i, double last) {
    const double step = delta * i + startStep;
    if (held != 0 && i == held + 1 && i + 1 < n) {
      q0 = q1;
      q1 = q2;
      q2 = q3;
      q3 = at(i + 2);
    } else {
      q0 = at(i - 1);
      q1 = at(i);
      q2 = at(i + 1);
      q3 = at(std::min(i + 2, n));
    }
    held = i;
    const double p1 = q1, p2 = q2;
    const double c1 = p1 + (p2 - q0) / 5.0;
    const double c2 = p2 - (q3 - p1) / 5.0;
    const SampleLimits clip = limits;
    double pos = p;  // kept in a register through the segment
    do {
      const int d = std::clamp(static_cast<int>(RoundToEven((pos - i) * 100.0)), 0, 100);
      const auto& wd = w.W[static_cast<size_t>(d)];
      const double v = RoundToEven(p1 * wd[0] + c1 * wd[1] + c2 * wd[2] + p2 * wd[3]);
      put.Put(clip.Clip(v));
      pos += step;
    } while (!(pos > last));
    p = pos;
  };
  int32_t i = 1;
  int32_t nextReport = 10000;
  while (i <= n - 2) {
    segment(i, static_cast<double>(i) + 1.0);
    i = p > static_cast<double>(i) + 2.0 ? static_cast<int32_t>(std::floor(p)) : i + 1;
    if (progress && i >= nextReport) {
      progress->Set(base + share * static_cast<float>(i) / static_cast<float>(n));
      nextReport = (i / 10000 + 1) * 10000;
    }
  }
  if (p <= n) segment(n - 1, static_cast<double>(n));
  put.Finish();
}

void ResamplePair(BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t bits, double startPercent,
                  double endPercent, std::unique_ptr<BlkCarrBuffClass>& outLeft,
                  std::unique_ptr<BlkCarrBuffClass>& outRight, float share, editor::core::ProgressDisplay* progress) {
  const int32_t n = left.WaveINos;
  if (n < 3 || right.WaveINos != n || startPercent == 0 || endPercent == 0 ||
      1.0 / (startPercent / 100.0) != 1.0 / (endPercent / 100.0)) {
    ResampleBuffer(left, bits, startPercent, endPercent, outLeft, share, progress);
    ResampleBuffer(right, bits, startPercent, endPercent, outRight, share, progress);
    return;
  }
  const float base = progress ? progress->Current() : 0.0f;
  outLeft = std::make_unique<BlkCarrBuffClass>(left.Store());
  outRight = std::make_unique<BlkCarrBuffClass>(right.Store());
  BlkCarrBuffClass* const ins[] = {&left, &right};
  RunWriter putLeft(*outLeft), putRight(*outRight);
  RunWriter* const puts[] = {&putLeft, &putRight};
  ResampleSteady(ins, 2, bits, 1.0 / (startPercent / 100.0), puts, base, share, progress);
  putLeft.Finish();
  putRight.Finish();
}

}  // namespace editor::effects
