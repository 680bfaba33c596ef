#pragma once

namespace editor::program {

// First steps of start-up, before any window: folders, settings, temp folders, memory budget.
// Throws the project error when a temp folder cannot be made.
void PrepareEditorProcess();

// Last steps of the exit sequence: removes this editor's instance temp folder.
void FinishEditorProcess();

}  // namespace editor::program
