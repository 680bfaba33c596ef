// Copy, copy to new, cut, delete, trim and paste new on real documents over the real block store,
// with the clipboard kept in memory.
#include <gtest/gtest.h>

#include "editor/core/CommandActions.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editing/EditCommands.h"
#include "editor/editing/EditingCommands.h"
#include "editor/editing/PasteCommand.h"
#include "editor/editing/EditingFixture.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace {

using namespace editor::editing;
using Vec = std::vector<int16_t>;

// Adds nothing to EditingTest, whose emptied file tabs and private clipboard file let the tests
// below count tabs from zero and begin with no clip.
class EditCommandsTest : public qvtest::EditingTest {
 protected:
};

TEST_F(EditCommandsTest, CopyThenPasteInsertGivesTheSameSamples) {
  const int32_t source = FileOf({1, 2, 3, 4, 5}, {-1, -2, -3, -4, -5});
  Select(2, 4);
  // The copy draws a random number to decide on showing a tip. 0.5 is outside the one-in-five
  // share, so no guide may appear; 0.1 in the next test is inside it.
  ui.random.values = {0.5f};
  CopyCommand();
  EXPECT_EQ(Doc(source).UnDoListNo(), 0);
  EXPECT_TRUE(core.guides->shown.empty());
  FileOf({100, 200}, {300, 400});
  Select(2, 2);
  // The paste goes in before the selected sample 2, so 100 stays in front and 200 moves behind the
  // clip.
  PasteCommand(2);
  EXPECT_EQ(Read(1), (Vec{100, 2, 3, 4, 200}));
  EXPECT_EQ(Read(2), (Vec{300, -2, -3, -4, 400}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Paste Insert");
}

TEST_F(EditCommandsTest, AFailedCopyIsReportedAndCutThenDeletesNothing) {
  FileOf({1, 2, 3, 4});
  Select(2, 3);
  const std::string folder = ui.system.programFolder;
  ui.system.programFolder = folder + "/gone";  // the list files cannot be written
  // Two messages are expected for one failed copy: the error itself under "Error Copying", then
  // the command's own "Copying failed".
  ui.messages.Allow(2);
  ui.random.values = {0.1f};
  CopyCommand();
  EXPECT_EQ(ui.messages.shown.front().title, "Error Copying");
  EXPECT_EQ(ui.messages.shown.back().text, "Copying failed");
  EXPECT_EQ(ui.messages.shown.back().title, platform::ui::ProgramTitle());
  // One time in five the tip about "Save Selected" follows, failed copy or not.
  ASSERT_EQ(core.guides->shown.size(), 1u);
  ui.messages.Allow(2);
  // Cut deletes only after its copy has succeeded. Otherwise the samples would be gone with
  // nothing on the clipboard to bring them back.
  CutCommand();
  EXPECT_EQ(ui.messages.shown.back().text, "Copying failed,\r\nDeleting not done.");
  EXPECT_EQ(Read(1), (Vec{1, 2, 3, 4}));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  ui.system.programFolder = folder;
  CutCommand();
  EXPECT_EQ(Read(1), (Vec{1, 4}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Cut");
  int32_t rate = 0, bits = 0, channels = 0, samples = 0;
  // Looks at the clip's format and length without pasting: the two samples taken out by the cut.
  ASSERT_TRUE(editor::core::PeekClipboard(rate, bits, channels, samples));
  EXPECT_EQ(samples, 2);
}

TEST_F(EditCommandsTest, TrimDeletesBothSidesAsOneStep) {
  struct Case {
    int32_t from, to;
    Vec left;
    int32_t entries;  // undo records
  };
  // A selection with samples on both sides needs two deletions and so two undo records: keeping 2
  // to 4 of six removes 5 to 6 and sample 1. A side with nothing to remove records nothing.
  const Case cases[] = {
      {1, 6, {1, 2, 3, 4, 5, 6}, 0},  // the whole file: nothing recorded
      {1, 3, {1, 2, 3}, 1},           // from sample 1: one deletion
      {4, 6, {4, 5, 6}, 1},
      {2, 4, {2, 3, 4}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    FileOf({1, 2, 3, 4, 5, 6});
    Select(c.from, c.to);
    core.log.clear();
    TrimCommand();
    EXPECT_EQ(Read(1), c.left);
    ASSERT_EQ(Doc().UnDoListNo(), c.entries);
    if (c.entries > 0) {
      EXPECT_EQ(Doc().UndoEntry(c.entries).UndoName, "Trim");
      // One Undo has to take back both records of the two-sided trim, since they belong to one
      // step.
      Doc().Undo();
      EXPECT_EQ(Read(1), (Vec{1, 2, 3, 4, 5, 6}));
    }
  }
}

TEST_F(EditCommandsTest, DeleteOfOneChannelPadsTheOtherInTheSameStep) {
  FileOf({1, 2, 3, 4}, {5, 6, 7, 8});
  Select(2, 3, 2);
  DeleteCommand();
  EXPECT_EQ(Read(1), (Vec{1, 2, 3, 4}));
  // Deleting 6 and 7 from the right channel alone would leave it two samples short, so two zeros
  // are added at its end and both channels keep the length 4. Undo removes the padding together
  // with the deletion.
  EXPECT_EQ(Read(2), (Vec{5, 8, 0, 0}));
  Doc().Undo();
  EXPECT_EQ(Read(2), (Vec{5, 6, 7, 8}));
}

TEST_F(EditCommandsTest, CopyToNewMakesAWindowOfTheSelectedChannels) {
  const int32_t source = FileOf({1, 2, 3, 4}, {5, 6, 7, 8});
  Select(2, 4, 2);
  CopyToNewCommand();
  // The command makes the new window the current one, so its slot number is read from the global
  // afterwards.
  const int32_t mono = editor::core::CurrentMonkNo;
  ASSERT_NE(mono, source);
  EXPECT_EQ(Doc(mono).WavFmtChannel, 1);
  EXPECT_EQ(Read(1, mono), (Vec{6, 7, 8}));
  // Its entry in the file-tab strip, under the new slot's title, and its fold tab.
  const auto& strip = editor::mainwindow::FileTabStrip;
  // The strip counts the new window alone, because the source was made by the fixture without a
  // tab. The arrays of the strip are read from index 1.
  ASSERT_EQ(strip.TabCount, 1);
  EXPECT_EQ(strip.Slots[1], mono);
  EXPECT_EQ(strip.Captions[1], "_new");
  EXPECT_EQ(editor::mainwindow::FileFoldTabs.size(), 2u);  // both open files

  // The program's current slot and the fixture's must both go back to the source: the command
  // works on the first, the fixture's helpers on the second.
  editor::core::CurrentMonkNo = current = source;
  Select(1, 3);
  CopyToNewCommand();
  const int32_t stereo = editor::core::CurrentMonkNo;
  EXPECT_EQ(Doc(stereo).WavFmtChannel, 2);
  EXPECT_EQ(Doc(stereo).WavFmtBits, 16);
  EXPECT_EQ(Read(1, stereo), (Vec{1, 2, 3}));
  EXPECT_EQ(Read(2, stereo), (Vec{5, 6, 7}));
  EXPECT_EQ(Doc(stereo).UndoEntry(Doc(stereo).UnDoListNo()).UndoName, "Copy To New");
  Doc(stereo).Undo();
  // The new document already has its length as silence before the samples are copied in, and only
  // the copying is a recorded step. Undo therefore leaves three zeros, not an empty file.
  EXPECT_EQ(Read(1, stereo), (Vec{0, 0, 0}));
  EXPECT_EQ(Read(2, stereo), (Vec{0, 0, 0}));
  // The source keeps its selection.
  EXPECT_EQ(Slot(source).SelectionStart, 1);
  EXPECT_EQ(Slot(source).SelectionEnd, 3);
}

TEST_F(EditCommandsTest, PasteNewTakesTheClipInItsOwnFormat) {
  ui.messages.Allow();
  const int32_t before = editor::core::MonkSlotCount;
  PasteNewCommand();  // nothing on the clipboard
  EXPECT_EQ(ui.messages.shown.back().text, "No Waveform found (or invalid data) in Clipboard");
  EXPECT_EQ(ui.messages.shown.back().title, "Get Wave Form from Clipboard Failed");
  EXPECT_EQ(editor::core::MonkSlotCount, before);

  FileOf({30000, -20000, 5});
  CopyCommand();
  // The current file is made 8 bits while the clip holds 16, so a result of 16 bits with unchanged
  // samples shows that the format comes from the clip.
  FileOf({1, 2}, {}, 8);
  PasteNewCommand();
  const int32_t made = editor::core::CurrentMonkNo;
  EXPECT_NE(made, current);
  EXPECT_EQ(Doc(made).WavFmtBits, 16);
  EXPECT_EQ(Read(1, made), (Vec{30000, -20000, 5}));
  EXPECT_EQ(Doc(made).UndoEntry(Doc(made).UnDoListNo()).UndoName, "Paste New File");
  const auto& strip = editor::mainwindow::FileTabStrip;
  ASSERT_EQ(strip.TabCount, 1);
  EXPECT_EQ(strip.Slots[1], made);
  EXPECT_EQ(strip.Captions[1], "< New >");
}

TEST_F(EditCommandsTest, TheKeyDispatcherDeletesAndShowsAnErrorUnderTheProgramsTitle) {
  // The action table is global, so it is emptied before binding and again at the end to keep these
  // commands out of other tests.
  editor::core::ClearActions();
  BindEditingCommands();
  FileOf({1, 2, 3, 4, 5});
  Select(2, 3);
  EXPECT_TRUE(editor::core::DispatchKey(46, 0));
  EXPECT_EQ(Read(1), (Vec{1, 4, 5}));
  ASSERT_EQ(Doc().UnDoListNo(), 1);
  EXPECT_EQ(Doc().UndoEntry(1).UndoName, "Delete");
  // An error raised inside the command (here by the selection dialog) reaches the dispatcher.
  Select(0, 0);
  core.selConf->script.push_back([](editor::core::SelConfModel&) { throw qv::ProjectError("Out of memory", 7); });
  ui.messages.Allow();
  EXPECT_TRUE(editor::core::DispatchKey(46, 0));
  EXPECT_EQ(ui.messages.shown.back().text, "Out of memory");
  EXPECT_EQ(ui.messages.shown.back().title, platform::ui::ProgramTitle());
  EXPECT_EQ(Read(1), (Vec{1, 4, 5}));
  EXPECT_FALSE(editor::core::DispatchKey(65, 0));
  // Ctrl+X and Ctrl+V (paste insert) reach their items too.
  Select(1, 2);
  // The cut takes {1, 4} and leaves {5}; pasting before sample 1 restores the order {1, 4, 5}.
  EXPECT_TRUE(editor::core::DispatchKey(88, 2));
  EXPECT_EQ(Read(1), (Vec{5}));
  Select(1, 1);
  EXPECT_TRUE(editor::core::DispatchKey(86, 2));
  EXPECT_EQ(Read(1), (Vec{1, 4, 5}));
  editor::core::ClearActions();
}

}  // namespace
