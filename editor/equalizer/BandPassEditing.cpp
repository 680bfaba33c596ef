/*
 * Turns mouse presses, moves and releases on the band pass panel into model toggles and view
 * calls, and separately tracks the look of a help picture. HoverBand remembers the highlighted
 * column, so a move redraws just the column left and the one entered.
 */
#include "editor/equalizer/BandPassEditing.h"

#include "editor/equalizer/PanelGeometry.h"

namespace editor::equalizer {

void BandPassEditing::PanelDown(double x, double y) {
  const BandPanel panel(model_.BandCount());
  const int32_t b = panel.BandAt(x);
  if (b < 1) return;
  switch (BandPanel::ZoneAt(y)) {
    case BandPanel::Zone::Slider:
    case BandPanel::Zone::Mark:
      model_.Toggle(b);
      view_.DrawBandColumn(b, 0);
      view_.EqualizedStale();
      break;
    case BandPanel::Zone::Play:
      if (!model_.IsBatchProcess) view_.PlayBandPreview(b);
      break;
    case BandPanel::Zone::None:
      break;
  }
}

void BandPassEditing::PanelMove(double x, double y) {
  if (x < 0 || y < 0 || x > BandPanel::kWidth || y > BandPanel::kHeight) {
    PanelCaptured = false;
    if (HoverBand != -1) {
      view_.DrawBandColumn(HoverBand, 0);
      HoverBand = -1;
    }
    return;
  }
  if (!PanelCaptured) {
    PanelCaptured = true;
    return;
  }
  const BandPanel panel(model_.BandCount());
  const int32_t b = panel.BandAt(x);
  // 0 ends the hover and empties both texts, while a negative answer leaves highlight and texts as
  // they were.
  if (b == 0) {
    view_.DrawBandColumn(HoverBand, 0);
    HoverBand = -1;
    view_.SetTooltip("");
    view_.SetStatus("");
    return;
  }
  if (b < 0) return;
  if (b != HoverBand) {
    // HoverBand may be 0 or −1 here, which the view draws as nothing.
    view_.DrawBandColumn(HoverBand, 0);
    view_.DrawBandColumn(b, 1);
    HoverBand = b;
  }
  switch (BandPanel::ZoneAt(y)) {
    case BandPanel::Zone::Slider:
    case BandPanel::Zone::Mark:
      // The hint tells what a click would do, the status what holds now, so a stopped band gets
      // the pass hint.
      view_.SetTooltip(model_.Stopped(b) ? kPassHint : kBlockHint);
      view_.SetStatus(model_.Stopped(b) ? "Stopped" : "Passed");
      break;
    case BandPanel::Zone::Play:
      view_.SetTooltip(model_.IsBatchProcess ? kBatchPlayHint : kPlayHint);
      break;
    case BandPanel::Zone::None:
      break;
  }
}

void BandPassEditing::PanelUp() {
  PanelCaptured = false;
  if (HoverBand != -1) {
    view_.DrawBandColumn(HoverBand, 0);
    HoverBand = -1;
  }
}

bool HelpPictureState::Set(int32_t state) {
  if (state == State) return false;
  State = state;
  return true;
}

bool HelpPictureState::Move(bool inside) {
  if (!inside) {
    Captured = false;
    return Set(1);
  }
  if (!Captured) {
    Captured = true;
    return false;
  }
  return Set(2);
}

// The capture is left alone, so a captured move inside after the press turns look 3 into 2.
bool HelpPictureState::Down() { return Set(3); }

bool HelpPictureState::Up() {
  Captured = false;
  return Set(1);
}

}  // namespace editor::equalizer
