/*
 * Turns mouse, button and typed input into two play tempos and one gear, and makes a running play
 * take them up. The values live in the shared Settings and GearFactor, not in the model, which
 * keeps the scale geometry, drag flags, remembered gears, label texts and picture numbers. A
 * handler stores the new value first, then refreshes the labels or pictures through the callbacks,
 * and calls Operate last. During a drag the value changes with each move, but the player is told
 * only on release. SetPictureSizes has to run before positions mean anything.
 */
#include "editor/mainwindow/TempoSliderModel.h"

#include <algorithm>
#include <cmath>

#include "editor/controls/TextQuestion.h"
#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::mainwindow {

namespace {

constexpr float kSlowest = 0.1f, kFastest = 2.0f;

// Returns a reference into Settings, so assigning to the result changes the live tempo at once. A
// side other than 2 means forward.
float& Tempo(int side) {
  auto& s = editor::core::Settings();
  return side == 2 ? s.TempoRev : s.TempoFor;
}

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

struct GearStep {
  float from, to;
  int picture;
};
// The coarse and fine buttons' cycles: the gear shown, the next one and its picture.
constexpr GearStep kCoarse[] = {{0.5f, 1.0f, 0}, {1.0f, 2.0f, 1}, {2.0f, 3.0f, 2}, {3.0f, 0.5f, 3}};
constexpr GearStep kFine[] = {{0.7f, 0.8f, 3}, {0.8f, 0.9f, 4}, {0.9f, 1.0f, 0}, {1.0f, 1.1f, 1}, {1.1f, 0.7f, 2}};

// The gear after Gear in Cycle, and its picture. A gear of the other set resumes Last, except
// that a resumed 1 advances one step to ResumedOne.
template <size_t N>
float NextGear(const GearStep (&cycle)[N], float gear, float last, float resumedOne, int& picture) {
  // Exact float comparison works because the gears set here come from the same literals as the
  // tables. A gear computed by arithmetic could miss its entry and fall through to the resume
  // case.
  for (const GearStep& s : cycle)
    if (s.from == gear) {
      picture = s.picture;
      return s.to;
    }
  // With gear 0.8 a coarse click finds no entry: a remembered 3.0 is resumed with picture 2, while
  // a remembered 1.0 becomes 2.0 with picture 1, so that the click does not merely land on normal
  // speed.
  const float next = last == 1.0f ? resumedOne : last;
  picture = 0;
  for (const GearStep& s : cycle)
    if (s.to == next) picture = s.picture;
  return next;
}

}  // namespace

TempoSliderModel::TempoSliderModel() { GearToolTip = {"Normal Gear", "Change Gear", "Fine Gear Change"}; }

std::string TempoSliderModel::PercentText(float factor) {
  std::string t = editor::core::FormatFixed(static_cast<double>(factor) * 100.0, 2);
  // Stripping zeros stops at the decimal point, which keeps the zeros of whole numbers: "200.00"
  // becomes "200." and then "200", and "85.50" becomes "85.5".
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t + "%";
}

void TempoSliderModel::SetPictureSizes(double sliderW, double sliderH, double cur1W, double cur1H, double cur2W,
                                       double cur2H) {
  sliderH_ = sliderH;
  cur1W_ = cur1W, cur1H_ = cur1H, cur2W_ = cur2W, cur2H_ = cur2H;
  // The left margin is half a pointer, so that a pointer centred on the end of the scale still
  // lies inside the slider picture. The forward pointer's width sets the margin for both pointers.
  TempoScaleLeft = Nearest(cur1W / 2);
  TempoScaleRight = Nearest(sliderW - TempoScaleLeft);
  TempoScaleWidth = TempoScaleRight - TempoScaleLeft;
}

float TempoSliderModel::FactorFromX(double x) const {
  // The width is 0 until SetPictureSizes has run; this avoids dividing by it and reports normal
  // speed.
  if (TempoScaleWidth <= 0) return 1.0f;
  // The middle of the scale is 1.0: with left 100 and width 2000, x 600 gives 0.5 and x 1100 gives
  // 1.0. Places left of x 200 are limited to 0.1.
  const double s = 2.0 * (x - TempoScaleLeft) / TempoScaleWidth;
  return static_cast<float>(std::clamp(s, static_cast<double>(kSlowest), static_cast<double>(kFastest)));
}

