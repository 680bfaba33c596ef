/*
 * Restores a pitch-shift choice from the settings and stores it again after OK. Load repairs each
 * value on its own, so one bad key does not disturb the others. Unload writes only the values of
 * the chosen way, by keys or by percentage, and the settings of the other way keep what they held.
 */
#include "editor/effectdialogs/EntPitchShiftModel.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"

namespace editor::effectdialogs {

namespace {

// The stored key's value rounded halves to even when it lies in 0..Last, else 0.
int32_t StoredRow(const char* key, int32_t last) {
  const double v =
      editor::core::RoundHalfEven(editor::core::LeadingNumber(editor::core::GetIniValue("Effects", key, "0")).value);
  // The range is tested after rounding and before the cast, so the result is a valid row: with
  // last 11, a stored 11.4 gives row 11, while 11.5 rounds to 12 and gives row 0.
  return v >= 0 && v <= last ? static_cast<int32_t>(v) : 0;
}

}  // namespace

std::string EntPitchShiftModel::KeyRowText(int32_t row) {
  // The list's own texts: rows 4, 7 and 10 read "Key" as the dialog has always shown them.
  static const char* const kRows[kKeyRows] = {"By 1 Key",  "By 2 Keys", "By 3 Keys",  "By 4 Key",
                                              "By 5 Keys", "By 6 Keys", "By 7 Key",   "By 8 Keys",
                                              "By 9 Keys", "By 10 Key", "By 11 Keys", "By 12 Keys"};
  return row >= 0 && row < kKeyRows ? kRows[row] : "";
}

const char* EntPitchShiftModel::SideRowText(int32_t row) { return row == 1 ? "Shift Left" : "Shift Right"; }

void EntPitchShiftModel::Load() {
  KeySideCmb = StoredRow("PitchShiftSide", 1);
  // Rows count from 0, so the highest one accepted is 11, which stands for 12 keys.
  KeyNosCmb = StoredRow("PitchShiftKeyNos", kKeyRows - 1);
  EnterPerValTxt = StoredPercentText(editor::core::GetIniValue("Effects", "PitchShiftPercent", "120"));
  ShiftTypeOpn = StoredRow("PitchShiftType", 1) == 1 ? 1 : 0;
}

void EntPitchShiftModel::Unload() {
  if (!OkClicked) return;
  using editor::core::SetIniValue;
  SetIniValue("Effects", "PitchShiftType", ShiftTypeOpn == 0 ? "0" : "1");
  if (ShiftTypeOpn == 0) {
    SetIniValue("Effects", "PitchShiftSide", std::to_string(KeySideCmb));
    SetIniValue("Effects", "PitchShiftKeyNos", std::to_string(KeyNosCmb));
  } else {
    SetIniValue("Effects", "PitchShiftPercent", EnterPerValTxt);
  }
}

}  // namespace editor::effectdialogs
