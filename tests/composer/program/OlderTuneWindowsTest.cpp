// The older tune selector and tune editor in the started program, over the installed Tunes folder
// of the test's program folder: selecting, moving, deleting and OK in the selector; the editor's
// step frame clicks and Save to Collections refilling TuneCache through the selector.
#include <QPushButton>
#include <filesystem>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/tuneeditors/OlderTunes.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/BeatWindow.h"
#include "composer/tuneeditors/ui/TuneEditFrm.h"
#include "composer/tuneeditors/ui/TuneFrm2.h"
#include "composer/tuneeditors/ui/TuneSelFrm.h"
#include "support/Screenshot.h"

namespace {

using namespace composer::engine;
namespace te = composer::tuneeditors;
namespace tui = composer::tuneeditors::ui;
namespace fs = std::filesystem;

class OlderTuneWindowsTest : public qvtest::ComposerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Runner = [this](QDialog& d) { dialogs.Run(d); };
    TuneCacheCount = 0;
    TuneCache.assign(1, TuneRec{});
  }
  tui::TuneSelFrm& LoadedSelector() {
    tui::TuneSelFrm& w = tui::LoadedTuneSelFrm();
    w.LoadTuneFiles();
    return w;
  }
  static QPointF Cell(int32_t i) {
    const te::GridCell c = te::OlderTuneCell(i, 1);
    return {c.left + 16.0, c.top + 16.0};
  }
  std::vector<std::string> CacheNames() {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= TuneCacheCount; ++i) names.push_back(TuneCache[size_t(i)].Name);
    return names;
  }
  qvtest::DialogScript dialogs;
};

TEST_F(OlderTuneWindowsTest, SelectorMovesInRowsOfTwelveAndOkWritesExactlyTheCurrentOrder) {
  // A thirteenth tune of the user's, so the grid has two rows.
  const std::string tunes = InstallFolders.Tunes;
  fs::copy_file(tunes + "Bass Line.QvTun", tunes + "Zz Mine.QvTun");
  SetIniFileValue("SortOrder", "Old gone tune", "3", tunes + "QvTunes.ini");
  tui::TuneSelFrm& w = LoadedSelector();
  EXPECT_FALSE(w.isVisible());
  const int32_t n = TuneCacheCount;
  ASSERT_GE(n, 13);
  EXPECT_EQ(w.windowTitle().toStdString(), "Tune Window");
  w.RefreshShowAllPic();
  EXPECT_EQ(w.NmLbl->text().toStdString(), "Please select a Tune");

  // OK without a selection keeps the window with its note.
  w.OkClick();
  EXPECT_FALSE(w.OKClicked);
  ASSERT_FALSE(dialogs.notes.empty());
  EXPECT_NE(dialogs.notes.back().find("Please choose a Tune."), std::string::npos) << dialogs.notes.back();

  const std::vector<std::string> before = CacheNames();
  w.GridPress(Qt::LeftButton, Cell(13).x(), Cell(13).y());
  EXPECT_EQ(w.SelNo, 13);
  EXPECT_EQ(w.NmLbl->text().toStdString(), before[12]);
  EXPECT_TRUE(w.SelTune.TuneWaveValid);  // rendered to play
  w.MenuClick(0);                       // Move Up: 13 and 1 exchange
  EXPECT_EQ(w.SelNo, 1);
  EXPECT_EQ(TuneCache[1].Name, before[12]);
  EXPECT_EQ(TuneCache[13].Name, before[0]);
  w.GridPress(Qt::LeftButton, Cell(2).x(), Cell(2).y());
  if (n < 14) {
    w.MenuClick(1);  // Move Down on 2: no 14th tune
    EXPECT_EQ(w.SelNo, 2);
  }
  w.MenuClick(2);  // Move Left
  EXPECT_EQ(w.SelNo, 1);
  w.show();
  qvtest::SaveScreenshot(&w, "TuneSelFrm");

  const std::vector<std::string> order = CacheNames();
  const std::string chosen = TuneCache[1].Name;
  w.OkClick();
  EXPECT_TRUE(w.OKClicked);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.CurTuneName, chosen);
  EXPECT_EQ(SpareTune.Name, chosen);
  EXPECT_EQ(w.SelNo, 0);
  const std::string ini = te::TuneOrderFile(tunes);
  EXPECT_EQ(GetIniFileValue("SortOrder", "Old gone tune", "none", ini), "none");
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(GetIniFileValue("SortOrder", order[i], "none", ini), std::to_string(i + 1)) << order[i];
  EXPECT_EQ(te::CollectionNames(tunes), order);
}

