#pragma once

namespace editor::program {

// First steps of start-up, before any window: folders, settings, temp folders, memory budget,
// the system records, the display colours and ruler steps, the block store and its dialogs, the core's own windows and the help.
// Throws the project error when a temp folder cannot be made.
void PrepareEditorProcess();

// Last steps of the exit sequence: writes the exit settings, deletes every swap file, removes this editor's instance temp
// folder, and clears the help.
void FinishEditorProcess();

}  // namespace editor::program
