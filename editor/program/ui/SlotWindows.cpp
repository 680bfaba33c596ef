/*
 * Connects the core's, files' and tags' dialog interfaces to their Qt windows, and sets up the
 * help pages with them. Most windows come through an installer function of their own module, while
 * the raw-format dialog and its number question are made and installed directly here. The release
 * undoes this by installing nullptr or calling the module's own release.
 */
#include "editor/program/ui/SlotWindows.h"

#include "editor/core/CheckDx7Model.h"
#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/ui/CheckDx7Frm.h"
#include "editor/editwindow/ui/SaveDialogFrm.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/SelConfModel.h"
#include "editor/editing/ui/SelConfFrm.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/ui/LoadRawFrm.h"
#include "editor/files/ui/WmaFrms.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/tabmenu/ui/UserGuideFrm.h"
#include "editor/tags/ID3Model.h"
#include "editor/tags/ui/ID3Frm.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace editor::program {

void InstallSlotWindowsAndHelp() {
  editor::editing::InstallSelConfDialog();
  editor::editwindow::ui::InstallSaveDialog();
  editor::core::ui::InstallCheckDx7Dialog();
  editor::tabmenu::InstallUserGuideWindows();
  editor::tags::InstallTagEditorDialog();
  editor::files::RawFormatDialogs::Install(editor::files::ui::MakeWidgetRawFormatDialog());
  editor::files::NumberQuestions::Install(editor::files::ui::MakeWidgetNumberQuestion());
  editor::files::ui::InstallWmaDialogs();
  platform::help::HelpFileSet();
  // The store gets only a callback, so the Clear Undo Data dialog can open its help page without
  // the store calling the help module itself.
  editor::store::SetUndoClearHelpHook([] { platform::help::ShowHelpTopic(platform::help::kTopicUndoClearFrm); });
}

void ReleaseSlotWindowsAndHelp() {
  editor::core::SelConfPresenters::Install(nullptr);
  editor::core::SaveDialogPresenters::Install(nullptr);
  platform::ui::ModalPresenters<editor::core::CheckDx7Model>::Install(nullptr);
  editor::core::UserGuidePresenters::Install(nullptr);
  editor::tags::TagEditorPresenters::Install(nullptr);
  editor::files::RawFormatDialogs::Install(nullptr);
  editor::files::NumberQuestions::Install(nullptr);
  editor::files::ui::ReleaseWmaDialogs();
  editor::core::ResetPlayPosTimer();
  // The hook goes before the help is cleared, so no Help button can ask for a topic afterwards.
  editor::store::SetUndoClearHelpHook({});
  platform::help::HelpFileClear();
}

}  // namespace editor::program
