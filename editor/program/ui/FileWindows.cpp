/*
 * Fills and empties the places through which the file and bookmark commands reach their dialogs.
 * InstallFileWindows and ReleaseFileWindows are a pair: a dialog added to one needs its line in
 * the other, or it outlives the release.
 */
#include "editor/program/ui/FileWindows.h"

#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/ui/BokMrkChosFrm.h"
#include "editor/files/EncChoseAppModel.h"
#include "editor/files/FileNewModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/ui/EncChoseAppFrm.h"
#include "editor/files/ui/FileNewFrm.h"
#include "editor/files/ui/Mp3ParamFrm.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/mainwindow/ui/About_Frm.h"

namespace editor::program {

void InstallFileWindows() {
  editor::bookmarks::InstallBokMrkChosDialog();
  editor::files::ui::InstallFileNewDialog();
  editor::files::ui::InstallMp3ParamDialog();
  editor::files::ui::InstallEncChoseAppDialog();
  editor::mainwindow::ui::InstallAboutBox();
}

// Installing nullptr drops the installed dialog, so Qt widgets it owns go before the QApplication
// does.
void ReleaseFileWindows() {
  editor::bookmarks::BokMrkChosPresenters::Install(nullptr);
  editor::files::FileNewDialogs::Install(nullptr);
  editor::files::Mp3ParamDialogs::Install(nullptr);
  editor::files::EncChoseAppDialogs::Install(nullptr);
  editor::mainwindow::AboutPresenters::Install(nullptr);
}

}  // namespace editor::program
