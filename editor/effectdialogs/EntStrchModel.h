#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// The percentage dialog of stretch and change speed: a start and an end value, "Use Two Values"
// and "Move the following audio". While "Use Two Values" is not ticked the end box is disabled
// and follows the start box. The caption reads " Enter Percentage" and the help topic (F1) is
// 590 until the caller sets them; the batch hides "Move the following audio" (MoveAudioShown).
struct EntStrchModel {
  std::string Caption = " Enter Percentage";
  int32_t HelpContextID = 590;
  std::array<std::string, 3> EnterValTxt;  // 1 start, 2 end; element 0 unused
  bool EndEnabled = false;
  int32_t UseTwoChk = 0;     // 1 ticked
  int32_t MoveAudioChk = 0;  // 1 ticked
  bool MoveAudioShown = true;
  bool OkClicked = false;

  // "Use Two Values" ticked or not: enables the end box, or disables it and copies the start.
  void SetUseTwo(bool ticked) {
    UseTwoChk = ticked ? 1 : 0;
    EndEnabled = ticked;
    if (!ticked) EnterValTxt[2] = EnterValTxt[1];
  }
  void SetStart(const std::string& text) {
    EnterValTxt[1] = text;
    if (!UseTwoChk) EnterValTxt[2] = text;
  }
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
