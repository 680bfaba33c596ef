#pragma once
#include <string>

namespace editor::mainwindow {
class MotherModel;
}

namespace editor::program {

// Opens an existing audio file into a new slot and shows it; false (nothing opened) for a missing
// file, a folder or a type the loaders do not read.
bool OpenDroppedFiles(const std::string& Path);

// The view keys' and the undo key's items until the frame binds its full view and undo commands
// (an item the frame has bound already keeps its action): "ViewCommand(1)" zoom in, (2) zoom
// out, (3) one sample per pixel, (4) the whole file, each on the current file; "UndoCommand(1)"
// undoes the current file's last change. Frame's view calls (View All and the zoom items) run the
// same items.
void BindViewAndUndoItems(editor::mainwindow::MotherModel& Frame);

}  // namespace editor::program
