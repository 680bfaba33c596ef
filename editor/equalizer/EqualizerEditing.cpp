/*
 * Translates mouse positions on the curve view and the slider panel into gains in the model, then
 * asks the view to redraw what changed. The curve handlers set the gain of the band nearest to the
 * mouse, the panel handlers move one band's knob; both write the same Gains. A press starts a
 * drag, moves carry it on, and a release or a move outside ends it. Capture and drag are separate
 * flags, so the first move inside takes the capture without changing a gain.
 */
#include "editor/equalizer/EqualizerEditing.h"

#include <algorithm>

#include "editor/equalizer/BandSettings.h"
#include "editor/equalizer/CurveGeometry.h"
#include "editor/equalizer/PanelGeometry.h"

namespace editor::equalizer {

namespace {
constexpr float kMarkerSize = 16;
}

int32_t EqualizerEditing::CurveBandAt(double x) const {
  // Inverts the x of GetBandPoint. With 8 bands x = 132 gives 117 / 117.14 + 1, which rounds to
  // band 2; the margins can give numbers outside 1..N.
  return RoundPixel((x - kCurveMarginX) / BandSpacing(model_.BandCount()) + 1);
}

int32_t EqualizerEditing::Clamped(int32_t band) const { return std::max(1, std::min(band, model_.BandCount())); }

void EqualizerEditing::SetGainFromPoint(int32_t x, int32_t y) {
  const int32_t band = Clamped(CurveBandAt(x));
  const double half = kCurveHeight / 2.0;
  // Maps y = 0 to 50 and y = 187 to −50; y = 47 gives 46.5 × 0.535, rounded to 25. The result is
  // not clamped here; EqualizerModel::Ok does that before the gains are handed on.
  const int32_t gain = RoundPixel((half - y) * (50 / half));
  model_.Gains[static_cast<size_t>(band - 1)] = gain;
  view_.SetReadout(GainReadout(gain));
}

void EqualizerEditing::CenterMarker(int32_t band) {
  const CurvePoint p = GetBandPoint(model_.Gains, band, BandSpacing(model_.BandCount()));
  view_.PlaceMarker(p.x - kMarkerSize / 2, kCurveHeight - p.h - kMarkerSize / 2);
}

void EqualizerEditing::CurveDown(double x, double y) {
  const int32_t n = model_.BandCount();
  const int32_t size = std::max(10, RoundPixel(n / 5.0));
  SetGainFromPoint(RoundPixel(x), RoundPixel(y));
  // A gain also bends the segments beside its neighbours, so the redraw starts left of the band.
  // With 50 bands, x = 432 changes band 26 and redraws bands 24 to 33. The start may be negative,
  // as the view clips it.
  view_.RedrawCurve(RoundPixel(x / BandSpacing(n) - 3), size);
  const int32_t band = Clamped(CurveBandAt(RoundPixel(x)));
  CenterMarker(band);
  IsCurveDragging = true;
  view_.DrawBandColumn(band, 0);
  view_.EqualizedStale();
}

void EqualizerEditing::CurveMove(double x, double y) {
  if (x < 0 || x > kCurveWidth || y < 0 || y > kCurveHeight) {
    IsCurveCaptured = false;
    view_.ShowMarker(false);
    // Coming back inside does not resume the drag; it takes a new press.
    IsCurveDragging = false;
    return;
  }
  if (!IsCurveCaptured) {
    IsCurveCaptured = true;
    return;
  }
  view_.ShowMarker(true);
  const int32_t band = Clamped(CurveBandAt(RoundPixel(x)));
  if (IsCurveDragging) {
    const int32_t size = std::max(10, RoundPixel(model_.BandCount() / 3.0));
    SetGainFromPoint(RoundPixel(x), RoundPixel(y));
    view_.DrawBandColumn(band, 0);
    view_.RedrawCurve(CurveBandAt(RoundPixel(x)) - 3, size);
  }
  CenterMarker(band);
  view_.SetTooltip(kCurveHint);
}

void EqualizerEditing::CurveUp() {
  IsCurveDragging = false;
  IsCurveCaptured = false;
}

// Band must lie in 1..N, since it indexes Gains unchecked.
void EqualizerEditing::SetKnobGain(int32_t band, int32_t knobTop) {
  const int32_t gain = SliderPanel::GainForKnobTop(knobTop);
  model_.Gains[static_cast<size_t>(band - 1)] = gain;
  view_.DrawBandColumn(band, 1);
  view_.RedrawCurve(band - 2, 5);
  view_.SetReadout(GainReadout(gain));
}

void EqualizerEditing::PanelDown(double x, double y) {
  if (IsApplyingPreset) return;
  const SliderPanel panel(model_.BandCount());
  const int32_t c = panel.ColumnAt(x);
  if (c == 0) return;
  if (SliderPanel::InPlayZone(y)) {
    // The preview starts on release, so the pressed band is kept and still plays when the mouse
    // has moved to another column.
    PressedBand = c;
    view_.DrawBandColumn(c, 1);
    IsPlayPressed = true;
    return;
  }
  if (!SliderPanel::InSliderZone(y)) return;
  const int32_t my = RoundPixel(y);
  // GrabOffset is what must be added to the mouse y to get the knob's top. It starts by centring
  // the knob under the mouse and stays fixed during the drag.
  GrabOffset = -RoundPixel(SliderPanel::kKnob / 2.0);
  // Near the upper end the knob's top is held 2 pixels below the top of the track.
  if (my + GrabOffset - SliderPanel::kSliderTop < 2) GrabOffset = SliderPanel::kSliderTop + 2 - my;
  // Subtracting the negative offset gives the bottom edge of a centred knob; past the end of the
  // track, that edge is set level with it.
  if (my - GrabOffset - SliderPanel::kSliderTop > SliderPanel::kTrackHeight)
    GrabOffset = SliderPanel::kTrackHeight + SliderPanel::kSliderTop - my - SliderPanel::kKnob;
  IsSliderDragging = true;
  PressedBand = c;
  SetKnobGain(c, my + GrabOffset);
  view_.EqualizedStale();
}

void EqualizerEditing::PanelMove(double x, double y) {
  if (IsApplyingPreset) return;
  // These limits lie inside the panel's edges, 50 pixels up from the bottom, so a drag ends before
  // the mouse has left the panel.
  if (x < 2 || x > SliderPanel::kWidth - 2 || y < 3 || y > SliderPanel::kHeight - 50) {
    IsPanelCaptured = false;
    if (HoveredBand != -1) {
      view_.DrawBandColumn(HoveredBand, 0);
      HoveredBand = -1;
    }
    IsSliderDragging = false;
    return;
  }
  if (!IsPanelCaptured) {
    IsPanelCaptured = true;
    return;
  }
  const int32_t my = RoundPixel(y);
  if (IsSliderDragging) {
    const int32_t top = my + GrabOffset;
    // A knob top outside these bounds is skipped, not clamped, so the gain keeps its last accepted
    // value.
    if (top > SliderPanel::kSliderTop &&
        top < SliderPanel::kSliderTop + SliderPanel::kTrackHeight - SliderPanel::kKnob - 3)
      SetKnobGain(PressedBand, top);
    // Returning here keeps the drag on PressedBand and the highlight unchanged while the mouse
    // crosses other columns.
    return;
  }
  const SliderPanel panel(model_.BandCount());
  const int32_t c = panel.ColumnAt(x);
  if (c == 0) {
    view_.DrawBandColumn(HoveredBand, 0);
    HoveredBand = -1;
    view_.SetTooltip("");
    view_.SetReadout("");
    return;
  }
  if (c != HoveredBand) {
    view_.DrawBandColumn(HoveredBand, 0);
    view_.DrawBandColumn(c, 1);
    HoveredBand = c;
  }
  if (SliderPanel::InHoverSliderZone(y)) {
    view_.SetTooltip(kSliderHint);
    view_.SetReadout(GainReadout(model_.Gains[static_cast<size_t>(c - 1)]));
  } else if (SliderPanel::InPlayZone(y)) {
    view_.SetTooltip(model_.IsBatchProcess ? kBatchPlayHint : kPlayHint);
  }
}

void EqualizerEditing::PanelUp() {
  if (IsApplyingPreset) return;
  IsPanelCaptured = false;
  view_.DrawBandColumn(PressedBand, 0);
  IsSliderDragging = false;
  if (IsPlayPressed && !model_.IsBatchProcess) view_.PlayBandPreview(PressedBand);
  // Cleared in batch use too, so a later release does not count as a play press.
  IsPlayPressed = false;
}

}  // namespace editor::equalizer
