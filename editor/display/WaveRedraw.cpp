// The full redraw of the visible slot: layout, view fitting, geometry, waveform, and the calls of
// the other display routines in their fixed order.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayNeighbours.h"
#include "editor/display/DisplayShared.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Pointer.h"

namespace editor::display {

using editor::core::MonkSlot;
using editor::core::Settings;

namespace {

constexpr QRgb kBarGrey = qRgb(170, 170, 170);
constexpr QRgb kLineGrey = qRgb(192, 192, 192);
// Views longer than this many samples show the wait pointer during the redraw.
constexpr int32_t kWaitPointerSamples = 7'938'000;

// Stand-alone neighbours for a display with nothing else connected. The bookmark bar goes back to
// the display's own routine, so bookmarks are still drawn; the other calls do nothing.
class NoNeighbours final : public DisplayNeighbours {
 public:
  void DrawSelViewTbl() override {}
  void DrawFileInfo() override {}
  void DrawBookmarkBar() override { WaveDisplay().DrawBookmarkBar(); }
  void RefreshWindow() override {}
};

// Shows the hourglass when asked and brings back the remembered pointer on every way out.
class PointerScope {
 public:
  // Only remembers the pointer; the code inside the scope sets the hourglass. Copying is deleted
  // so that each Remember is matched by one Restore.
  PointerScope() { platform::ui::Pointers::Get().Remember(); }
  ~PointerScope() { platform::ui::Pointers::Get().Restore(); }
  PointerScope(const PointerScope&) = delete;
  PointerScope& operator=(const PointerScope&) = delete;
};

// The strip's track for a strip Width wide: the track picture, its inner columns repeated past
// its right end.
QImage TrackFor(int width) {
  const QImage& track = WindowPicture("HScrollPic");
  if (width <= track.width()) return track;
  // A new QImage holds undefined pixels, but the track and the repeated columns together cover its
  // full width.
  QImage wide(width, track.height(), QImage::Format_RGB32);
  QPainter p(&wide);
  p.drawImage(0, 0, track);
  // A one-pixel column from the middle of the track, away from its end shapes.
  const QImage column = track.copy(track.width() / 2, 0, 1, track.height());
  for (int x = track.width(); x < width; ++x) p.drawImage(x, 0, column);
  return wide;
}

}  // namespace

std::unique_ptr<DisplayNeighbours> DisplayNeighbours::MakeDefault() { return std::make_unique<NoNeighbours>(); }

const QImage& TilePicture(const char* name) { return editor::controls::skins::StoreNamed("WaveEditor2_Frm").Picture(name); }
const QImage& WindowPicture(const char* name) { return editor::controls::skins::StoreNamed("WaveEditor_Frm").Picture(name); }
const QImage& MenuPicture(const char* name) { return editor::controls::skins::Menuresfrm().Picture(name); }

DisplayMod::DisplayMod() {
  for (int k = 1; k <= 2; ++k) {
    Wave_Pic[k].BackColor = SchemeColor(4);
    Wave_Pic[k].ForeColor = SchemeColor(11);
    WaveBak_Pic[k].Visible = false;
    SelFlagSqrPic[k].Width = SelFlagSqrPic[k].Height = kFlagSquare;
    BookMrkSqrPic[k].Width = BookMrkSqrPic[k].Height = kFlagSquare;
    FlagToolBarPic[k].Visible = false;
    for (Marker* m : {&SelectStartLine[k], &SelectEndLine[k]}) {
      // Markers start left of the picture, out of sight until a selection places them.
      m->Width = 1;
      m->Left = -10;
    }
    SelFlagSqrPic[k].Left = -10;
  }
  Wave_Pic[2].Visible = false;
  BackGroundProcessPic.Visible = false;
  ScalePic.BackColor = SchemeColor(14);
  ScalePic.ForeColor = SchemeColor(13);
  HScrollPic.BackColor = SchemeColor(15);
  FreqDispTimer = platform::ui::NewTimer(100, {});
  DispFrqVolPic.Resize(kBandLevelsWidth, kBandLevelsHeight);
  DispFrqVolPic.BackColor = SchemeColor(4);
  // Resize filled the image with the earlier back colour, so Clear is needed to show the new one.
  DispFrqVolPic.Clear();
  // Works as a one-shot: the first tick switches the timer off and clears the busy flag.
  DispDynEqGrpWaitTimer = platform::ui::NewTimer(100, [this] {
    DispDynEqGrpWaitTimer->SetEnabled(false);
    BandLevelsBusy = false;
  });
}

DisplayMod::~DisplayMod() = default;

DisplayMod& WaveDisplay() {
  static DisplayMod display;
  return display;
}

// The slot to draw, or null. A slot without a FileMemo also counts as null, which lets callers use
// FileMemo without testing it.
MonkSlot* DisplayMod::Shown() const {
  if (editor::core::VisibleMonkNo == 0 || editor::core::CurrentMonkNo == 0) return nullptr;
  MonkSlot* slot = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return slot && slot->FileMemo ? slot : nullptr;
}

// Sets the widths and the strip's place; heights of the wave pictures are left to Layout. Must run
// before RedrawWaveWindow, which works out the available height from HScrollFramTop and takes its
// width from Wave_Pic[1].
void DisplayMod::FitToWindow(int width, int height) {
  const int w = std::max(width, kMinPictureWidth);
  for (int k = 1; k <= 2; ++k) {
    // Before the first layout the height is 0 and the image stays null, but Surface remembers the
    // width for Layout.
    Wave_Pic[k].Resize(w, Wave_Pic[k].Height());
    WaveBak_Pic[k].Resize(w, WaveBak_Pic[k].Height());
  }
  ScalePic.Resize(w + 4, kRulerHeight);
  HScrollFramWidth = width + 4;
  HScrollFramTop = (height + 5 - kStripFrameHeight) - 3;
  // The strip fills its frame between the two view-shift arrows.
  const int arrows = MenuPicture("picScrollLeftArrow").width() + MenuPicture("picScrollRightArrow").width();
  const int stripWidth = std::max(1, HScrollFramWidth - arrows);
  // The track is rebuilt only when its width changes.
  if (HScrollPic.Width() != stripWidth) {
    HScrollPic.Resize(stripWidth, kStripHeight);
    // Picture must be set before Clear, because Clear is what paints it into the image.
    HScrollPic.Picture = TrackFor(stripWidth);
    HScrollPic.Clear();
  }
}

// One channel puts the ruler above the wave; two put it between the halves.
void DisplayMod::Layout(int32_t channels, int avail) {
  const int width = Wave_Pic[1].Width();
  if (channels == 1) {
    ScalePic.Top = 0;
    Wave_Pic[1].Top = ScalePic.Height();
    Wave_Pic[1].Resize(width, avail);
    WaveBak_Pic[1].Resize(width, avail);
    Wave_Pic[2].Visible = false;
    BookMrkSqrPic[1].Visible = false;
  } else {
    // The second picture gets the remainder, so no row is lost: 301 rows split into 150 and 151.
    const int half = static_cast<int>(std::nearbyint(avail / 2.0));
    Wave_Pic[1].Top = 0;
    Wave_Pic[1].Resize(width, half);
    WaveBak_Pic[1].Resize(width, half);
    ScalePic.Top = half;
    Wave_Pic[2].Top = half + ScalePic.Height();
    Wave_Pic[2].Resize(width, avail - half);
    Wave_Pic[2].Visible = true;
    WaveBak_Pic[2].Resize(width, avail - half);
    BookMrkSqrPic[1].Visible = BookMrkSqrPic[2].Visible = false;
  }
  Wave_Pic[1].Visible = true;
  for (int k = 1; k <= 2; ++k)
    for (Marker* m : {&SelectStartLine[k], &SelectEndLine[k]}) {
      m->Top = 0;
      m->Height = Wave_Pic[k].Height();
    }
}

// Order matters throughout: layout fixes the sizes, view fitting fixes the sample range, and the
// geometry derived from both is stored in the slot for the painting routines. Painting then goes
// from back to front: background, selection, wave, frequency strip, bookmarks and hints.
void DisplayMod::RedrawWaveWindow() {
  MonkSlot* slot = Shown();
  if (!slot) return;
  editor::store::FileMemoClass& doc = *slot->FileMemo;
  BookmarkBarExtent = 0;
  editor::core::BookmarkColumnMapOf().Reset(0);

  const int avail = HScrollFramTop - ScalePic.Height();
  // Too low to draw in: the pictures are cleared and the view and geometry in the slot stay as
  // they were.
  if (avail < 50) {
    Wave_Pic[1].Clear();
    Wave_Pic[2].Clear();
    return;
  }
  const int32_t channels = doc.WavFmtChannel == 2 ? 2 : 1;
  Layout(channels, avail);
  slot->CurrentBookmark = 0;

  for (int k = 1; k <= 2; ++k) Wave_Pic[k].BackColor = SchemeColor(4);
  PaintWaveBackground();
  for (int k = 1; k <= channels; ++k) {
    // Clear paints Picture over the back colour, so the gradient goes in first and the texture
    // tile on top of it.
    Wave_Pic[k].Picture = BackGroundProcessPic.Image;
    Wave_Pic[k].Clear();
    PaintPicture(Wave_Pic[k].Image, TilePicture(k == 1 ? "picWavBG(0)" : "picWavBG(1)"), 0, 0);
  }

  const int32_t n = doc.WavWaveINos;
  if (n <= 0) {
    // Nothing to draw: the read-outs, and the ruler and the strip with their backgrounds only.
    ParkMarkers();
    DrawScrollScale();
    DrawPlayScale();
    ShowSelectionViewInfo(false);
    Neighbours().RefreshWindow();
    SaveWaveImage();
    return;
  }

  // View fitting.
  if (slot->ViewFitsFile) {
    slot->ViewStart = 1;
    slot->ViewLength = n;
    if (slot->WavBox) slot->WavBox->ViewPrevNoteValues();
  }
  if (slot->ViewLength < n) {
    // Keeps at least 10 samples in view when zoomed into a longer file.
    if (slot->ViewLength < 10) slot->ViewLength = 10;
  } else {
    slot->ViewStart = 1;
    slot->ViewLength = n;
  }
  // Pulls the view back so that it ends on the last sample: n 1000, length 200 and start 900 give
  // start 801. The sum is 64-bit because two large sample numbers can overflow 32 bits.
  if (int64_t{slot->ViewStart} + slot->ViewLength > n) slot->ViewStart = n - slot->ViewLength + 1;
  if (slot->ViewStart < 1) slot->ViewStart = 1;
  // A view that has come to cover the whole file is marked as fitting, so the next redraw fits it
  // again.
  if (slot->ViewLength == n && slot->ViewStart == 1) slot->ViewFitsFile = true;

  // Geometry.
  slot->DrawnWidth = Wave_Pic[1].Width();
  const double h = Wave_Pic[1].Height();
  const bool mountains = Settings().BmStyle == 1 && slot->BookmarkCount > 0;
  const bool strip = Settings().FrqScaleVisible;
  if (mountains) {
    // The wave takes two thirds and the bookmark band one third. With h 301 and no strip, the wave
    // is 200 high around row 100, and the band is 100 high ending at 301.
    slot->WaveHeight = 2.0 / 3.0 * (h - 1) - (strip ? kFreqBand : 0);
    slot->WaveCenterY = slot->WaveHeight / 2 + (strip ? kFreqBand : 0);
    slot->BookmarkBandHeight = (h - 1) / 3;
    slot->BookmarkBandBottom = h;
  } else if (strip) {
    slot->WaveHeight = h - 22;
    slot->WaveCenterY = slot->WaveHeight / 2 + kFreqBand;
    slot->BookmarkBandHeight = h;
    slot->BookmarkBandBottom = h + 1;
  } else {
    slot->WaveHeight = h - 1;
    slot->WaveCenterY = slot->WaveHeight / 2;
    slot->BookmarkBandHeight = h + 1;
    slot->BookmarkBandBottom = h;
  }
  // Pixels per sample unit, from the full range of 8-bit or 16-bit values. A height of 200 puts a
  // 16-bit sample of 16384 at 50 pixels from the centre. The lower limit keeps the scale positive
  // when hardly any height is left.
  slot->AmplitudeScale = std::max(slot->WaveHeight / (doc.WavFmtBits == 8 ? 256.0 : 65536.0), 0.000001);
  // 1001 pixels for 2000 samples give 0.5.
  slot->PixelsPerSample = (slot->DrawnWidth - 1) / static_cast<double>(slot->ViewLength);

  // Lives until the function returns, so the earlier pointer comes back after the last drawing
  // call.
  PointerScope pointer;
  if (slot->ViewLength > kWaitPointerSamples) platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);

