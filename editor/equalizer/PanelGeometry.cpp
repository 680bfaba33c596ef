/*
 * Converts between band numbers or gains and pixels for both dialogs' panels. Each constructor
 * spreads the columns by a rounded gap; ColumnLeft places a column, and ColumnAt or BandAt finds
 * it again from a mouse position with the same gap.
 */
#include "editor/equalizer/PanelGeometry.h"

#include "editor/equalizer/CurveGeometry.h"

namespace editor::equalizer {

SliderPanel::SliderPanel(int32_t bandCount)
    : BandCount(bandCount),
      SliderGap(RoundPixel(static_cast<double>(kWidth - 2 * kMarginX - bandCount * kTrackWidth) / (bandCount + 1))) {}

int32_t SliderPanel::ColumnLeft(int32_t band) const {
  return (band - 1) * kTrackWidth + kMarginX + band * SliderGap;
}

int32_t SliderPanel::KnobTop(int32_t gain) {
  return RoundPixel((1 - (gain + 50) / 100.0) * (kTrackHeight - 2 - kKnob) + kSliderTop);
}

// The knob travels 178 pixels for 100 gain steps, so a gain survives the way through KnobTop and
// back.
int32_t SliderPanel::GainForKnobTop(double knobTop) {
  return RoundPixel((1 - (knobTop - kSliderTop) / (kTrackHeight - 2 - kKnob)) * 100 - 50);
}

// Each step is a gap followed by its track. With 10 bands the gap is 62 and the step 79: x = 80
// gives 69 / 79 + 1 = 1, and 80 lies inside 73..90.
int32_t SliderPanel::ColumnAt(double x) const {
  const int32_t step = RoundPixel(kTrackWidth + SliderGap);
  if (step <= 0) return 0;
  const int32_t c = RoundPixel(x - kMarginX) / step + 1;
  if (c < 1 || c > BandCount) return 0;
  const int32_t left = ColumnLeft(c);
  return left < x && x < left + kTrackWidth ? c : 0;
}

BandPanel::BandPanel(int32_t bandCount)
    : ColumnCount(bandCount),
      ColumnGap(RoundPixel(static_cast<double>(kWidth - 5 - (bandCount + 1) * kColumnWidth) / (bandCount + 1))) {}

int32_t BandPanel::ColumnLeft(int32_t band) const { return (band - 1) * kColumnWidth + band * ColumnGap; }

// The gap leaves room for N + 1 columns. With 10 bands it is 61, so x = 850 falls in column 11
// (left edge 841) and gives −1.
int32_t BandPanel::BandAt(double x) const {
  const int32_t step = kColumnWidth + ColumnGap;
  if (step <= 0) return 0;
  const int32_t b = RoundPixel(x) / step + 1;
  const int32_t left = ColumnLeft(b);
  if (b < 1 || !(left < x && x < left + kColumnWidth)) return 0;
  return b > ColumnCount ? -1 : b;
}

// The frequency row and the exact border pixels give None.
BandPanel::Zone BandPanel::ZoneAt(double y) {
  if (y > kRowTopSlider && y < kRowTopPlay) return Zone::Slider;
  if (y > kRowTopPlay && y < kRowTopFreq) return Zone::Play;
  if (y > kRowTopState) return Zone::Mark;
  return Zone::None;
}

}  // namespace editor::equalizer
