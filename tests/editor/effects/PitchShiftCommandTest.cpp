// Pitch shift in a program folder without the service library.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effects/PitchShiftCommand.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"

namespace {

// Accepts the pitch shift dialog when the program folder holds no service library and expects a
// single error message. The samples, the undo list and the progress bar must then look as if the
// command had never run.
class PitchShiftCommandTest : public qvtest::EffectsTest {};

TEST_F(PitchShiftCommandTest, WithoutTheLibraryTheCommandFailsUnderItsTitleAndChangesNothing) {
  qvtest::ScriptedPresenter<editor::effectdialogs::EntPitchShiftModel> dialog;
  dialog.fake->steps = {[](editor::effectdialogs::EntPitchShiftModel& m) { m.Ok(); }};
  const std::vector<int16_t> in{1, 2, 3, 4, 5};
  FileOf(in);
  ui.messages.Allow();
  editor::effects::PitchShiftCommand();
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Pitch Shift Error");
  // Only the presence of a text is checked; the title is the part that is pinned.
  EXPECT_FALSE(ui.messages.shown[0].text.empty());
  EXPECT_EQ(Read(1), in);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_FALSE(progress.bar.visible);
}

}  // namespace