double TempoSliderModel::PointerLeft(int side) const {
  const double w = side == 2 ? cur2W_ : cur1W_;
  // Undoes FactorFromX to find the pointer's centre, then steps back half its width to its left
  // edge. With left 100 and width 2000, factor 0.5 centres the pointer at 600.
  return TempoScaleWidth / 2.0 * static_cast<double>(Tempo(side)) - w / 2 + TempoScaleLeft;
}

double TempoSliderModel::PointerTop(int side) const { return side == 2 ? sliderH_ - cur2H_ : 0; }

void TempoSliderModel::UpdateTempoSliderByPer() {
  SpeedDispLbl[1] = PercentText(Tempo(1));
  SpeedDispLbl[2] = PercentText(Tempo(2));
  if (OnRedraw) OnRedraw();
}

void TempoSliderModel::Operate() {
  // The first command pauses and the second continues, so the two must stay together; one alone
  // would leave a running play paused.
  editor::core::Transport().PlayCommand(3, 0);
  editor::core::Transport().PlayCommand(3, 0);
}

bool TempoSliderModel::MouseDown(double x, double y) {
  const bool inScale = TempoScaleLeft < x && x < TempoScaleRight;
  if (!inScale) return false;
  if (0 < y && y < cur1H_) {
    IsTempoForDrag = true;
    // MouseMove adds this offset and half the pointer's width to x. At minus half the width the
    // two cancel, so the pointer's centre stays under the mouse.
    TempoDragOffset = -cur1W_ / 2;
    Tempo(1) = FactorFromX(x);
  } else if (sliderH_ - cur2H_ < y && y < sliderH_) {
    IsTempoRevDrag = true;
    TempoDragOffset = -cur2W_ / 2;
    Tempo(2) = FactorFromX(x);
  } else {
    return false;
  }
  UpdateTempoSliderByPer();
  return true;
}

void TempoSliderModel::MouseMove(double x, double y) {
  // Both places are taken before the drag below changes a tempo, so the hover text is chosen by
  // where the pointers lay when the move arrived.
  const double fL = PointerLeft(1), rL = PointerLeft(2);
  if (fL < x && x < fL + cur1W_ && 0 < y && y < cur1H_) {
    SliderToolTip = "FrowardTempo";
    editor::core::ShowStatusGuide("This is forward play speed slider. Drag this pointer to change the play speed.");
  } else if (rL < x && x < rL + cur2W_ && sliderH_ - cur2H_ < y && y < sliderH_) {
    SliderToolTip = "ReverseTempo";
    editor::core::ShowStatusGuide("This is Reverse play speed slider. Drag this pointer to change the play speed.");
  } else {
    editor::core::ShowStatusGuide("This is Tempo slider. you can adjust the Forward and Reverse tempo.");
  }
  // A drag goes on until MouseUp clears its flag, even when the mouse leaves the pointer's row or
  // the scale; FactorFromX limits the result.
  if (IsTempoForDrag) {
    Tempo(1) = FactorFromX(x + TempoDragOffset + cur1W_ / 2);
    UpdateTempoSliderByPer();
  } else if (IsTempoRevDrag) {
    Tempo(2) = FactorFromX(x + TempoDragOffset + cur2W_ / 2);
    UpdateTempoSliderByPer();
  }
  // A move over the slider also means that the mouse has left the reset button, so its highlight
  // is taken back here.
  if (TempoResetHighlighted) {
    ResetPicture = "picTempoReset";
    TempoResetHighlighted = false;
    if (OnRedraw) OnRedraw();
  }
}

void TempoSliderModel::MouseUp() {
  IsTempoForDrag = IsTempoRevDrag = false;
  Operate();
}

void TempoSliderModel::ResetMouseMove() {
  // Only the first move onto the button changes the picture and redraws; later moves find the flag
  // already set.
  if (!TempoResetHighlighted) {
    ResetPicture = "picTempoResetUp";
    if (OnRedraw) OnRedraw();
  }
  editor::core::ShowStatusGuide("Reset Forward and Reverse Tempo to 100%.");
  ResetToolTip = "Reset";
  TempoResetHighlighted = true;
}

