// The six message windows and the routines that show them, driven through the modal runner.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Globals.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {
using namespace composer::songwindow::ui;

// Drives the message windows without a user by installing a modal runner that receives a window in
// place of a real modal loop. A routine such as ShowMsgBox builds its window, the runner set by
// Script notes name, caption and size and then runs the test's action, and that action must end
// the window by a button or by closing it. The routine then returns its answer. Child finds a
// button by object name. The runner is global, so the fixture clears it at the end.
ImageButton* Child(QDialog& d, const char* name) { return d.findChild<ImageButton*>(name); }

class MessageWindows : public qvtest::EngineTest {
 protected:
  MessageWindows() {
    qvtest::EnsureQtApp();
    // The caption falls back to this global when a routine is given none.
    composer::engine::ProductName = "Quilvatone Pimb Composer";
  }
  ~MessageWindows() override { platform::ui::SetModalRunner({}); }
  // Runs Act on every window shown modally, after noting its name, caption and size.
  void Script(std::function<void(QDialog&)> act) {
    // The action is captured by value because the runner outlives this call; it also holds the
    // fixture's address, hence the reset in the destructor.
    platform::ui::SetModalRunner([this, act](QDialog& d) {
      shown.push_back(d.objectName().toStdString());
      caption = d.windowTitle().toStdString();
      size = d.size();
      act(d);
    });
  }
  // The names pile up over several windows, while caption and size hold those of the latest one.
  std::vector<std::string> shown;
  std::string caption;
  QSize size;
};

TEST_F(MessageWindows, ANoticeIsAtLeast4050TwipsWideAndOkEndsIt) {
  QPoint ok;
  Script([&](QDialog& d) {
    // Read before the click, while the window still exists.
    ok = Child(d, "OkBtn")->pos();
    qvtest::SaveScreenshot(&d, "Msg1BtnFrm");
    qvtest::ClickSkinned(Child(d, "OkBtn"));
  });
  ShowMsgBox("Short", "", "");
  EXPECT_EQ(shown, (std::vector<std::string>{"Msg1BtnFrm"}));
  // An empty caption gives the product name; a given one gets the same leading blank.
  EXPECT_EQ(caption, " Quilvatone Pimb Composer");
  // One pixel is 15 twips: 4050 / 15 = 270.
  EXPECT_EQ(size.width(), 270);  // 4050 twips
  EXPECT_EQ(ok.x(), 16 + 115 - 40);
  ShowMsgBox("This note is longer than the narrowest message window holds.", "", "Sorry");
  EXPECT_EQ(caption, " Sorry");
  EXPECT_GT(size.width(), 270);  // a longer note widens the window
}

TEST_F(MessageWindows, ASecondNoteUsesTheTwoNoteWindow) {
  Script([&](QDialog& d) {
    qvtest::SaveScreenshot(&d, "Msg1Btn2NoteFrm");
    d.close();  // closing it ends the notice as OK does
  });
  ShowMsgBox("This file is too long.", "Use less then 2 minutes audio.", "Load wav file failed.");
  // A second note that isn't empty selects this window; the single entry shows that no other one
  // opened.
  EXPECT_EQ(shown, (std::vector<std::string>{"Msg1Btn2NoteFrm"}));
  EXPECT_EQ(caption, " Load wav file failed.");
}

TEST_F(MessageWindows, AQuestionAnswersOneForYesAndZeroForNoOrItsCloseBox) {
  // The null row stands for the close box, which must answer like No.
  const std::pair<const char*, int32_t> cases[] = {{"YesBtn", 1}, {"NoBtn", 0}, {nullptr, 0}};
  for (const auto& [button, answer] : cases) {
    // The copy is needed because before C++20 a lambda can't capture a structured binding by name.
    Script([&, button = button](QDialog& d) {
      if (!button) {
        qvtest::SaveScreenshot(&d, "MsgYesNoFrm");
        d.close();
      } else {
        qvtest::ClickSkinned(Child(d, button));
      }
    });
    EXPECT_EQ(AskYesNo("Are you sure to delete this Track?", "Track No: 3", ""), answer);
  }
  EXPECT_EQ(shown.back(), "MsgYesNoFrm");
}

TEST_F(MessageWindows, TheQuestionCentresItsButtonsAsAPair) {
  QPoint yes, no;
  Script([&](QDialog& d) {
    yes = Child(d, "YesBtn")->pos();
    no = Child(d, "NoBtn")->pos();
    d.close();
  });
  AskYesNo("Delete?", "", "");
  // The width comes from the stored picture, so the expected 16-pixel gap between the buttons
  // holds whatever the picture's size.
  const int yesWidth = StorePictureSize("MsgYesNoFrm", "YesBtnNormal").width();
  EXPECT_EQ(no.x() - yes.x(), yesWidth + 16);
  EXPECT_EQ(size.width(), (250 + 32 + 8));
}