  // Painted before the wave, which would otherwise be hidden under the filled selection.
  PaintSelection(1);
  if (Settings().BmStyle == 1) PaintSelection(2);
  PlaceSelectionMarkers();

  DrawWave(*slot, channels);

  if (strip) {
    FreqSliceDone.assign(101, false);
    FreqStripWidth = 0;
    // Blackened after the wave and grid, so nothing of them shows in the strip. FillBox cuts the
    // right edge to the picture.
    for (int k = 1; k <= channels; ++k) FillBox(Wave_Pic[k].Image, 0, 0, slot->DrawnWidth, kFreqBand - 1, qRgb(0, 0, 0));
    FreqDispTimer->SetEnabled(true);
  } else {
    FreqDispTimer->SetEnabled(false);
  }
  if (Settings().BmStyle != 0) Neighbours().DrawBookmarkBar();

  PrintSelectionHints();
  DrawScrollScale();
  DrawPlayScale();
  ShowSelectionViewInfo(false);
  Neighbours().RefreshWindow();

  if (doc.WavFmtFreq > 0 && static_cast<double>(slot->ViewLength) / doc.WavFmtFreq > 1 && slot->MouseSubMode == 7)
    slot->MouseSubMode = 0;
  // Last, so that the saved copy includes everything drawn above.
  SaveWaveImage();
}

