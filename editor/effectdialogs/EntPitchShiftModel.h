#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// " Choose the Pitch Shift value": by keys (ShiftTypeOpn 0; KeyNosCmb row i carries i + 1 keys,
// KeySideCmb 0 "Shift Right", 1 "Shift Left") or by percentage (ShiftTypeOpn 1, EnterPerValTxt).
// Load restores the choices last accepted in this run (at first: 1 key right, "100"); Unload
// after OK keeps them.
struct EntPitchShiftModel {
  int32_t ShiftTypeOpn = 0;
  int32_t KeyNosCmb = 0;
  int32_t KeySideCmb = 0;
  std::string EnterPerValTxt = "100";
  bool OkClicked = false;

  static constexpr int32_t kKeyRows = 12;
  static std::string KeyRowText(int32_t row);  // "By 1 Key", "By 2 Keys", …
  int32_t Keys() const { return KeyNosCmb + 1; }

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
