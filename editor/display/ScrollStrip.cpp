// Around the waveform: the overview strip, the selection markers and flag squares, and the
// selection hints of the first redraws.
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

constexpr int32_t kHintCalls = 15;
// An x left of the picture, which takes a marker out of sight without touching its Visible flag.
constexpr double kParked = -10;

}  // namespace

// The strip is cleared before the checks, so no slot or an empty file leaves it blank. Layers go
// from back to front: thumb, selection, ruler play range.
void DisplayMod::DrawScrollScale() {
  HScrollPic.Clear();
  MonkSlot* slot = Shown();
  if (!slot) return;
  const int32_t n = slot->FileMemo->WavWaveINos;
  if (n < 1) return;
  QImage& img = HScrollPic.Image;
  const int h = HScrollPic.Height(), w = HScrollPic.Width() - 1;
  // Maps the whole file onto the strip. With 601 pixels and 60000 samples the scale is 0.01, so a
  // view of 6000 samples from 12000 puts the thumb at 120 to 180.
  const double scale = static_cast<double>(w) / n;

  // The thumb.
  const float l = static_cast<float>(scale * slot->ViewStart);
  float r = l + static_cast<float>(scale * slot->ViewLength);
  // Keeps the thumb visible and easy to grab in long files; the 5 pixels are added, so a width of
  // 2 becomes 7.
  if (r - l < 5) r += 5;
  // Stored after the widening, so the shared extent matches the thumb as painted. Element 0, the
  // drag anchor, is left alone.
  ScrollThumbExtent[1] = Px(l);
  ScrollThumbExtent[2] = Px(r);
  const QImage& body = WindowPicture("picScrollMiddle");
  const QImage& leftEdge = WindowPicture("picScrollLeft");
  const QImage& rightEdge = WindowPicture("picScrollRight");
  const QImage& grip = WindowPicture("picScrollGrip");
  // The width test also guards the loop: a tile without width would never advance x.
  for (float x = l; x < r && body.width() > 0; x += body.width()) PaintPicture(img, body, x, 0);
  PaintPicture(img, leftEdge, l, 0);
  PaintPicture(img, rightEdge, r - rightEdge.width() + 1, 0);
  // The grip is left out when the thumb is not more than 5 pixels wider than it.
  if (grip.width() + 5 < r - l) PaintPicture(img, grip, l + (r - l) / 2 - grip.width() / 2.0 + 1, 0);

  // The selection: a dotted line for a point, the texture OR-ed over a range.
  if (slot->SelectionStart != 0) {
    const double x1 = scale * slot->SelectionStart;
    if (slot->SelectionStart == slot->SelectionEnd) {
      DrawStyledLine(img, x1, 3, x1, h - 6, qRgb(179, 111, 66), Qt::DotLine);
    } else {
      const double x2 = x1 + scale * (static_cast<double>(slot->SelectionEnd) - slot->SelectionStart);
      const QImage& texture = MenuPicture("picScrollWaveSel");
      const int width = Px(x2 - x1);
      // A range that rounds to less than one pixel is not painted.
      if (width > 0) {
        QPainter p(&img);
        // A bitwise OR can set colour bits but not clear them, so the thumb stays recognisable
        // under the texture.
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(QPoint(Px(x1), 3), texture, QRect(0, 0, width, texture.height()));
      }
    }
  }

  // The ruler play range in black.
  if (slot->RulerPlayStart != 0) {
    const double x1 = scale * slot->RulerPlayStart;
    if (slot->RulerPlayStart == slot->RulerPlayEnd) {
      DrawLine(img, x1, 3, x1, h - 6, qRgb(0, 0, 0));
    } else {
      const double x2 = x1 + scale * (static_cast<double>(slot->RulerPlayEnd) - slot->RulerPlayStart);
      // The four thin boxes are the top, bottom, left and right sides of the play range's frame.
      for (auto [ax, ay, bx, by] : {std::array{x1, 3.0, x2, 3.0}, {x1, h - 6.0, x2, h - 6.0}, {x1, 3.0, x1, h - 6.0},
                                    {x2, 3.0, x2, h - 6.0}})
        FillBox(img, ax, ay, bx, by, qRgb(0, 0, 0));
    }
  }
}

void DisplayMod::ParkMarkers() {
  for (int k = 1; k <= 2; ++k) SelectStartLine[k].Left = SelectEndLine[k].Left = SelFlagSqrPic[k].Left = kParked;
}

