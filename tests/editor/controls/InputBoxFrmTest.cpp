/*
 * Drives the two input box windows, one with a slider and one without, through simulated keys and
 * mouse events, then reads both the widgets and the model behind them. Each box works directly on
 * the InputBoxModel it is given, so the model is declared before the box and outlives it. Typing
 * in Text1 updates the model text and, when the text is a number, the slider; dragging the thumb
 * updates the text in both places. The last slot goes through AskInputBox, with a modal runner
 * that answers the dialog in place of a user.
 */
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "editor/controls/ui/InputBoxFrm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::controls::InputBoxModel;
using editor::controls::ui::AskInputBox;
using editor::controls::ui::InputBoxFrm;
using editor::controls::ui::InputBoxSliderFrm;
using editor::controls::ui::InputBoxWindow;

namespace {

// Types Keys into a cleared Text1.
void Retype(InputBoxWindow& box, const QString& keys) {
  // Clearing and typing each change the text, so the box sees every intermediate state: "350"
  // passes through an empty text, "3" and "35".
  box.Text1->selectAll();
  box.Text1->del();
  QTest::keyClicks(box.Text1, keys);
}

}  // namespace

// QCOMPARE and QVERIFY return from the slot on failure, so the checks after a failed one do not
// run. Slots share no state.
class InputBoxFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void untouchedBoxesShowTheirDesignTexts() {
    InputBoxModel m;
    InputBoxFrm box(m);
    box.show();
    QCOMPARE(box.lblCaption->text(), QString("Input Box"));
    QCOMPARE(box.lbl->text(), QString("q"));
    QCOMPARE(box.Text1->text(), QString("Text1"));
    QCOMPARE(box.size(), QSize(425, 190));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    // The window type is a bit pattern that overlaps other types, so the mask isolates it and the
    // whole value is compared.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(box.Text1->palette().color(QPalette::Base), QColor(97, 97, 97));
    QCOMPARE(box.Text1->palette().color(QPalette::Text), QColor(204, 204, 204));
    QCOMPARE(box.btnOk->Caption(), QString("OK"));
    QCOMPARE(box.btnCancel->Caption(), QString("Cancel"));
    // Three ways to ask for focus: a window that is not active has no application focus widget,
    // but still remembers which child would get it.
    QCOMPARE(QApplication::focusWidget() == box.Text1 || box.Text1->hasFocus() || box.focusWidget() == box.Text1, true);
    InputBoxModel s;
    s.HasSlider = true;
    InputBoxSliderFrm slider(s);
    slider.show();
    QCOMPARE(slider.size(), QSize(400, 190));
    // Controls at their designed twips (15 a pixel).
    QCOMPARE(box.Text1->geometry(), QRect(24, 100, 369, 19));
    QCOMPARE(box.WinClosebtn1->geometry(), QRect(394, 3, 27, 20));
    QCOMPARE(slider.Text1->geometry(), QRect(296, 100, 49, 19));
    QCOMPARE(slider.Slider1->geometry(), QRect(56, 100, 217, 17));
    QCOMPARE(slider.btnOk->geometry(), QRect(184, 144, 85, 25));
    QVERIFY(slider.focusWidget() != slider.Text1);
    // Only skinned controls: no standard button or slider behind them.
    QVERIFY(box.findChildren<QPushButton*>().isEmpty());
    QVERIFY(slider.findChildren<QSlider*>().isEmpty());
  }

  // Ways 0 and 1 (the OK button, Return in the text) accept; ways 2 to 4 (Cancel, the close
  // button, Escape) do not. All five hide the box.
  void onlyOkLeavesOkClickedTrue() {
    for (int way = 0; way < 5; ++way) {
      InputBoxModel m;
      InputBoxFrm box(m);
      box.show();
      Retype(box, "12");
      if (way == 0) qvtest::ClickSkinned(box.btnOk);
      if (way == 1) QTest::keyClick(box.Text1, Qt::Key_Return);
      if (way == 2) qvtest::ClickSkinned(box.btnCancel);
      if (way == 3) qvtest::ClickSkinned(box.WinClosebtn1);
      if (way == 4) QTest::keyClick(&box, Qt::Key_Escape);
      QVERIFY(!box.isVisible());
      QCOMPARE(m.OkClicked, way <= 1);
      // The typed text reaches the model even when the box is cancelled, so a caller has to look
      // at OkClicked before using Text.
      QCOMPARE(m.Text, std::string("12"));
    }
  }

  void closingTheWindowKeepsAnEarlierAnswerAndF1IsNoKey() {
    InputBoxModel m;
    m.OkClicked = true;  // the answer of an earlier question: the box never resets it
    InputBoxFrm box(m);
    box.show();
    QTest::keyClick(&box, Qt::Key_F1);
    QVERIFY(box.isVisible());
    box.close();
    QVERIFY(!box.isVisible());
    QVERIFY(m.OkClicked);
  }

  void aLongPromptGrowsTheLabelOnly() {
    InputBoxModel m;
    m.Caption = "Multi-Paste Insert";
    m.Prompt = "Enter no of times for Multi-paste.\nWave found in clipboard is 0:00:02, 88200 samples\nThird line";
    m.Text = "3";
    InputBoxFrm box(m);
    box.show();
    // The prompt holds two line breaks, hence three lines; the font's own height keeps the check
    // independent of the installed font.
    const int line = QFontMetrics(box.lbl->font()).height();
    QVERIFY(box.lbl->height() >= 3 * line);
    QCOMPARE(box.lbl->pos(), QPoint(24, 48));  // 360, 720 twips
    QCOMPARE(box.size(), QSize(425, 190));
    QVERIFY(!qvtest::SaveScreenshot(&box, "InputBoxFrm").isEmpty());
  }

  void rightButtonDragsTheTitleStrip() {
    InputBoxModel m;
    InputBoxFrm box(m);
    box.show();
    const QPoint before = box.pos();
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonPress, QPointF(40, 10), Qt::RightButton, Qt::RightButton);
    // A move carries no button of its own, only the held ones. From (40, 10) to (70, 25) the
    // window must follow by (30, 15).
    qvtest::SendMouse(box.lbldrag, QEvent::MouseMove, QPointF(70, 25), Qt::NoButton, Qt::RightButton);
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonRelease, QPointF(70, 25), Qt::RightButton, Qt::NoButton);
    QCOMPARE(box.pos(), before + QPoint(30, 15));
  }

  void thumbMovesWriteTheText() {
    InputBoxModel m;
    m.HasSlider = true;
    InputBoxSliderFrm box(m);
    box.show();
    // The thumb's left edge can travel 217 - 11 = 206 pixels.
    const int track = box.Slider1->width() - 11;  // thumb 11 px wide
    struct Case {
      double max;
      int x;
      const char* text;
    };
    // With max 206 a pixel is worth 1, so x = 20 gives "20"; with max 103 it is worth 0.5, so x =
    // 25 gives "12.5".
    for (const Case c : {Case{double(track), 20, "20"}, Case{track / 2.0, 25, "12.5"}}) {
      box.Slider1->max = c.max;
      qvtest::DragThumbTo(box.Slider1, c.x);
      QCOMPARE(box.Text1->text(), QString(c.text));
      QCOMPARE(m.Text, std::string(c.text));
    }
    QVERIFY(!qvtest::SaveScreenshot(&box, "InputBoxSliderFrm").isEmpty());
  }

  void typedTextStaysAndNumbersMoveTheThumb() {
    InputBoxModel m;
    m.HasSlider = true;
    m.SliderMin = 0;
    m.SliderMax = 200;
    m.Text = "50";
    InputBoxSliderFrm box(m);
    box.show();
    QCOMPARE(box.Slider1->Value, 50.0);
    struct Case {
      const char* typed;
      double value;
    };
    // The cases share one box and depend on their order: "-" is no number and keeps the 7 of
    // "007". "120~10" stops counting as a number at the "~", leaving 120, and 350 is not cut to
    // SliderMax.
    for (const Case c : {Case{"1.5", 1.5}, Case{"007", 7}, Case{"-", 7}, Case{"120~10", 120}, Case{"350", 350}}) {
      Retype(box, c.typed);
      QCOMPARE(box.Text1->text(), QString(c.typed));
      QCOMPARE(box.Slider1->Value, c.value);
    }
    qvtest::ClickSkinned(box.btnOk);
    QCOMPARE(m.Text, std::string("350"));
    QVERIFY(m.OkClicked);
  }

  void askChoosesTheBoxByTheSliderRange() {
    for (bool slider : {true, false}) {
      InputBoxModel m;
      m.HasSlider = slider;
      QString shown;
      // Called with the dialog instead of letting it block; the cast relies on AskInputBox passing
      // an InputBoxWindow.
      platform::ui::SetModalRunner([&](QDialog& d) {
        shown = d.objectName();
        qvtest::ClickSkinned(static_cast<InputBoxWindow&>(d).btnOk);
      });
      AskInputBox(m);
      // The runner is global and captures a local by reference, so it is removed before the
      // checks, which may return early.
      platform::ui::SetModalRunner({});
      QCOMPARE(shown, QString(slider ? "InputBoxSliderFrm" : "InputBoxFrm"));
      QVERIFY(m.OkClicked);
    }
  }
};

QTEST_MAIN(InputBoxFrmTest)
#include "InputBoxFrmTest.moc"
