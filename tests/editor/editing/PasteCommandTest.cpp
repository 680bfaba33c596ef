// The six paste modes on real documents over the real block store.
#include <gtest/gtest.h>

#include "editor/core/slots/MonkSlot.h"
#include "editor/editing/EditCommands.h"
#include "editor/editing/PasteCommand.h"
#include "editor/editing/EditingFixture.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

using namespace editor::editing;
using Vec = std::vector<int16_t>;

class PasteCommandTest : public qvtest::EditingTest {
 protected:
  // Copies Clip (mono, Bits) onto the clipboard from a file of its own, then makes File current.
  void Clip(const Vec& clip, const Vec& file, int32_t bits = 16) {
    // Order matters: CopyCommand works on the current file, so the clip's file must be made and
    // copied before the second FileOf replaces it as current. No selection is made, and the whole
    // clip is copied.
    FileOf(clip, {}, bits);
    CopyCommand();
    FileOf(file, {}, bits);
  }
};

TEST_F(PasteCommandTest, EachModeIsOneStepNamedAfterIt) {
  // Positions in at count from 1, and out is the full channel expected after the paste.
  struct Case {
    int32_t mode;
    Vec clip, file;
    int32_t at;
    Vec out;
    const char* undo;
  };
  // Mix adds and clamps: 0 - 32768 gives -32767, and 10000 + 30000 gives 32767. Modulate scales
  // the file by the clip: a full-scale 32767 turns 1000 into 950, and 0 silences it. Cross fade
  // raises the clip over the overlap: four samples of 1000 on silence come out as 250, 500, 750,
  // 1000. With an overhang the ramp spans only the two overlapping samples, 500 and 1000, and the
  // rest of the clip is appended unchanged.
  const Case cases[] = {
      {1, {7, 8}, {1, 2, 3, 4}, 2, {1, 7, 8, 4}, "Paste Replace"},
      {2, {7, 8}, {1, 2, 3, 4}, 2, {1, 7, 8, 2, 3, 4}, "Paste Insert"},
      {4, {-32768, 30000}, {0, 10000, 3}, 1, {-32767, 32767, 3}, "Paste Mix"},
      {5, {32767, 0}, {1000, 1000, 1000}, 2, {1000, 950, 0}, "Paste Modulate"},
      {6, {1000, 1000, 1000, 1000}, {0, 0, 0, 0, 9}, 1, {250, 500, 750, 1000, 9}, "Paste Cross Fade"},
      // A clip longer than the rest of the file: the file grows by the overhang.
      {1, {7, 8, 9}, {1, 2, 3}, 2, {1, 7, 8, 9}, "Paste Replace"},
      {4, {7, 8, 9}, {1, 2, 3}, 2, {1, 9, 11, 9}, "Paste Mix"},
      {5, {32767, 32767, 5}, {1, 1000, 1000}, 2, {1, 950, 950, 5}, "Paste Modulate"},
      {6, {1000, 1000, 1000}, {1, 0, 0}, 2, {1, 500, 1000, 1000}, "Paste Cross Fade"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.undo) + " at " + std::to_string(c.at));
    Clip(c.clip, c.file);
    Select(c.at, c.at);
    PasteCommand(c.mode);
    EXPECT_EQ(Read(1), c.out);
    ASSERT_GT(Doc().UnDoListNo(), 0);
    EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, c.undo);
    // A single Undo must bring back the old samples and, in the overhang cases, the old length.
    Doc().Undo();
    EXPECT_EQ(Read(1), c.file);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(PasteCommandTest, EightBitFilesClipToTheSymmetricRange) {
  // 100 + 100 stops at 127, and -200 stops at -127 rather than -128.
  Clip({100, -100}, {100, -100}, 8);
  Select(1, 1);
  PasteCommand(4);
  EXPECT_EQ(Read(1), (Vec{127, -127}));
}