void TempoSliderModel::ResetMouseDown() {
  ResetPicture = "picTempoReset";
  if (OnRedraw) OnRedraw();
}

void TempoSliderModel::ResetClick() {
  Tempo(1) = 1.0f;
  Tempo(2) = 1.0f;
  UpdateTempoSliderByPer();
  Operate();
}

void TempoSliderModel::SpeedDispLblClick(int index) {
  if (index != 1 && index != 2) return;
  const float current = Tempo(index) * 100.0f;
  const std::string text = editor::core::SingleToText(current);
  const auto answer = editor::controls::AskText(
      "Tempo speed", std::string("Enter the new value for play ") + (index == 1 ? "Forward" : "Reverse"), text,
      editor::controls::QuestionSlider{0, 200, static_cast<double>(current)});
  if (!answer || answer->empty()) return;
  const double typed = editor::core::LeadingNumber(*answer).value / 100.0;
  // Typed values are limited rather than refused: 250 becomes 2.0 and 5 becomes 0.1.
  const float f = static_cast<float>(std::clamp(typed, static_cast<double>(kSlowest), static_cast<double>(kFastest)));
  Tempo(index) = f;
  if (PlaceSpeedPointer) PlaceSpeedPointer(index);
  SpeedDispLbl[static_cast<size_t>(index)] = PercentText(f);
  // The transport is asked for its state only when the sound driver state is at least 1, and the
  // command pair is sent only in states 1 and 2. The tempo is already stored by then.
  if (editor::core::SoundDriverState >= 1) {
    const int32_t state = editor::core::Transport().PlayRunningDx7State();
    if (state == 1 || state == 2) Operate();
  }
  UpdateTempoSliderByPer();
}

void TempoSliderModel::SpeedDispLblMouseMove(int index) {
  editor::core::ShowStatusGuide(index == 1 ? "Forward Play Speed (tempo %) display. Click here to change."
                                           : "Reverse Play Speed (tempo %) display. Click here to change.");
}

void TempoSliderModel::GearsChanged() {
  if (OnGearsChanged) OnGearsChanged();
}

void TempoSliderModel::NormalGearClick() {
  editor::core::GearFactor = 1.0f;
  LastCoarseGear = LastFineGear = 1.0f;
  Tempo(1) = Tempo(2) = 1.0f;
  // The callback receives only the side, so both tempos have to be stored before it runs.
  if (PlaceSpeedPointer) {
    PlaceSpeedPointer(1);
    PlaceSpeedPointer(2);
  }
  ChangeGearPicture = FineGearPicture = 0;
  GearsChanged();
  UpdateTempoSliderByPer();
  Operate();
}

void TempoSliderModel::ChangeGearClick() {
  float& gear = editor::core::GearFactor;
  gear = NextGear(kCoarse, gear, LastCoarseGear, 2.0f, ChangeGearPicture);
  LastCoarseGear = gear;
  // Forgetting the fine gear makes the next fine click start from 1.1 again.
  LastFineGear = 1.0f;
  FineGearPicture = 0;
  GearsChanged();
  Operate();
}

void TempoSliderModel::FineGearClick() {
  float& gear = editor::core::GearFactor;
  gear = NextGear(kFine, gear, LastFineGear, 1.1f, FineGearPicture);
  // LastCoarseGear is left alone, so a later coarse click can return to the coarse gear used
  // before the fine ones.
  LastFineGear = gear;
  ChangeGearPicture = 0;
  GearsChanged();
  Operate();
}

void TempoSliderModel::GearMouseMove(int gear) {
  static const char* const kStatus[3] = {
      "Click here to bring back the playing speed gear and play speed slider to normal speed. (Set to 100%)",
      "Click here to change the playing speed gear. Toggle between 50%, 100%, 200% and 300%",
      "Click here to fine change the playing speed gear. Toggle between 70%, 80%, 90%, 100% and 110%"};
  if (gear < 0 || gear > 2) return;
  editor::core::ShowStatusGuide(kStatus[gear]);
}

}  // namespace editor::mainwindow
