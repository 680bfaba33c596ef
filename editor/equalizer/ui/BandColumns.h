#pragma once
#include <QImage>
#include <cstdint>

#include "editor/equalizer/PanelGeometry.h"

namespace editor::equalizer::ui {

// One column of the equalizer's band panel onto Surface, normal or highlighted: the slider track,
// the level fill from the knob down, the knob at Gain, the play button, the label frame and the
// upright label " <Hz> Hz".
void DrawSliderColumn(QImage& surface, const SliderPanel& panel, int32_t band, int32_t gain, int32_t hz,
                      bool highlighted);

// One column of the band pass panel onto Surface: its four pictures in the stopped, hover or
// normal look and the upright label " <Hz> Hz".
void DrawBandPassColumn(QImage& surface, const BandPanel& panel, int32_t band, int32_t hz, bool stopped, bool hover);

}  // namespace editor::equalizer::ui
