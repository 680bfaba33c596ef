/*
 * Turns a channel-mix row number into its caption, giving an empty text for a row outside 0 to 6.
 */
#include "editor/effectdialogs/ChnMixModel.h"

namespace editor::effectdialogs {

const char* ChnMixModel::RowText(int32_t row) {
  static const char* const kTexts[kRows] = {"Left",         "Right",        "Average", "Left + Right",
                                            "Left - Right", "Right - Left", "Silence"};
  return row >= 0 && row < kRows ? kTexts[row] : "";
}

}  // namespace editor::effectdialogs
