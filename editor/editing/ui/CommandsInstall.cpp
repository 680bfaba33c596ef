#include "editor/editing/ui/CommandsInstall.h"

#include "editor/controls/ui/InputBoxQuestion.h"
#include "editor/editing/EditingCommands.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/effects/EffectCommands.h"

namespace editor::editing {

void InstallEditingAndEffectCommands() {
  editor::controls::ui::InstallInputBoxQuestion();
  editor::editwindow::ui::InstallEntDurFrm();
  BindEditingCommands();
  editor::effects::BindEffectCommands();
}

}  // namespace editor::editing
