#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace editor::effectdialogs {

// The delete-silence dialog: volume and duration thresholds, the style (1 a fixed balance, 2 a
// percentage within a minimum and a maximum) and the balance boxes.
//
// Load reads section "General" (each key's number, a value outside its load range replaced by
// its fallback) and shows the values as "0.00" ("0.00#" for the duration threshold), display
// rounding: SilenceVol "1" (0..100, else 1), SilenceDur "0.1" (0.005..100, else 0.1),
// SilenBalDur "1" (0..100, else 1), SilenBalPer "30" (0..100, else 30), SilenMinDur "0" (0..100,
// else 0), SilenMaxDur "100" (0.025..100, else 60), SilenDelSty "1" (rounding to 1 or 2, else 1).
// Unload after OK writes all seven keys (up to 15 significant digits, ".1"); after Cancel nothing.
// The dialog's ranges, the load ranges and the command's differ at their edges on purpose.
struct DelSilenModel {
  enum Box { Vol, Dur, BalDur, BalPer, BalMinDur, BalMaxDur, kBoxes };

  std::string VolTxt, DurTxt, BalDurTxt, BalPerTxt, BalMinDurTxt, BalMaxDurTxt;
  int32_t SilenDelStyl = 1;
  // The two style options (index 1 and 2; 0 unused): exactly one is selected.
  std::array<bool, 3> DetStylOpn{false, true, false};
  bool OkClicked = false;

  void Load();
  void Unload();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

  // Selects DetStylOpn(Style) (1 or 2) and the style that follows it.
  void SelectStyle(int32_t style);

  std::string& Text(Box box);
  // Whether the box's warning label is to show for Text; empty when the box is a balance box of
  // the other style (its label is left as it is).
  std::optional<bool> Warning(Box box, const std::string& text) const;
  // The message when the focus leaves the box holding Text; empty when it may leave.
  std::string LeaveFault(Box box, const std::string& text) const;

  // The text of a box's warning label: Err1Lbl (volume), Err2Lbl (duration), Err3Lbl (the
  // balance of either style), Err4Lbl (minimum), Err5Lbl (maximum).
  static const char* WarningText(Box box);
};

}  // namespace editor::effectdialogs
