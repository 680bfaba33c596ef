#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// " Choose the Time Stretch value": by time (StretchTypeOpn 0: the new duration in
// EnterTimeValTxt, which the caller fills as h:mm:ss with CurTimeValLbl and TimeLimitLbl, and
// which holds plain seconds once the duration box showed it) or by percentage (StretchTypeOpn 1,
// EnterPerValTxt), and "Move the following audio" (MoveAudioChk 1 ticked; clear at every load).
// Load reads section "Effects": "TimeStretchType" (a value rounding to 1 picks percentage) and
// "TimeStretchPercent" (kept as stored when its value lies in 50..200, else "120"). Unload after
// OK writes the type ("0" or "1") and, by percentage, the percentage text.
struct EntTimeStretchModel {
  int32_t StretchTypeOpn = 0;
  std::string CurTimeValLbl, EnterTimeValTxt;
  std::string TimeLimitLbl = "(0)";
  std::string EnterPerValTxt = "120";
  int32_t MoveAudioChk = 0;
  bool OkClicked = false;

  static constexpr double kPercentMin = 50, kPercentMax = 200;  // the percentage slider

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

// A stored percentage of the time-stretch and pitch-shift dialogs: the text as stored when its
// single-precision value lies in 50..200, else "120".
std::string StoredPercentText(const std::string& stored);

}  // namespace editor::effectdialogs
