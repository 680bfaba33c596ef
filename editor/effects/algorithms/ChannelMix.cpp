#include "editor/effects/algorithms/ChannelMix.h"

#include <algorithm>

namespace editor::effects {

namespace {

// (L + R) / 2 to the nearest integer, halves to the even neighbour: floor(sum / 2), one more when
// the sum is odd and that floor is odd. Without branches, so runs go several samples at a time.
inline int32_t HalfEven(int32_t sum) {
  const int32_t down = sum >> 1;  // arithmetic shift: the floor
  return down + (sum & down & 1);
}

template <class Rule>
void Each(const int16_t* left, const int16_t* right, int16_t* out, int32_t count, SampleLimits limits, Rule rule) {
  for (int32_t i = 0; i < count; ++i)
    out[i] = static_cast<int16_t>(std::clamp(rule(int32_t{left[i]}, int32_t{right[i]}), limits.Min, limits.Max));
}

}  // namespace

void MixRun(MixSource source, const int16_t* left, const int16_t* right, int16_t* out, int32_t count,
            SampleLimits limits) {
  switch (source) {
    case MixSource::Average:
      Each(left, right, out, count, limits, [](int32_t l, int32_t r) { return HalfEven(l + r); });
      break;
    case MixSource::Sum: Each(left, right, out, count, limits, [](int32_t l, int32_t r) { return l + r; }); break;
    case MixSource::LeftMinusRight:
      Each(left, right, out, count, limits, [](int32_t l, int32_t r) { return l - r; });
      break;
    case MixSource::RightMinusLeft:
      Each(left, right, out, count, limits, [](int32_t l, int32_t r) { return r - l; });
      break;
    default: break;
  }
}

}  // namespace editor::effects
