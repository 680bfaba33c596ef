#include "editor/effects/algorithms/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/effects/algorithms/SampleLimits.h"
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
  int64_t Written() const { return written_ + used_; }
  void Finish() {
    Flush();
    if (written_ > 0) out_.ReDimSize(static_cast<int32_t>(written_));
  }

 private:
  void Flush() {
    if (used_ == 0) return;
    const int64_t end = written_ + used_;
    if (end > INT32_MAX) throw std::overflow_error("The result is longer than a channel can hold.");
    while (out_.WaveINos < end)
      out_.ReDimSize(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(out_.WaveINos) + grow_, INT32_MAX)));
    int32_t done = 0;
    while (done < used_) {
      int32_t first = 0, length = 0;
      const int32_t pos = static_cast<int32_t>(written_) + done + 1;
      int16_t* run = out_.WritableRun(pos, first, length);
      if (!run) throw std::runtime_error("The output could not be written.");
      const int32_t count = std::min(first + length - pos, used_ - done);
      std::copy_n(run_.data() + done, count, run + (pos - first));
      done += count;
    }
    written_ = end;
    used_ = 0;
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

}  // namespace editor::effects