// Reads a thinned-out set of samples per channel and draws it in the chosen style. Needs the
// slot's geometry from RedrawWaveWindow.
void DisplayMod::DrawWave(MonkSlot& slot, int32_t channels) {
  editor::store::FileMemoClass& doc = *slot.FileMemo;
  const double pps = slot.PixelsPerSample, cy = slot.WaveCenterY, amp = slot.AmplitudeScale;
  const int32_t vs = slot.ViewStart;

  // Drawn positions: about 1.2 per pixel column, aligned to the step so they stay put while the
  // view scrolls.
  const float step = std::max(static_cast<float>(0.85 / pps), 1.0f);
  // With pps 0.01 the step is 85 samples, or 0.85 pixel. From pps 0.85 upwards every sample is
  // drawn.
  const int32_t k = std::max(static_cast<int32_t>(std::nearbyint(step)), 1);
  const int32_t last = static_cast<int32_t>(std::min<int64_t>(int64_t{vs} + slot.ViewLength, doc.WavWaveINos));
  // Rounds down to a multiple of k, so a small scroll picks the same samples: with k 85, both 1000
  // and 1010 start at 935. Positions left of the view get a negative x, which DrawLine clips.
  const int32_t first = std::max(vs - vs % k, 1);
  std::array<std::vector<int16_t>, 3> values;
  for (int c = 1; c <= channels; ++c) doc.WaveReadEvery(c, first, k, last, values[static_cast<size_t>(c)]);
  auto x = [&](size_t i) { return (static_cast<double>(first) + static_cast<double>(i) * k - vs) * pps; };

  int32_t style = editor::core::WaveFormDrawStyle;
  if (style < 1 || style > 5) style = 3;

  if (style != 1) {
    // Styles 2 and 3 draw a bar from the centre to the value; 4 and 5 mirror it to both sides.
    const bool mirrored = style != 2 && style != 3;
    for (int c = 1; c <= channels; ++c) {
      QImage& img = Wave_Pic[c].Image;
      const auto& v = values[static_cast<size_t>(c)];
      for (size_t i = 0; i < v.size(); ++i) {
        const double h = v[i] * amp;
        DrawLine(img, x(i), mirrored ? cy + h : cy, x(i), cy - h, kBarGrey);
      }
    }
  }
  // Drawn after the bars; it also marks silence, where a bar of zero height paints nothing.
  for (int c = 1; c <= channels; ++c) DrawLine(Wave_Pic[c].Image, 0, cy, slot.DrawnWidth, cy, kLineGrey);
  if (Settings().GridShowOnScreen) DrawGridLines();
  // The curve comes last, above the grid: alone in style 1, over the bars in 3 and 5.
  if (style == 1 || style == 3 || style == 5) {
    // Dots mark the samples only when they stand more than one pixel apart.
    const bool dots = style == 1 && 1 / pps < 1;
    for (int c = 1; c <= channels; ++c) {
      QImage& img = Wave_Pic[c].Image;
      const auto& v = values[static_cast<size_t>(c)];
      size_t prev = 0;
      for (size_t i = 0; i < v.size(); ++i) {
        const double yPrev = cy - v[prev] * amp;
        DrawLine(img, x(prev), yPrev, x(i), cy - v[i] * amp, kLineGrey);
        // Set after the line leaving this point, whose first pixel would cover the dot. On the
        // first pass prev equals i, so the line is empty and only the dot appears.
        if (dots) SetPixel(img, x(prev), yPrev, kBarGrey);
        prev = i;
      }
    }
  }
}

// Keeps a copy of the finished wave images. QImage shares its pixels until one side is changed, so
// the assignment itself is cheap.
void DisplayMod::SaveWaveImage() {
  WaveBak_Pic[1].Image = Wave_Pic[1].Image;
  MonkSlot* slot = Shown();
  if (slot && slot->FileMemo->WavFmtChannel == 2) WaveBak_Pic[2].Image = Wave_Pic[2].Image;
}

void DisplayMod::Print(Surface& s, const QString& text) {
  if (s.Image.isNull()) return;  // a picture not laid out yet has nothing to draw on
  QPainter p(&s.Image);
  const QFont font = editor::controls::skins::SkinFont({"Verdana", 8.25, false});
  p.setFont(font);
  p.setPen(QColor(s.ForeColor));
  // Measured for the image, so the metrics follow the 96 dpi that Surface::Resize sets.
  const QFontMetrics fm(font, &s.Image);
  // CurrentY is the top of the text while drawText expects the baseline, so the ascent is added.
  p.drawText(QPointF(s.CurrentX, s.CurrentY + fm.ascent()), text);
  // Moves to the start of the next line, ready for another Print below this one.
  s.CurrentX = 0;
  s.CurrentY += fm.height();
}

}  // namespace editor::display