TEST_F(OlderTuneWindowsTest, SelectorDeleteRemovesTheUsersTuneAndPreselectsTheTracksTune) {
  const std::string tunes = InstallFolders.Tunes;
  TunOpnSavClass files;
  files.Load_Tune(tunes + "Bell Song.QvTun", 0);
  LoadedTune.Name = "Zz Mine";
  LoadedTune.CreatedBy = "Me";
  files.Save_Tune(tunes + "Zz Mine.QvTun");
  ASSERT_GE(OpenSong.TrackCount, 1);
  const std::string trackTune = OpenSong.Tracks[1].Tune.Name;
  tui::TuneSelFrm& w = LoadedSelector();
  const int32_t n = TuneCacheCount;
  w.CurTrackNo = 1;
  w.SelNo = 0;
  w.DeleteClick();  // nothing selected
  ASSERT_FALSE(dialogs.notes.empty());
  EXPECT_NE(dialogs.notes.back().find("Select a Tune and try this."), std::string::npos);
  EXPECT_EQ(TuneCacheCount, n);

  int32_t mine = 0;
  for (int32_t i = 1; i <= n; ++i)
    if (TuneCache[size_t(i)].Name == "Zz Mine") mine = i;
  ASSERT_NE(mine, 0);
  w.SelNo = mine;
  w.SelTune = TuneCache[size_t(mine)];
  dialogs.Then([](QDialog& d) { dynamic_cast<composer::songwindow::ui::MsgYesNoFrm&>(d).YesBtn->onClick(); });
  w.DeleteClick();
  EXPECT_FALSE(fs::exists(tunes + "Zz Mine.QvTun"));
  EXPECT_EQ(TuneCacheCount, n - 1);
  EXPECT_EQ(PlayState, 0);  // nothing plays after a delete
  if (!trackTune.empty()) {
    ASSERT_GE(w.SelNo, 1);
    EXPECT_EQ(te::LowerAscii(TuneCache[size_t(w.SelNo)].Name), te::LowerAscii(trackTune));
  }
  // An original is refused.
  w.SelNo = 1;
  const std::string first = TuneCache[1].Name;
  w.DeleteClick();
  EXPECT_TRUE(fs::exists(tunes + first + ".QvTun"));
  EXPECT_NE(dialogs.notes.back().find("can not be deleted"), std::string::npos) << dialogs.notes.back();
}

class OlderTuneEditorTest : public OlderTuneWindowsTest {
 protected:
  void SetUp() override {
    OlderTuneWindowsTest::SetUp();
    TunOpnSavClass().Load_Tune(InstallFolders.Tunes + "Piano Steps.QvTun", 0);
    EditedTune = LoadedTune;
    editor = std::make_unique<tui::TuneEditFrm>(&Window());
    editor->UpdateThisTune();
  }
  void TearDown() override { editor.reset(); }
  StepRec& Step(int32_t i) { return EditedTune.Steps[size_t(i)]; }
  void ResizeStepsTo8() {
    te::ResizeSteps(EditedTune, 8);
    for (int32_t i = 1; i <= 8; ++i) Step(i).On = 0;
  }
  int32_t X0(int32_t i) const { return te::StepColumnLeft(i, editor->StepOffset); }
  std::unique_ptr<tui::TuneEditFrm> editor;
};

