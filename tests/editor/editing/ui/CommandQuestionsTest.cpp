// The volume and multi-paste questions shown for real in the input box (offscreen), answered by
// typing into it; each is grabbed as it is shown.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/controls/ui/InputBoxFrm.h"
#include "editor/editing/EditCommands.h"
#include "editor/editing/PasteCommand.h"
#include "editor/editing/ui/CommandsInstall.h"
#include "editor/editing/EditingFixture.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/VolumeCommand.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using Vec = std::vector<int16_t>;

class CommandQuestionsTest : public qvtest::EditingTest {
 protected:
  CommandQuestionsTest() {
    qvtest::EnsureQtApp();
    editor::editing::InstallEditingAndEffectCommands();  // the input box is the question's form
  }
  ~CommandQuestionsTest() override {
    platform::ui::SetModalRunner({});
    editor::controls::TextQuestions::Install(nullptr);
  }
  // The next box shown is grabbed as Name, its text replaced by Answer and OK clicked.
  void AnswerNextBox(const std::string& name, const QString& answer) {
    platform::ui::SetModalRunner([this, name, answer](QDialog& dialog) {
      auto& box = dynamic_cast<editor::controls::ui::InputBoxWindow&>(dialog);
      shownCaption = box.lblCaption->text();
      shownPrompt = box.lbl->text();
      shownText = box.Text1->text();
      auto* slider = dynamic_cast<editor::controls::ui::InputBoxSliderFrm*>(&dialog);
      sliderShown = slider && slider->Slider1->isVisible();
      screenshot = qvtest::SaveScreenshot(&box, name);
      box.Text1->selectAll();
      QTest::keyClicks(box.Text1, answer);
      qvtest::ClickSkinned(box.btnOk);
    });
  }
  QString shownCaption, shownPrompt, shownText, screenshot;
  bool sliderShown = false;
};

TEST_F(CommandQuestionsTest, ChangeVolumeAsksInTheInputBoxWithItsSlider) {
  FileOf({1000, 1000, 1000, 1000});
  // The real question service is installed: the scripted one of the fixture is replaced.
  AnswerNextBox("InputBox-ChangeVolume", "50");
  editor::effects::VolumeCommand(0);
  EXPECT_EQ(shownCaption, "Change Volume");
  EXPECT_TRUE(shownPrompt.startsWith("Enter new volume as percentage of current Volume."));
  EXPECT_EQ(shownText, "100");
  EXPECT_TRUE(sliderShown);
  EXPECT_FALSE(screenshot.isEmpty());
  EXPECT_EQ(Read(1), (Vec{500, 500, 500, 500}));
  EXPECT_EQ(editor::effects::LastEntries().VolumeText, "50");
}

TEST_F(CommandQuestionsTest, MultiPasteAsksInTheTextOnlyBox) {
  FileOf(Vec(44100, 7));
  editor::editing::CopyCommand();
  FileOf({1, 2});
  Select(2, 2);
  AnswerNextBox("InputBox-MultiPaste", "3");
  editor::editing::PasteCommand(3);
  EXPECT_EQ(shownCaption, "Multi-Paste Insert");
  EXPECT_EQ(shownText, "5");
  EXPECT_FALSE(sliderShown);
  EXPECT_FALSE(screenshot.isEmpty());
  EXPECT_EQ(Doc().LeftLength(), 2 + 3 * 44100);
}

}  // namespace
