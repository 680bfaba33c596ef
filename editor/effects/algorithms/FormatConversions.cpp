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
constexpr int32_t kPiece = 1 << 16;

// Every block of Buffer made resident and private, in position order, through Rule(run, first
// position, count) in pieces of at most kPiece samples: each piece asks the store for its run
// again, which lets the store hand evicted blocks to its writer ahead of the next loads, and the
// piece's reads stay in the processor's cache. Progress from Base by Share over the length.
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
    const int32_t count = std::min({first + length, n + 1, pos + kPiece}) - pos;
    rule(run + (pos - first), pos, count);
    pos += count;
    if (progress && pos - 1 >= nextReport) {
      progress->Set(base + share * static_cast<float>(pos - 1) / static_cast<float>(n));
      nextReport = ((pos - 1) / kProgressStep + 1) * kProgressStep;
    }
  }
}

// Writes From[0 .. Count − 1] into Out at Pos.., run by run.
void PutRuns(BlkCarrBuffClass& out, int32_t pos, const int16_t* from, int32_t count) {
  while (count > 0) {
    int32_t first = 0, length = 0;
    int16_t* run = out.WritableRun(pos, first, length);
    if (!run) return;
    const int32_t n = std::min(count, first + length - pos);
    std::copy_n(from, n, run + (pos - first));
    pos += n;
    from += n;
    count -= n;
  }
}

}  // namespace

