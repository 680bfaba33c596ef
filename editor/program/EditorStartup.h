#pragma once

namespace editor::program {

// Start-up once the memory budget is known: the block store in the instance folder, its dialogs
// and the document hooks, the core's own windows and the help, the display, the commands, and
// every dialog form the commands show. Before the main window loads.
void PrepareEditorProcess();

// A start-up that fails after the temp folders were made: the block store's swap files and the
// instance folder go, and the windows installed so far are let go.
void EndFailedStartup();

// Lets the installed windows and commands go while the QApplication still exists (after the
// close sequence has shut the editor down).
void ReleaseEditorWindows();

}  // namespace editor::program
