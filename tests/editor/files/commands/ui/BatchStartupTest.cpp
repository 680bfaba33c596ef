// The batch conversion as a user starts it in the running editor: the windows the program starts,
// the bound action, and the real batch dialogs answered by clicks.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/files/commands/ui/BatchForms.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "support/TempDir.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"

namespace {

using namespace editor::core;
using namespace editor::files::commands::ui;

// Starts the whole editor for a test and gives it a folder for its files. The frame pointer does
// not own the window: it is borrowed from the started program and stays null until a test has
// called Start.
class BatchInEditor : public qvtest::EditorStartTest {
 protected:
  // Returns the full path, so the result can go straight into a file dialog's answer.
  std::string Write(const std::string& name, const std::string& bytes) {
    qvtest::WriteFile(Path(name), bytes);
    return Path(name);
  }
  editor::mainwindow::ui::MotherFrm* frame = nullptr;
};

TEST_F(BatchInEditor, TheBoundActionConvertsTwoWavFilesToAuThroughTheRealDialogs) {
  ASSERT_TRUE(Start({"QuilvatoneAudioEditor"}));
  // Can be fetched only after Start has succeeded, which is why the line above is an ASSERT and
  // not an EXPECT.
  frame = start->Frame.get();
  std::vector<int16_t> one, two;
  for (int i = 0; i < 2000; ++i) {
    // Left and right samples alternate, and all four ramps differ, so swapped channels or swapped
    // files would show. The largest value is 1999 * 11 = 21989, which still fits 16 bits.
    one.push_back(static_cast<int16_t>(i * 11));
    one.push_back(static_cast<int16_t>(-i * 3));
    two.push_back(static_cast<int16_t>(i * 5 - 4000));
    two.push_back(static_cast<int16_t>(i));
  }
  auto wav = [](const std::vector<int16_t>& s) {
    return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 44100, 16)}, {"data", qvtest::Pcm16Bytes(s)}});
  };
  const std::string a = Write("one.wav", wav(one)), b = Write("two.wav", wav(two));
  ui.dialogs.openFilesAnswers.push_back(std::vector<std::string>{a, b});
  for (int i = 0; i < 2; ++i) ui.messages.Answer(platform::ui::MsgAnswer::No);  // keep 16 bits in the AU files

  std::vector<std::string> shown;
  std::string titleDuringList;
  // One runner serves both windows, as the action opens them one after the other. It tells them
  // apart by type and notes their names, so the order can be checked afterwards. It must be in
  // place before RunAction, which does not return until the batch is done.
  platform::ui::SetModalRunner([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    if (auto* list = qobject_cast<BatchFileListFrm*>(&dialog)) {
      titleDuringList = frame->windowTitle().toStdString();
      qvtest::ClickSkinned(list->btnAddFile);
      // Option 1 is the naming with a suffix; the untouched "_New" makes one.wav come out as
      // one_New.au.
      qvtest::ClickSkinned(list->optOutName[1]);
      qvtest::ClickSkinned(list->btnOk);
    } else if (auto* conv = qobject_cast<BatchConvFrm*>(&dialog)) {
      // Index 2 is the au target; the signal is emitted by hand as a user's pick would do.
      conv->ComboBox1->SelectedIndex = 2;
      emit conv->ComboBox1->ItemChosen();
      qvtest::ClickSkinned(conv->btnOk);
    }
  });
  ASSERT_TRUE(RunAction("BatchConvertFileType"));
  EXPECT_EQ(shown, (std::vector<std::string>{"BatchFileListFrm", "BatchConvFrm"}));
  // The frame names the program again, neither the batch nor the last file, whose window is closed.
  EXPECT_EQ(frame->windowTitle().toStdString(), platform::ui::ProgramTitle());
  for (const auto& [path, samples] : {std::pair{Path("one_New.au"), one}, std::pair{Path("two_New.au"), two}}) {
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    int32_t no = 0;
    NewFileSlot(no, 0, 0, 0, 0);
    ASSERT_TRUE(OpenFileIntoSlot(dir, std::filesystem::path(path).filename().string(), no));
    auto& doc = *Slot(no).FileMemo;
    // Counts sample pairs, not single values: each vector holds 4000 numbers for 2000 positions.
    ASSERT_EQ(doc.WavWaveINos, 2000);
    // Positions count from 1 while the vector counts from 0 with two values a position. Position
    // 200, for example, is compared with samples[398] on the left and samples[399] on the right.
    // The equality is exact, so a file cut down to 8 bits would fail.
    for (int32_t i = 1; i <= 2000; i += 199) {
      EXPECT_EQ(doc.WaveL(i), samples[static_cast<size_t>(2 * (i - 1))]);
      EXPECT_EQ(doc.WaveR(i), samples[static_cast<size_t>(2 * (i - 1) + 1)]);
    }
  }
}

}  // namespace
