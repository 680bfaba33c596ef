#include "editor/program/ui/SlotWindows.h"

#include "editor/editing/ui/SelConfFrm.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/tabmenu/ui/UserGuideFrm.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace editor::program {

void InstallSlotWindowsAndHelp() {
  editor::editing::InstallSelConfDialog();
  editor::tabmenu::InstallUserGuideWindows();
  platform::help::HelpFileSet();
  editor::store::SetUndoClearHelpHook([] { platform::help::ShowHelpTopic(platform::help::kTopicUndoClearFrm); });
}

}  // namespace editor::program
