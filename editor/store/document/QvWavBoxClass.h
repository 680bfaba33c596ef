#pragma once
#include <cstdint>

namespace editor::store {

// The view controller of one open-file slot. Its members forward to the editing window only
// while its slot is the shown one, so any code may call any slot's controller. The document
// calls the two members below when an undo restores a file's format.
class QvWavBoxClass {
 public:
  virtual ~QvWavBoxClass() = default;

  int32_t ThisMonkNo = 0;        // the slot this controller belongs to
  bool ThisMonkVisible = false;  // the slot is shown in the editing window

  // Sets every menu and tool item of the main window for this file (while shown).
  virtual void SetMainMenuForThis() = 0;
  // Shows this file's format on the status bar (while shown).
  virtual void ShowFormatOnStatusBar() = 0;
};

}  // namespace editor::store
