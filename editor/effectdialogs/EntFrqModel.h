#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// The frequency entry: a first (or start) frequency, an end frequency and "Use Two Values". While
// the check is clear the second box is disabled and follows the first. The model checks no value;
// the caller reads the texts after OK. The help topic is 100 until the caller sets its own (650
// sine, 560 modulate); "Use Two Values" is ticked when the dialog is loaded.
struct EntFrqModel {
  std::string EnterFrqTxt[3];  // indices 1 and 2
  int32_t UseTwoChk = 1;       // 1 ticked
  int32_t HelpContextID = 100;
  bool OkClicked = false;

  bool SecondEnabled() const { return UseTwoChk == 1; }
  // Clearing the check copies the first text into the second box.
  void SetUseTwo(int32_t value);
  void SetFirstText(const std::string& text);
  void SetSecondText(const std::string& text);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
