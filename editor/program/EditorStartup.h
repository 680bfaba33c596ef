#pragma once

namespace editor::program {

// First steps of start-up, before any window: folders, settings, temp folders, memory budget,
// the system records, the display colours and ruler steps, the block store and its dialogs, the core's own windows and the help.
// Throws the project error when a temp folder cannot be made.
void PrepareEditorProcess();

// A start-up that fails after the temp folders were made: the block store's swap files and the
// instance folder go, and the windows installed so far are let go.
void EndFailedStartup();

// Lets the installed windows and commands go while the QApplication still exists (after the
// close sequence has shut the editor down).
void ReleaseEditorWindows();

}  // namespace editor::program
