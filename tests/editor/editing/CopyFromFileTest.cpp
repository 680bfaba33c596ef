// "Copy Another file": a file on disk put on the clipboard without opening it, then pasted.
#include <gtest/gtest.h>

#include "EditingFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/editing/EditingCommands.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

using Vec = std::vector<int16_t>;

class CopyFromFileTest : public qvtest::EditingTest {
 protected:
  CopyFromFileTest() { editor::editing::BindEditingCommands(); }
};

TEST_F(CopyFromFileTest, AStereoWavIsCopiedWholeAndPastesIn) {
  FileOf({1, 2, 3}, {-1, -2, -3});
  const std::string path = Path("source.wav");
  editor::files::OpenSaveClass saver;
  ASSERT_TRUE(saver.FileWriteWave(Doc(), path));
  FileOf({10, 20, 30, 40}, {50, 60, 70, 80});
  Select(2, 3);
  ui.dialogs.openAnswers.push_back(path);
  ASSERT_TRUE(editor::core::RunAction("Edit_CopyAnother_Mnu"));
  ASSERT_EQ(ui.dialogs.opened.size(), 1u);
  EXPECT_EQ(ui.dialogs.opened[0].title, "Select a Wave file to Copy");
  EXPECT_EQ(ui.dialogs.opened[0].fileName, Slot(current).Title);
  EXPECT_EQ(Doc().UnDoListNo(), 0);  // nothing of the open file changed
  EXPECT_EQ(Read(1), (Vec{10, 20, 30, 40}));
  Select(2, 2);
  ASSERT_TRUE(editor::core::RunAction("Edit_Paste_Mnu(2)"));
  EXPECT_EQ(Read(1), (Vec{10, 1, 2, 3, 20, 30, 40}));
  EXPECT_EQ(Read(2), (Vec{50, -1, -2, -3, 60, 70, 80}));
}

TEST_F(CopyFromFileTest, AnUnknownTypeOrACancelCopiesNothing) {
  FileOf({1});
  ui.dialogs.openAnswers.push_back(Write("notes.txt", "hello"));
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("Edit_CopyAnother_Mnu"));
  EXPECT_EQ(ui.messages.shown.back().text,
            "Can not open this file type\r\n\r\nIf you know that audio data exists in this file,\r\n"
            "you can rename it to .raw type and try opening it.");
  ASSERT_TRUE(editor::core::RunAction("Edit_CopyAnother_Mnu"));  // cancelled: nothing shown
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

}  // namespace
