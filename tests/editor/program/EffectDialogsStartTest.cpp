// The silence, frequency, percentage, mono, channel-mix and lap dialogs reached as a user reaches
// them: through their bound actions in the editor that the start-up builds, on a 3 s stereo WAV.
#include <gtest/gtest.h>

#include "EditorStart.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/CompMonoFrm.h"
#include "editor/effectdialogs/ui/EntStrchFrm.h"
#include "editor/effectdialogs/ui/EntTimeStretchFrm.h"
#include <filesystem>

#include "editor/editwindow/ChosFldrModel.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/editwindow/ui/EntStEndFrm.h"
#include "editor/files/commands/ui/BatchForms.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/program/ui/EditorMain.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/DialogTyping.h"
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
  // A stereo 16-bit WAV of FrameCount frames at Rate, written to Name and opened as a dropped file.
  void OpenStereo(const std::string& name, int32_t rate, size_t frameCount) {
    std::vector<int16_t> frames(2 * frameCount);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 37) % 16000 - 8000);
    wav = Path(name);
    qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, rate, 16)},
                                             {"data", qvtest::Pcm16Bytes(frames)}}));
    ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
  }
  editor::store::FileMemoClass& Doc() { return *MonkSlots[static_cast<size_t>(CurrentMonkNo)].FileMemo; }

  std::string wav;
  std::vector<std::string> shown;
  std::vector<bool> moveAudioShown;
};

TEST_F(EffectDialogsStart, EachDialogOpensThroughItsActionAndAnswersOkAndCancel) {
  ASSERT_TRUE(Start());
  OpenStereo("three.wav", 44100, 3 * 44100);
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

// Escape in a duration box repaints the box and then cancels its window, in the four value
// windows that hold one, also while the box holds a value the window refuses.
TEST_F(EffectDialogsStart, EscapeInADurationBoxCancelsTheValueWindow) {
  ASSERT_TRUE(Start());
  // 96000 Hz: twelve hours overflow the sample count.
  OpenStereo("fast.wav", 96000, 96000);
  using editor::controls::ui::DurationTextBox;
  struct Case {
    const char* action;
    const char* caption;
    bool overflow;  // twelve hours typed: the box's value is refused with "Overflow"
  } cases[] = {{"Pop_ChangeSize_Mnu", " Change Size (Duration)", true},
               {"Pop_ChangeSize_Mnu", " Change Size (Duration)", false},
               {"EnterSelectionValues(3)", " Enter Start/End Positions", false},
               {"EffectTimeStretchMnu", " Choose the Time Stretch value", false},
               {"Wave_MoveFoBk_Mnu", " Enter distance to move", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.overflow ? " overflow" : ""));
    SelectAll(1000, 20000);
    const int32_t undos = Doc().UnDoListNo();
    shown.clear();
    platform::ui::SetModalRunner([&](QDialog& dialog) {
      shown.push_back(dialog.windowTitle().toStdString());
      auto* box = dialog.findChild<DurationTextBox*>("DurationTextBox1");
      ASSERT_NE(box, nullptr);
      box->Face()->setFocus();
      if (c.overflow) {
        ui.messages.Allow();
        qvtest::TypeDurationField(box, 1, 1);
        qvtest::Key(box->Face(), Qt::Key_2);
        EXPECT_EQ(ui.messages.Texts().back(), "Overflow");
      } else {
        // Nine minutes: past the end of the file, beyond the stretch's limits.
        qvtest::TypeDurationField(box, 2, 9);
        if (auto* samples = dialog.findChild<QLineEdit*>("EnterSmpTxt")) samples->setText("12x");
        box->Face()->setFocus();
      }
      const QImage typed = box->Face()->grab().toImage();
      qvtest::Key(box->Face(), Qt::Key_Escape);
      // The box's own reaction: the plain look without the field's highlight.
      EXPECT_NE(box->Face()->grab().toImage(), typed);
      EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(RunAction(c.action));
    EXPECT_EQ(shown, std::vector<std::string>{c.caption});
    EXPECT_EQ(Doc().UnDoListNo(), undos);
    EXPECT_EQ(Doc().WavWaveINos, 96000);
    const MonkSlot& slot = MonkSlots[static_cast<size_t>(CurrentMonkNo)];
    EXPECT_EQ(slot.SelectionStart, 1000);
    EXPECT_EQ(slot.SelectionEnd, 20000);
  }
  platform::ui::SetModalRunner({});
}

// Every undo leaves the Format menu, the stereo-only items, the channel choice and the status
// bar's format as the file now is; Mono works again after its conversion was undone.
TEST_F(EffectDialogsStart, UndoOfAFormatChangeShowsTheFilesFormat) {
  ASSERT_TRUE(Start());
  OpenStereo("short.wav", 44100, 4410);
  auto& frame = Frame().Model();
  auto item = [&](const std::string& name) { return frame.Item(name); };
  // The menus and the status bar agree with the document.
  auto expectShown = [&](int channels, int bits, int rate) {
    EXPECT_EQ(Doc().WavFmtChannel, channels);
    EXPECT_EQ(Doc().WavFmtBits, bits);
    EXPECT_EQ(Doc().WavFmtFreq, rate);
    EXPECT_EQ(item("Format_Channel_Mono_Menu").Checked, channels == 1);
    EXPECT_EQ(item("Format_Channel_Stereo_Menu").Checked, channels == 2);
    EXPECT_EQ(item("Interchange_Mnu").Enabled, channels == 2);
    EXPECT_EQ(item("ChannelMixMnu").Enabled, channels == 2);
    EXPECT_EQ(item("Edit_SelectChannel_Mnu 1").Enabled, channels == 2);
    EXPECT_EQ(item("Format_Bit_Menu 0").Checked, bits == 8);
    EXPECT_EQ(item("Format_Bit_Menu 1").Checked, bits == 16);
    EXPECT_EQ(item("Format_FrQ_Menu 1").Checked, rate == 22050);
    EXPECT_EQ(item("Format_FrQ_Menu 2").Checked, rate == 44100);
    EXPECT_EQ(frame.FormatChannels, channels == 2 ? "Stereo" : "Mono");
    EXPECT_EQ(frame.FormatBits, std::to_string(bits) + "bits");
    EXPECT_EQ(frame.FormatRate, std::to_string(rate) + "Hz");
  };
  expectShown(2, 16, 44100);
  struct Change {
    const char* action;
    bool asked;  // a Yes/No question (else the mono dialog)
    int channels, bits, rate;
  } changes[] = {{"Format_Channel_Mono_Menu", false, 1, 16, 44100},
                 {"Format_Bit_Menu(0)", true, 2, 8, 44100},
                 {"Format_FrQ_Menu(1)", true, 2, 16, 22050}};
  for (const Change& c : changes) {
    // Twice: after its undo the change runs again.
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(std::string(c.action) + " round " + std::to_string(round));
      Answer(true);
      if (c.asked) ui.messages.Answer(platform::ui::MsgAnswer::Yes);
      ASSERT_TRUE(RunAction(c.action));
      EXPECT_EQ(shown, c.asked ? std::vector<std::string>{} : std::vector<std::string>{"CompMonoFrm"});
      expectShown(c.channels, c.bits, c.rate);
      ASSERT_TRUE(RunAction("UndoCommand(1)"));
      expectShown(2, 16, 44100);
    }
  }
  platform::ui::SetModalRunner({});
}

}  // namespace
