#pragma once

namespace editor::editing {

// Start-up's one call for the editing and effect commands: installs the text question's widget
// form and binds the commands' menu items and keys.
void InstallEditingAndEffectCommands();

}  // namespace editor::editing
