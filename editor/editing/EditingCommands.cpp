/*
 * Ties menu action names to command functions, and keys to those names, so a key runs the same
 * command as its menu item. The format commands add their own bindings through BindFormatCommands.
 */
#include "editor/editing/EditingCommands.h"

#include <string>

#include "editor/core/CommandActions.h"
#include "editor/editing/EditCommands.h"
#include "editor/editing/FormatCommands.h"
#include "editor/editing/PasteCommand.h"

namespace editor::editing {

void BindEditingCommands() {
  using editor::core::BindAction;
  using editor::core::BindKey;
  BindAction("Edit_Copy_Mnu", CopyCommand);
  BindAction("Edit_CopyToNew_Mnu", CopyToNewCommand);
  BindAction("Edit_Cut_Mnu", CutCommand);
  BindAction("Edit_Delete_Mnu", DeleteCommand);
  BindAction("Edit_Trim_Mnu", TrimCommand);
  BindAction("Edit_PasteNew_Mnu", PasteNewCommand);
  // The lambda copies mode, because the loop variable is gone when the menu item runs.
  for (int32_t mode = 1; mode <= 6; ++mode)
    BindAction("Edit_Paste_Mnu(" + std::to_string(mode) + ")", [mode] { PasteCommand(mode); });
  BindAction("MainWavPaste", [] { PasteCommand(2); });
  BindFormatCommands();
  constexpr int32_t kCtrl = 2;
  BindKey(67, kCtrl, "Edit_Copy_Mnu");
  BindKey(88, kCtrl, "Edit_Cut_Mnu");
  BindKey(86, kCtrl, "MainWavPaste");
  BindKey(46, 0, "Edit_Delete_Mnu");
}

}  // namespace editor::editing
