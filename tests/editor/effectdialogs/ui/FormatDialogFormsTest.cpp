// The mono, percentage and length stand-in forms over their models, clicked for real (offscreen),
// and the "Other Hz" question in the input box.
#include <QtTest>

#include "editor/controls/ui/InputBoxQuestion.h"
#include "editor/controls/TextQuestion.h"
#include "editor/core/base/TimeText.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/effectdialogs/ui/FormatDialogForms.h"
#include "editor/controls/ui/InputBoxFrm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;

// Runs the forms over their models by sending clicks and keys straight to the widgets, without
// showing the forms first. Each form starts from what its model holds and writes the user's
// choices back, and OkClicked tells the caller which button ended it. The last test takes another
// path: it installs the input box as the text question and a runner in place of the modal loop, so
// both must be put back before it ends.
class FormatDialogFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void monoFormOpensOnTrenchRightAndOkTakesTheChoice() {
    CompMonoModel model;
    ui::CompMonoFrm form(model);
    QVERIFY(form.MonoOpn[0]->isChecked());
    QCOMPARE(form.MonoOpn[2]->text(), QStringLiteral("Merge Both Channels"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "CompMonoFrm").isEmpty());
    QTest::mouseClick(form.MonoOpn[2], Qt::LeftButton);
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.MonoOpn, 2);
    CompMonoModel cancelled;
    ui::CompMonoFrm second(cancelled);
    // Set to true beforehand, so that the check proves Cancel writes false.
    cancelled.OkClicked = true;
    QTest::mouseClick(second.CancelBtn, Qt::LeftButton);
    QVERIFY(!cancelled.OkClicked);
  }

  void percentageFormKeepsTheEndBoxWithTheStartUntilTwoValuesAreTicked() {
    EntStrchModel model;
    model.Caption = "Enter Percentage to Stretch/Shrink";
    model.EnterValTxt[1] = "150";
    model.EnterValTxt[2] = "150";
    ui::EntStrchFrm form(model);
    QCOMPARE(form.windowTitle(), QStringLiteral("Enter Percentage to Stretch/Shrink"));
    QVERIFY(!form.EnterValTxt[2]->isEnabled());
    QTest::keyClicks(form.EnterValTxt[1], "5");
    // The key is added behind the existing text, so 150 becomes 1505, and the disabled end box
    // follows at once.
    QCOMPARE(form.EnterValTxt[2]->text(), QStringLiteral("1505"));
    // Selecting everything makes the next keys replace the text; without it they would be added to
    // 1505.
    form.EnterValTxt[1]->selectAll();
    QTest::keyClicks(form.EnterValTxt[1], "80");
    QTest::mouseClick(form.UseTwoChk, Qt::LeftButton);
    QVERIFY(form.EnterValTxt[2]->isEnabled());
    form.EnterValTxt[2]->selectAll();
    QTest::keyClicks(form.EnterValTxt[2], "200");
    QTest::mouseClick(form.MoveAudioChk, Qt::LeftButton);
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntStrchFrm").isEmpty());
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.EnterValTxt[1], std::string("80"));
    // Once two values are ticked the end box is on its own, so the start stays at 80.
    QCOMPARE(model.EnterValTxt[2], std::string("200"));
    QCOMPARE(model.UseTwoChk, 1);
    QCOMPARE(model.MoveAudioChk, 1);
  }

  void lengthFormKeepsItsEntriesInStep() {
    editor::editwindow::EntDurModel model;
    model.Caption = " Change Size (Duration)";
    model.PromptLbl = "Enter New Size:";
    // At 100 samples a second the 3000 samples are 30 s, and the 6000 typed below are 60 s.
    model.Rate = 100;
    model.CurSizeDurLbl = editor::core::SecondsToTimeText(30);
    model.CurSizeSmpLbl = "3000";
    // With both guards up, each text can be set without recalculating the other. They must be
    // lowered again before the form is used, or typing samples would leave the duration unchanged.
    model.WaiteForUpdateDur = model.WaiteForUpdateSamp = true;
    model.SetEnterDurTxt(model.CurSizeDurLbl);
    model.SetEnterSmpTxt(model.CurSizeSmpLbl);
    model.WaiteForUpdateDur = model.WaiteForUpdateSamp = false;
    editor::editwindow::ui::EntDurFrm form(model);
    QCOMPARE(form.EnterSmpTxt->text(), QStringLiteral("3000"));
    form.EnterSmpTxt->selectAll();
    QTest::keyClicks(form.EnterSmpTxt, "6000");
    QCOMPARE(form.EnterDurTxt->text(), QString::fromStdString(editor::core::SecondsToTimeText(60)));
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntDurFrm").isEmpty());
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.EnterSmpTxt(), std::string("6000"));
  }

  void lapFormShowsTheModelsChoicesAndKeepsThemOnCancel() {
    LapModel model;
    model.SelcOpn = 1;
    model.TransOpn = 1;
    ui::LapFrm form(model);
    QCOMPARE(form.windowTitle(), QStringLiteral(" Lap (Cut and overlap)"));
    QVERIFY(form.SelcOpn[1]->isChecked());
    QVERIFY(form.TransOpn[1]->isChecked());
    QVERIFY(!qvtest::SaveScreenshot(&form, "LapFrm").isEmpty());
    QTest::mouseClick(form.SelcOpn[2], Qt::LeftButton);
    QTest::mouseClick(form.TransOpn[0], Qt::LeftButton);
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    QVERIFY(!model.OkClicked);
    // The clicked choices stay in the model after Cancel, so a form opened on it later starts from
    // 2 and 0. OkClicked alone says that they were not accepted.
    QCOMPARE(model.SelcOpn, 2);
    QCOMPARE(model.TransOpn, 0);
    ui::LapFrm again(model);
    QTest::mouseClick(again.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
  }

  void otherRateAsksInTheSliderBox() {
    // Install hands back the handler that was in place, kept here so that it can be restored at
    // the end.
    auto previous = editor::controls::TextQuestions::Install(nullptr);
    editor::controls::ui::InstallInputBoxQuestion();
    QString shownText;
    // Stands in for the modal loop, so AskText returns without a user. The cast to a reference
    // throws if a different dialog arrives, and a failing QVERIFY leaves only this lambda.
    platform::ui::SetModalRunner([&](QDialog& d) {
      auto& box = dynamic_cast<editor::controls::ui::InputBoxSliderFrm&>(d);
      shownText = box.Text1->text();
      QVERIFY(!qvtest::SaveScreenshot(&box, "InputBox-OtherRate").isEmpty());
      qvtest::ClickSkinned(box.btnOk);
    });
    const auto answer = editor::controls::AskText("Sampling rate", "Enter other (not standard) sampling rate Hz",
                                                  "abc", editor::controls::QuestionSlider{1000, 200000, 1000});
    // The runner refers to the local shownText, so it must be removed before this function
    // returns.
    platform::ui::SetModalRunner({});
    editor::controls::TextQuestions::Install(std::move(previous));
    QCOMPARE(shownText, QStringLiteral("abc"));  // shown as typed, the slider at its minimum
    QVERIFY(answer.has_value());
  }
};

QTEST_MAIN(FormatDialogFormsTest)
#include "FormatDialogFormsTest.moc"
