// The Transform menu's commands through their menu bindings, on real documents over the real
// block store.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace {

using Vec = std::vector<int16_t>;

// Runs each command by its menu name and compares samples, undo entries and messages. The bindings
// made here are removed again after each test.
class TransformCommandsTest : public qvtest::EffectsTest {
 protected:
  TransformCommandsTest() { editor::effects::BindEffectCommands(); }
  ~TransformCommandsTest() override { editor::core::ClearActions(); }
  void Run(const char* item) { ASSERT_TRUE(editor::core::RunAction(item)); }
  // Reads the entry at the current undo position, so it is used right after a command that
  // recorded a step.
  std::string LastUndo() { return Doc().UndoEntry(Doc().UnDoListNo()).UndoName; }
};

TEST_F(TransformCommandsTest, InvertChangesTheSelectionInOneStep) {
  FileOf({1000, -32768, 32767, 0}, {-128, 7, 7, 7}, 8);
  // Sample 4 lies outside the selection. Only the right channel's 7 can show that it was left
  // alone, since the left one's 0 would be the same inverted.
  Select(1, 3);
  Run("Wave_Invert_Mnu");
  // Only the low end is limited: -32768 gives 127 as -128 does on the right, while 1000 becomes
  // -1000 and is not cut to the 8-bit range.
  EXPECT_EQ(Read(1), (Vec{-1000, 127, -32767, 0}));  // 8-bit file: the minimum is −128
  EXPECT_EQ(Read(2), (Vec{127, -7, -7, 7}));
  EXPECT_EQ(LastUndo(), "Invert");
  Doc().Undo();
  EXPECT_EQ(Read(2), (Vec{-128, 7, 7, 7}));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(TransformCommandsTest, ReverseMirrorsOneChannelAndLeavesTheOther) {
  FileOf({1, 2, 3, 4}, {1, 2, 3, 4});
  Select(1, 4, 2);
  Run("Wave_Reverse_Mnu");
  EXPECT_EQ(Read(1), (Vec{1, 2, 3, 4}));
  EXPECT_EQ(Read(2), (Vec{4, 3, 2, 1}));
  EXPECT_EQ(LastUndo(), "Reverse");
}

TEST_F(TransformCommandsTest, ReverseOverSeveralBlocksMirrorsEverySample) {
  // Two full blocks and a part of a third, so mirrored samples have to cross block borders.
  const int32_t n = 2 * 524288 + 1001;
  Vec in(static_cast<size_t>(n));
  // The pattern repeats every 30011 samples, which does not divide the block size, so swapped or
  // shifted blocks would show up as wrong values.
  for (int32_t i = 0; i < n; ++i) in[static_cast<size_t>(i)] = static_cast<int16_t>(i % 30011 - 15000);
  FileOf(in);
  // Four samples stay in front and three behind. The uneven margins keep the mirrored positions
  // from lining up with the block borders.
  Select(5, n - 3);
  Run("Wave_Reverse_Mnu");
  const Vec out = Read(1);
  ASSERT_EQ(out.size(), in.size());
  for (int32_t p = 1; p <= n; ++p) {
    // Inside the selection, position and source add up to 5 + (n - 3): p = 5 reads from n - 3 and
    // p = n - 3 reads from 5.
    const int32_t from = p < 5 || p > n - 3 ? p : 5 + (n - 3) - p;
    ASSERT_EQ(out[static_cast<size_t>(p - 1)], in[static_cast<size_t>(from - 1)]) << "at " << p;
  }
}

TEST_F(TransformCommandsTest, ReverseOfBothChannelsOverSeveralBlocksMirrorsEachChannel) {
  const int32_t n = 2 * 524288 + 777;
  Vec left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    left[static_cast<size_t>(i)] = static_cast<int16_t>(i % 30011 - 15000);
    // The right channel has another period and sign than the left, so samples mixed up between the
    // channels would be noticed.
    right[static_cast<size_t>(i)] = static_cast<int16_t>(-(i % 20011));
  }
  FileOf(left, right);
  Select(3, n - 100);
  Run("Wave_Reverse_Mnu");
  for (int32_t c : {1, 2}) {
    const Vec& in = c == 1 ? left : right;
    const Vec out = Read(c);
    ASSERT_EQ(out.size(), in.size());
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t from = p < 3 || p > n - 100 ? p : 3 + (n - 100) - p;
      ASSERT_EQ(out[static_cast<size_t>(p - 1)], in[static_cast<size_t>(from - 1)]) << c << " at " << p;
    }
  }
}

