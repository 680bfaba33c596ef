// The time ruler between (or above) the channel pictures: background, ruler play range, labels
// about one per 65 pixels, and the hint.
#include <algorithm>
#include <cmath>

#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

using editor::core::MonkSlot;
using editor::core::RulerStepTable;

namespace {

// Divides the picture width into label slots: 1300 pixels give 20.
constexpr int kLabelSlot = 65;  // pixels per label

QString TimeText(double seconds) { return QString::fromStdString(editor::core::SecondsToTimeText(seconds)); }

// A label of a step that is not a whole number of seconds (0.25, 1.5) also shows the fraction the
// step needs ("0:00:01.25"), so no label is rounded to a time it does not mark and neighbours
// never read the same; whole-second steps keep the plain "h:mm:ss".
QString LabelText(float t, float step) {
  // The negated comparisons also send NaN to the plain text, so the digit search below sees a
  // positive step and a time of zero or more.
  const bool wholeSeconds = step >= 1.0f && std::fabs(step - std::round(step)) < 1e-4f;
  if (wholeSeconds || !(step > 0.0f) || !(t >= 0.0f)) return TimeText(t);
  int decimals = 3;
  // Looks for the fewest decimals that write the step exactly: 0.25 fails at 2.5 and passes at 25,
  // so it takes two. A step that fits neither one nor two decimals keeps three.
  for (int d = 1; d < 3; ++d) {
    const double scaled = static_cast<double>(step) * std::pow(10.0, d);
    if (std::fabs(scaled - std::round(scaled)) < 1e-4) {
      decimals = d;
      break;
    }
  }
  const double unit = std::pow(10.0, decimals);
  // Rounding happens before the split into seconds and fraction, so a carry reaches the seconds:
  // 1.999 at two decimals becomes 200 ticks and reads 2.00. 1.05 gives 105 ticks, whole 1 and frac
  // 5, padded to "05".
  const auto ticks = static_cast<int64_t>(std::round(static_cast<double>(t) * unit));  // halves away
  const auto whole = static_cast<int64_t>(ticks / static_cast<int64_t>(unit));
  const auto frac = ticks % static_cast<int64_t>(unit);
  return TimeText(static_cast<double>(whole)) + "." + QString::number(frac).rightJustified(decimals, '0');
}

}  // namespace

// Picks the label spacing for the current view. DrawPlayScale and DrawGridLines both call it,
// which keeps ruler labels and vertical grid lines at the same times. Without a shown file or a
// valid rate it returns 0 and the table's last entry, so Step is set on every path.
void DisplayMod::GetScaleStep(float& FirstLabel, float& Step) {
  FirstLabel = 0;
  Step = RulerStepTable[editor::core::RulerStepLast];
  MonkSlot* slot = Shown();
  if (!slot || slot->FileMemo->WavFmtFreq <= 0) return;
  const double rate = slot->FileMemo->WavFmtFreq;
  const int w = Px(Wave_Pic[1].Width());
  const int labelSlots = std::max(w / kLabelSlot, 1);  // a picture narrower than one slot still gets one
  // Seconds of view per label slot: 30 s over 20 slots gives 1.5.
  const float q = static_cast<float>(slot->ViewLength / rate) / static_cast<float>(labelSlots);
  for (int i = 1; i <= editor::core::RulerStepLast; ++i)
    if (q >= RulerStepTable[static_cast<size_t>(i)]) {
      // Takes the entry before the first one that q reaches. Where the table falls from large to
      // small, this is the next coarser step, so labels are not packed closer than a slot.
      Step = RulerStepTable[static_cast<size_t>(i - 1)];
      break;
    }
  // The multiple of Step at or before the view start, which may lie left of the picture: a start
  // of 7.3 s with step 0.5 gives 7.0. Callers skip the positions they cannot show.
  FirstLabel = std::floor(static_cast<float>(slot->ViewStart / rate) / Step) * Step;
}

