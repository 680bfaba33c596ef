// The equalizer and band pass forms over their models, clicked for real (offscreen).
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/ui/EqualizerForms.h"
#include "fakes/FakeSystem.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::equalizer;

namespace {
// Clicks through both forms offscreen and checks what their models hand on. Edits go from the
// widgets into the model, OK fills the shared curve and saves the settings, and Cancel empties the
// curve. SharedGains reads that global curve, whose bands count from 1, so element 0 is skipped.
std::vector<int32_t> SharedGains() {
  const auto& c = SharedBandGainCurve();
  return std::vector<int32_t>(c.Gains.begin() + 1, c.Gains.begin() + 1 + c.BandCount);
}
}  // namespace

class EqualizerFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qvtest::InstallQtTestSystem();
  }

  void equalizerWritesTheClampedCurveAndRemembersIt() {
    // Must be stored before SetWorkingMode, which loads the curve into the model.
    editor::core::SetIniValue("Equalizer", "Curve", "50,38,25,12,0,-12,-25,-38");
    EqualizerModel model;
    model.SetWorkingMode(0, false);
    ui::EqualizerFrm form(model);
    QCOMPARE(form.BandCountBox->value(), 8);
    QCOMPARE(form.GainsTxt->text(), QStringLiteral("50,38,25,12,0,-12,-25,-38"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "EqualizerFrm").isEmpty());
    form.BandCountBox->setValue(3);
    // Lowering the count rewrites the text at once and drops the gains of the removed bands.
    QCOMPARE(form.GainsTxt->text(), QStringLiteral("50,38,25"));
    // Blanks are accepted, and OK limits the values: 80 becomes 50 and −60 becomes −50.
    form.GainsTxt->setText("80, 7, -60");
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(SharedGains(), (std::vector<int32_t>{50, 7, -50}));
    QCOMPARE(editor::core::GetIniValue("Equalizer", "Curve", ""), std::string("50,7,-50"));
    EqualizerModel next;
    next.SetWorkingMode(0, true);
    ui::EqualizerFrm cancel(next);
    QTest::mouseClick(cancel.CancelBtn, Qt::LeftButton);
    QCOMPARE(SharedBandGainCurve().BandCount, 0);
  }

  void bandPassWritesPassedAndStoppedBands() {
    BandPassModel model;
    model.Load();
    ui::BandPassFrm form(model);
    QCOMPARE(form.BandCountBox->value(), 10);
    form.BandCountBox->setValue(8);
    // The box lists the passed bands by number from 1. Bands 3 and 4 get 7 and the other six −50.
    form.PassedTxt->setText("3,4");
    QVERIFY(!qvtest::SaveScreenshot(&form, "BandPassFrm").isEmpty());
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
    QVERIFY(model.OkClicked);
    QCOMPARE(SharedGains(), (std::vector<int32_t>{-50, -50, 7, 7, -50, -50, -50, -50}));
    BandPassModel again;
    again.Load();
    QCOMPARE(again.BandCount(), 8);
    ui::BandPassFrm cancel(again);
    QCOMPARE(cancel.PassedTxt->text(), QStringLiteral("3,4"));
    QTest::mouseClick(cancel.CancelBtn, Qt::LeftButton);
    QCOMPARE(SharedBandGainCurve().BandCount, 0);
  }
};

QTEST_MAIN(EqualizerFormsTest)
#include "EqualizerFormsTest.moc"