TEST_F(OlderTuneEditorTest, StepFrameClicksEditTheStepsAndMissesChangeNothing) {
  tui::TuneEditFrm& w = *editor;
  ASSERT_GE(EditedTune.StepCount, 4);
  EXPECT_EQ(w.windowTitle().toStdString(), " Edit Tune");
  EXPECT_EQ(w.TuneNameLbl->text().toStdString(), "Piano Steps");
  // Make step 1 on with known values.
  Step(1).On = 1;
  Step(1).Pitch = 3;
  Step(1).Volume = 50;
  Step(1).Duration = 50;
  w.DrawTuneSteps();
  // Between columns, right of the last step and on the zones' borders nothing changes.
  for (auto [x, y] : {std::pair{X0(1) + 32.0, 30.0}, {X0(EditedTune.StepCount) + 40.0, 30.0}, {X0(1) + 10.0, 39.0},
                      {X0(1) + 21.0, 213.0}, {X0(1) + 21.0, 285.0}})
    w.StepPress(Qt::LeftButton, x, y);
  EXPECT_EQ(Step(1).On, 1);
  EXPECT_EQ(Step(1).Pitch, 3);
  EXPECT_FALSE(w.TuneChanged);
  // A red separator of the key map or a point outside it: nothing.
  w.StepPress(Qt::LeftButton, X0(1) + 29, 141 + 66);
  EXPECT_EQ(Step(1).Pitch, 3);
  // The top key of the upper keyboard and the bottom key of the lower one.
  w.StepPress(Qt::LeftButton, X0(1) + 21, 141 + 2);
  EXPECT_EQ(Step(1).Pitch, 11);
  w.StepPress(Qt::LeftButton, X0(1) + 21, 213 + 69);
  EXPECT_EQ(Step(1).Pitch, -12);
  // The bars: volume at y 322 is 100, duration at y 294 is 200.
  w.StepPress(Qt::LeftButton, X0(1) + 5, 322);
  EXPECT_EQ(Step(1).Volume, 100);
  w.StepPress(Qt::LeftButton, X0(1) + 24, 294);
  EXPECT_EQ(Step(1).Duration, 200);
  EXPECT_TRUE(w.TuneChanged);
  EXPECT_FALSE(EditedTune.TuneWaveValid);
  // Switching a step keeps the scroll position.
  w.TunFramHScroll->setValue(5);
  const int32_t offset = w.StepOffset;
  EXPECT_EQ(offset, te::kStepRestOffset - 5);
  const int32_t was = Step(2).On;
  w.StepPress(Qt::LeftButton, X0(2) + 10, 30);
  EXPECT_NE(Step(2).On, was);
  EXPECT_EQ(w.StepOffset, offset);
  EXPECT_TRUE(EditedTune.TuneWaveValid);  // rendered to play
}

