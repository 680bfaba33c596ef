#pragma once

namespace editor::program {

// Installs the windows the file and bookmark commands show: the bookmark load question, the
// new-file dialog and the MP3 parameter and encoder program dialogs (the raw-format dialog comes with the core's own windows). Call once after the
// QApplication exists.
void InstallFileWindows();
// Lets them go while the QApplication still exists.
void ReleaseFileWindows();

}  // namespace editor::program
