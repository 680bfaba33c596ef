// Under the waveform: the background gradient of the colour scheme, the selection and the grid.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

using editor::core::MonkSlot;

namespace {

constexpr QRgb kSelectionAmber = qRgb(163, 93, 23);
constexpr QRgb kGridGrey = qRgb(100, 100, 100);

// Caps only at the top; callers pass values that are not negative.
int Channel(double v) { return static_cast<int>(std::min(std::nearbyint(v), 255.0)); }

// Which channel pictures show the selection: 0 both, 1 the left (or only), 2 the right.
int MarkedChannels(const MonkSlot& slot) {
  // A file that is not stereo marks picture 1 whatever channel the slot has selected.
  if (slot.FileMemo->WavFmtChannel != 2) return 1;
  if (slot.BothChannelsSelected) return 0;
  return slot.SelectedChannel == 2 ? 2 : 1;
}

}  // namespace

// Renders the gradient into BackGroundProcessPic, sized after Wave_Pic[1]. RedrawWaveWindow uses
// the result as background Picture for each channel, so it must run after Layout has set the size.
void DisplayMod::PaintWaveBackground() {
  const int w = Wave_Pic[1].Width(), h = Wave_Pic[1].Height();
  const int32_t c = editor::core::DisplayColors[4].Color;
  Surface& bg = BackGroundProcessPic;
  // The gradient depends only on colour and size, so it is reused until one of them changes.
  if (bg.BackColor == FromColorValue(c) && bg.Width() == w && bg.Height() == h && !bg.Image.isNull()) return;
  bg.BackColor = FromColorValue(c);
  bg.Resize(w, h);
  bg.Clear();
  ++GradientRenders;
  // Red is the lowest byte, then green, then blue: 0x102030 gives r 48, g 32 and b 16.
  const int r = c % 256, e = (c - r) / 256, g = e % 256, b = (e - g) / 256;
  for (int i = 0; i < h; ++i) {
    // Red is full in the middle and drops to 90% at the top edge; going down, green fades towards
    // 90% while blue rises from 90% towards full.
    const double fromMiddle = std::abs(i - h / 2.0) / h, down = static_cast<double>(i) / h;
    const QRgb row = qRgb(Channel((1 - 0.2 * fromMiddle) * r), Channel((1 - 0.1 * down) * g),
                          Channel((0.9 + 0.1 * down) * b));
    DrawLine(bg.Image, 0, i, w, i, row);
  }
}