TEST_F(OlderTuneEditorTest, ChangeAllShowsOnlyWithAnOnStepAndSaveRefillsTheCacheFromTheInstalledTunes) {
  tui::TuneEditFrm& w = *editor;
  for (int32_t i = 1; i <= EditedTune.StepCount; ++i) Step(i).On = 0;
  w.DrawTuneSteps();
  EXPECT_TRUE(w.ChangeAllBtn->isHidden());
  EXPECT_TRUE(w.TextImg[0]->isHidden());
  EXPECT_TRUE(w.NotePianoLbl->isHidden());
  w.StepPress(Qt::LeftButton, X0(3) + 10, 30);
  EXPECT_FALSE(w.ChangeAllBtn->isHidden());
  EXPECT_EQ(w.ChangeAllBtn->x(), te::ChangeAllLeft(EditedTune.StepCount, w.StepOffset));
  EXPECT_EQ(w.TextImg[1]->x(), w.TextImg[0]->x() + 13);
  for (int32_t i : {1, 5, 6}) Step(i).On = 1;
  w.DrawTuneSteps();
  w.show();
  qvtest::SaveScreenshot(&w, "TuneEditFrm");

  // Save to Collections writes into the installed Tunes folder and refills TuneCache from it.
  TuneCacheCount = 0;
  dialogs.Then([](QDialog& d) {
    auto& f = dynamic_cast<composer::songwindow::ui::TuneNameFrm&>(d);
    f.NameTxt->setText("My Older Tune");
    f.CreatedTxt->setText("Me");
    f.OkClick();
  });
  w.SaveTuneClick();
  const std::string file = InstallFolders.Tunes + "My Older Tune.QvTun";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(TuneCacheCount, int32_t(te::CollectionNames(InstallFolders.Tunes).size()));
  bool listed = false;
  for (int32_t i = 1; i <= TuneCacheCount; ++i) listed |= TuneCache[size_t(i)].Name == "My Older Tune";
  EXPECT_TRUE(listed);
  EXPECT_FALSE(tui::LoadedTuneSelFrm().isVisible());
  TunOpnSavClass().Load_Tune(file, 0);
  EXPECT_EQ(LoadedTune.Steps[3].On, 1);
  EXPECT_EQ(LoadedTune.CreatedBy, "Me");

  // The bar captions' click note.
  w.TextImgClick();
  EXPECT_NE(dialogs.notes.back().find("Click on the Volume or Duration Slider to change"), std::string::npos);
  w.OkClick();
  EXPECT_TRUE(w.OKClicked);
}

TEST_F(OlderTuneEditorTest, BeatChoiceFillsLaterBeatlessStepsAndTunesComeFromTheCollectionOrAtRandom) {
  tui::TuneEditFrm& w = *editor;
  // Step 3 of 8 on; steps 5 and 7 without a beat name.
  ResizeStepsTo8();
  const std::string kept1 = Step(1).Beat.Name;
  Step(3).On = 1;
  Step(5).Beat = BeatRec{};
  Step(7).Beat = BeatRec{};
  w.UpdateThisTune();
  std::string chosen;
  dialogs.Then([&chosen](QDialog& d) {
    auto& b = dynamic_cast<tui::BeatWindow&>(d);
    b.GridPress(Qt::LeftButton, 5 + 16, 5 + 16);
    b.OkClick();
    chosen = b.CurInstrName;
  });
  w.StepPress(Qt::LeftButton, X0(3) + 10, 95);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(Step(3).Beat.Name, chosen);
  EXPECT_EQ(Step(5).Beat.Name, chosen);
  EXPECT_EQ(Step(7).Beat.Name, chosen);
  EXPECT_EQ(Step(1).Beat.Name, kept1);
  EXPECT_TRUE(w.TuneChanged);

  // Choose from Collections: the tune window's third tune becomes the edited tune.
  std::string third;
  dialogs.Then([&third](QDialog& d) {
    auto& t = dynamic_cast<tui::TuneFrm2&>(d);
    const te::GridCell c = te::TuneCell(3, 1);
    t.GridPress(Qt::LeftButton, c.left + 16, c.top + 16);
    third = TuneCache[3].Name;
    t.OkClick();
  });
  w.ChooseTuneClick();
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(EditedTune.Name, third);
  EXPECT_EQ(w.TuneNameLbl->text().toStdString(), third);

  // Random Tune from the installed folders: a Stars picture, 32 steps, a small installed beat.
  ui.random.values = {0.5f, 0.95f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
  w.RandomTuneClick();
  EXPECT_EQ(EditedTune.CreatedBy, "Random");
  EXPECT_EQ(EditedTune.StepCount, 32);
  EXPECT_EQ(w.StepNosCmb->currentText().toStdString(), "32 Steps");
  EXPECT_TRUE(EditedTune.TuneWaveValid);
  w.CancelClick();
  EXPECT_FALSE(w.OKClicked);
}

}  // namespace
