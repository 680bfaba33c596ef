#pragma once

namespace editor::editing {

// The commands that move audio between the current file, the clipboard and new windows, or remove
// part of the current file. Each acts on the current slot and does nothing without one; all but
// PasteNewCommand first confirm a range. Copy, Cut, Delete and Trim have no error trap of their
// own: a run-time error reaches the menu or key dispatcher that started them.

// The selection onto the clipboard; "Copying failed" when that fails. Either way, one time in five
// a tip about "Save Selected".
void CopyCommand();
// A new window holding a copy of the selection (one undo step "Copy To New" in it).
void CopyToNewCommand();
// The selection onto the clipboard, then deleted ("Cut"); nothing is deleted when the copy fails.
void CutCommand();
// The selection deleted ("Delete").
void DeleteCommand();
// Everything but the selection deleted, in one step "Trim" (no step when nothing is outside it).
void TrimCommand();
// A new window holding the clip in its own format ("Paste New File").
void PasteNewCommand();

}  // namespace editor::editing
