// The frequency form over its model, clicked for real (offscreen).
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/EffectDialogForms.h"
#include "fakes/FakeSystem.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;

// One test takes a single model through two forms, first with OK and then with Cancel, so the
// second form starts from what the first one left.
class EffectDialogFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qvtest::InstallQtTestSystem();
  }

  void frequencyFormFollowsTheFirstBoxWhileOneValueIsUsed() {
    EntFrqModel model;
    model.EnterFrqTxt[1] = "200";
    model.EnterFrqTxt[2] = "1000";
    // With two values in use the second box keeps its own 1000 instead of repeating the first.
    model.UseTwoChk = 1;
    model.HelpContextID = 650;
    ui::EntFrqFrm form(model);
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("1000"));
    QVERIFY(form.UseTwoChk->isChecked());
    QVERIFY(!qvtest::SaveScreenshot(&form, "EntFrqFrm").isEmpty());
    // Unchecking disables the second box and at once replaces its 1000 with the 200 of the first.
    form.UseTwoChk->setChecked(false);
    QVERIFY(!form.EnterFrqTxt[2]->isEnabled());
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("200"));
    form.EnterFrqTxt[1]->setFocus();
    // The selected text is replaced by the keys; without the selection they would be added to the
    // 200 already there.
    form.EnterFrqTxt[1]->selectAll();
    QTest::keyClicks(form.EnterFrqTxt[1], "440");
    QCOMPARE(form.EnterFrqTxt[2]->text(), QStringLiteral("440"));
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(model.EnterFrqTxt[2], std::string("440"));
    QCOMPARE(model.UseTwoChk, 0);
    // OkClicked is still true from the first form, so the last check proves that Cancel resets it.
    ui::EntFrqFrm again(model);
    QTest::mouseClick(again.CancelBtn, Qt::LeftButton);
    QVERIFY(!model.OkClicked);
  }
};

QTEST_MAIN(EffectDialogFormsTest)
#include "EffectDialogFormsTest.moc"
