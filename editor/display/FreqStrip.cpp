// The frequency strip: five bands of the audio around every 20th pixel column, analysed over five
// timer ticks after each redraw and painted as 4-pixel rows across the top of each channel
// picture, the lowest band at the bottom.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/core/base/Numbers.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

namespace {

constexpr int32_t kBands = 5;
constexpr int32_t kSlices = 100;  // FreqSliceDone covers 0..100
// Full colour of each band (index 1..5).
constexpr std::array<QRgb, kBands + 1> kFullColour = {0,
                                                      qRgb(0, 255, 255),
                                                      qRgb(0, 204, 204),
                                                      qRgb(0, 149, 149),
                                                      qRgb(6, 142, 102),
                                                      qRgb(24, 114, 78)};

// 5 × 1.4^(b − 1) in single precision.
float Weight(int32_t band) {
  // Higher bands get more gain: bands 1 to 5 yield about 5, 7, 9.8, 13.7 and 19.2.
  float w = 5.0f;
  for (int32_t i = 1; i < band; ++i) w *= 1.4f;
  return w;
}

// Flat index with 18 floats per column: six band places times three channel places, where place 0
// of both is unused. Column 2, band 3, channel 1 is (2 * 6 + 3) * 3 + 1 = 46. Sizing, writing and
// reading all go through this formula.
size_t At(int32_t column, int32_t band, int32_t channel) {
  return (static_cast<size_t>(column) * (kBands + 1) + static_cast<size_t>(band)) * 3 + static_cast<size_t>(channel);
}

int Scaled(int component, float level) { return editor::core::ToInt32HalfEven(component * static_cast<double>(level)); }

}  // namespace

// A rate of 44100 gives 1102.5 and so 1102 samples; 8000 gives 200, raised to 512.
int32_t FreqWindowSamples(int32_t rate) { return std::clamp(editor::core::ToInt32HalfEven(rate / 40.0), 512, 4096); }

// Only the flat index is checked: past the end, or before the array has been sized, at throws.
// Band and channel must be kept in range by the caller.
float& DisplayMod::StripLevelAt(int32_t column, int32_t band, int32_t channel) {
  return FreqStripLevels.at(At(column, band, channel));
}

// Columns outside the strip read as silent, so DrawFreqStrip can ask for the far end of a group
// without checking it, even before any analysis.
float DisplayMod::StripLevel(int32_t column, int32_t band, int32_t channel) const {
  if (FreqStripWidth <= 0 || column < 0 || column > FreqStripWidth) return 0;
  return FreqStripLevels[At(column, band, channel)];
}

void DisplayMod::ComputeFreqStrip(int32_t FromColumn, int32_t, int32_t ColumnStep) {
  editor::core::MonkSlot* slot = Shown();
  // A step of zero or less would keep the column loop from ever reaching its end.
  if (!slot || ColumnStep <= 0) return;
  editor::store::FileMemoClass& doc = *slot->FileMemo;
  const int32_t rate = doc.WavFmtFreq, bits = doc.WavFmtBits;
  const float fullScale = bits == 8 ? 128.0f : 32768.0f;
  const int32_t n = FreqWindowSamples(rate);
  const int32_t half = editor::core::ToInt32HalfEven(n / 2.0);
  // Width 0 marks an array not yet sized, so the first slice allocates it and later slices add to
  // the same one. The 100 spare columns leave room for a group's far end beyond DrawnWidth. Width
  // 700 needs 701 columns of 18 floats, which is the index of column 701.
  if (FreqStripWidth == 0) {
    FreqStripWidth = slot->DrawnWidth + 100;
    FreqStripLevels.assign(At(FreqStripWidth + 1, 0, 0), 0.0f);
  }
  const int32_t channels = doc.WavFmtChannel == 2 ? 2 : 1;
  const int32_t samples = doc.WavWaveINos;
  for (int32_t c = 1; c <= channels; ++c) {
    for (int32_t x = FromColumn; x <= slot->DrawnWidth && x <= FreqStripWidth; x += ColumnStep) {
      // Column 300 at 0.5 pixels per sample with ViewStart 1000 is sample 1600. The next line
      // holds the result between 1 and the file's last sample.
      int32_t s = editor::core::ToInt32HalfEven(x / slot->PixelsPerSample + slot->ViewStart);
      s = s > 0 ? std::min(s, samples) : 1;
      std::vector<int16_t> left(1, 0), right;
      doc.QuickBuffGet(s - half, n, c, left, right);
      std::vector<int32_t> levels(kBands + 1, 0);
      editor::effects::FreqBandLevels(c == 1 ? left : right, kBands, rate, bits, levels);
      // The level becomes a fraction of full scale before weighting: a tenth of full scale in band
      // 1 is stored as 0.5. Values above 1 are stored as they are and limited when painted.
      for (int32_t b = 1; b <= kBands; ++b)
        FreqStripLevels[At(x, b, c)] = static_cast<float>(levels[static_cast<size_t>(b)]) / fullScale * Weight(b);
    }
  }
}

