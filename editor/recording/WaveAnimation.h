#pragma once
#include <array>
#include <cstdint>

namespace platform::ui {
class Random;
}

// The recording window's decorative wave: every 10 ms seven new columns at the strip's right end,
// their heights following the last polled level with some random spread, then the strip scrolls
// 4 pixels to the left. Nothing recorded gives a flat line one pixel high.
namespace editor::recording {

class WaveAnimation {
 public:
  static constexpr int kWidth = 594;                  // picWave's width, pixels
  static constexpr double kHeight = 1815.0 / 15.146;  // its height in the window's scale, just under 120
  static constexpr int kColumns = 7;
  static constexpr int kScroll = 4;

  // One tick: the heights (1 to H) of the seven columns for the level (0..1) when Recording,
  // else for silence; Random gives one number per column.
  std::array<int32_t, kColumns> Tick(float level, bool recording, platform::ui::Random& random);
  // The last column's height of the previous tick.
  double LastWaveBarHeight = 0;
};

}  // namespace editor::recording
