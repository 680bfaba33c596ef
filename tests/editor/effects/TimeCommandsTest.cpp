// Insert silence through its menu binding, the dialog answered by a scripted presenter.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/TimeText.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/InstSilenModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "fakes/ScriptedPresenter.h"

namespace {

using Vec = std::vector<int16_t>;
using editor::effectdialogs::InstSilenModel;

// Runs the silence command by its menu name with the dialog scripted. The bindings are cleared
// after each test so that none carries over into the next.
class TimeCommandsTest : public qvtest::EffectsTest {
 protected:
  // The script member is declared above fake and therefore built first. With the two declarations
  // swapped, fake would be read from an object that does not exist yet.
  TimeCommandsTest() : fake(script.fake) { editor::effects::BindEffectCommands(); }
  ~TimeCommandsTest() override { editor::core::ClearActions(); }
  // A failed ASSERT in a helper returns only from the helper, so the test that called Run goes on
  // after it.
  void Run(const char* item) { ASSERT_TRUE(editor::core::RunAction(item)); }
  qvtest::ScriptedPresenter<InstSilenModel> script;
  qvtest::ScriptedPresenter<InstSilenModel>::Fake* fake;
};

// Fills the dialog and presses OK. The closure copies the pointers and not the texts, so the
// arguments must outlive the step; string literals do.
auto Answer(const char* length, int32_t repeat = 0, const char* interval = "1", const char* times = "1") {
  return [=](InstSilenModel& m) {
    m.SetEnterSmp(length);
    m.RepeatChk = repeat;
    m.SetRepeatSmp(interval);
    m.RepeatTimesTxt = times;
    m.Ok();
  };
}

// Intervals count in the old audio: silences go in before old samples 1, 10001 and 20001, which
// puts them at 1, 10101 and 20201 in the result. A fourth would belong at 30001, past the 25000
// samples, so two billion repeats give the same result as three.
TEST_F(TimeCommandsTest, RepeatedSilencesLieAtIntervalsOfTheAudioBeforeTheCommand) {
  Vec in(25000);
  // Values run from 1 to 1000 and are never 0, so a zero in the result can only be inserted
  // silence.
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(i % 1000 + 1);
  for (const char* times : {"3", "2000000000"}) {
    SCOPED_TRACE(times);
    FileOf(in);
    Select(1, 1);
    fake->steps = {Answer("100", 1, "10000", times)};
    Run("Generate_InstSilen_Mnu");
    const Vec out = Read(1);
    ASSERT_EQ(out.size(), 25300u);
    for (int32_t p = 1; p <= 25300; ++p) {
      const bool quiet = (p >= 1 && p <= 100) || (p >= 10101 && p <= 10200) || (p >= 20201 && p <= 20300);
      // Takes off 100 for each silence that ends before p. At p = 10201 two have passed, so the
      // sample comes from 10201 - 200 = 10001.
      const int32_t from = p - 100 * ((p > 100) + (p > 10200) + (p > 20300));
      ASSERT_EQ(out[static_cast<size_t>(p - 1)], quiet ? 0 : in[static_cast<size_t>(from - 1)]) << "at " << p;
    }
    EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Insert Silence");
    Doc().Undo();
    EXPECT_EQ(Read(1), in);  // one step
  }
  EXPECT_EQ(editor::effects::LastEntries().SilenceLength, 100);
  EXPECT_TRUE(editor::effects::LastEntries().RepeatOn);
  EXPECT_TRUE(ui.messages.shown.empty());
}

// The selection 501 to 1500 is 1000 samples long, so as many zeros go in before sample 501 of the
// right channel and its length grows from 2000 to 3000.
TEST_F(TimeCommandsTest, ARangeGetsItsLengthOfSilenceInFrontWithoutADialog) {
  FileOf(Vec(2000, 7), Vec(2000, 8));
  Select(501, 1500, 2);
  Run("Generate_InstSilen_Mnu");
  EXPECT_TRUE(fake->shown.empty());
  const Vec right = Read(2);
  ASSERT_EQ(right.size(), 3000u);
  EXPECT_EQ(right[499], 8);
  EXPECT_EQ(right[500], 0);
  EXPECT_EQ(right[1499], 0);
  EXPECT_EQ(right[1500], 8);
  const Vec left = Read(1);  // untouched (the document may pad it at its end)
  ASSERT_GE(left.size(), 2000u);
  EXPECT_EQ(Vec(left.begin(), left.begin() + 2000), Vec(2000, 7));
}

TEST_F(TimeCommandsTest, BadEntriesBringTheDialogBackAndDefaultsAreOneSecond) {
  FileOf(Vec(100, 5));
  Doc().WavFmtFreq = 8000;
  Select(10, 10);
  ui.messages.Allow();
  ui.messages.Allow();
  ui.messages.Allow();
  // One answer for each check in turn: a length of 0, a repeat count of 0, a negative interval,
  // then a valid length without repeats.
  fake->steps = {Answer("0"), Answer("10", 1, "10", "0"), Answer("10", 1, "-1", "2"), Answer("10")};
  Run("Generate_InstSilen_Mnu");
  ASSERT_EQ(ui.messages.shown.size(), 3u);
  EXPECT_EQ(ui.messages.shown[0].text, "Silence Duration is invalid");
  EXPECT_EQ(ui.messages.shown[1].text, "Number of repeats is invalid");
  EXPECT_EQ(ui.messages.shown[2].text, "Repeat interval duration is invalid");
  ASSERT_EQ(fake->shown.size(), 4u);
  EXPECT_EQ(fake->shown[0].EnterSmpTxt, "8000");  // one second at the file's rate
  EXPECT_EQ(fake->shown[0].RepeatSmpTxt, "8000");
  EXPECT_EQ(fake->shown[0].RepeatTimesTxt, "2");
  EXPECT_EQ(fake->shown[0].CurSizeSmpLbl, "100");
  EXPECT_EQ(fake->shown[1].EnterSmpTxt, "0");  // the texts as they were
  EXPECT_EQ(Read(1).size(), 110u);
  const Vec out = Read(1);
  // The cursor stands at sample 10, so samples 1 to 9 stay, zeros fill 10 to 19 (indexes 9 to 18)
  // and the old sample 10 moves to index 19.
  EXPECT_EQ(out[8], 5);
  EXPECT_EQ(out[9], 0);
  EXPECT_EQ(out[18], 0);
  EXPECT_EQ(out[19], 5);
}

TEST_F(TimeCommandsTest, AnInsertPastTheLongestChannelEndsBeforeAnyWrite) {
  FileOf(Vec(10, 5));
  Select(1, 1);
  ui.messages.Allow();
  // The typed length fits in 32 bits by itself, but with the 10 samples present it makes
  // 2147483655, above the largest 32-bit count of 2147483647.
  fake->steps = {Answer("2147483645")};
  Run("Generate_InstSilen_Mnu");
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_EQ(Read(1), Vec(10, 5));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST(InstSilenModelTest, BoxesFollowEachOtherThroughTheRateUnlessFlagged) {
  InstSilenModel m;
  m.Rate = 10;
  m.SetEnterSmp("20");
  EXPECT_EQ(m.EnterDurTxt, editor::core::SecondsToTimeText(2));
  m.SetRepeatDur(m.EnterDurTxt);
  EXPECT_EQ(m.RepeatSmpTxt, "20");
  // Each flag blocks one direction. With this one set, 50 samples at rate 10 leave the duration at
  // 2 seconds; with the other, 7 seconds leave the sample box at 50.
  m.WaiteForUpdateSamp = true;
  m.SetEnterSmp("50");
  EXPECT_EQ(m.EnterDurTxt, editor::core::SecondsToTimeText(2));
  m.WaiteForUpdateSamp = false;
  m.WaiteForUpdateDur = true;
  m.SetEnterDur("7");
  EXPECT_EQ(m.EnterSmpTxt, "50");
}

class MoveCommandTest : public qvtest::EffectsTest {
 protected:
  MoveCommandTest() { editor::effects::BindEffectCommands(); }
  ~MoveCommandTest() override { editor::core::ClearActions(); }
  qvtest::ScriptedPresenter<editor::editwindow::EntDurModel> distance;
};

TEST_F(MoveCommandTest, TheSelectionIsWrittenAgainFartherOnOrBackOverWhatLiesThere) {
  const Vec ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    const char* typed;
    Vec out;
    const char* undo;
  };
  // Samples 3 and 4 are moved and zeros left behind. A move by 1 overlaps itself: sample 4 must
  // end as the moved 3, so the old place has to be cleared before the copy is written. A move by 7
  // starts on the last sample and makes the file one longer.
  const Case cases[] = {
      {"3", {1, 2, 0, 0, 5, 3, 4, 8, 9, 10}, "Move Forward"},
      {"1", {1, 2, 0, 3, 4, 6, 7, 8, 9, 10}, "Move Forward"},
      {"-2", {3, 4, 0, 0, 5, 6, 7, 8, 9, 10}, "Move Back"},
      {"7", {1, 2, 0, 0, 5, 6, 7, 8, 9, 3, 4}, "Move Forward"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FileOf(ten);
    Select(3, 4);
    distance.fake->steps = {[&](editor::editwindow::EntDurModel& m) {
      m.SetEnterSmpTxt(c.typed);
      m.Ok();
    }};
    // The step refers to c, which is alive because the dialog is answered within this call.
    ASSERT_TRUE(editor::core::RunAction("Wave_MoveFoBk_Mnu"));
    EXPECT_EQ(Read(1), c.out);
    EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, c.undo);
    Doc().Undo();
    EXPECT_EQ(Read(1), ten);
  }
  EXPECT_EQ(distance.fake->shown.back().Caption, " Enter distance to move");
  EXPECT_EQ(distance.fake->shown.back().PromptLbl, "(+ to move right, - to move left)");
  EXPECT_EQ(distance.fake->shown.back().EnterSmpTxt(), "-2");  // the last distance offered
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(MoveCommandTest, ATargetOutsideTheFileIsRefusedAndTheDistanceRemembered) {
  const Vec ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The target must start inside the ten samples: 3 + 8 = 11 lies just past the end and 3 - 3 = 0
  // just before the start. The third distance does not fit in 32 bits.
  for (const char* typed : {"8", "-3", "4000000000"}) {
    SCOPED_TRACE(typed);
    FileOf(ten);
    Select(3, 4);
    ui.messages.Allow();
    distance.fake->steps = {[&](editor::editwindow::EntDurModel& m) {
      m.SetEnterSmpTxt(typed);
      m.Ok();
    }};
    ASSERT_TRUE(editor::core::RunAction("Wave_MoveFoBk_Mnu"));
    ASSERT_FALSE(ui.messages.shown.empty());
    EXPECT_EQ(ui.messages.shown.back().text,
              "Unable to move beyond the current wave size.\nAdd space by inserting silence and try again.");
    EXPECT_EQ(ui.messages.shown.back().title, "Failed to move");
    EXPECT_EQ(Read(1), ten);
    EXPECT_EQ(Doc().UnDoListNo(), 0);
  }
  // The distance typed last, 4000000000, is held at the largest 32-bit value instead of wrapping
  // to a negative one.
  EXPECT_EQ(editor::effects::LastEntries().MoveDistance, 2147483647);
  // A distance of 0 ends silently.
  const size_t shown = ui.messages.shown.size();
  distance.fake->steps = {[](editor::editwindow::EntDurModel& m) {
    m.SetEnterSmpTxt("0");
    m.Ok();
  }};
  ASSERT_TRUE(editor::core::RunAction("Wave_MoveFoBk_Mnu"));
  EXPECT_EQ(ui.messages.shown.size(), shown);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  // Zero is remembered too, although it moves nothing and shows no message.
  EXPECT_EQ(editor::effects::LastEntries().MoveDistance, 0);
}

}  // namespace
