/*
 * Keeps the scrolling wave strip as one image in memory. The constructor prepares the background
 * and the wave's colours from the skin, and each tick paints fresh columns at the right end and
 * then moves the rows left, so older columns drift away without being drawn again.
 */
#include "editor/recording/ui/WavePicture.h"

#include <cmath>
#include <cstring>

#include "editor/controls/skins/SkinStore.h"

namespace editor::recording::ui {
namespace {
constexpr int kHeightPx = 120;
}

WavePicture::WavePicture() {
  const QImage& bg = editor::controls::skins::ResourceFrm().Picture("picWavBG");
  image_ = bg.scaled(WaveAnimation::kWidth, kHeightPx).convertToFormat(QImage::Format_ARGB32);
  // One pixel column from the middle of the background, stretched to the strip's height. The
  // ARGB32 format is what lets Tick treat scan lines as QRgb values.
  background_ = bg.copy(bg.width() / 2, 0, 1, bg.height()).scaled(1, kHeightPx).convertToFormat(QImage::Format_ARGB32);
  wave_ = editor::controls::skins::ResourceFrm().Picture("picWav").convertToFormat(QImage::Format_ARGB32);
}

void WavePicture::Tick(const std::array<int32_t, WaveAnimation::kColumns>& heights) {
  const int w = image_.width();
  const int waveRows = wave_.height();
  for (int i = 1; i <= WaveAnimation::kColumns; ++i) {
    const int x = WaveAnimation::kWidth - WaveAnimation::kColumns + i;
    // With seven columns on 594 pixels x runs from 588 to 594; this test drops 594, which would
    // lie past the row's end.
    if (x < 0 || x >= w) continue;
    const int d = heights[static_cast<size_t>(i - 1)];
    const int top = static_cast<int>(std::nearbyint((WaveAnimation::kHeight - d) / 2));
    for (int y = 0; y < kHeightPx; ++y) {
      QRgb c = reinterpret_cast<const QRgb*>(background_.constScanLine(y))[0];
      // Squeezes the wave column into d rows: with 120 rows and d = 40, the tenth row below top
      // reads row 30. When d is 0 the range is empty, so the division is not reached.
      if (y >= top && y < top + d && waveRows > 0) c = wave_.pixel(0, std::min(waveRows - 1, (y - top) * waveRows / d));
      reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = c;
    }
  }
  // One copy of the whole strip onto itself, 4 pixels to the left.
  const int shift = WaveAnimation::kScroll;
  for (int y = 0; y < kHeightPx; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // The ranges overlap, which memmove allows and memcpy does not. The last columns keep their
    // pixels until the next tick paints over them.
    std::memmove(row, row + shift, static_cast<size_t>(w - shift) * sizeof(QRgb));
  }
}

}  // namespace editor::recording::ui
