#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editor/core/MenuItems.h"

namespace editor::mainwindow {

// The selection or view value the table's value entry and pop-up act on: 0 to 2 the selection's
// total, from and to, 3 to 5 the view's. Only the table writes it; 0 at program start.
extern int32_t DisplayToggleTarget;

// The mouse of the player panel's three read-out boxes: the selection and view table
// `picSelViewTbl`, the file-information box `picFileInfo` and the position box `picDispPos`.
// Places are twips inside the box; every bound is strict. A press shows the box's pop-up (a
// bound action by the pop-up's name) or edits a value; a move gives the box's tool tip (returned,
// none: the tip stays) and the help line. User-interface thread only.
class ReadOutBoxes {
 public:
  // The table's cell at (X, Y) in a table Height high: 1 selection from, 2 to, 0 total, 4 view
  // from, 5 to, 3 total; -1 outside the six cells.
  static int32_t TableCell(double x, double y, double height);

  // Button: 1 left, 2 right, others nothing more than the cell.
  void TableMouseDown(int button, double x, double y, double height);
  std::optional<std::string> TableMouseMove(double x, double y, double height);
  void FileInfoMouseDown(double x, double y, double width);
  std::optional<std::string> FileInfoMouseMove(double x, double y, double width);
  // Only the left button acts: the height-unit pop-up with a check on the unit in use.
  void DispPosMouseDown(int button, editor::core::MenuItems& menu);
  std::optional<std::string> DispPosMouseMove(double x, double y, double width);

  // A number in [0, 1) for the table's two first-use tips.
  std::function<double()> Random;
};

// The Enter Value item of the table's pop-up: without a current file nothing; targets 0 to 2 run
// "EnterSelectionValues(<target>)", 3 to 5 "EnterViewValues(<target - 3>)"; other targets nothing.
void DisplayEnterValue();

}  // namespace editor::mainwindow
