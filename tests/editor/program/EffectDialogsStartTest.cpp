// The silence, frequency, percentage, mono, channel-mix and lap dialogs reached as a user reaches
// them: through their bound actions in the editor that the start-up builds, on a 3 s stereo WAV.
#include <gtest/gtest.h>

#include "EditorStart.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/CompMonoFrm.h"
#include "editor/effectdialogs/ui/EntStrchFrm.h"
#include <filesystem>

#include "editor/editwindow/ChosFldrModel.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/files/commands/ui/BatchForms.h"
#include "editor/program/ui/EditorMain.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using editor::controls::ui::SkinnedDialog;
using editor::effectdialogs::ui::CompMonoFrm;

class EffectDialogsStart : public qvtest::EditorStartTest {
 protected:
  // Answers every dialog with OK (or Cancel); the class names in the order shown.
  void Answer(bool ok) {
    shown.clear();
    platform::ui::SetModalRunner([this, ok](QDialog& dialog) {
      shown.push_back(dialog.objectName().toStdString());
      // The batch file list (a skinned dialog too) first gets its file, then continues.
      if (auto* list = qobject_cast<editor::files::commands::ui::BatchFileListFrm*>(&dialog)) {
        ui.dialogs.openFilesAnswers.push_back(std::vector<std::string>{wav});
        qvtest::ClickSkinned(list->btnAddFile);
        qvtest::ClickSkinned(list->btnOk);
      } else if (auto* frame = qobject_cast<SkinnedDialog*>(&dialog)) {
        if (auto* strch = qobject_cast<editor::effectdialogs::ui::EntStrchFrm*>(&dialog))
          moveAudioShown.push_back(strch->chkMoveAudio->isVisible());
        qvtest::ClickSkinned(ok ? static_cast<QWidget*>(frame->btnOk) : static_cast<QWidget*>(frame->btnCancel));
      } else if (auto* mono = qobject_cast<CompMonoFrm*>(&dialog)) {
        (ok ? mono->OkBtn : mono->CancelBtn)->click();
      } else {
        ADD_FAILURE() << "a window that is no skinned dialog: " << dialog.metaObject()->className();
        dialog.hide();
      }
    });
  }
  void SelectAll(int32_t start, int32_t end) {
    MonkSlot& slot = MonkSlots[static_cast<size_t>(CurrentMonkNo)];
    slot.SelectionStart = start;
    slot.SelectionEnd = end;
    slot.BothChannelsSelected = true;
  }
  editor::store::FileMemoClass& Doc() { return *MonkSlots[static_cast<size_t>(CurrentMonkNo)].FileMemo; }

  std::string wav;
  std::vector<std::string> shown;
  std::vector<bool> moveAudioShown;
};

