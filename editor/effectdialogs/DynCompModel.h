#pragma once
#include <string>

namespace editor::effectdialogs {

// The dynamic compress or expand dialog: sampling duration in seconds, target volume and cut-off
// volume in percent, as typed. Load fills them from section "Effects", key "DynamicCE"
// ("0.3,100,3" when missing; a missing field reads 0): a duration above 0.1 and at most 4.0 shows
// in at most 7 digits, else "0.3"; a target that rounds (halves to even) above 10 and at most 200
// shows as that integer, else "100"; a cut-off that rounds to 0..10 likewise, else "3". Unload
// after OK writes the three texts joined by ",", each up to its first comma. The caller checks
// the values (0.1..4.0, 10..200, 0..10).
struct DynCompModel {
  std::string SampDurTxt, TargetVolTxt, CutOffVolTxt;
  bool OkClicked = false;

  // The sliders' ranges.
  static constexpr double kDurMin = 0.1, kDurMax = 4.0;
  static constexpr double kTargetMin = 10, kTargetMax = 200;
  static constexpr double kCutOffMin = 0, kCutOffMax = 10;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
