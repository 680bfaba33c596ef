#pragma once
#include <string>

namespace editor::effectdialogs {

// The dynamic compress or expand dialog: sampling duration in seconds (0.1 to 4.0), target volume
// (10 to 200 %) and cut-off volume (0 to 10 %) as typed. Load fills them from section "Effects",
// key "DynamicCE" ("0.3,100,3"; a value outside its range, or missing, takes its default); Unload
// after OK writes the three texts joined by ",". The caller checks the values.
struct DynCompModel {
  std::string SampDurTxt, TargetVolTxt, CutOffVolTxt;
  bool OkClicked = false;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