TEST_F(TransformCommandsTest, MoveUpOrDownAsksForAPercentageAndRemembersIt) {
  FileOf({30000, 0, -100});
  question.fake->answers = {std::string("20")};
  Run("Wave_MoveUpDown_Mnu");
  ASSERT_EQ(question.fake->asked.size(), 1u);
  EXPECT_EQ(question.fake->asked[0].caption, "Move UP Down");
  EXPECT_EQ(question.fake->asked[0].prompt, "Enter Height percentage to move up or down.\n(-100 to 100)");
  EXPECT_EQ(question.fake->asked[0].text, "20");
  ASSERT_TRUE(question.fake->asked[0].slider);
  EXPECT_EQ(question.fake->asked[0].slider->Min, -100);
  EXPECT_EQ(question.fake->asked[0].slider->Value, 20);
  // 20 % of 32767 is 6553 after dropping the fraction. 30000 + 6553 exceeds the 16-bit range and
  // is held at 32767, while -100 becomes 6453.
  EXPECT_EQ(Read(1), (Vec{32767, 6553, 6453}));
  EXPECT_EQ(LastUndo(), "Move Up");

  FileOf({0, 5});
  question.fake->answers = {std::string("-100")};
  Run("Wave_MoveUpDown_Mnu");
  EXPECT_EQ(question.fake->asked.back().text, "20");  // the last accepted entry
  // At -100 % each sample drops by 32767, so 0 becomes -32767 and 5 becomes -32762.
  EXPECT_EQ(Read(1), (Vec{-32767, -32762}));
  EXPECT_EQ(LastUndo(), "Move Down");
  EXPECT_EQ(editor::effects::LastEntries().MoveUpDownText, "-100");

  FileOf({10, 20}, {}, 8);
  question.fake->answers = {std::string("50")};
  Run("Wave_MoveUpDown_Mnu");
  // The shift follows the bit depth: 50 % moves an 8-bit file by 64, so 10 becomes 74.
  EXPECT_EQ(Read(1), (Vec{74, 84}));
}

TEST_F(TransformCommandsTest, MoveUpOrDownRefusesZeroOutOfRangeAndNonNumbers) {
  FileOf({100, 100});
  // Set to a value that no entry below uses, so a refused entry that was stored anyway would be
  // seen.
  editor::effects::LastEntries().MoveUpDownText = "30";
  // Zero would move nothing, 101 and -100.5 lie just outside the limits, and 15x only begins with
  // a number.
  for (const char* entry : {"0", "101", "-100.5", "15x"}) {
    SCOPED_TRACE(entry);
    question.fake->answers = {std::string(entry)};
    ui.messages.Allow();
    Run("Wave_MoveUpDown_Mnu");
    ASSERT_FALSE(ui.messages.shown.empty());
    EXPECT_EQ(ui.messages.shown.back().text, "Invalid Entry");
    EXPECT_EQ(ui.messages.shown.back().title, "Move Up/Down Failed");
    EXPECT_EQ(Read(1), (Vec{100, 100}));
    EXPECT_EQ(Doc().UnDoListNo(), 0);
    EXPECT_EQ(editor::effects::LastEntries().MoveUpDownText, "30");
  }
  const size_t shown = ui.messages.shown.size();
  // An empty answer counts as giving up and not as a bad entry: no message, no undo step.
  question.fake->answers = {std::string("")};
  Run("Wave_MoveUpDown_Mnu");
  EXPECT_EQ(ui.messages.shown.size(), shown);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

// Only samples 1 and 2 are exchanged; the third ones, 1 and 2, stay in their own channels. One
// Undo restores both channels together.
TEST_F(TransformCommandsTest, InterchangeSwapsTheSelectedRangeOfBothChannels) {
  FileOf({100, 100, 1}, {-100, -100, 2});
  Select(1, 2);
  Run("Interchange_Mnu");
  EXPECT_EQ(Read(1), (Vec{-100, -100, 1}));
  EXPECT_EQ(Read(2), (Vec{100, 100, 2}));
  EXPECT_EQ(LastUndo(), "Interchange Left-Right");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{100, 100, 1}));
  EXPECT_EQ(Read(2), (Vec{-100, -100, 2}));
  EXPECT_TRUE(ui.messages.shown.empty());
}

// A mono file has nothing to exchange and the command ends silently. A stereo file with one
// channel selected gets a message instead, and neither case changes samples or adds an undo step.
TEST_F(TransformCommandsTest, InterchangeLeavesMonoAloneAndRefusesOneChannel) {
  FileOf({5, 6});
  Run("Interchange_Mnu");
  EXPECT_EQ(Read(1), (Vec{5, 6}));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_TRUE(ui.messages.shown.empty());

  FileOf({100, 100}, {-100, -100});
  Select(1, 2, 1);
  ui.messages.Allow();
  Run("Interchange_Mnu");
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "This function works only if you select both channels");
  EXPECT_EQ(Read(1), (Vec{100, 100}));
  EXPECT_EQ(Read(2), (Vec{-100, -100}));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

}  // namespace
