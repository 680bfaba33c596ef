#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// The delete-silence dialog: volume and duration thresholds, the style (1 a fixed balance, 2 a
// percentage within bounds) and the balance boxes. Load fills them from section "General" of the
// settings (SilenceVol "1", SilenceDur "0.1", SilenDelSty "1", SilenBalDur "1", SilenBalPer "30",
// SilenMinDur "0", SilenMaxDur "100"); Unload after OK stores what was typed.
struct DelSilenModel {
  std::string VolTxt, DurTxt, BalDurTxt, BalPerTxt, BalMinDurTxt, BalMaxDurTxt;
  int32_t SilenDelStyl = 1;
  bool OkClicked = false;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
