#pragma once

namespace editor::editing {

// Binds the editing commands to the Edit menu's items ("Edit_Copy_Mnu", "Edit_CopyToNew_Mnu",
// "Edit_Cut_Mnu", "Edit_Delete_Mnu", "Edit_Trim_Mnu", "Edit_Paste_Mnu(1)" to "(6)",
// "Edit_PasteNew_Mnu", and the editing window's "MainWavPaste") and to the key dispatcher's
// Ctrl+C, Ctrl+X, Ctrl+V (paste insert) and Delete.
void BindEditingCommands();

}  // namespace editor::editing
