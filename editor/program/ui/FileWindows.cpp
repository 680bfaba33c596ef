#include "editor/program/ui/FileWindows.h"

#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/ui/BokMrkChosFrm.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/ui/LoadRawFrm.h"

namespace editor::program {

void InstallFileWindows() {
  editor::bookmarks::InstallBokMrkChosDialog();
  editor::files::RawFormatDialogs::Install(editor::files::ui::MakeWidgetRawFormatDialog());
  editor::files::NumberQuestions::Install(editor::files::ui::MakeWidgetNumberQuestion());
}

void ReleaseFileWindows() {
  editor::bookmarks::BokMrkChosPresenters::Install(nullptr);
  editor::files::RawFormatDialogs::Install(nullptr);
  editor::files::NumberQuestions::Install(nullptr);
}

}  // namespace editor::program