// Band 1 is the waveform area, other values the bookmark band. Reads the geometry and
// PixelsPerSample that RedrawWaveWindow stores in the slot, so those must be current.
void DisplayMod::PaintSelection(int32_t band) {
  MonkSlot* slot = Shown();
  if (!slot) return;
  const int marked = MarkedChannels(*slot);
  double y0, y1;
  if (band == 1) {
    y0 = slot->WaveCenterY - slot->WaveHeight / 2;
    y1 = y0 + slot->WaveHeight;
  } else {
    y0 = slot->BookmarkBandBottom - slot->BookmarkBandHeight;
    y1 = slot->BookmarkBandBottom;
  }
  const int32_t n = slot->FileMemo->WavWaveINos;
  const int64_t viewEnd = std::min<int64_t>(int64_t{slot->ViewStart} + slot->ViewLength, n);
  // A selection reaching past the file's end is dropped in the slot itself, so later readers see
  // no selection either.
  if (slot->SelectionStart > n || slot->SelectionEnd > n) slot->SelectionStart = slot->SelectionEnd = 0;
  const int64_t start = slot->SelectionStart, end = slot->SelectionEnd, vs = slot->ViewStart;
  if (start == 0) return;
  const double pps = slot->PixelsPerSample;
  auto pictures = [&](auto paint) {
    for (int k = 1; k <= 2; ++k)
      if (marked == 0 || marked == k) paint(k);
  };
  // Equal ends are a cursor position, shown as a dashed line.
  if (start == end) {
    if (start < vs || start > viewEnd) return;
    const double x = (start - vs) * pps;
    pictures([&](int k) { DrawStyledLine(Wave_Pic[k].Image, x, y0, x, y1, qRgb(0, 0, 0), Qt::DashLine); });
    return;
  }
  const bool startIn = start >= vs && start <= viewEnd, endIn = end >= vs && end <= viewEnd;
  // The last test keeps a selection that covers the whole view with both ends outside it.
  if (!startIn && !endIn && !(start <= vs && end >= viewEnd)) return;
  // Cut to the view, then scaled: with pps 0.5, 100 to 300 samples after vs gives left 50 and
  // width 100, filling columns 50 to 149.
  const double xa = (std::max(start, vs) - vs) * pps, xb = (std::min(end, viewEnd) - vs) * pps;
  if (static_cast<float>(xb - xa) < 1) return;
  const int left = Px(xa), top = Px(y0), width = Px(xb - xa), height = Px(y1 - y0);
  if (width <= 0 || height <= 0) return;
  pictures([&](int k) {
    QImage& img = Wave_Pic[k].Image;
    // Past the tile's right or bottom edge the selection shows the tile's colour.
    FillBox(img, left, top, left + width - 1, top + height - 1, kSelectionAmber);
    const QImage& tile = TilePicture(k == 1 ? "picWavSelBg(0)" : "picWavSelBg(1)");
    // The tile is read at the same coordinates it is painted to, so its pattern stays fixed to the
    // picture while the selection's edges move.
    const QRect part = QRect(left, top, width, height).intersected(tile.rect());
    if (part.isEmpty()) return;
    QPainter p(&img);
    p.drawImage(part.topLeft(), tile, part);
  });
}

// Called from DrawWave between the bars and the curve, so the grid covers the former and lies
// under the latter.
void DisplayMod::DrawGridLines() {
  MonkSlot* slot = Shown();
  if (!slot || slot->FileMemo->WavWaveINos < 1) return;
  const int w = Wave_Pic[1].Width();
  const int32_t rate = slot->FileMemo->WavFmtFreq;
  if (rate <= 0) return;
  float t0 = 0, s = 0;
  GetScaleStep(t0, s);
  const float tEnd = static_cast<float>((static_cast<double>(slot->ViewStart) + slot->ViewLength) / rate);
  const double top = slot->WaveCenterY - slot->WaveHeight / 2, bottom = slot->WaveCenterY + slot->WaveHeight / 2;
  const bool mountains = editor::core::Settings().BmStyle == 1 && slot->BookmarkCount > 0;
  // With bookmarks drawn as a band below the wave, the vertical lines run on through that band.
  const double lineEnd = mountains ? slot->BookmarkBandBottom : bottom;
  const int pictures = slot->FileMemo->WavFmtChannel == 2 ? 2 : 1;

  float t = t0;
  for (;;) {
    // Same rounding to a whole sample as the ruler labels, so a line and its label agree. Times
    // before the view give a negative x and are skipped.
    const double x = (std::nearbyint(static_cast<double>(t) * rate) - slot->ViewStart) * slot->PixelsPerSample;
    if (x >= 0 && x <= w)
      for (int k = 1; k <= pictures; ++k) DrawLine(Wave_Pic[k].Image, x, top, x, lineEnd, kGridGrey);
    const float next = t + s;
    // At 262,144 s neighbouring floats are 0.03125 apart, so adding 0.01 gives t back and the loop
    // would never end.
    if (next == t) break;  // past 262,144 s a small step no longer moves a single-precision time
    t = next;
    if (t > tEnd) break;
  }
  // The edges and the two quarter heights; DrawWave draws the centre line itself.
  std::vector<double> rows = {top, bottom, top + slot->WaveHeight / 4, bottom - slot->WaveHeight / 4};
  if (mountains) rows.push_back(slot->BookmarkBandBottom - slot->BookmarkBandHeight / 2);
  for (int k = 1; k <= pictures; ++k)
    for (double y : rows) DrawLine(Wave_Pic[k].Image, 0, y, w, y, kGridGrey);
}

}  // namespace editor::display
