#pragma once
#include <string>

namespace editor::effectdialogs {

// The reverb dialog: the duration (seconds) and density (percent) boxes. Load fills them from the
// settings (section "Effects", key "Reverb", "0.3,30" when missing): a duration above 0.005 and
// at most 2.0 shows in at most 7 digits, else "0.3"; a density that rounds (halves to even) to
// 1..100 shows as that integer, else "30". Unload after OK stores the two texts joined by ",",
// each up to its first comma. The command reads and checks the texts.
struct ReverbModel {
  std::string DurTxt;
  std::string DensTxt;
  bool OkClicked = false;

  static constexpr double kDurMin = 0.005, kDurMax = 2.0;  // the duration slider
  static constexpr double kDensMin = 1, kDensMax = 100;    // the density slider

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
