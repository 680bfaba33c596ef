#pragma once
#include <cstdint>

namespace editor::effects {

// Pen drawing on the current file. Mode 1 switches it on: while the view shows more than one
// second it first asks whether to show the view 1:1 (Yes sets 1:1 through the bound view action
// and asks again only if that still shows more than a second; any other answer ends the command
// with nothing changed); then the file's mouse sub-mode becomes 7, its zoom or pan mode 0, the
// draw menus follow, a tip is offered and the main window's pen flag is set. Mode 2 switches it
// off: sub-mode 0, the draw menus, the flag cleared. Other modes, and no file, do nothing.
void DrawModeCommand(int32_t mode);

}  // namespace editor::effects
