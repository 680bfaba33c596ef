#pragma once

namespace editor::program {

// Installs the windows the file and bookmark commands show: the bookmark load question, the
// raw-format dialog with its number question and the new-file dialog. Call once after the
// QApplication exists.
void InstallFileWindows();
// Lets them go while the QApplication still exists.
void ReleaseFileWindows();

}  // namespace editor::program
