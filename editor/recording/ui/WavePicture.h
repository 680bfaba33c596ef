#pragma once
#include <QImage>
#include <array>
#include <cstdint>

#include "editor/recording/WaveAnimation.h"

namespace editor::recording::ui {

// The picture of the recording window's wave strip (594 × 120 pixels): each tick draws its seven
// columns from the skin's picWavBG and picWav at the right end and scrolls everything 4 pixels
// to the left. Qt Gui only.
class WavePicture {
 public:
  WavePicture();
  void Tick(const std::array<int32_t, WaveAnimation::kColumns>& heights);
  const QImage& Image() const { return image_; }
  // The background column a new column is drawn on.
  const QImage& ColumnBackground() const { return background_; }

 private:
  QImage image_, background_, wave_;  // the last two: one column each, the strip's height
};

}  // namespace editor::recording::ui
