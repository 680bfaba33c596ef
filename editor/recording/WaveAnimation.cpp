/*
 * Computes one frame of bar heights from the recording level, with random jitter on the bars. The
 * last height is kept in LastWaveBarHeight and shapes the next call's first half.
 */
#include "editor/recording/WaveAnimation.h"

#include <cmath>

#include "platform/ui/Clock.h"

namespace editor::recording {

std::array<int32_t, WaveAnimation::kColumns> WaveAnimation::Tick(float level, bool recording,
                                                                  platform::ui::Random& random) {
  const double peak = recording ? level : 0.0;
  // Silence still gives one hundredth of the height, and levels above 0.99 stop at kHeight.
  const double target = std::min((peak + 0.01) * kHeight, kHeight);
  const double step = (LastWaveBarHeight - target) / (kColumns / 2.0);
  const double jitter = std::nearbyint(target / 5);
  std::array<int32_t, kColumns> d{};
  for (int i = 1; i <= kColumns; ++i) {
    const double r = random.Rnd();
    double v = i <= kColumns / 2.0 ? target - i * step - jitter * r : target + jitter * r;
    v = std::nearbyint(v);
    // Jitter can push a bar out of range, so each is held between 1 and kHeight.
    if (v < 1) v = 1;
    if (v > kHeight) v = std::nearbyint(kHeight);
    d[static_cast<size_t>(i - 1)] = static_cast<int32_t>(v);
  }
  LastWaveBarHeight = d.back();
  return d;
}

}  // namespace editor::recording
