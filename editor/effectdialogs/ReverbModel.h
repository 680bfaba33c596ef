#pragma once
#include <string>

namespace editor::effectdialogs {

// The reverb dialog: the duration (seconds) and density (percent) boxes. Load fills them from the
// settings (section "Effects", key "Reverb", "0.3,30" when missing); Unload after OK stores the two
// texts joined by ",". The command reads and checks the texts.
struct ReverbModel {
  std::string DurTxt;
  std::string DensTxt;
  bool OkClicked = false;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