void ChangeBitsRun(int16_t* run, int32_t count, int32_t fromBits, int32_t toBits) {
  if (fromBits == 8 && toBits == 16) {
    for (int32_t k = 0; k < count; ++k) run[k] = static_cast<int16_t>(run[k] * 256);
  } else if (fromBits == 16 && toBits == 8) {
    for (int32_t k = 0; k < count; ++k) {
      // v / 256 to the nearest, halves to even, in integers: the floor, plus one past the half
      // or at the half of an odd floor.
      const int32_t v = run[k];
      const int32_t q = v >> 8;
      const int32_t rest = v & 255;
      const int32_t nearest = q + ((rest + (q & 1)) > 128 ? 1 : 0);
      run[k] = static_cast<int16_t>(std::min(nearest, 127));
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
  if (fromBits == toBits) {
    std::vector<int32_t> copies;
    in.BuffBlocksGetCopy(copies);
    out->BuffBlocksPutFresh(copies);
    return;
  }
  // Fresh blocks take the result: the input is only read, never made resident.
  out->ReDimSize(in.WaveINos);
  const float base = progress ? progress->Current() : 0.0f;
  EachRun(*out, progress, base, share, [&](int16_t* run, int32_t pos, int32_t count) {
    in.QuickBuffGet(pos, run, count);
    ChangeBitsRun(run, count, fromBits, toBits);
  });
}

void ChangeBitsPair(BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t fromBits,
                    std::unique_ptr<BlkCarrBuffClass>& outLeft, std::unique_ptr<BlkCarrBuffClass>& outRight,
                    int32_t& toBits, float share, editor::core::ProgressDisplay* progress) {
  if (toBits == 0) toBits = editor::core::Settings().Bits;
  const bool known = (fromBits == 8 && toBits == 16) || (fromBits == 16 && toBits == 8);
  const int32_t nl = left.WaveINos, nr = right.WaveINos;
  if (!known || nl == 0 || nr == 0) {
    ChangeBitsBuffer(left, fromBits, outLeft, toBits, share, progress);
    ChangeBitsBuffer(right, fromBits, outRight, toBits, share, progress);
    return;
  }
  outLeft = std::make_unique<BlkCarrBuffClass>(left.Store());
  outRight = std::make_unique<BlkCarrBuffClass>(right.Store());
  outLeft->ReDimSize(nl);
  outRight->ReDimSize(nr);
  const float base = progress ? progress->Current() : 0.0f;
  // Each run of the left result takes the frames of both channels in one read; the right
  // channel's part goes through its own runs, and what the right has past the left after.
  std::vector<int16_t> other;
  auto putRight = [&](int32_t pos, const int16_t* from, int32_t count) { PutRuns(*outRight, pos, from, count); };
  EachRun(*outLeft, progress, base, 2 * share * static_cast<float>(nl) / static_cast<float>(nl + nr),
          [&](int16_t* run, int32_t pos, int32_t count) {
            const int32_t both = std::max(0, std::min(count, nr - pos + 1));
            other.resize(static_cast<size_t>(both));
            if (both > 0) left.QuickBuffGetStereo(right, pos, run, other.data(), both);
            if (both < count) left.QuickBuffGet(pos + both, run + both, count - both);
            ChangeBitsRun(run, count, fromBits, toBits);
            ChangeBitsRun(other.data(), both, fromBits, toBits);
            putRight(pos, other.data(), both);
          });
  for (int32_t pos = nl + 1; pos <= nr;) {
    const int32_t count = std::min<int32_t>(1 << 16, nr - pos + 1);
    other.resize(static_cast<size_t>(count));
    right.QuickBuffGet(pos, other.data(), count);
    ChangeBitsRun(other.data(), count, fromBits, toBits);
    putRight(pos, other.data(), count);
    pos += count;
  }
  if (progress) progress->Set(base + 2 * share);
}

void MergeMonoRun(int16_t* left, const int16_t* right, int32_t count, int32_t bits) {
  const SampleLimits limits = SampleLimits::ForBits(bits);
  for (int32_t k = 0; k < count; ++k) {
    const double v = RoundToEven((static_cast<int32_t>(left[k]) + static_cast<int32_t>(right[k])) * 0.666);
    left[k] = limits.Clip(v);
  }
}

void MergeMonoBuffer(BlkCarrBuffClass& left, BlkCarrBuffClass& right, int32_t bits, float share,
                     editor::core::ProgressDisplay* progress) {
  const int32_t n = left.WaveINos;
  if (n == 0) return;
  const float base = progress ? progress->Current() : 0.0f;
  // The result goes into fresh blocks, so the inputs are only read (both channels in one pass
  // over a stereo source) and never made resident or written back.
  BlkCarrBuffClass merged(left.Store());
  merged.ReDimSize(n);
  std::vector<int16_t> other;
  EachRun(merged, progress, base, share, [&](int16_t* run, int32_t pos, int32_t count) {
    other.assign(static_cast<size_t>(count), 0);
    const int32_t available = std::max(0, std::min(count, right.WaveINos - pos + 1));
    if (available > 0) left.QuickBuffGetStereo(right, pos, run, other.data(), available);
    if (available < count) left.QuickBuffGet(pos + available, run + available, count - available);
    MergeMonoRun(run, other.data(), count, bits);
  });
  std::vector<int32_t> blocks;
  merged.BuffBlocksGetCopy(blocks);
  left.BuffBlocksPutFresh(blocks);
}

}  // namespace editor::effects

namespace editor::effects {

void LapRun(const int16_t* a, const int16_t* b, int16_t* out, int32_t count, int64_t index0, int64_t n, bool smooth,
            int32_t bits) {
  const SampleLimits limits = SampleLimits::SymmetricForBits(bits);
  if (!smooth) {
    for (int32_t k = 0; k < count; ++k)
      out[k] = limits.Clip(static_cast<double>(static_cast<int32_t>(a[k]) + static_cast<int32_t>(b[k])));
    return;
  }
  if (index0 + count >= INT32_MAX) {  // beyond any channel's length: the 64-bit indices kept
    for (int32_t k = 0; k < count; ++k) {
      const double w = static_cast<double>(index0 + k + 1) / static_cast<double>(n);
      out[k] = limits.Clip(RoundToEven(b[k] * w + RoundToEven(a[k] * (1.0 - w))));
    }
    return;
  }
  // The weights' indices in 32 bits, so the loop runs on vectors.
  const auto first = static_cast<int32_t>(index0 + 1);
  const auto total = static_cast<double>(n);
  for (int32_t k = 0; k < count; ++k) {
    const double w = static_cast<double>(first + k) / total;
    out[k] = limits.Clip(RoundToEven(b[k] * w + RoundToEven(a[k] * (1.0 - w))));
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

void LapPair(BlkCarrBuffClass& aLeft, BlkCarrBuffClass& aRight, BlkCarrBuffClass& bLeft, BlkCarrBuffClass& bRight,
             int32_t n, bool smooth, int32_t bits, std::unique_ptr<BlkCarrBuffClass>& outLeft,
             std::unique_ptr<BlkCarrBuffClass>& outRight, float share, editor::core::ProgressDisplay* progress) {
  outLeft = std::make_unique<BlkCarrBuffClass>(aLeft.Store());
  outRight = std::make_unique<BlkCarrBuffClass>(aLeft.Store());
  if (n < 1) return;
  outLeft->ReDimSize(n);
  outRight->ReDimSize(n);
  const float base = progress ? progress->Current() : 0.0f;
  std::vector<int16_t> al, ar, bl, br, right;
  // Reads Count frames of a part from Pos into L and R, both channels at once where both reach.
  auto read = [](BlkCarrBuffClass& l, BlkCarrBuffClass& r, int32_t pos, int32_t count, std::vector<int16_t>& dl,
                 std::vector<int16_t>& dr) {
    dl.assign(static_cast<size_t>(count), 0);
    dr.assign(static_cast<size_t>(count), 0);
    const int32_t inL = std::max(0, std::min(count, l.WaveINos - pos + 1));
    const int32_t inR = std::max(0, std::min(count, r.WaveINos - pos + 1));
    const int32_t both = std::min(inL, inR);
    if (both > 0) l.QuickBuffGetStereo(r, pos, dl.data(), dr.data(), both);
    if (inL > both) l.QuickBuffGet(pos + both, dl.data() + both, inL - both);
    if (inR > both) r.QuickBuffGet(pos + both, dr.data() + both, inR - both);
  };
  EachRun(*outLeft, progress, base, 2 * share, [&](int16_t* run, int32_t pos, int32_t count) {
    read(aLeft, aRight, pos, count, al, ar);
    read(bLeft, bRight, pos, count, bl, br);
    right.resize(static_cast<size_t>(count));
    LapRun(al.data(), bl.data(), run, count, pos - 1, n, smooth, bits);
    LapRun(ar.data(), br.data(), right.data(), count, pos - 1, n, smooth, bits);
    PutRuns(*outRight, pos, right.data(), count);
  });
  if (progress) progress->Set(base + 2 * share);
}

}  // namespace editor::effects
