#pragma once
#include <cstdint>

#include "editor/core/MenuItems.h"

// The frame's commands on the current file (CurrentMonkNo) and on the editor-wide undo switch.
// User-interface thread only.
namespace editor::mainwindow {

// One view step of the current file: 1 zoom in (0.6 of the length, the middle kept; not below 21
// samples), 2 zoom out (not past the whole file), 3 one sample per pixel of the first channel
// picture, 4 the whole file (the view then follows the file's length), 5 the selection (a point:
// from it to the file's end), 6 the range last played from the ruler. Each call with a current
// file first clears its view-fit flag; each change notes one history entry and redraws. Without a
// selection or a play range it says so; any other code does nothing more; without a current file
// nothing happens.
void ViewCommand(int32_t code);

// The undo items: 1 undo the current file's last command, 2 clear the undo backups of every open
// file (each document asks what to clear; "Nothing to clear" while Menu's "Undo_Mnu 1" is off),
// 3 flip the undo switch (checked on "Undo_Mnu 3"): on, the current file's undo items are brought
// up to date; off, every open file drops its undo records. The switch is written at close.
void UndoCommand(int32_t code, editor::core::MenuItems& menu);

// The Format items of Menu set for the current file's format (nothing without one).
void MainMenuSetForFormat(editor::core::MenuItems& menu);

}  // namespace editor::mainwindow
