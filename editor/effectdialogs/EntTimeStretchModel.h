#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// " Choose the Time Stretch value": by time (StretchTypeOpn 0: the new duration typed as h:mm:ss
// in EnterTimeValTxt, the caller filling it, CurTimeValLbl and TimeLimitLbl) or by percentage
// (StretchTypeOpn 1, EnterPerValTxt), and "Move the following audio" (MoveAudioChk 1 ticked).
// Load restores the type, percentage and check last accepted in this run (at first: by time,
// "150", ticked); Unload after OK keeps them.
struct EntTimeStretchModel {
  int32_t StretchTypeOpn = 0;
  std::string CurTimeValLbl, TimeLimitLbl, EnterTimeValTxt;
  std::string EnterPerValTxt = "150";
  int32_t MoveAudioChk = 1;
  bool OkClicked = false;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