void DisplayMod::DrawPlayScale() {
  // Emptied before the early returns, so no label of an earlier view survives when there is no
  // file.
  RulerLabels.clear();
  ScalePic.Clear();
  const bool hover = RulerHover;
  const int outer = ScalePic.Width();
  const QImage& middle = MenuPicture(hover ? "picTimelineMiddleO" : "picTimelineMiddle");
  const QImage& left = MenuPicture(hover ? "picTimelineLeftO" : "picTimelineLeft");
  const QImage& right = MenuPicture(hover ? "picTimelineRightO" : "picTimelineRight");
  // The width test keeps a missing tile from looping forever.
  for (int x = 0; x < outer && middle.width() > 0; x += middle.width()) PaintPicture(ScalePic.Image, middle, x, 0);
  PaintPicture(ScalePic.Image, left, 0, 0);
  PaintPicture(ScalePic.Image, right, outer - right.width() - 5, 0);

  MonkSlot* slot = Shown();
  // The background is already painted here, so an empty window still shows a bare ruler.
  if (!slot) return;
  editor::store::FileMemoClass& doc = *slot->FileMemo;
  if (doc.WavWaveINos < 1 || doc.WavFmtFreq <= 0) return;
  const int w = Px(Wave_Pic[1].Width());
  const int64_t vs = slot->ViewStart;
  const int64_t viewEnd = std::min<int64_t>(vs + slot->ViewLength, doc.WavWaveINos);
  const double pps = slot->PixelsPerSample;

  // The ruler play range.
  if (doc.WavWaveINos < slot->RulerPlayStart || doc.WavWaveINos < slot->RulerPlayEnd)
    slot->RulerPlayStart = slot->RulerPlayEnd = 0;
  const int64_t start = slot->RulerPlayStart, end = slot->RulerPlayEnd;
  // Sample numbers start at 1 and 0 means no range; equal ends mean a single play position, drawn
  // as one mark.
  if (start != 0) {
    if (start == end) {
      if (start >= vs && start <= viewEnd)
        PaintPicture(ScalePic.Image, MenuPicture(hover ? "picTimlinePlayO" : "picTimlinePlay"), (start - vs) * pps, 3);
    } else if ((start >= vs && start <= viewEnd) || (end >= vs && end <= viewEnd) || (start <= vs && end >= viewEnd)) {
      // Cuts the range to the view before scaling. With vs 1000, start 800 and pps 0.5, x1 is 0.
      const float x1 = static_cast<float>((std::max(start, vs) - vs) * pps);
      const float x2 = static_cast<float>((std::min(end, viewEnd) - vs) * pps);
      const QImage& tile = MenuPicture("picPlaySelMiddle");
      if (x2 - x1 >= 2) {
        for (float x = x1; x < x2 && tile.width() > 0; x += tile.width()) PaintPicture(ScalePic.Image, tile, x, 3);
        PaintPicture(ScalePic.Image, MenuPicture("picPlaySelLeft"), x1, 3);
        PaintPicture(ScalePic.Image, MenuPicture("picPlaySelRight"), x2, 3);
      } else {
        PaintPicture(ScalePic.Image, tile, x1, 3);
      }
    }
  }

  // Labels.
  float first = 0, step = 0;
  GetScaleStep(first, step);
  const double rate = doc.WavFmtFreq;
  const float endTime = static_cast<float>((vs + slot->ViewLength) / rate);
  float t = first;
  for (;;) {
    // The time is rounded to a whole sample before scaling, as in DrawGridLines. Time 0 lies one
    // sample left of sample 1, and the -5 limit below still lets its label through while a sample
    // is narrower than 5 pixels.
    const float x = static_cast<float>((std::nearbyint(static_cast<double>(t) * rate) - vs) * pps);
    if (x > -5 && x < w - 30) {
      ScalePic.ForeColor = qRgb(255, 255, 255);
      // Print moves the text position to the start of a new line, so both coordinates are set
      // again for each label.
      ScalePic.CurrentX = x + 3;
      ScalePic.CurrentY = 3;
      const QString text = LabelText(t, step);
      Print(ScalePic, text);
      RulerLabels.emplace_back(x, text);
    }
    const float next = t + step;
    if (next == t) break;  // past 262,144 s a small step no longer moves a single-precision time
    t = next;
    if (t > endTime) break;
  }
  // When no label position falls inside the picture, the view's start time is printed instead, so
  // the ruler still tells where the view is.
  if (RulerLabels.empty()) {
    ScalePic.CurrentX = 3;
    ScalePic.CurrentY = 0;
    Print(ScalePic, TimeText(static_cast<double>(vs) / rate));
  }
  if (editor::core::RulerHintOn) ScalePic.ToolTip = "Click or drag on this scale to play";
}

}  // namespace editor::display
