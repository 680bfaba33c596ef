#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// " Choose the Pitch Shift value": by keys (ShiftTypeOpn 0; KeyNosCmb row i carries i + 1 keys,
// KeySideCmb 0 "Shift Right", 1 "Shift Left") or by percentage (ShiftTypeOpn 1, EnterPerValTxt).
// Load reads section "Effects": "PitchShiftSide" and "PitchShiftKeyNos" (rounded halves to even;
// outside 0..1 and 0..11 they give row 0), "PitchShiftPercent" (kept as stored when its value
// lies in 50..200, else "120") and "PitchShiftType" (a value rounding to 1 picks percentage).
// Unload after OK writes the type, and by keys the two rows, by percentage the text.
struct EntPitchShiftModel {
  int32_t ShiftTypeOpn = 0;
  int32_t KeyNosCmb = 0;
  int32_t KeySideCmb = 0;
  std::string EnterPerValTxt = "120";
  bool OkClicked = false;

  static constexpr int32_t kKeyRows = 12;
  // The row texts as the dialog lists them ("By 1 Key", "By 2 Keys", … "By 4 Key", …).
  static std::string KeyRowText(int32_t row);
  static const char* SideRowText(int32_t row);  // "Shift Right", "Shift Left"
  int32_t Keys() const { return KeyNosCmb + 1; }

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
