// The echo and frequency forms over their models, clicked for real (offscreen).
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effectdialogs/ui/EffectDialogForms.h"
#include "fakes/FakeSystem.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;

class EffectDialogFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qvtest::InstallQtTestSystem();
  }

  void echoFormFillsFromTheSettingsAndStoresAfterOk() {
    editor::core::SetIniValue("Effects", "Echo", "0.5,300,7,80,10,100");  // 300 s is out of range
    EchoModel model;
    model.Load();
    ui::EchoFrm form(model);
    QCOMPARE(form.Boxes[0]->text(), QStringLiteral("0.5"));
    QCOMPARE(form.Boxes[1]->text(), QStringLiteral("0.06"));
    QCOMPARE(form.Boxes[2]->text(), QStringLiteral("7"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "EchoFrm").isEmpty());
    form.Boxes[3]->setText("250");  // out of range: the record's value comes back
    form.Boxes[4]->setText("0");
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(form.Boxes[3]->text(), QStringLiteral("80"));
    QCOMPARE(SharedEchoParams().DelayVariation, 0);
    QCOMPARE(SharedEchoParams().Repeats, 7);
    QCOMPARE(editor::core::GetIniValue("Effects", "Echo", ""), std::string("0.5,0.06,7,80,0,100"));
  }

  void echoFormCancel() {
    EchoModel model;
    model.Load();
    ui::EchoFrm form(model);
    form.show();
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    QVERIFY(!model.OkClicked);
    QVERIFY(!form.isVisible());
  }

  void frequencyFormFollowsTheFirstBoxWhileOneValueIsUsed() {
    EntFrqModel model;
    model.EnterFrqTxt[1] = "200";
    model.EnterFrqTxt[2] = "1000";
    model.UseTwoChk = 1;
    model.HelpContextID = 650;
    ui::EntFrqFrm form(model);
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("1000"));
    QVERIFY(form.UseTwoChk->isChecked());
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntFrqFrm").isEmpty());
    form.UseTwoChk->setChecked(false);
    QVERIFY(!form.EnterFrqTxt[2]->isEnabled());
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("200"));
    form.EnterFrqTxt[1]->setFocus();
    form.EnterFrqTxt[1]->selectAll();
    QTest::keyClicks(form.EnterFrqTxt[1], "440");
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("440"));
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.EnterFrqTxt[2], std::string("440"));
    QCOMPARE(model.UseTwoChk, 0);
    ui::EntFrqFrm again(model);
    QTest::mouseClick(again.CancelBtn, Qt::LeftButton);
    QVERIFY(!model.OkClicked);
  }
};

QTEST_MAIN(EffectDialogFormsTest)
#include "EffectDialogFormsTest.moc"
