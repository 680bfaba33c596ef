/*
 * Combines a clip run with the file run under it, sample by sample. Mix sums in double, so two
 * 16-bit values cannot wrap before the clip to full scale.
 */
#include "editor/effects/algorithms/PasteRules.h"

#include <cmath>

namespace editor::effects {

void ApplyPasteRule(PasteRule rule, int16_t* clip, const int16_t* file, int32_t count, int64_t index0,
                    int64_t n, SampleLimits full) {
  switch (rule) {
    case PasteRule::Mix:
      for (int32_t k = 0; k < count; ++k) clip[k] = full.Clip(static_cast<double>(clip[k]) + file[k]);
      break;
    case PasteRule::Modulate: {
      // The clip's sign is dropped, so the result takes the file's: at 8 bits, clip −127 over file
      // 100 gives 95.
      const double scale = 0.95 / full.Max;
      for (int32_t k = 0; k < count; ++k)
        clip[k] = full.Clip(RoundToEven(std::fabs(scale * clip[k]) * file[k]));
      break;
    }
    case PasteRule::CrossFade:
      for (int32_t k = 0; k < count; ++k) {
        // The last sample has w = 1, where the file no longer counts.
        const auto w = static_cast<float>(static_cast<double>(index0 + 1 + k) / static_cast<double>(n));
        const float w2 = 1.0f - w;
        clip[k] = full.Clip(RoundToEven(static_cast<double>(w) * clip[k] + static_cast<double>(w2) * file[k]));
      }
      break;
  }
}

}  // namespace editor::effects
