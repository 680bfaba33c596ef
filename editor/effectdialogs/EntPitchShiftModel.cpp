#include "editor/effectdialogs/EntPitchShiftModel.h"

#include <algorithm>

namespace editor::effectdialogs {

namespace {
EntPitchShiftModel& Last() {
  static EntPitchShiftModel last;
  return last;
}
}  // namespace

std::string EntPitchShiftModel::KeyRowText(int32_t row) {
  return "By " + std::to_string(row + 1) + (row == 0 ? " Key" : " Keys");
}

void EntPitchShiftModel::Load() {
  const auto& l = Last();
  ShiftTypeOpn = l.ShiftTypeOpn;
  KeyNosCmb = std::clamp(l.KeyNosCmb, 0, kKeyRows - 1);
  KeySideCmb = l.KeySideCmb;
  EnterPerValTxt = l.EnterPerValTxt;
}

void EntPitchShiftModel::Unload() {
  if (!OkClicked) return;
  Last() = *this;
  Last().OkClicked = false;
}

}  // namespace editor::effectdialogs
