/*
 * Restores the time-stretch choice and its percentage, and stores them after OK; the percentage
 * check also serves the pitch-shift dialog.
 */
#include "editor/effectdialogs/EntTimeStretchModel.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

std::string StoredPercentText(const std::string& stored) {
  const auto v = static_cast<float>(editor::core::LeadingNumber(stored).value);
  // The stored text itself is returned, not a reformatted number: "120.50" stays as it is, while
  // "49.9" becomes "120".
  return v >= 50 && v <= 200 ? stored : "120";
}

void EntTimeStretchModel::Load() {
  using editor::core::GetIniValue;
  EnterPerValTxt = StoredPercentText(GetIniValue("Effects", "TimeStretchPercent", "120"));
  const double type = editor::core::RoundHalfEven(editor::core::LeadingNumber(GetIniValue("Effects", "TimeStretchType", "0")).value);
  // Only a value rounding to exactly 1 counts: 1.5 rounds to 2 and gives 0.
  StretchTypeOpn = type == 1 ? 1 : 0;
  MoveAudioChk = 0;
}

void EntTimeStretchModel::Unload() {
  if (!OkClicked) return;
  editor::core::SetIniValue("Effects", "TimeStretchType", StretchTypeOpn == 0 ? "0" : "1");
  if (StretchTypeOpn == 1) editor::core::SetIniValue("Effects", "TimeStretchPercent", EnterPerValTxt);
}

}  // namespace editor::effectdialogs
