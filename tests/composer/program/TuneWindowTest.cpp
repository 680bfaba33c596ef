// The tune window in the started program: opened for a new track with collection tune 1 chosen
// and played, another tune picked, Random Tune, the step editor's clicks and the step menu.
#include <QLabel>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayMod.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/TrackButtons.h"
#include "composer/tuneeditors/StepEditor.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/TuneFrm2.h"
#include "support/Screenshot.h"

namespace {

using namespace composer::engine;
using composer::tuneeditors::ui::TuneFrm2;
namespace te = composer::tuneeditors;

// Each test queues a step for the tune window and only then clicks what opens it. The window
// reaches the step through Runner and the dialog script, so the checks inside a step run in the
// middle of that click, while the checks after the click see what the closed window left in the
// song.
class TuneWindowTest : public qvtest::ComposerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Window().showNormal();
    Window().resize(1180, 700);
    Runner = [this](QDialog& d) { dialogs.Run(d); };
  }
  // The step is copied into the queued function because it runs after this call has returned. What
  // a test's lambda captures by reference is not copied, so the window must open before the test
  // body ends.
  void InTuneWindow(std::function<void(TuneFrm2&)> step) {
    dialogs.Then([step](QDialog& d) {
      auto* w = dynamic_cast<TuneFrm2*>(&d);
      ASSERT_NE(w, nullptr) << d.objectName().toStdString();
      step(*w);
    });
  }
  // A point 16 px inside the cell's left and top edges, so that the press falls within the cell.
  static QPointF Cell(int32_t i) {
    const te::GridCell c = te::TuneCell(i, 1);
    return {c.left + 16.0, c.top + 16.0};
  }
  // The tune button of track 1, as a click on it after the pointer rested there.
  void TuneButtonOfTrack1() {
    // TuneClick works on HoveredTrack, which no real pointer has set here. A failed assertion
    // leaves only this helper, and the calling test goes on.
    auto* buttons = Window().findChild<composer::songwindow::ui::TrackButtons*>();
    ASSERT_NE(buttons, nullptr);
    buttons->HoveredTrack = 1;
    buttons->TuneClick();
  }
  qvtest::DialogScript dialogs;
};

TEST_F(TuneWindowTest, ANewTrackTakesTheTuneChosenInTheWindow) {
  ASSERT_GE(TuneCacheCount, 3);
  const int32_t tracks = OpenSong.TrackCount;
  // Collection tunes count from 1, so entry 3 needs a count of at least 3. The name is copied now
  // to be compared after the window has closed.
  const std::string third = TuneCache[3].Name;
  InTuneWindow([&](TuneFrm2& w) {
    EXPECT_EQ(TuneFrm2::SelNo, 1);
    EXPECT_EQ(EditedTune.Name, TuneCache[1].Name);
    EXPECT_EQ(w.TuneNameLbl->text().toStdString(), TuneCache[1].Name);
    EXPECT_GT(EditedTune.StepCount, 0);
    w.show();
    qvtest::SaveScreenshot(&w, "TuneFrm2");
    w.GridPress(Qt::LeftButton, Cell(3).x(), Cell(3).y());
    EXPECT_EQ(TuneFrm2::SelNo, 3);
    EXPECT_EQ(EditedTune.Name, third);
    w.OkClick();
  });
  qvtest::ClickSkinned(Window().Buttons().Button("TrackAddBtn"));
  ASSERT_EQ(OpenSong.TrackCount, tracks + 1);
  // Tracks count from 1 too: with 2 tracks before, the new one is Tracks[3].
  EXPECT_EQ(OpenSong.Tracks[size_t(tracks + 1)].Tune.Name, third);
  EXPECT_TRUE(SongChanged);
  EXPECT_TRUE(std::find(modal.begin(), modal.end(), "Msg1BtnFrm") == modal.end());
}

TEST_F(TuneWindowTest, CancelKeepsTheTrackAndRandomTuneMakesAPlayableTune) {
  const std::string before = OpenSong.Tracks[1].Tune.Name;
  InTuneWindow([&](TuneFrm2& w) {
    // A Stars picture, 32 steps, two pitches, one beat: the first (small) sound file; then 0.
    ui.random.values = {0.5f, 0.95f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
    // The random values are set just before this click, so nothing drawn while the window opened
    // can have used them up.
    w.RandomTuneClick();
    EXPECT_EQ(TuneFrm2::SelNo, -1);
    EXPECT_EQ(EditedTune.CreatedBy, "Random");
    EXPECT_EQ(EditedTune.StepCount, 32);
    EXPECT_EQ(EditedTune.Steps[1].On, 1);
    EXPECT_TRUE(EditedTune.TuneWaveValid);
    EXPECT_EQ(w.TuneNameLbl->text().toStdString(), "New");
    w.show();
    qvtest::SaveScreenshot(&w, "TuneFrm2-random");
    w.CancelClick();
  });
  TuneButtonOfTrack1();
  // The random tune replaced EditedTune only; after Cancel the track must still carry its old
  // tune.
  EXPECT_EQ(OpenSong.Tracks[1].Tune.Name, before);
}

TEST_F(TuneWindowTest, StepClicksToggleSetLevelsAndTheMenuMovesSteps) {
  InTuneWindow([&](TuneFrm2& w) {
    w.NewTuneClick();
    EXPECT_EQ(TuneFrm2::SelNo, -1);
    EXPECT_EQ(EditedTune.StepCount, 16);
    EXPECT_FALSE(w.Buttons().Button("ChangeAllBtn")->isVisible());
    // The column's place depends on StepOffset, so x is worked out from the window's own value.
    // The y of each press picks the row: 30 switches the step, 292 sets the volume and 144 the
    // pitch.
    const double x3 = te::StepColumnLeft(3, w.StepOffset) + 10;
    w.StepPress(Qt::LeftButton, x3, 30);  // on
    EXPECT_EQ(EditedTune.Steps[3].On, 1);
    EXPECT_TRUE(w.TuneChanged);
    EXPECT_EQ(w.Buttons().Button("ChangeAllBtn")->x(), 576);
    w.StepPress(Qt::LeftButton, te::StepColumnLeft(3, w.StepOffset) + 2, 292);  // volume
    EXPECT_EQ(EditedTune.Steps[3].Volume, 200);
    w.StepPress(Qt::LeftButton, te::StepColumnLeft(3, w.StepOffset) + 10, 141 + 3);  // B of the upper block
    // Semitones count from 0 at C, which makes B 11.
    EXPECT_EQ(EditedTune.Steps[3].Pitch, 11);
    // The answer has to be waiting before the right press, because the menu is shown and answered
    // inside StepPress. Step 3 then ends off and step 4 on: a move, not a copy.
    ui.menus.answers = {4};  // Move Step to right
    w.StepPress(Qt::RightButton, x3, 30);
    EXPECT_EQ(EditedTune.Steps[4].On, 1);
    EXPECT_EQ(EditedTune.Steps[3].On, 0);
    EXPECT_EQ(ui.menus.shown.back()[3].enabled, true);
    w.CancelClick();
  });
  TuneButtonOfTrack1();
}

}  // namespace
