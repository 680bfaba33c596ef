#pragma once

namespace editor::program {

// First steps of start-up, before any window: folders, settings, temp folders, memory budget,
// the block store and its disk-space dialog.
// Throws the project error when a temp folder cannot be made.
void PrepareEditorProcess();

// Last steps of the exit sequence: deletes every swap file, then removes this editor's instance
// temp folder.
void FinishEditorProcess();

}  // namespace editor::program
