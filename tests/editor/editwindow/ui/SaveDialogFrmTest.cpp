// The five-answer save question as a window: its layout, each button's answer, the close box,
// and its use by the main window's close handler.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/SaveDialogFrm.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/FrameFakes.h"
#include "fakes/RecorderFakes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "editor/controls/ui/SkinLook.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::editwindow::ui::SaveDialogFrm;

// Each test runs against the real window as the registered presenter. The constructor puts the old
// presenter aside and the destructor gives it back, so other suites in the same process find what
// they had.
class SaveDialog : public qvtest::CoreTest {
 protected:
  SaveDialog() {
    qvtest::EnsureQtApp();
    editor::controls::ui::ApplySkinLook();  // the look the start-up gives every window
    platform::ui::SetProgramTitle("Quilvatone Audio Editor");
    previous_ = SaveDialogPresenters::Install(nullptr);
    editor::editwindow::ui::InstallSaveDialog();
  }
  ~SaveDialog() override {
    // The runners capture locals of the test by reference, so one left installed would outlive
    // what it refers to.
    platform::ui::SetModalRunner({});
    SaveDialogPresenters::Install(std::move(previous_));
    editor::mainwindow::ResetShutdown();
  }

 private:
  std::unique_ptr<SaveDialogPresenter> previous_;
};

TEST_F(SaveDialog, LaysOutItsFiveAnswersLeftToRightInOneSize) {
  SaveDialogModel m;
  // The memo name "_new" stands for an unsaved file and is shown as <New>.
  m.FileRemLbl = SaveDialogModel::Question("_new");
  SaveDialogFrm d;
  d.Bind(m);
  EXPECT_EQ(d.size(), QSize(412, 93));
  EXPECT_EQ(d.windowTitle(), " Quilvatone Audio Editor");
  EXPECT_EQ(d.FileRemLbl->text(), "The file <New> is changed.");
  EXPECT_EQ(d.Label2->text(), "Do you want to save it?");
  // ReplyBtn is indexed from 1, so the empty first caption only fills place 0.
  const char* captions[] = {"", "Yes", "Yes to All", "No", "No to all", "Cancel"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(d.ReplyBtn[i]->Caption(), captions[i]);
    EXPECT_EQ(d.ReplyBtn[i]->size(), d.ReplyBtn[1]->size());
    // Neighbours may touch but not overlap: x must be at least the previous x plus its width.
    if (i > 1) EXPECT_GT(d.ReplyBtn[i]->x(), d.ReplyBtn[i - 1]->x() + d.ReplyBtn[i - 1]->width() - 1);
    // QRect::right is x + width - 1, so 411 is the last column of a window 412 wide.
    EXPECT_LE(d.ReplyBtn[i]->geometry().right(), 411);
  }
  EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SaveDialog, EachButtonAnswersItsNumberAndTheCloseBoxAnswersNothing) {
  // Round 0 is the close box, whose answer is 0; rounds 1 to 5 click the button of that number.
  for (int i = 0; i <= 5; ++i) {
    bool hiddenAfter = false;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<SaveDialogFrm&>(shown);
      if (i == 0)
        d.close();
      else
        qvtest::ClickSkinned(d.ReplyBtn[i]);
      // Visibility is read inside the runner, while the reference to the dialog is certain to be
      // valid.
      hiddenAfter = !d.isVisible();
    });
    EXPECT_EQ(SaveDialogPresenters::Get().Ask(SaveDialogModel::Question("song.wav")), i);
    EXPECT_TRUE(hiddenAfter);
  }
}

// Closing with three changed files: the first question is this window; "No to all" settles the rest.
TEST_F(SaveDialog, TheCloseHandlerAsksTheFirstOfThreeChangedFilesWithIt) {
  qvtest::ScopedFakeRecorders recorders;
  qvtest::StillFrame frame;
  editor::mainwindow::MotherModel model{frame};
  for (int i = 0; i < 3; ++i) {
    CurrentMonkNo = NewSlot(100);
    Slot(CurrentMonkNo).FileMemo->DataChanged = true;
  }
  int asked = 0;
  QString question;
  platform::ui::SetModalRunner([&](QDialog& shown) {
    auto& d = static_cast<SaveDialogFrm&>(shown);
    ++asked;
    question = d.FileRemLbl->text();
    EXPECT_FALSE(qvtest::SaveScreenshot(&d, "SaveDialogFrm").isEmpty());
    // Button 4 is "No to all", so the other two changed files must not raise a question of their
    // own.
    qvtest::ClickSkinned(d.ReplyBtn[4]);
  });
  int32_t cancel = 0;
  model.QueryUnload(cancel);
  // Cancel left at 0 lets the close go on, and the fake records the process end with code 1.
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(question, "The file <New> is changed.");
  EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
}

}  // namespace