TEST_F(MessageWindows, TheInputBoxIsShortWithoutASecondNoteAndCancelGivesNothing) {
  int inputTop = 0, okTop = 0;
  Script([&](QDialog& d) {
    auto* input = d.findChild<QLineEdit*>("InputTxt");
    inputTop = input->y();
    okTop = Child(d, "OkBtn")->y();
    input->setText("typed");
    qvtest::ClickSkinned(Child(d, "CancelBtn"));
  });
  // A second note of blanks counts as none, which gives the low window. The typed text is dropped
  // because Cancel answers with an empty string.
  EXPECT_EQ(AskInputText("Tune 1", "Name of the tune:", "  ", ""), "");
  EXPECT_EQ(size.height(), 151);  // 2265 twips
  EXPECT_EQ(inputTop, 32);
  EXPECT_EQ(okTop, 74);
  Script([&](QDialog& d) {
    auto* input = d.findChild<QLineEdit*>("InputTxt");
    inputTop = input->y();
    okTop = Child(d, "OkBtn")->y();
    EXPECT_EQ(input->text(), "Tune 1");
    input->setText("My tune");
    qvtest::SaveScreenshot(&d, "Composer-InputBoxFrm");
    qvtest::ClickSkinned(Child(d, "OkBtn"));
  });
  EXPECT_EQ(AskInputText("Tune 1", "Name of the tune:", "Created by: Me", ""), "My tune");
  // The second note adds 25 pixels to the height (151 to 176) and moves input and button down by
  // 24 each (32 to 56, 74 to 98).
  EXPECT_EQ(size.height(), 176);  // 2640 twips
  EXPECT_EQ(inputTop, 56);
  EXPECT_EQ(okTop, 98);
  Script([&](QDialog& d) {
    d.findChild<QLineEdit*>("InputTxt")->setText("typed");
    d.close();
  });
  // Closing the window drops the typed text just as Cancel does.
  EXPECT_EQ(AskInputText("a", "b", "", ""), "");
}

// A window shown modally by itself; Act ends it; the answer it leaves.
template <typename Frm>
int32_t Answer(const std::function<void(Frm&)>& act) {
  Frm frm;
  // The runner's own parameter is ignored in favour of frm, whose concrete type gives access to
  // its buttons. As frm outlives the modal run, ButtonChosen can still be read after the window
  // has closed.
  platform::ui::SetModalRunner([&](QDialog&) { act(frm); });
  platform::ui::RunModal(frm);
  return frm.ButtonChosen;
}

TEST_F(MessageWindows, SaveConfirmAndTheThreeButtonQuestionAnswerByTheirButtons) {
  // Yes is 2 here and No is 1, unlike AskYesNo with its 1 and 0, because 0 is needed for Cancel.
  EXPECT_EQ(Answer<SaveConfirmFrm>([](auto& f) { qvtest::ClickSkinned(f.YesBtn); }), 2);
  EXPECT_EQ(Answer<SaveConfirmFrm>([](auto& f) { qvtest::ClickSkinned(f.NoBtn); }), 1);
  EXPECT_EQ(Answer<SaveConfirmFrm>([](auto& f) { qvtest::ClickSkinned(f.Cancel_Btn); }), 0);
  EXPECT_EQ(Answer<SaveConfirmFrm>([](auto& f) {
              // Set to Yes first so that closing has to put it back to 0; otherwise the initial
              // value could hide a missing reset.
              f.ButtonChosen = 2;
              SaveConfirmFrm::SetNote(f.SongNameLbl, "Tolvi");
              qvtest::SaveScreenshot(&f, "SaveConfirmFrm");
              f.close();
            }),
            0);
  EXPECT_EQ(Answer<Msg3BtnFrm>([](auto& f) { qvtest::ClickSkinned(f.StartRecordingBtn); }), 1);
  EXPECT_EQ(Answer<Msg3BtnFrm>([](auto& f) { qvtest::ClickSkinned(f.ChooseWavFileBtn); }), 2);
  EXPECT_EQ(Answer<Msg3BtnFrm>([](auto& f) {
              f.SetCaption(" Add Audio Track");
              Msg3BtnFrm::SetNote(f.NoteLbl, "Choose Audio Type to add:");
              qvtest::SaveScreenshot(&f, "Msg3BtnFrm");
              qvtest::ClickSkinned(f.CancelBtn);
            }),
            0);
}

TEST_F(MessageWindows, AHeldButtonRaisesNoOtherAndOnlyItsClickAnswers) {
  SaveConfirmFrm f;
  // Shown without a modal run, so the test can send single mouse events and look at the pictures
  // between them.
  f.show();
  const QPointF mid(10, 10);
  qvtest::SendMouse(f.YesBtn, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(f.YesBtn->Picture(), StorePicture("SaveConfirmFrm", "YesBtnPressed"));
  // While one button is held, moving over another must leave that one normal.
  qvtest::SendMouse(f.NoBtn, QEvent::MouseMove, mid);
  EXPECT_EQ(f.NoBtn->Picture(), StorePicture("SaveConfirmFrm", "NoBtnNormal"));
  // Released away from the button: raised, and no answer.
  qvtest::SendMouse(f.YesBtn, QEvent::MouseButtonRelease, QPointF(-30, -30), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.YesBtn->Picture(), StorePicture("SaveConfirmFrm", "YesBtnRaised"));
  EXPECT_EQ(f.ButtonChosen, 0);
  EXPECT_TRUE(f.isVisible());
  // No timer lowers it in these windows; the next hover does.
  static_cast<qvtest::FakeTimer&>(f.Buttons().Family().ButtonAllOffTimer()).Fire();
  EXPECT_EQ(f.YesBtn->Picture(), StorePicture("SaveConfirmFrm", "YesBtnRaised"));
  // With the button released, hovering works again: it raises this button and lowers the one left
  // raised.
  qvtest::SendMouse(f.NoBtn, QEvent::MouseMove, mid);
  EXPECT_EQ(f.YesBtn->Picture(), StorePicture("SaveConfirmFrm", "YesBtnNormal"));
  EXPECT_EQ(f.NoBtn->Picture(), StorePicture("SaveConfirmFrm", "NoBtnRaised"));
}

}  // namespace
