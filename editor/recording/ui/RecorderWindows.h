#pragma once

namespace editor::recording::ui {

// Installs the program's recorder set: the current recorder RecdDx9_Frm and the older one Recd_Frm
// (each loaded on demand, one at a time); both lock calls go to the main window's record lock.
// Release deletes a recorder window still open and puts the core's empty set back.
void InstallRecorderWindows();
void ReleaseRecorderWindows();

// The main window as the recorders leave it: shown when hidden, restored when minimised.
void ReturnMainWindow();

}  // namespace editor::recording::ui
