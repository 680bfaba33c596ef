#pragma once

namespace editor::program {

// Installs what the application core shows of its own: the selection-confirmation dialog, the
// save question of closing several files (SaveDialogFrm), the DirectX window (CheckDx7Frm), the
// two tip windows, the raw-format dialog with its number question, the tag editor (ID3Frm), the
// help pages (HelpFileSet) and the Help button of the Clear Undo Data dialog.
// Call once after the QApplication exists.
void InstallSlotWindowsAndHelp();
// Releases those windows and the play-position timer while the QApplication still exists, and
// clears the help: the last exit step.
void ReleaseSlotWindowsAndHelp();

}  // namespace editor::program
