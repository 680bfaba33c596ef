#include "editor/effects/algorithms/FormatConversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/effects/algorithms/SampleLimits.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

constexpr int32_t kProgressStep = 10000;

// Every block of Buffer made resident and private, in position order, through Rule(run, first
// position, count); progress from Base by Share over the length.
template <typename Rule>
void EachRun(BlkCarrBuffClass& buffer, editor::core::ProgressDisplay* progress, float base, float share, Rule rule) {
  const int32_t n = buffer.WaveINos;
  int32_t pos = 1;
  int32_t nextReport = kProgressStep;
  while (pos <= n) {
    int32_t first = 0, length = 0;
    int16_t* run = buffer.WritableRun(pos, first, length);
    if (!run) {
      ++pos;
      continue;
    }
    const int32_t count = std::min(first + length, n + 1) - pos;
    rule(run + (pos - first), pos, count);
    pos += count;
    if (progress && pos - 1 >= nextReport) {
      progress->Set(base + share * static_cast<float>(pos - 1) / static_cast<float>(n));
      nextReport = ((pos - 1) / kProgressStep + 1) * kProgressStep;
    }
  }
}

}  // namespace

void ChangeBitsRun(int16_t* run, int32_t count, int32_t fromBits, int32_t toBits) {
  if (fromBits == 8 && toBits == 16) {
    for (int32_t k = 0; k < count; ++k) run[k] = static_cast<int16_t>(run[k] * 256);
  } else if (fromBits == 16 && toBits == 8) {
    for (int32_t k = 0; k < count; ++k) {
      const double v = std::nearbyint(run[k] / 256.0);
      run[k] = static_cast<int16_t>(std::min(v, 127.0));
    }
  }
}

void ChangeBitsBuffer(BlkCarrBuffClass& in, int32_t fromBits, std::unique_ptr<BlkCarrBuffClass>& out, int32_t& toBits,
                      float share, editor::core::ProgressDisplay* progress) {
  out = std::make_unique<BlkCarrBuffClass>(in.Store());
  if (toBits == 0) toBits = editor::core::Settings().Bits;
  if (in.WaveINos == 0) return;
  const bool known = (fromBits == 8 && toBits == 16) || (fromBits == 16 && toBits == 8);
  if (fromBits != toBits && !known) return;
  std::vector<int32_t> copies;
  in.BuffBlocksGetCopy(copies);
  out->BuffBlocksPutFresh(copies);
  if (fromBits == toBits) return;
  const float base = progress ? progress->Current() : 0.0f;
  EachRun(*out, progress, base, share,
          [&](int16_t* run, int32_t, int32_t count) { ChangeBitsRun(run, count, fromBits, toBits); });
}

void MergeMonoRun(int16_t* left, const int16_t* right, int32_t count, int32_t bits) {
  const SampleLimits limits = SampleLimits::ForBits(bits);
  for (int32_t k = 0; k < count; ++k) {
    const double v = std::nearbyint((static_cast<int32_t>(left[k]) + static_cast<int32_t>(right[k])) * 0.666);
    left[k] = limits.Clip(v);
  }
}

void MergeMonoBuffer(BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t bits, float share,
                     editor::core::ProgressDisplay* progress) {
  const float base = progress ? progress->Current() : 0.0f;
  std::vector<int16_t> other;
  EachRun(left, progress, base, share, [&](int16_t* run, int32_t pos, int32_t count) {
    other.assign(static_cast<size_t>(count), 0);
    const int32_t available = std::max(0, std::min(count, right.WaveINos - pos + 1));
    if (available > 0) right.QuickBuffGet(pos, other.data(), available);
    MergeMonoRun(run, other.data(), count, bits);
  });
}

}  // namespace editor::effects

namespace editor::effects {

void LapRun(const int16_t* a, const int16_t* b, int16_t* out, int32_t count, int64_t index0, int64_t n, bool smooth,
            int32_t bits) {
  const SampleLimits limits = SampleLimits::SymmetricForBits(bits);
  for (int32_t k = 0; k < count; ++k) {
    double r;
    if (smooth) {
      const double w = static_cast<double>(index0 + k + 1) / static_cast<double>(n);
      const double f = std::nearbyint(a[k] * (1.0 - w));
      r = std::nearbyint(b[k] * w + f);
    } else {
      r = static_cast<double>(static_cast<int32_t>(a[k]) + static_cast<int32_t>(b[k]));
    }
    out[k] = limits.Clip(r);
  }
}

void LapBuffer(BlkCarrBuffClass& a, BlkCarrBuffClass& b, int32_t n, bool smooth, int32_t bits,
               std::unique_ptr<BlkCarrBuffClass>& out, float share, editor::core::ProgressDisplay* progress) {
  out = std::make_unique<BlkCarrBuffClass>(a.Store());
  if (n < 1) return;
  out->ReDimSize(n);
  const float base = progress ? progress->Current() : 0.0f;
  std::vector<int16_t> ra, rb;
  EachRun(*out, progress, base, share, [&](int16_t* run, int32_t pos, int32_t count) {
    ra.assign(static_cast<size_t>(count), 0);
    rb.assign(static_cast<size_t>(count), 0);
    for (auto [src, dst] : {std::pair{&a, &ra}, std::pair{&b, &rb}}) {
      const int32_t available = std::min(count, src->WaveINos - pos + 1);
      if (available > 0) src->QuickBuffGet(pos, dst->data(), available);
    }
    LapRun(ra.data(), rb.data(), run, count, pos - 1, n, smooth, bits);
  });
  if (progress) progress->Set(base + share);
}

}  // namespace editor::effects
