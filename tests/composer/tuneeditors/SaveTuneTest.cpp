// Saving the edited tune to the collection: the proposals, the creator and original-name checks,
// the overwrite question, the new tune's place and the written order, and a write that fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/SaveTune.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"

namespace {

using namespace composer::tuneeditors;
using namespace composer::songwindow::ui;
using composer::tuneeditors::ui::SaveTuneToCollection;
namespace eng = composer::engine;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Works on copies of three installed tunes, with Bell Song as the edited tune. Tests queue the
// answers for the dialogs in the order they will open, then call SaveTuneToCollection once.
class SaveTuneTest : public qvtest::EngineTest {
 protected:
  SaveTuneTest() {
    qvtest::EnsureQtApp();
    platform::ui::SetModalRunner([this](QDialog& d) { dialogs.Run(d); });
    folder = eng::UserFolders.Tunes;
    const std::string installed = std::string(QV_BIN_DIR) + "/Pimb/Tunes/";
    for (const char* n : {"Banjo Hop", "Bass Line", "Bell Song"})
      fs::copy_file(installed + n + ".QvTun", folder + n + ".QvTun");
    LoadTuneCache(folder);
    SaveTuneOrder(folder, {"Banjo Hop", "Bass Line", "Bell Song"});
    eng::TunOpnSavClass().Load_Tune(folder + "Bell Song.QvTun", 0);
    // Load_Tune leaves its result in LoadedTune, while saving works on EditedTune, so the tune has
    // to be copied over.
    eng::EditedTune = eng::LoadedTune;
    eng::AllowEditOriginal = false;
  }
  // The runner captures this fixture and must not outlive it.
  ~SaveTuneTest() override { platform::ui::SetModalRunner({}); }
  // The next tune name dialog gets Name and Creator and OK (or, with Ok false, Cancel).
  void Answer(const std::string& name, const std::string& creator, bool ok = true) {
    dialogs.Then([this, name, creator, ok](QDialog& d) {
      auto& f = dynamic_cast<TuneNameFrm&>(d);
      // Recorded before the fields are overwritten, so seen holds what the dialog proposed, as
      // name|creator.
      seen.push_back(f.NameTxt->text().toStdString() + "|" + f.CreatedTxt->text().toStdString());
      f.NameTxt->setText(QString::fromStdString(name));
      f.CreatedTxt->setText(QString::fromStdString(creator));
      if (ok) f.OkClick();
      else f.CancelClick();
    });
  }
  void Yes(bool yes = true) {
    dialogs.Then([yes](QDialog& d) {
      auto& f = dynamic_cast<MsgYesNoFrm&>(d);
      (yes ? f.YesBtn : f.NoBtn)->onClick();
    });
  }
  // Blank means the tune has no entry in the order file.
  std::string Order(const std::string& name) { return eng::GetIniFileValue("SortOrder", name, "", TuneOrderFile(folder)); }

  qvtest::DialogScript dialogs;
  Lines seen;  // the texts each dialog opened with
  std::string folder;
};

TEST_F(SaveTuneTest, AnOriginalTuneProposesNothingUnlessOriginalsMayBeEdited) {
  Answer("", "", false);
  EXPECT_EQ(SaveTuneToCollection(), 0);
  eng::AllowEditOriginal = true;
  Answer("", "", false);
  EXPECT_EQ(SaveTuneToCollection(), 0);
  ASSERT_EQ(seen.size(), 2u);
  // Just the separator: both boxes opened empty.
  EXPECT_EQ(seen[0], "|");
  EXPECT_EQ(seen[1], "Bell Song|" + eng::EditedTune.CreatedBy);
  EXPECT_EQ(eng::TuneCacheCount, 3);
}

TEST_F(SaveTuneTest, ChecksSendTheChildBackWithTheTypedTexts) {
  // The notices need no answer, but each still uses up one step of the script, so it has to be
  // queued between the name dialogs.
  auto notice = [](QDialog& d) { d.close(); };
  Answer("  Banjo Hop ", "Me");  // an original's name
  dialogs.Then(notice);
  Answer("Mine", "  ");  // no creator
  dialogs.Then(notice);
  // The dialog returns after each refusal until it is accepted or cancelled, so a Cancel is needed
  // to end the call.
  Answer("Mine", "Me", false);
  EXPECT_EQ(SaveTuneToCollection(), 0);
  EXPECT_EQ(dialogs.notes,
            (Lines{" Quilvatone Pimb Composer: An Original Quilvatone Tune is there with this name \"Banjo Hop\"\r\n / "
                   "Please enter another name for this Tune and save.",
                   " Quilvatone Pimb Composer: Enter a your name in \"Created By\" box."}));
  // The reopened dialog shows trimmed texts: "  Banjo Hop " comes back without its spaces, and the
  // creator of two spaces comes back empty.
  EXPECT_EQ(seen, (Lines{"|", "Banjo Hop|Me", "Mine|"}));
  EXPECT_FALSE(fs::exists(folder + "Mine.QvTun"));
}

TEST_F(SaveTuneTest, ANewNameComesLastAndAnOverwriteKeepsItsPlace) {
  Answer("Mine", "Me");
  // The result is the tune's place in the collection, here after the three copied ones; 0 means
  // nothing was saved.
  EXPECT_EQ(SaveTuneToCollection(), 4);
  EXPECT_TRUE(fs::exists(folder + "Mine.QvTun"));
  EXPECT_EQ(eng::EditedTune.Name, "Mine");
  EXPECT_EQ(eng::EditedTune.CreatedBy, "Me");
  EXPECT_EQ(Order("Mine"), "4");
  // Move it first, then overwrite it: it keeps that place. No to the question asks again.
  SaveTuneOrder(folder, {"Mine", "Banjo Hop", "Bass Line", "Bell Song"});
  // The lower case spelling still counts as the existing Mine, so the overwrite question comes up
  // and No leads back to the name dialog.
  Answer("mine", "Me");
  Yes(false);
  Answer("Mine", "Me");
  Yes();
  EXPECT_EQ(SaveTuneToCollection(), 1);
  EXPECT_EQ(seen.back(), "mine|Me");
  // Overwriting replaces the cached tune instead of adding a fifth.
  EXPECT_EQ(eng::TuneCacheCount, 4);
  EXPECT_EQ(Order("Bell Song"), "4");
}

TEST_F(SaveTuneTest, AFailedWriteIsShownAndLeavesTheTuneAndTheCollection) {
  fs::create_directory(folder + "Broken.QvTun");  // no file can be put there
  // A copy, so that a change made to EditedTune during the failed save would show up below.
  const eng::TuneRec before = eng::EditedTune;
  Answer("Broken", "Me");
  ui.messages.Allow();
  EXPECT_EQ(SaveTuneToCollection(), 0);
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  // The new name and creator reach EditedTune only when the write succeeds; the cache and the
  // order file are left alone as well.
  EXPECT_EQ(eng::EditedTune.Name, before.Name);
  EXPECT_EQ(eng::EditedTune.CreatedBy, before.CreatedBy);
  EXPECT_EQ(eng::TuneCacheCount, 3);
  EXPECT_EQ(Order("Broken"), "");
}

}  // namespace
