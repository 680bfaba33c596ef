#pragma once
// Helpers shared by the display's source files.
#include <QImage>
#include <QRgb>
#include <cstdint>

#include "editor/core/base/DisplayTables.h"

namespace editor::display {

// A colour value of the settings (red in the low byte) as a Qt colour.
inline QRgb FromColorValue(int32_t c) { return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
inline QRgb SchemeColor(int32_t entry) {
  return FromColorValue(editor::core::DisplayColors[static_cast<size_t>(entry)].Color);
}

constexpr int kFreqBand = 21;         // rows at the top of a channel picture for the frequency strip
constexpr int kRulerHeight = 21;      // the ruler is as high as its background tile
constexpr int kStripHeight = 19;      // the overview strip's picture
constexpr int kStripFrameHeight = 21;  // its frame
constexpr int kMinPictureWidth = 250;
constexpr int kFlagSquare = 14;
constexpr int kBandLevelsWidth = 61;   // the band-level picture: 915 × 555 twips
constexpr int kBandLevelsHeight = 37;

// Samples of the frequency displays' analysis window at Rate: rate / 40 (25 ms), halves to even,
// within 512..4096.
int32_t FreqWindowSamples(int32_t rate);

// Pictures of the stores the display draws from.
const QImage& TilePicture(const char* name);  // WaveEditor2_Frm
const QImage& WindowPicture(const char* name);  // WaveEditor_Frm
const QImage& MenuPicture(const char* name);  // Menuresfrm

}  // namespace editor::display
