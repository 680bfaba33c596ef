#pragma once

namespace editor::recording::ui {

// Installs the program's recorder set: the current recorder RecdDx9_Frm (loaded on demand, one at
// a time) beside the core's stand-in for the older one; both lock calls go to the main window's
// record lock. Release deletes a recorder window still open and puts the stand-ins back.
void InstallRecorderWindows();
void ReleaseRecorderWindows();

}  // namespace editor::recording::ui
