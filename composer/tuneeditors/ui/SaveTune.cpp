/*
 * Asks for a tune's name and creator, writes EditedTune to a folder and brings the tune collection
 * up to date. WriteTuneToFolder loops until the entries pass its checks or the dialog is closed,
 * then hands the record to the file class through the shared LoadedTune. SaveTuneToCollection adds
 * the reload of TuneCache, which must follow the write so that the new file is found.
 */
#include "composer/tuneeditors/ui/SaveTune.h"

#include <string>

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using namespace composer::songwindow::ui;

namespace {

// Strips spaces only, not tabs. For "  My Tune " the first other character is at 2 and the last at
// 8, so 7 characters are kept; a text of spaces gives an empty string.
std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

bool WriteTuneToFolder(const std::string& folder) {
  composer::songwindow::ShowHelpClue("");
  std::string name = eng::EditedTune.Name, creator = eng::EditedTune.CreatedBy;
  if (!eng::AllowEditOriginal && IsOriginalTune(creator, eng::BrandWord)) name = creator = "";
  std::string target;
  for (;;) {
    {
      TuneNameFrm frm(platform::ui::OwnerWindow());
      frm.OKClicked = false;
      frm.NameTxt->setText(QString::fromStdString(name));
      frm.CreatedTxt->setText(QString::fromStdString(creator));
      frm.setWindowModality(Qt::ApplicationModal);
      platform::ui::CenterOnParent(frm);
      platform::ui::RunModal(frm);
      if (!frm.OKClicked) return false;
      name = Trimmed(frm.NameTxt->text().toStdString());
      creator = Trimmed(frm.CreatedTxt->text().toStdString());
    }
    if (creator.empty()) {
      ShowMsgBox("Enter a your name in \"Created By\" box.");
      continue;
    }
    target = folder + name + ".QvTun";
    if (eng::FileExists(target)) {
      if (!eng::AllowEditOriginal) {
        eng::TunOpnSavClass().Load_Tune(target, 1);
        if (IsOriginalTune(eng::LoadedTune.CreatedBy, eng::BrandWord)) {
          ShowMsgBox("An Original " + eng::BrandWord + " Tune is there with this name \"" + name + "\"\r\n",
                     "Please enter another name for this Tune and save.");
          continue;
        }
      }
      // Any answer but yes returns to the dialog, which opens with the name and creator just
      // typed.
      if (AskYesNo("Another Tune is there with this name: " + name, "Would you like to overwrite that?") != 1) continue;
    }
    break;
  }
  // The write replaces the file only when complete; a failure leaves the tune and the collection.
  const eng::TuneRec before = eng::EditedTune;
  eng::EditedTune.Name = name;
  eng::EditedTune.CreatedBy = creator;
  // Save_Tune is given only a path, so the record to write has to be in LoadedTune first. This
  // also replaces the tune that the check of an existing file may have loaded there.
  eng::LoadedTune = eng::EditedTune;
  try {
    eng::TunOpnSavClass().Save_Tune(target);
  } catch (const std::exception& e) {
    eng::EditedTune = before;
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(pe ? pe->Description() : std::string(e.what()), platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, eng::ProductName);
    return false;
  }
  return true;
}

int32_t SaveTuneToCollection() {
  const std::string folder = eng::UserFolders.Tunes;
  if (!WriteTuneToFolder(folder)) return 0;
  const std::string name = eng::EditedTune.Name;
  LoadTuneCache(folder);
  int32_t index = 0;
  std::vector<std::string> names;
  for (int32_t i = 1; i <= eng::TuneCacheCount; ++i) {
    names.push_back(eng::TuneCache[size_t(i)].Name);
    // Names are compared without regard to ASCII case, and the first match keeps its index.
    if (index == 0 && LowerAscii(eng::TuneCache[size_t(i)].Name) == LowerAscii(name)) index = i;
  }
  SaveTuneOrder(folder, names);
  return index;
}

}  // namespace composer::tuneeditors::ui