TEST_F(EffectDialogsStart, EachDialogOpensThroughItsActionAndAnswersOkAndCancel) {
  ASSERT_TRUE(Start());
  std::vector<int16_t> frames(2 * 3 * 44100);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 37) % 16000 - 8000);
  wav = Path("three.wav");
  qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 44100, 16)},
                                           {"data", qvtest::Pcm16Bytes(frames)}}));
  ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
  ASSERT_EQ(Doc().WavWaveINos, 3 * 44100);
  struct Case {
    const char* action;
    const char* window;
    bool point;  // a point selection (the insert of silence asks only then)
  } cases[] = {{"Generate_InstSilen_Mnu", "InstSilenFrm", true},
               {"DeleteSilence_Mnu", "DelSilenFrm", false},
               {"ChannelMixMnu", "ChnMixFrm", false},
               {"Generate_Sine_Mnu", "EntFrqFrm", false},
               {"Modulate_Mnu", "EntFrqFrm", false},
               {"EffectStretchShrink", "EntStrchFrm", false},
               {"EffectChangeSpeedMnu", "EntStrchFrm", false},
               {"Edit_Lap_Mnu", "LapFrm", false},
               {"Format_Channel_Mono_Menu", "CompMonoFrm", false}};
  for (const auto& c : cases) {
    for (bool ok : {false, true}) {
      SCOPED_TRACE(std::string(c.action) + (ok ? " OK" : " Cancel"));
      SelectAll(c.point ? 44100 : 1, 44100);
      Answer(ok);
      const int32_t undos = Doc().UnDoListNo();
      ASSERT_TRUE(RunAction(c.action));
      EXPECT_EQ(shown, std::vector<std::string>{c.window});
      if (ok)
        EXPECT_GT(Doc().UnDoListNo(), undos);
      else
        EXPECT_EQ(Doc().UnDoListNo(), undos);
    }
  }
  EXPECT_EQ(Doc().WavFmtChannel, 1);
  EXPECT_EQ(GetIniValue("General", "SilenceVol", "<missing>"), "1");
  EXPECT_EQ(GetIniValue("Lap", "SelOpn", "<missing>"), "0");
  EXPECT_EQ(GetIniValue("ChannelMix", "LeftSrc", "<missing>"), "2");
  EXPECT_EQ(moveAudioShown, (std::vector<bool>{true, true, true, true}));

  // The batch stretch: the file list, then the percentage dialog without "Move the following audio".
  moveAudioShown.clear();
  Answer(false);
  ASSERT_TRUE(RunAction("BatchStretchShrink"));
  EXPECT_EQ(shown, (std::vector<std::string>{"BatchFileListFrm", "EntStrchFrm"}));
  EXPECT_EQ(moveAudioShown, std::vector<bool>{false});
  platform::ui::SetModalRunner({});
}

TEST_F(EffectDialogsStart, ChangeSizeAndAddFolderOpenTheRealValueDialogs) {
  ASSERT_TRUE(Start());
  wav = Path("odd.wav");
  qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 44100, 16)},
                                           {"data", qvtest::Pcm16Bytes(std::vector<int16_t>(100001, 500))}}));
  ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
  ASSERT_EQ(Doc().WavWaveINos, 100001);
  // OK with no edit keeps the length exactly.
  shown.clear();
  platform::ui::SetModalRunner([this](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    auto* d = qobject_cast<editor::editwindow::ui::EntDurFrm*>(&dialog);
    ASSERT_NE(d, nullptr) << dialog.metaObject()->className();
    EXPECT_EQ(d->EnterSmpTxt->text(), QString("100001"));
    qvtest::ClickSkinned(d->btnOk);
  });
  const int32_t undos = Doc().UnDoListNo();
  ASSERT_TRUE(RunAction("Pop_ChangeSize_Mnu"));
  EXPECT_EQ(shown, std::vector<std::string>{"EntDurFrm"});
  EXPECT_EQ(Doc().WavWaveINos, 100001);
  EXPECT_EQ(Doc().UnDoListNo(), undos);

  // The batch list's Add Folder opens the real chooser, whose rows reach the list.
  const std::string folder = Path("songs");
  std::filesystem::create_directories(folder);
  qvtest::WriteFile(folder + "/a.wav", "x");
  qvtest::WriteFile(folder + "/e.txt", "x");
  shown.clear();
  std::vector<int> rows;
  platform::ui::SetModalRunner([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    if (auto* list = qobject_cast<editor::files::commands::ui::BatchFileListFrm*>(&dialog)) {
      editor::editwindow::TheChosFldr().SetFolder(folder);
      qvtest::ClickSkinned(list->btnAddFolder);
      rows.push_back(list->FileListView1->ItemCount);
      qvtest::ClickSkinned(list->btnCancel);
    } else if (auto* chooser = qobject_cast<editor::editwindow::ui::ChosFldrFrm*>(&dialog)) {
      EXPECT_EQ(chooser->FilesLbl->text(), QString("1 files selected"));
      chooser->OkBtn->click();
    } else {
      ADD_FAILURE() << dialog.metaObject()->className();
      dialog.hide();
    }
  });
  ASSERT_TRUE(RunAction("BatchStretchShrink"));
  EXPECT_EQ(shown, (std::vector<std::string>{"BatchFileListFrm", "ChosFldrFrm"}));
  EXPECT_EQ(rows, std::vector<int>{1});
  platform::ui::SetModalRunner({});
}

}  // namespace
