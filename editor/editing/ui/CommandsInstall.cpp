/*
 * Installs the question box and the two entry forms first and binds the editing and effect
 * commands last, so no command is bound before these forms are installed.
 */
#include "editor/editing/ui/CommandsInstall.h"

#include "editor/controls/ui/InputBoxQuestion.h"
#include "editor/editing/EditingCommands.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/editwindow/ui/EntStEndFrm.h"
#include "editor/effects/EffectCommands.h"

namespace editor::editing {

void InstallEditingAndEffectCommands() {
  editor::controls::ui::InstallInputBoxQuestion();
  editor::editwindow::ui::InstallEntDurFrm();
  editor::editwindow::ui::InstallEntStEndFrm();
  BindEditingCommands();
  editor::effects::BindEffectCommands();
}

}  // namespace editor::editing
