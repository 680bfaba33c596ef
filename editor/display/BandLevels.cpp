// The band-level bars: ten bands of the audio around one sample, drawn into the main window's
// band-level picture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

namespace {

constexpr int32_t kBars = 10;
constexpr float kBarGain = 4.0f;
constexpr QRgb kBarColour = qRgb(255, 121, 0);

}  // namespace

void DisplayMod::DrawBandLevels(editor::core::MonkSlot& slot, int32_t Position, int32_t Channel) {
  editor::store::FileMemoClass& doc = *slot.FileMemo;
  const int32_t rate = doc.WavFmtFreq, bits = doc.WavFmtBits;
  const float fullScale = bits == 8 ? 128.0f : 32768.0f;
  // About 25 ms of audio centred on the sample; zeros where it reaches outside the file.
  const int32_t n = FreqWindowSamples(rate);
  const int32_t start = Position - editor::core::ToInt32HalfEven(n / 2.0);
  std::vector<int16_t> left(1, 0), right;
  const int32_t channel = Channel == 1 ? 1 : 2;
  doc.QuickBuffGet(start, n, channel, left, right);
  std::vector<int32_t> levels(kBars + 1, 0);
  editor::effects::FreqBandLevels(channel == 1 ? left : right, kBars, rate, bits, levels);

  // The background picture shows from its top-left corner under the bars.
  Surface& pic = DispFrqVolPic;
  pic.BackColor = SchemeColor(4);
  pic.Picture = editor::controls::skins::StoreNamed("MotherFrm").Picture("DispFrqVolBG");
  pic.Clear();
  const auto h = static_cast<float>(pic.Height());
  const float w = static_cast<float>(pic.Width()) / kBars;
  for (int32_t b = 1; b <= kBars; ++b) {
    const float top = h - h * static_cast<float>(levels[static_cast<size_t>(b)]) / fullScale * kBarGain;
    FillBox(pic.Image, b * w - w + 2, top, b * w, h, kBarColour);
  }
  if (BandLevelsDrawn) BandLevelsDrawn();
}

void DisplayMod::ShowBandLevelsAt(int32_t Position, int32_t Channel) {
  if (BandLevelsBusy) return;
  editor::core::MonkSlot* slot = Shown();
  if (!slot) return;
  BandLevelsBusy = true;
  try {
    DrawBandLevels(*slot, Position, Channel);
  } catch (...) {
    // A failed analysis leaves the bars free for the next call.
    BandLevelsBusy = false;
    throw;
  }
  DispDynEqGrpWaitTimer->SetEnabled(true);
}

}  // namespace editor::display
