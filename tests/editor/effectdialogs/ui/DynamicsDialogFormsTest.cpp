// The dynamics, pitch-shift and time-stretch stand-in forms over their models (offscreen).
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/DynamicsDialogForms.h"
#include "fakes/FakeSystem.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;

// The test system is installed once for the whole class, not once per test, so settings written by
// one test are still there for the next. The forms copy the model's values into their fields when
// built and write them back when OK is clicked.
class DynamicsDialogFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qvtest::InstallQtTestSystem();
  }

  // The full way of a setting: Load fills the model, the form shows it, OK takes the typed texts,
  // and Unload stores them.
  void dynamicsFormShowsTheSettingsAndOkStoresTheTyped() {
    DynCompModel model;
    model.Load();
    ui::DynCompFrm form(model);
    QCOMPARE(form.SampDurTxt->text(), QStringLiteral("0.3"));
    QCOMPARE(form.TargetVolTxt->text(), QStringLiteral("100"));
    QCOMPARE(form.CutOffVolTxt->text(), QStringLiteral("3"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "DynCompFrm").isEmpty());
    form.TargetVolTxt->setText("120");
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    model.Unload();
    // Stored as one text joined by commas: duration, target volume, cut-off. Only the middle one
    // was typed over, so 100 became 120.
    QCOMPARE(editor::core::GetIniValue("Effects", "DynamicCE", ""), std::string("0.3,120,3"));
  }

  void pitchFormTakesKeysSideAndPercentage() {
    EntPitchShiftModel model;
    // The index counts from 0 and the keys from 1, so index 6 is shown as 7 keys and Keys()
    // returns 7.
    model.KeyNosCmb = 6;
    ui::EntPitchShiftFrm form(model);
    QCOMPARE(form.KeyNosCmb->count(), 12);
    QCOMPARE(form.KeyNosCmb->currentText(), QStringLiteral("By 7 Keys"));
    QCOMPARE(form.KeyNosCmb->itemData(0).toInt(), 1);
    QVERIFY(form.ShiftTypeOpn[0]->isChecked());
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntPitchShiftFrm").isEmpty());
    form.KeySideCmb->setCurrentIndex(1);
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.KeySideCmb, 1);
    QCOMPARE(model.Keys(), 7);
    // A second form on its own model shows that Cancel leaves the changed option out of the model.
    EntPitchShiftModel cancelled;
    ui::EntPitchShiftFrm again(cancelled);
    again.ShiftTypeOpn[1]->setChecked(true);
    QTest::mouseClick(again.CancelBtn, Qt::LeftButton);
    QVERIFY(!cancelled.OkClicked);
    QCOMPARE(cancelled.ShiftTypeOpn, 0);
  }

  void timeStretchFormShowsTheDurationsAndTakesTheChoice() {
    EntTimeStretchModel model;
    // The texts are set by hand because Load is not called here; the form shows the limit text as
    // it is given.
    model.CurTimeValLbl = "0:00:10";
    model.EnterTimeValTxt = "0:00:10";
    model.TimeLimitLbl = "(0:00:05 ~ 0:00:20)";
    ui::EntTimeStretchFrm form(model);
    QCOMPARE(form.TimeLimitLbl->text(), QStringLiteral("(0:00:05 ~ 0:00:20)"));
    QVERIFY(form.MoveAudioChk->isChecked());
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntTimeStretchFrm").isEmpty());
    form.StretchTypeOpn[1]->setChecked(true);
    form.EnterPerValTxt->setText("80");
    // The check box starts checked, so unchecking it proves that the 0 in the model comes from the
    // form.
    form.MoveAudioChk->setChecked(false);
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.StretchTypeOpn, 1);
    QCOMPARE(model.EnterPerValTxt, std::string("80"));
    QCOMPARE(model.MoveAudioChk, 0);
  }
};

QTEST_MAIN(DynamicsDialogFormsTest)
#include "DynamicsDialogFormsTest.moc"
