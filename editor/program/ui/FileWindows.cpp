#include "editor/program/ui/FileWindows.h"

#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/ui/BokMrkChosFrm.h"

namespace editor::program {

void InstallFileWindows() {
  editor::bookmarks::InstallBokMrkChosDialog();
}

void ReleaseFileWindows() {
  editor::bookmarks::BokMrkChosPresenters::Install(nullptr);
}

}  // namespace editor::program
