/*
 * Paints single band columns onto a panel's image, taking positions from PanelGeometry and
 * pictures from the skin. Both functions draw the pictures from top to bottom and print the
 * upright frequency label last, over its frame. Neither clears the column first or asks for a
 * repaint; that is left to the caller.
 */
#include "editor/equalizer/ui/BandColumns.h"

#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/equalizer/ui/LayerPicture.h"

namespace editor::equalizer::ui {

namespace {

using editor::controls::skins::ResourceFrm;

const QColor kLabel(113, 159, 164);

const QFont& LabelFont() {
  static const QFont font = editor::controls::skins::SkinFont({"Arial", 8.25, true});
  return font;
}

QString HzText(int32_t hz) { return QStringLiteral(" %1 Hz").arg(hz); }

}  // namespace

void DrawSliderColumn(QImage& surface, const SliderPanel& panel, int32_t band, int32_t gain, int32_t hz,
                      bool highlighted) {
  // The knob and the fill are 11 pixels wide, so an inset of 3 centres them in the 17 pixel track.
  const int32_t d = panel.ColumnLeft(band) + 3;
  const int32_t k = SliderPanel::KnobTop(gain);
  auto& skin = ResourceFrm();
  {
    QPainter p(&surface);
    p.drawImage(d - 3, SliderPanel::kSliderTop, skin.Picture(highlighted ? "picEQSliderUP" : "picEQSliderNormal"));
    const int32_t bottom = SliderPanel::kFillBottom;
    // Gains may come unclamped from a saved set: −57 puts the knob at 198, below the fill's last
    // row 197, and there is nothing to fill. At −50 the knob is at 186 and the fill 12 rows high.
    if (k <= bottom)
      p.fillRect(QRect(d, k, SliderPanel::kTrackWidth - 6, bottom - k + 1),
                 highlighted ? QColor(71, 105, 120) : QColor(56, 83, 95));
    // Drawn after the fill, which starts at the knob's own top row and would otherwise cover it.
    p.drawImage(d, k, skin.Picture(highlighted ? "picEQSliderBoxUp" : "picEQSliderBoxNormal"));
    p.drawImage(d - 3, SliderPanel::kPlayButtonTop, skin.Picture(highlighted ? "picEQPlayUp" : "picEQPlay"));
    p.drawImage(d - 3, SliderPanel::kFreqLabelTop, skin.Picture(highlighted ? "picEQFreqUp" : "picEQFreqTxt"));
  }
  PrintVerticalText(surface, HzText(hz), d - 3, SliderPanel::kLabelBottom, LabelFont(), kLabel);
}

void DrawBandPassColumn(QImage& surface, const BandPanel& panel, int32_t band, int32_t hz, bool stopped, bool hover) {
  const int32_t x = panel.ColumnLeft(band);
  auto& skin = ResourceFrm();
  const char* const normal[] = {"picBandSlider", "picBandPlay", "picBandfrqTxt", "picBandPassShow"};
  const char* const up[] = {"picBandSliderUp", "picBandPlayUp", "picBandfrqTxtUp", "picBandPassShowUp"};
  const char* const stop[] = {"picBandSliderStop", "picBandPlayStop", "picBandfrqTxtStop", "picBandStopShow"};
  // Stopped wins over hover, so a stopped band looks the same under the mouse.
  const char* const* look = stopped ? stop : (hover ? up : normal);
  // Same order as the picture names above; the loop pairs them by index.
  const int32_t tops[] = {BandPanel::kRowTopSlider, BandPanel::kRowTopPlay, BandPanel::kRowTopFreq,
                          BandPanel::kRowTopState};
  {
    // The block ends this painter before the label is printed, as an image takes only one active
    // painter at a time.
    QPainter p(&surface);
    for (int i = 0; i < 4; ++i) p.drawImage(x, tops[i], skin.Picture(look[i]));
  }
  PrintVerticalText(surface, HzText(hz), x, BandPanel::kLabelBottom, LabelFont(), kLabel);
}

}  // namespace editor::equalizer::ui
