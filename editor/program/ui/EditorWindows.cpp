/*
 * Forwards a path to the file commands' OpenDroppedFiles and reports success only for effect 1.
 */
#include "editor/program/ui/EditorWindows.h"

#include "editor/files/commands/FileCommands.h"

namespace editor::program {

bool OpenDroppedFiles(const std::string& Path) {
  int32_t effect = 0;
  editor::files::commands::OpenDroppedFiles(Path, effect);
  return effect == 1;
}

}  // namespace editor::program
