// "Copy Another file": a file on disk put on the clipboard without opening it, then pasted.
#include <gtest/gtest.h>

#include "EditingFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/editing/EditingCommands.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

using Vec = std::vector<int16_t>;

// The raw-format questions answered mono, 16 bits, no offset, OK or Cancel; counts its showings.
class RawAnswers final : public editor::files::RawFormatDialog {
 public:
  int shows = 0;
  bool ok = true;
  void ShowModal(editor::files::LoadRawModel& m) override {
    ++shows;
    m.stereo = false;
    m.sixteenBits = true;
    m.offset = 0;
    m.OkClicked = ok;
  }
};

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

// A ".snd" name (any case) is loaded as headerless PCM: the raw questions are asked; answered,
// the samples reach the clipboard, cancelled, "Copying failed". The open file keeps its samples,
// its selection and an empty undo list either way.
TEST_F(CopyFromFileTest, SndFilesAskTheRawQuestions) {
  auto* raw = new RawAnswers;
  auto previous = editor::files::RawFormatDialogs::Install(std::unique_ptr<editor::files::RawFormatDialog>(raw));
  editor::files::LoadRawModel::Unload();
  const std::string pcm("\x01\x00\x02\x00\x03\x00\x04\x00\xff\xff", 10);  // 1, 2, 3, 4, -1
  struct Case {
    const char* name;
    bool ok;
  };
  for (const Case& c : {Case{"a.snd", true}, Case{"B.SND", false}}) {
    SCOPED_TRACE(c.name);
    raw->shows = 0;
    raw->ok = c.ok;
    FileOf({10, 20, 30}, {40, 50, 60});
    Select(2, 3);
    ui.dialogs.openAnswers.push_back(Write(c.name, pcm));
    if (!c.ok) ui.messages.Allow();
    ASSERT_TRUE(editor::core::RunAction("Edit_CopyAnother_Mnu"));
    EXPECT_EQ(raw->shows, 1);
    EXPECT_EQ(Doc().UnDoListNo(), 0);
    EXPECT_EQ(Slot(current).SelectionStart, 2);
    EXPECT_EQ(Slot(current).SelectionEnd, 3);
    EXPECT_EQ(Read(1), (Vec{10, 20, 30}));
    if (!c.ok) {
      EXPECT_EQ(ui.messages.shown.back().text, "Copying failed");
      continue;
    }
    FileOf({7, 8});
    Select(2, 2);
    ASSERT_TRUE(editor::core::RunAction("Edit_Paste_Mnu(2)"));
    EXPECT_EQ(Read(1), (Vec{7, 1, 2, 3, 4, -1, 8}));
  }
  editor::files::RawFormatDialogs::Install(std::move(previous));
  editor::files::LoadRawModel::Unload();
}

}  // namespace
