#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "editor/controls/ui/InputBoxFrm.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::controls::InputBoxModel;
using editor::controls::ui::InputBoxFrm;

class InputBoxFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheModel() {
    InputBoxModel m;
    m.Caption = "Sampling rate";
    m.Prompt = "Enter the other frequency (Hz) for sampling rate";
    m.SliderMin = 1000;
    m.SliderMax = 200000;
    m.Text = "44100";
    m.SliderValue = 44100;
    InputBoxFrm box(m);
    box.show();
    QCOMPARE(box.lblCaption->text(), QString("Sampling rate"));
    QCOMPARE(box.lbl->text(), QString("Enter the other frequency (Hz) for sampling rate"));
    QCOMPARE(box.Text1->text(), QString("44100"));
    QCOMPARE(box.Slider1->min, 1000.0);
    QCOMPARE(box.Slider1->max, 200000.0);
    QCOMPARE(box.Slider1->Value, 44100.0);
    QCOMPARE(box.btnOk->Caption(), QString("OK"));
    QCOMPARE(box.btnCancel->Caption(), QString("Cancel"));
    QCOMPARE(box.size(), QSize(400, 190));
    // The skinned controls are the only ones: no standard button or slider stands behind them.
    QVERIFY(box.findChildren<QPushButton*>().isEmpty());
    QVERIFY(box.findChildren<QSlider*>().isEmpty());
    QVERIFY(!qvtest::SaveScreenshot(&box, "InputBoxFrm_slider").isEmpty());
  }

  void typingAndTheSliderWriteTheModel() {
    InputBoxModel m;
    m.SliderMin = 1000;
    m.SliderMax = 200000;
    InputBoxFrm box(m);
    box.show();
    box.Text1->selectAll();
    QTest::keyClicks(box.Text1, "22050");
    QCOMPARE(m.Text, std::string("22050"));
    QCOMPARE(m.SliderValue, 22050);
    QCOMPARE(box.Slider1->Value, 22050.0);
    QTest::keyClicks(box.Text1, "x");  // not a number: kept as typed, the slider stays
    QCOMPARE(m.Text, std::string("22050x"));
    QCOMPARE(box.Slider1->Value, 22050.0);
    // The user drags the thumb to the left end of the track: the text follows.
    const int y = box.Slider1->height() / 2;
    const int thumb = box.Slider1->Logic().ThumbX() + 2;
    qvtest::SendMouse(box.Slider1, QEvent::MouseMove, QPointF(thumb, y));
    qvtest::SendMouse(box.Slider1, QEvent::MouseButtonPress, QPointF(thumb, y), Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(box.Slider1, QEvent::MouseMove, QPointF(0, y), Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(box.Slider1, QEvent::MouseButtonRelease, QPointF(0, y), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m.SliderValue, 1000);
    QCOMPARE(m.Text, std::string("1000"));
    QCOMPARE(box.Text1->text(), QString("1000"));
  }

  void onlyOkSetsOkClicked() {
    for (int way = 0; way < 4; ++way) {
      InputBoxModel m;
      m.HasSlider = false;
      InputBoxFrm box(m);
      box.show();
      QVERIFY(!box.Slider1->isVisibleTo(&box));
      if (way == 0) qvtest::ClickSkinned(box.btnOk);
      if (way == 1) qvtest::ClickSkinned(box.btnCancel);
      if (way == 2) qvtest::ClickSkinned(box.WinClosebtn1);
      if (way == 3) QTest::keyClick(&box, Qt::Key_Escape);
      QVERIFY(!box.isVisible());
      QCOMPARE(m.OkClicked, way == 0);
    }
  }

  void textOnlyBoxLooksAsDesigned() {
    InputBoxModel m;
    m.HasSlider = false;
    m.Caption = "Multi-Paste Insert";
    m.Prompt = "Enter no of times for Multi-paste.\r\nWave found in clipboard is 0:00:02, 88200 samples";
    m.Text = "3";
    InputBoxFrm box(m);
    QVERIFY(!qvtest::SaveScreenshot(&box, "InputBoxFrm").isEmpty());
  }
};

QTEST_MAIN(InputBoxFrmTest)
#include "InputBoxFrmTest.moc"
