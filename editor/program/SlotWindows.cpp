/*
 * Prepares the help file and gives the undo-clear dialog a hook that opens its own help topic.
 */
#include "editor/program/SlotWindows.h"

#include "editor/store/document/UndoClearModel.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace editor::program {

void InstallSlotWindowsAndHelp() {
  platform::help::HelpFileSet();
  editor::store::SetUndoClearHelpHook([] { platform::help::ShowHelpTopic(platform::help::kTopicUndoClearFrm); });
}

}  // namespace editor::program