TEST_F(PasteCommandTest, AMonoClipIntoTheRightChannelChangesOnlyThatChannel) {
  FileOf({5, 6});
  CopyCommand();
  FileOf({1, 2, 3}, {10, 20, 30});
  // The third argument picks the right channel; the insert lands before its third sample, 30.
  Select(3, 3, 2);
  PasteCommand(2);
  EXPECT_EQ(Read(2), (Vec{10, 20, 5, 6, 30}));
  EXPECT_EQ(Read(1), (Vec{1, 2, 3, 0, 0}));  // padded in the same step
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{1, 2, 3}));
}

TEST_F(PasteCommandTest, MultiPasteAsksForTheCountAndRemembersIt) {
  const int32_t second = 44100;
  Clip(Vec(static_cast<size_t>(second), 3), {1, 2});
  Select(2, 2);
  // The fraction is dropped: 2.5 pastes two copies, and 2 is the count remembered below.
  question.fake->answers = {std::string("2.5")};
  PasteCommand(3);
  ASSERT_EQ(question.fake->asked.size(), 1u);
  const auto& asked = question.fake->asked[0];
  EXPECT_EQ(asked.caption, "Multi-Paste Insert");
  EXPECT_EQ(asked.prompt, "Enter no of times for Multi-paste.\r\nWave found in clipboard is 0:00:01, 44100 samples");
  EXPECT_EQ(asked.text, "5");
  EXPECT_FALSE(asked.slider);
  EXPECT_EQ(Doc().LeftLength(), 2 + 2 * second);
  // The copies sit between the file's two samples: 1 stays first, the 3s fill positions 2 to
  // 88201, and the old second sample ends up at 88202.
  EXPECT_EQ(Doc().WaveL(1), 1);
  EXPECT_EQ(Doc().WaveL(2), 3);
  EXPECT_EQ(Doc().WaveL(1 + 2 * second), 3);
  EXPECT_EQ(Doc().WaveL(2 + 2 * second), 2);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Multi-Paste Insert");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{1, 2}));
  EXPECT_EQ(editor::effects::LastEntries().MultiPasteCount, 2);

  // Zero, text that is no number, and one above the limit are each refused with a message, leaving
  // both the file and the remembered count alone.
  for (const char* entry : {"0", "abc", "10001"}) {
    SCOPED_TRACE(entry);
    question.fake->answers = {std::string(entry)};
    ui.messages.Allow();
    PasteCommand(3);
    EXPECT_EQ(ui.messages.shown.back().text, "Invalid entry Enter between 1 to 10000");
    EXPECT_EQ(ui.messages.shown.back().title, "No of times not valid");
    EXPECT_EQ(Read(1), (Vec{1, 2}));
    EXPECT_EQ(editor::effects::LastEntries().MultiPasteCount, 2);
  }
  // An empty entry and a cancelled question (nullopt) are used up by one paste each, and neither
  // changes the file.
  question.fake->answers = {std::string(""), std::nullopt};
  PasteCommand(3);
  PasteCommand(3);
  EXPECT_EQ(Read(1), (Vec{1, 2}));
  // Even with the remembered count at zero, a valid entry works: seven copies of two samples make
  // 16 with the file's own two.
  editor::effects::LastEntries().MultiPasteCount = 0;
  Clip({9, 8}, {1, 2});
  Select(2, 2);
  question.fake->answers = {std::string("7")};
  PasteCommand(3);
  EXPECT_EQ(Read(1), (Vec{1, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 2}));
  // Cancelling is enough here, since the test only needs the question to open and show the last
  // accepted count as its text.
  question.fake->answers = {std::nullopt};
  PasteCommand(3);
  EXPECT_EQ(question.fake->asked.back().text, "7");
}

TEST_F(PasteCommandTest, NoClipOrACancelledConfirmationChangesNothing) {
  FileOf({1, 2});
  ui.messages.Allow();
  Select(1, 1);
  // Nothing has been copied yet, so the paste reports the failure and leaves the file as it was.
  PasteCommand(4);
  EXPECT_EQ(ui.messages.shown.back().title, "Get Wave Form from Clipboard Failed");
  EXPECT_EQ(Read(1), (Vec{1, 2}));
  CopyCommand();
  Select(0, 0);
  PasteCommand(1);  // the dialog is cancelled
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  // The count is still one, from the empty clipboard above, so cancelling adds no message.
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

}  // namespace
