#include <QtTest>

#include "editor/controls/ui/InputBoxFrm.h"

using editor::controls::ui::InputBoxFrm;

class InputBoxFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithItsDesignTexts() {
    InputBoxFrm box;
    QCOMPARE(box.lblCaption->text(), QString("Input Box"));
    QCOMPARE(box.lbl->text(), QString("q"));
    QCOMPARE(box.Text1->text(), QString("Text1"));
    QCOMPARE(box.Slider1->minimum(), 0);
    QCOMPARE(box.Slider1->maximum(), 100);
    QVERIFY(!box.OkClicked);
  }

  void textAndSliderKeepInStep() {
    InputBoxFrm box;
    box.Slider1->setRange(1000, 200000);
    box.Text1->setText("44100");
    QCOMPARE(box.Slider1->value(), 44100);
    // The user moves the slider: the text follows.
    box.Slider1->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(box.Text1->text(), QString("1000"));
    // Typed text is never rewritten: a number in another form, out of range, or not a number.
    struct Case { QString typed; int slider; };
    const Case cases[] = {{"007000", 7000}, {"300000", 200000}, {"12.5e3", 12500}, {"1~2", 12500}, {"", 12500}};
    for (const Case& c : cases) {
      box.Text1->setText(c.typed);
      QCOMPARE(box.Text1->text(), c.typed);
      QCOMPARE(box.Slider1->value(), c.slider);
    }
  }

  void onlyOkLeavesOkClicked() {
    for (int way = 0; way < 3; ++way) {
      InputBoxFrm box;
      box.show();
      box.Text1->setText("5");
      if (way == 0) box.btnOk->click();
      if (way == 1) box.btnCancel->click();
      if (way == 2) box.close();
      QVERIFY(!box.isVisible());
      QCOMPARE(box.OkClicked, way == 0);
    }
  }
};

QTEST_MAIN(InputBoxFrmTest)
#include "InputBoxFrmTest.moc"
