#pragma once
#include <cstdint>

namespace editor::editwindow {

// Typing the selection or the view of the shown file instead of dragging: one value (the total,
// the first or the last sample) in the length dialog, or both ends of the selection in the
// start-and-end dialog. Accepted values are stored in the visible slot, noted in its selection or
// view history and redrawn; a refused one shows its message and changes nothing; Cancel changes
// nothing. Without a current and a visible file nothing happens.
//
// Selection modes: 0 the total length, 1 the start, 2 the end, 3 both ends. An empty or
// unreadable sample box reads 0, which modes 1 to 3 take as 1. A total that would end the
// selection before its start is refused like one beyond the file.
void EnterSelectionValues(int16_t mode);
// View modes: 0 the length in view, 1 the first sample, 2 the last sample (offered as view start
// + length + 1).
void EnterViewValues(int16_t mode);

// Binds "EnterSelectionValues(0)" … "(3)" and "EnterViewValues(0)" … "(2)".
void BindEnterValueActions();

inline constexpr const char* kSelectionOutOfLimit = "Out of limit.\r\nEnter value with in the duration of the file.";
inline constexpr const char* kViewOutOfLimit = "Out of limit";

}  // namespace editor::editwindow