// Besides placing the markers this can change the slot itself, as a selection that no longer fits
// the file is cleared here.
void DisplayMod::PlaceSelectionMarkers() {
  MonkSlot* slot = Shown();
  if (!slot) return;
  const int32_t n = slot->FileMemo->WavWaveINos;
  const int64_t vs = slot->ViewStart;
  // The view's end is capped at the file length. ViewStart + ViewLength is one past the last
  // visible sample, so a boundary exactly there still counts as in view and lands on the right
  // edge.
  const int64_t viewEnd = std::min<int64_t>(vs + slot->ViewLength, n);
  int mode = 1;
  // 0 marks both channels, 1 the left and 2 the right; a file without two channels keeps 1.
  if (slot->FileMemo->WavFmtChannel == 2) mode = slot->BothChannelsSelected ? 0 : slot->SelectedChannel == 2 ? 2 : 1;
  const auto marked = [mode](int k) { return mode == 0 || mode == k; };

  // If either end lies past the last sample, the whole selection goes, not just the part outside.
  // The zero start then makes the method return below with its markers parked.
  if (n < slot->SelectionStart || n < slot->SelectionEnd) slot->SelectionStart = slot->SelectionEnd = 0;

  FlagToolBarOpen = false;
  FlagSquareShifted = false;
  for (int k = 1; k <= 2; ++k) {
    FlagToolBarPic[k].Visible = false;
    SelFlagSqrPic[k].Width = SelFlagSqrPic[k].Height = kFlagSquare;
    // The square sits above the centre line: centre 200 and wave height 160 give 200 - 10 - 24 =
    // 166.
    SelFlagSqrPic[k].Top = slot->WaveCenterY - 10 - slot->WaveHeight * 0.5 * 0.3;
  }
  // Parking comes before the early returns, so none of them leaves a marker at an old position.
  ParkMarkers();
  const int64_t start = slot->SelectionStart, end = slot->SelectionEnd;
  if (start == 0) return;
  const double pps = slot->PixelsPerSample;
  const auto inView = [&](int64_t p) { return p >= vs && p <= viewEnd; };

  if (start == end) {
    if (!inView(start)) return;
    const double x = (start - vs) * pps;
    for (int k = 1; k <= 2; ++k)
      if (marked(k)) {
        // A point uses the start line and its flag square; the end line stays parked.
        SelectStartLine[k].Left = x;
        SelFlagSqrPic[k].Left = x + 1;
      }
    return;
  }
  // A range covering the whole view passes this test, but with neither boundary in view the loop
  // moves nothing and the markers stay parked.
  if (!inView(start) && !inView(end) && !(start <= vs && end >= viewEnd)) return;
  for (int k = 1; k <= 2; ++k) {
    if (!marked(k)) continue;
    if (inView(start)) {
      SelectStartLine[k].Left = (start - vs) * pps;
      SelFlagSqrPic[k].Left = SelectStartLine[k].Left + 1;
    }
    if (inView(end)) {
      SelectEndLine[k].Left = (end - vs) * pps;
      // The flag square belongs to the start line and moves to the left side of the end line only
      // when the start is out of view.
      if (!inView(start)) SelFlagSqrPic[k].Left = SelectEndLine[k].Left - 10;
    }
  }
}

void DisplayMod::PrintSelectionHints() {
  if (SelectionHintCount >= kHintCalls) {
    // Emptied so that the list does not go on reporting hints that are no longer printed.
    HintLines.clear();
    return;
  }
  // Counted before the slot check, so a call with no visible slot uses up one of the 15 as well.
  ++SelectionHintCount;
  MonkSlot* slot = Shown();
  if (!slot) return;
  Surface& pic = Wave_Pic[1];
  pic.CurrentX = 0;
  // Starts the text below the frequency strip when that is shown, so the two do not overlap.
  pic.CurrentY = editor::core::Settings().FrqScaleVisible ? kFreqBand : 0;
  if (slot->SelectionStart == 0)
    HintLines = {" No selection is made - to work on.", " Click on the screen to make a selection.",
                 " You can also do a drag with mouse on the screen to select.",
                 " Please see 'how to select' - in help, for more info."};
  else if (slot->SelectionStart == slot->SelectionEnd)
    HintLines = {" One point selection is made. This selection can be used for paste-insert, record, insert-silence etc..",
                 " Click on the screen again at another place to select a range.",
                 " You can drag the select boundary line to adjust this selection."};
  else
    HintLines = {" Range (two points) selection is made. This selection can be used for most editing operations.",
                 " You can right mouse click near selection or drag the select boundary line to fine adjust the selection.",
                 " Click (left mouse) again on the screen for a fresh selection.",
                 " To test play the current selection - press ~ key, (and use space bar key to stop play).",
                 " To clear/cancel the current selection - press 'Esc' key."};
  for (const QString& line : HintLines) Print(pic, line);
}

}  // namespace editor::display
