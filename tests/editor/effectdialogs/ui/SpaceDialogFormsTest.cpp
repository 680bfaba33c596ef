// The delete-silence, insert-silence and channel-mix forms over their models, clicked for
// real (offscreen).
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/SpaceDialogForms.h"
#include "fakes/FakeSystem.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;

// Clicks through the three forms and checks that they start from their models and write changes
// back at once. OK and Cancel set OkClicked, while storing the delete-silence settings is left to
// the model's Unload, which writes nothing after Cancel. The test system is installed once, before
// the first test.
class SpaceDialogFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qvtest::InstallQtTestSystem();
  }

  void deleteSilenceFormSwitchesStylesAndCancelKeepsTheSettings() {
    DelSilenModel model;
    model.Load();
    ui::DelSilenFrm form(model);
    QCOMPARE(form.VolTxt->text(), QStringLiteral("1"));
    QCOMPARE(form.BalMaxDurTxt->text(), QStringLiteral("100"));
    QVERIFY(form.StyleOpt[1]->isChecked());
    // The percentage belongs to style 2, so its box is disabled until that style is chosen below.
    QVERIFY(!form.BalPerTxt->isEnabled());
    QVERIFY(!qvtest::SaveScreenshot(&form, "DelSilenFrm").isEmpty());
    QTest::mouseClick(form.StyleOpt[2], Qt::LeftButton);
    QCOMPARE(model.SilenDelStyl, 2);
    QVERIFY(form.BalPerTxt->isEnabled());
    form.VolTxt->setText("5");
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    QVERIFY(!model.OkClicked);
    // Unload comes before the lookup, so a volume of 5 stored in spite of Cancel would be found
    // instead of the default.
    model.Unload();
    QCOMPARE(editor::core::GetIniValue("General", "SilenceVol", "none"), std::string("none"));
  }

  void insertSilenceFormKeepsItsPairsInStep() {
    InstSilenModel model;
    // At 10 samples a second, 20 samples are 2 s, 600 are one minute and the 40 typed below are 4
    // s.
    model.Rate = 10;
    model.ShowLength(600);
    model.FillSilence(20);
    model.FillRepeat(100);
    model.RepeatTimesTxt = "2";
    ui::InstSilenFrm form(model);
    QCOMPARE(form.EnterSmpTxt->text(), QStringLiteral("20"));
    QCOMPARE(form.CurSizeSmpLbl->text(), QStringLiteral("600"));
    QVERIFY(!form.RepeatTimesTxt->isEnabled());
    QVERIFY(!qvtest::SaveScreenshot(&form, "InstSilenFrm").isEmpty());
    form.EnterSmpTxt->selectAll();
    QTest::keyClicks(form.EnterSmpTxt, "40");
    QCOMPARE(model.EnterSmpTxt, std::string("40"));
    // Compared with the model's text, so the check is that form and model agree, whatever the
    // format.
    QCOMPARE(form.EnterDurTxt->text(), QString::fromStdString(model.EnterDurTxt));
    form.RepeatChk->click();
    QCOMPARE(model.RepeatChk, 1);
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
  }

  void channelMixFormShowsAndTakesTheRows() {
    ChnMixModel model;
    model.LeftSrc = 1;
    ui::ChnMixFrm form(model);
    QCOMPARE(form.LeftSrcCmb->count(), 7);
    QCOMPARE(form.LeftSrcCmb->currentText(), QStringLiteral("Right"));
    QCOMPARE(form.RightSrcCmb->currentText(), QStringLiteral("Average"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "ChnMixFrm").isEmpty());
    // The list has 7 entries counted from 0, so 6 is the last one.
    form.RightSrcCmb->setCurrentIndex(6);
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.RightSrc, 6);
  }
};

QTEST_MAIN(SpaceDialogFormsTest)
#include "SpaceDialogFormsTest.moc"
