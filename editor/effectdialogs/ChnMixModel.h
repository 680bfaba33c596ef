#pragma once
#include <cstdint>

namespace editor::effectdialogs {

// The channel-mix dialog: a source row (0..6) chosen for each destination channel. The command
// fills the rows and reads them after OK; the model reads no settings. The destinations are fixed:
// one row each ("Left", "Right"), always row 0.
struct ChnMixModel {
  static constexpr int32_t kRows = 7;
  int32_t LeftSrc = 2;
  int32_t RightSrc = 2;
  int32_t LeftDesc = 0;
  int32_t RightDesc = 0;
  bool OkClicked = false;

  // The text of a row ("Left", "Right", "Average", "Left + Right", "Left - Right", "Right - Left",
  // "Silence").
  static const char* RowText(int32_t row);
  static const char* LeftDescText() { return "Left"; }
  static const char* RightDescText() { return "Right"; }
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
