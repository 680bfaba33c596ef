#pragma once
#include <cmath>

namespace platform::ui {

constexpr double kTwipsPerInch = 1440.0;

// Pixels of a length in twips at Dpi dots per inch, rounded to the nearest pixel (halves to even):
// 15 twips are one pixel at 96 DPI.
inline int TwipsToPixels(double twips, double dpi = 96.0) {
  return static_cast<int>(std::nearbyint(twips * dpi / kTwipsPerInch));
}

inline double PixelsToTwips(double pixels, double dpi = 96.0) {
  return pixels * kTwipsPerInch / dpi;
}

}  // namespace platform::ui
