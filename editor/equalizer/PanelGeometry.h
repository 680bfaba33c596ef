#pragma once
#include <cstdint>

namespace editor::equalizer {

// The equalizer's band panel (873 × 331 pixels): one column per band of a slider track
// (17 × 191) with its knob (11 × 11), a play button (17 × 17) and a frequency label frame
// (17 × 53), spread over the panel's width.
struct SliderPanel {
  static constexpr int32_t kWidth = 873, kHeight = 331;
  static constexpr int32_t kTrackWidth = 17, kTrackHeight = 191, kKnob = 11, kPlayHeight = 17, kLabelHeight = 53;
  static constexpr int32_t kSliderTop = 8, kMarginX = 11;
  static constexpr int32_t kPlayButtonTop = 200;  // SliderTop + Ht + 1
  static constexpr int32_t kFreqLabelTop = 218;   // PlayButtonTop + Hp + 1
  static constexpr int32_t kLabelBottom = kFreqLabelTop + kLabelHeight - 1;  // 270
  static constexpr int32_t kFillBottom = kSliderTop + kTrackHeight - 2;      // 197

  explicit SliderPanel(int32_t bandCount);
  int32_t BandCount;
  int32_t SliderGap;  // round((873 − 22 − N × 17) / (N + 1))

  // Left edge of band B's column (the track, the play button and the label frame).
  int32_t ColumnLeft(int32_t band) const;
  // Top of the knob for Gain: 8 for 50, 85 for 7, 97 for 0, 186 for −50.
  static int32_t KnobTop(int32_t gain);
  // The gain a knob top gives (the inverse of KnobTop), unclamped.
  static int32_t GainForKnobTop(double knobTop);
  // The column under X, or 0 for none (between columns, or where a column N + 1 would stand).
  int32_t ColumnAt(double x) const;
  static bool InSliderZone(double y) { return y > kSliderTop && y < kSliderTop + kTrackHeight; }
  static bool InHoverSliderZone(double y) { return y > kSliderTop && y < kPlayButtonTop; }
  static bool InPlayZone(double y) { return y > kPlayButtonTop && y < kFreqLabelTop; }
};

// The band pass panel (858 × 285 pixels): per band a slider strip (17 × 191), a play strip
// (17 × 17), a frequency box (17 × 53) and a pass or stop mark (17 × 17), one row under the other.
struct BandPanel {
  static constexpr int32_t kWidth = 858, kHeight = 285, kColumnWidth = 17;
  static constexpr int32_t kRowTopSlider = 1, kRowTopPlay = 193, kRowTopFreq = 211, kRowTopState = 265;
  static constexpr int32_t kLabelBottom = kRowTopFreq + 53 - 1;  // 263

  explicit BandPanel(int32_t bandCount);
  int32_t ColumnCount;
  int32_t ColumnGap;  // round((858 − 5 − (N + 1) × 17) / (N + 1)), negative above 50 bands

  int32_t ColumnLeft(int32_t band) const;  // (b − 1) × 17 + b × gap
  // The band under X (1..N); 0 between columns; −1 on the place of a column beyond the last.
  int32_t BandAt(double x) const;
  enum class Zone { None, Slider, Play, Mark };
  static Zone ZoneAt(double y);
};

}  // namespace editor::equalizer
