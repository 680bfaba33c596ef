#pragma once
#include <array>
#include <string>

#include "editor/recording/RecordSettings.h"

namespace editor::recording {

// The members of the " Advanced Recording Options:" dialog (RecdOpnFrm): five hot-key silences
// (a check box and a length text each) and the two bookmark keys, "B" add and "N" adjust.
// Arrays are indexed from 0 here (InstSilenChk[0] is hot key 1).
struct RecdOpnModel {
  std::array<bool, 5> InstSilenChk{};
  std::array<std::string, 5> InstSilenTxt;
  std::array<bool, 2> InstBkMrkChk{};  // [0] "B", [1] "N"
  bool InstBkMrkNEnabled = false;      // "N" only counts while "B" is on
  bool OkClicked = false;

  // Filled from the recorder's options: lengths as "0.00", "N" enabled and set only with "B".
  void Fill(const RecordSettings& s);
  // The options after OK: flags, lengths read as numbers, "N" only with "B".
  void ApplyTo(RecordSettings& s) const;
  // The dialog's "B" box changed: "N" follows its enabled state and is cleared with it.
  void BookmarkKeyToggled();
};

}  // namespace editor::recording
