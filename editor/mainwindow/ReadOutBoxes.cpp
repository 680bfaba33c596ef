/*
 * Maps mouse places in three read-out boxes to tips, help lines and actions run by name. The table
 * box computes a cell number, while the other two search lists of rectangles. A press in the table
 * stores its cell in DisplayToggleTarget before an action runs, and DisplayEnterValue later reads
 * that target to choose which value to edit. The target therefore outlives the mouse event and is
 * shared program-wide.
 */
#include "editor/mainwindow/ReadOutBoxes.h"

#include <vector>

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"

namespace editor::mainwindow {

int32_t DisplayToggleTarget = 0;

namespace {

// Both bounds are excluded, so a point exactly on an edge belongs to neither neighbour.
bool Inside(double v, double lo, double hi) { return lo < v && v < hi; }

// One rectangle with its texts. In the press list tip holds the name of the action to run and
// guide stays empty.
struct Region {
  double x0, x1, y0, y1;  // x1 < 0: the box's width
  const char* tip;
  const char* guide;
};

const char* const kEditHint = ". Click to edit. Right click for menu.";

// The first region that holds (X, Y), or null.
const Region* Find(const std::vector<Region>& regions, double x, double y, double width) {
  // The first match wins, so order would matter if regions overlapped. A negative x1 is replaced
  // by the box's current width, which lets the last region of a row stretch with the box.
  for (const Region& r : regions)
    if (Inside(x, r.x0, r.x1 < 0 ? width : r.x1) && Inside(y, r.y0, r.y1)) return &r;
  return nullptr;
}

}  // namespace

int32_t ReadOutBoxes::TableCell(double x, double y, double height) {
  // The rows leave a gap from 210 to 215 that belongs to no cell, and the second row reaches down
  // to the given height. For (2000, 300) in a table 500 high, row 1 and column 1 give
  // kCells[1][1], which is 5.
  const int row = Inside(y, 0, 210) ? 0 : Inside(y, 215, height) ? 1 : -1;
  const int column = Inside(x, 930, 1800) ? 0 : Inside(x, 1830, 2760) ? 1 : Inside(x, 2775, 3705) ? 2 : -1;
  if (row < 0 || column < 0) return -1;
  // The columns run from, to, total on screen, while the cell numbers start with the total.
  static constexpr int32_t kCells[2][3] = {{1, 2, 0}, {4, 5, 3}};
  return kCells[row][column];
}

void ReadOutBoxes::TableMouseDown(int button, double x, double y, double height) {
  const int32_t cell = TableCell(x, y, height);
  // A press outside the cells keeps the previous target, yet the action below still runs and so
  // acts on that earlier cell. The target must be set first because the action may read it.
  if (cell >= 0) DisplayToggleTarget = cell;
  if (button == 1) editor::core::RunAction("DisplayEnterValMnu");
  if (button == 2) editor::core::RunAction("DisplayToggleMotherMnu");
}

std::optional<std::string> ReadOutBoxes::TableMouseMove(double x, double y, double height) {
  // Ordered by cell number, not by screen column, since the cell indexes it directly.
  static const char* const kTitles[] = {"Selection Total", "Selection From", "Selection To",
                                        "View Total",      "View From",      "View To"};
  std::optional<std::string> tip;
  const int32_t cell = TableCell(x, y, height);
  if (cell >= 0) {
    tip = kTitles[cell];
    editor::core::ShowStatusGuide(*tip + kEditHint);
  } else {
    editor::core::ShowStatusGuide("");
  }
  // The second tip has its own draw, made only when the first one fails, so a move shows at most
  // one tip. With evenly spread numbers the chances are 1 % and 0.99 %. Without a bound Random
  // neither appears.
  if (Random && Random() < 0.01) {
    editor::core::ShowUserGuide(
        "In the lower right corner display box you can right mouse click to change the display option.", "", false,
        false);
  } else if (Random && Random() < 0.01) {
    editor::core::ShowUserGuide(
        "In the lower right corner display box you can fine adjust the selection/view by entering values. Just "
        "click on it.",
        "", false, false);
  }
  return tip;
}

void ReadOutBoxes::FileInfoMouseDown(double x, double y, double width) {
  static const std::vector<Region> kPress = {{0, 750, 45, 215, "Format_Mnu", ""},
                                             {0, 465, 255, 435, "Format_Mnu", ""},
                                             {755, -1, 45, 215, "Pop_ChangeSizeMother_Mnu", ""},
                                             {470, -1, 255, 420, "Pop_ChangeSizeMother_Mnu", ""}};
  // Points between the regions, such as x = 752 in the upper row, find nothing and run no action.
  if (const Region* r = Find(kPress, x, y, width)) editor::core::RunAction(r->tip);
}

std::optional<std::string> ReadOutBoxes::FileInfoMouseMove(double x, double y, double width) {
  static const std::vector<Region> kMove = {
      {0, 750, 45, 215, "Sampling Rate", "Shows the sampling rate of this file. click for menu."},
      {0, 465, 255, 435, "Format Bits", "Shows the frmat bits of this file. click for menu."},
      {1755, -1, 45, 215, "Duration", "Shows the duration of this file (hh:mm:ss). click for menu."},
      {1425, -1, 255, 420, "Samples", "Shows the number of samples of this file. click for menu."}};
  const Region* r = Find(kMove, x, y, width);
  // Outside the regions the help line gets a single space and the caller gets no tip, so the two
  // always follow the same region.
  editor::core::ShowStatusGuide(r ? r->guide : " ");
  return r ? std::optional<std::string>(r->tip) : std::nullopt;
}

void ReadOutBoxes::DispPosMouseDown(int button, editor::core::MenuItems& menu) {
  if (button != 1) return;
  const int32_t unit = editor::core::Settings().DisplayYHeightOption;
  // All three checks are rewritten before the pop-up's action runs, which clears the old mark; a
  // unit outside 0 to 2 leaves none checked.
  for (int i = 0; i <= 2; ++i) menu[editor::core::MenuItemName("HeightDisplayToggleMnu", i)].Checked = i == unit;
  editor::core::RunAction("HeightDisplayToggleMotherMnu");
}

std::optional<std::string> ReadOutBoxes::DispPosMouseMove(double x, double y, double width) {
  static const std::vector<Region> kMove = {
      {990, 1470, 45, 165, "Current X Samples number", "Current X Position of mouse. Sample number."},
      {2070, -1, 45, 195, "Current X Time", "Current X Position of mouse. hh.mm.ss.ss."},
      {880, 1425, 210, 330, "Current Y",
       "Current Y Position of mouse. Right mouse click to change display option."},
      {2385, -1, 210, 330, "Current Y Sample ht",
       "Current sample height at mouse position. Right mouse click to change display option."}};
  // For (1200, 100) the first region matches; at y = 200 the same x lies between the rows and
  // gives no tip.
  const Region* r = Find(kMove, x, y, width);
  editor::core::ShowStatusGuide(r ? r->guide : " ");
  return r ? std::optional<std::string>(r->tip) : std::nullopt;
}

void DisplayEnterValue() {
  const editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  // A slot without a FileMemo is treated like no slot at all.
  if (!s || !s->FileMemo) return;
  const int32_t t = DisplayToggleTarget;
  if (t >= 0 && t <= 2) editor::core::RunAction("EnterSelectionValues(" + std::to_string(t) + ")");
  // The view's cells are shifted down by 3 so both actions take the same 0 to 2 numbering: target
  // 4 runs "EnterViewValues(1)".
  if (t >= 3 && t <= 5) editor::core::RunAction("EnterViewValues(" + std::to_string(t - 3) + ")");
}

}  // namespace editor::mainwindow