void DisplayMod::DrawFreqStrip(int32_t FromColumn, int32_t GroupWidth, int32_t ColumnStep) {
  editor::core::MonkSlot* slot = Shown();
  if (!slot || GroupWidth <= 0 || ColumnStep <= 0) return;
  const int32_t channels = slot->FileMemo->WavFmtChannel == 2 ? 2 : 1;
  for (int32_t c = 1; c <= channels; ++c) {
    QImage& img = Wave_Pic[static_cast<size_t>(c)].Image;
    for (int32_t b = 1; b <= kBands; ++b) {
      const QRgb full = kFullColour[static_cast<size_t>(b)];
      // The first group is painted even if it starts beyond DrawnWidth; later groups must start
      // within it.
      for (int32_t start = FromColumn; start == FromColumn || start <= slot->DrawnWidth; start += ColumnStep) {
        const float a = StripLevel(start, b, c), z = StripLevel(start + GroupWidth, b, c);
        for (int32_t k = 1; k <= GroupWidth; ++k) {
          // Blends linearly between the levels at both ends of the group. With width 20, a = 0.2
          // and z = 0.6, k = 1 gives 0.22 and k = 20 gives 0.6. As k starts at 1, the start column
          // itself belongs to the group before.
          const float e = std::clamp(a * static_cast<float>(GroupWidth - k) / GroupWidth +
                                         z * static_cast<float>(k) / GroupWidth,
                                     0.0f, 1.0f);
          const QRgb colour = qRgb(Scaled(qRed(full), e), Scaled(qGreen(full), e), Scaled(qBlue(full), e));
          // Band 1 takes rows 16 to 19 and band 5 rows 0 to 3, inside the rows reserved by
          // kFreqBand.
          FillBox(img, start + k, 20 - 4 * b, start + k, 23 - 4 * b, colour);
        }
      }
    }
  }
}

bool DisplayMod::FreqStripTick(bool mouseButtonHeld) {
  if (mouseButtonHeld) return false;
  if (FreqSliceDone.size() < kSlices + 1) FreqSliceDone.assign(kSlices + 1, false);
  // The five interleaved sets (0, 100, 200…, then 20, 120, 220… and so on) together cover every
  // 20th column, the spacing at which DrawFreqStrip expects its levels.
  for (int32_t start = 0; start <= 80; start += 20) {
    if (!FreqSliceDone[static_cast<size_t>(start)]) {
      // Marked before the analysis, so a slice that throws is not repeated at the next tick.
      FreqSliceDone[static_cast<size_t>(start)] = true;
      ComputeFreqStrip(start, 20, kSlices);
      return false;
    }
  }
  FreqDispTimer->SetEnabled(false);
  DrawFreqStrip(0, 20, 20);
  // The back buffers are taken after painting so that they contain the strip.
  SaveWaveImage();
  return true;
}

}  // namespace editor::display
