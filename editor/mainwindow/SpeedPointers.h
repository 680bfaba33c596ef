#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace editor::mainwindow {

// One speed slider of the speed panel: the scale image and the pointer lying on it, in the units
// of the panel that holds them.
struct SpeedSlider {
  double ScaleLeft = 0, ScaleWidth = 0;
  double PointerLeft = 0, PointerWidth = 0;
};

// The two speed sliders (1 forward, TempoFor; 2 reverse, TempoRev; index 0 unused) and the two-way
// mapping between a speed 0.1 … 2.0 and the pointer's offset d on its scale. With h half the
// pointer's travel, d = h × s from 1.0 on and h / 0.9 × s − 0.1 h below, so 1.0 sits in the middle.
// User-interface thread only.
class SpeedPointers {
 public:
  // The speed panel's two sliders as drawn: a 121-pixel scale from x 12 under a 9-pixel pointer
  // (half travel 56); the pictures' owner may set other sizes.
  std::array<SpeedSlider, 3> Sliders{SpeedSlider{}, SpeedSlider{12, 121, 12, 9}, SpeedSlider{12, 121, 12, 9}};

  // Puts slider Slider's pointer where its stored speed belongs (a speed outside 0.1 … 2.0 is
  // placed at the scale's end and stays stored as it is). Other selectors do nothing.
  void PlaceSpeedPointer(int32_t slider);
  // Reads the speed from where the pointer lies, cuts it to four decimals, stores it in TempoFor or
  // TempoRev and returns the label text ("123%", the nearest percentage). Other selectors: nothing
  // changes and the text is empty.
  std::string SpeedFromPointer(int32_t slider);
};

// The speed label's text for speed S: the nearest whole percentage followed by "%".
std::string SpeedPercentText(float s);

}  // namespace editor::mainwindow
