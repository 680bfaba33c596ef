// Mends found by use: the equalize actions of the started editor open the skinned equalizer and
// band pass windows, whose OK changes the audio and whose Cancel changes nothing.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <filesystem>

#include "EditorStart.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/equalizer/ui/BandPassFrm.h"
#include "editor/equalizer/ui/EqualizerFrm.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;

class EqualizerStartup : public qvtest::EditorStartTest {
 protected:
  // A 3 s stereo WAV at 44100 Hz written to Name.
  std::string ThreeSeconds(const std::string& name) {
    std::vector<int16_t> frames(2 * 3 * 44100);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 37) % 16000 - 8000);
    const std::string wav = Path(name);
    qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 44100, 16)},
                                             {"data", qvtest::Pcm16Bytes(frames)}}));
    return wav;
  }
  // The next modal window: its class name is recorded and Act runs on it.
  void Answer(std::function<void(editor::controls::ui::SkinnedDialog&)> act) {
    platform::ui::SetModalRunner([this, act](QDialog& dialog) {
      shown.push_back(dialog.metaObject()->className());
      auto* frame = qobject_cast<editor::controls::ui::SkinnedDialog*>(&dialog);
      ASSERT_NE(frame, nullptr);
      act(*frame);
    });
  }
  std::vector<std::string> shown;
};

TEST_F(EqualizerStartup, TheEqualizeActionsAnswerThroughTheSkinnedWindows) {
  ASSERT_TRUE(Start());
  const std::string wav = ThreeSeconds("three.wav");
  ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
  MonkSlot& slot = MonkSlots[static_cast<size_t>(CurrentMonkNo)];
  auto& doc = *slot.FileMemo;
  for (const char* action : {"Equalize_Mnu(0)", "Equalize_Mnu(1)"}) {
    for (bool ok : {false, true}) {
      slot.SelectionStart = 1;
      slot.SelectionEnd = 44100;
      slot.BothChannelsSelected = true;
      const int32_t undos = doc.UnDoListNo();
      const int16_t before = doc.WaveL(5000);
      Answer([&](editor::controls::ui::SkinnedDialog& frame) {
        if (auto* eq = qobject_cast<editor::equalizer::ui::EqualizerFrm*>(&frame)) {
          // Band 1 down to −50 by a press on its slider's bottom.
          const QPointF bottom(90 + 8, 195);
          qvtest::SendMouse(eq->picEQPnl, QEvent::MouseButtonPress, bottom, Qt::LeftButton, Qt::LeftButton);
          qvtest::SendMouse(eq->picEQPnl, QEvent::MouseButtonRelease, bottom, Qt::LeftButton, Qt::NoButton);
        }
        qvtest::ClickSkinned(ok ? static_cast<QWidget*>(frame.btnOk) : static_cast<QWidget*>(frame.btnCancel));
      });
      ASSERT_TRUE(RunAction(action)) << action;
      EXPECT_EQ(shown.back(), std::string(action)[13] == '0' ? "editor::equalizer::ui::EqualizerFrm"
                                                             : "editor::equalizer::ui::BandPassFrm");
      if (ok) {
        EXPECT_GT(doc.UnDoListNo(), undos) << action;
        EXPECT_NE(doc.WaveL(5000), before) << action;
      } else {
        EXPECT_EQ(doc.UnDoListNo(), undos) << action;
      }
    }
  }
  // The press gave −51; OK handed and stored −50.
  EXPECT_EQ(GetIniValue("Effects", "Equalizer", "<missing>"), "8,-50,7,7,7,7,7,7,7");
  EXPECT_EQ(GetIniValue("Effects", "EqBandStop", "<missing>"), "8,0,0,0,1,1,0,0,1");

  // A batch: the list is scripted, the curve comes from the skinned equalizer.
  const std::string other = ThreeSeconds("batch.wav");
  qvtest::ScriptedPresenter<editor::files::commands::BatchFileListModel> list;
  list.fake->steps.push_back([&](editor::files::commands::BatchFileListModel& m) {
    m.AddPaths({other});
    m.ChooseOutName(1);
    m.SetSufixTxt("_eq");
    m.Continue();
  });
  Answer([&](editor::controls::ui::SkinnedDialog& frame) {
    auto* eq = qobject_cast<editor::equalizer::ui::EqualizerFrm*>(&frame);
    ASSERT_NE(eq, nullptr);
    EXPECT_FALSE(eq->btnPreview->isVisible());
    qvtest::ClickSkinned(frame.btnOk);
  });
  ASSERT_TRUE(RunAction("BatchEqualize 0"));
  EXPECT_EQ(shown.back(), "editor::equalizer::ui::EqualizerFrm");
  ASSERT_TRUE(fs::exists(Path("batch_eq.wav")));
  EXPECT_NE(fs::file_size(Path("batch_eq.wav")), 0u);
}

// Enter in the band count box applies the count only: the box keeps 0..50, a count below 2 is
// refused silently, and the dialog stays open; the equalizer runs on OK alone.
TEST_F(EqualizerStartup, EnterInTheBandCountBoxSetsTheCountAndLeavesTheDialogOpen) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(editor::program::OpenDroppedFiles(ThreeSeconds("three.wav")));
  MonkSlot& slot = MonkSlots[static_cast<size_t>(CurrentMonkNo)];
  auto& doc = *slot.FileMemo;
  slot.SelectionStart = 1;
  slot.SelectionEnd = 44100;
  slot.BothChannelsSelected = true;
  struct Typed {
    const char* text;
    const char* shown;  // the box afterwards
  };
  const Typed typed[] = {{"0", "8"}, {"1", "8"}, {"ab", "8"}, {"51", "50"}, {"12", "12"}, {"60", "50"}};
  for (const char* action : {"Equalize_Mnu(0)", "Equalize_Mnu(1)"}) {
    const int32_t undos = doc.UnDoListNo();
    Answer([&](editor::controls::ui::SkinnedDialog& frame) {
      auto* eq = qobject_cast<editor::equalizer::ui::EqualizerFrm*>(&frame);
      auto* bands = qobject_cast<editor::equalizer::ui::BandPassFrm*>(&frame);
      ASSERT_TRUE(eq || bands);
      editor::controls::ui::NumericUpDown* count = eq ? eq->NumericUpDown1 : bands->NumericUpDown1;
      QLineEdit* box = count->TextBox();
      box->setFocus();
      for (const Typed& t : typed) {
        SCOPED_TRACE(std::string(action) + " typed " + t.text);
        box->setText(t.text);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
          QCoreApplication::sendEvent(box, &press);
          EXPECT_TRUE(frame.isVisible());
        }
        if (eq) {
          EXPECT_EQ(box->text(), QString(t.shown));
        }
      }
      EXPECT_EQ(doc.UnDoListNo(), undos);
      qvtest::ClickSkinned(frame.btnOk);
    });
    ASSERT_TRUE(RunAction(action)) << action;
    // OK applied it.
    EXPECT_GT(doc.UnDoListNo(), undos) << action;
  }
  ASSERT_EQ(shown.size(), 2u);
  // The equalizer's last count was 50.
  EXPECT_EQ(GetIniValue("Effects", "Equalizer", "<missing>").substr(0, 3), "50,");
}

}  // namespace
