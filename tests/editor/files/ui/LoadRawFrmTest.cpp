/*
 * Tests the raw format window in which skinned controls are the only ones and the model holds each
 * choice. A click writes to the shared LoadRawModel at once, so OK and Cancel decide just the
 * answer, not whether rate, channels, bits and offset are kept. The model outlives the forms,
 * which is why it is unloaded before each test. The later tests cover how Escape is shared between
 * the offset list and the window, and the question for another rate, first scripted and then with
 * the real slider box.
 */
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "editor/controls/TextQuestion.h"
#include "editor/controls/ui/InputBoxFrm.h"
#include "editor/controls/ui/InputBoxQuestion.h"
#include "editor/controls/ui/SkinLook.h"
#include "editor/files/ui/LoadRawFrm.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::files::LoadRawModel;
using editor::files::ui::LoadRawFrm;

namespace {

// Answers the rate question without a window: the arguments are kept in one string for comparison,
// and the preset text is returned as if the user had typed it.
class EnteredNumber : public editor::files::NumberQuestion {
 public:
  std::string text;
  std::optional<std::string> Ask(const std::string& prompt, const std::string& caption, int32_t min,
                                 int32_t max, int32_t value) override {
    asked = prompt + "|" + caption + "|" + std::to_string(min) + "|" + std::to_string(max) + "|" +
            std::to_string(value);
    return text;
  }
  std::string asked;
};

}  // namespace

class LoadRawFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // The expected captions have a comma between the thousands, which comes from the locale and
    // not from the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Without this a rate, offset or answer left by one test would be the starting state of the
    // next.
    LoadRawModel::Unload();
  }

  void showsDefaultsAndWritesChoicesIntoTheModel() {
    LoadRawModel& m = LoadRawModel::Instance();
    LoadRawFrm d(m);
    d.show();
    QCOMPARE(d.windowTitle(), QString(" Choose format for loading a Raw/Snd/Binary file"));
    // A plain-style window (its own title bar) in the skin's colours.
    QVERIFY(!(d.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(65, 65, 65));
    QCOMPARE(d.palette().color(QPalette::WindowText), QColor(204, 204, 204));
    QCOMPARE(d.palette().color(QPalette::Disabled, QPalette::WindowText),
             editor::controls::ui::SkinPalette().color(QPalette::Disabled, QPalette::WindowText));
    // Only skinned buttons: no standard control holds a second copy of a choice.
    QVERIFY(d.findChildren<QRadioButton*>().isEmpty());
    QVERIFY(d.findChildren<QPushButton*>().isEmpty());
    const QString rates[4] = {"11,025 Hz", "22,050 Hz", "44,100 Hz", "Other Hz"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(d.optFreq[i]->Caption(), rates[i]);
      QCOMPARE(d.optFreq[i]->checked, i == 2);
    }
    // Laid out from the start with the caption "Other Hz", but not shown until a rate has been
    // entered.
    QVERIFY(!d.optFreq[3]->isVisibleTo(&d));
    QCOMPARE(d.optChn[2]->Caption(), QString("Stereo"));
    QCOMPARE(d.optBits[1]->Caption(), QString(" 8 Bits"));
    QVERIFY(d.optChn[2]->checked && !d.optChn[1]->checked);
    QVERIFY(d.optBits[2]->checked && !d.optBits[1]->checked);
    QCOMPARE(d.btnOK->Caption(), QString("OK"));
    QCOMPARE(d.btnOther->Caption(), QString("Other"));
    // The list gives its rows and the chosen index separately, so the shown text is looked up with
    // both.
    QCOMPARE(d.DataOffsetCmb->Logic().Items()[d.DataOffsetCmb->SelectedIndex], std::string("No Offset"));
    // A click on an option writes the choice and unchecks the rest of its group.
    qvtest::ClickSkinned(d.optFreq[0]);
    // Checked before OK is clicked: the model already has the choice at this point.
    QCOMPARE(m.freqOption, 0);
    QVERIFY(d.optFreq[0]->checked && !d.optFreq[2]->checked);
    QVERIFY(m.stereo && d.optChn[2]->checked);  // the other groups stay
    qvtest::ClickSkinned(d.optChn[1]);
    QVERIFY(!m.stereo && d.optChn[1]->checked && !d.optChn[2]->checked);
    qvtest::ClickSkinned(d.optBits[1]);
    QVERIFY(!m.sixteenBits);
    // "Offset 2 bytes" picked in the skinned list: a click opens it, a click on the row chooses.
    qvtest::ClickSkinned(d.DataOffsetCmb->Box());
    QVERIFY(d.DataOffsetCmb->Logic().ListVisible());
    QVERIFY(!qvtest::SaveScreenshot(&d, "LoadRawFrm-offset").isEmpty());
    // The row height is in twips while mouse events are in pixels. With rows of 240 twips at 15
    // twips a pixel, for example, a row is 16 pixels high, and 2.5 rows give y = 40, the middle of
    // row 2, which spans 32 to 48.
    const double rowPx = d.DataOffsetCmb->Logic().RowHeight() / d.DataOffsetCmb->Box()->TwipsPerPixel();
    const QPointF row2(20, rowPx * 2.5);
    // The open list is a widget apart from the box, so the events go to it and the point counts
    // from its own corner.
    qvtest::SendMouse(d.DataOffsetCmb->List(), QEvent::MouseMove, row2);
    qvtest::SendMouse(d.DataOffsetCmb->List(), QEvent::MouseButtonPress, row2, Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(d.DataOffsetCmb->List(), QEvent::MouseButtonRelease, row2, Qt::LeftButton, Qt::NoButton);
    // Choosing a row closes the list as well; its index 2 is the offset in bytes.
    QVERIFY(!d.DataOffsetCmb->Logic().ListVisible());
    QCOMPARE(m.offset, 2);
    QVERIFY(!qvtest::SaveScreenshot(&d, "LoadRawFrm").isEmpty());
    qvtest::ClickSkinned(d.btnOK);
    QVERIFY(!d.isVisible());
    QVERIFY(m.OkClicked);
    QCOMPARE(m.Rate(), 11025);
    QCOMPARE(m.Channels(), 1);
    QCOMPARE(m.Bits(), 8);
    QCOMPARE(m.offset, 2);
  }

  void escapeClosingTheOffsetListLeavesTheDialogOpen() {
    LoadRawModel& m = LoadRawModel::Instance();
    LoadRawFrm d(m);
    d.show();
    // A widget gets the keyboard focus only in an active window, and the list below is to have it.
    QApplication::setActiveWindow(&d);
    qvtest::ClickSkinned(d.DataOffsetCmb->Box());
    QVERIFY(d.DataOffsetCmb->Logic().ListVisible());
    d.DataOffsetCmb->setFocus();
    // The key is used up by the open list. The same key on the same control closes the dialog
    // further down, once the list is shut.
    QTest::keyClick(d.DataOffsetCmb, Qt::Key_Escape);
    QVERIFY(!d.DataOffsetCmb->Logic().ListVisible());
    QVERIFY(d.isVisible());
    // A press on the background closes an open list.
    qvtest::ClickSkinned(d.DataOffsetCmb->Box());
    // Sent to the dialog itself near its corner, so it hits no control. The press alone is enough
    // to shut the list.
    qvtest::SendMouse(&d, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d.DataOffsetCmb->Logic().ListVisible());
    QTest::keyClick(d.DataOffsetCmb, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
  }

  void cancelAndEscapeAnswerCancel() {
    LoadRawModel& m = LoadRawModel::Instance();
    for (bool escape : {false, true}) {
      m.OkClicked = true;  // the answer of an earlier load
      LoadRawFrm d(m);
      d.show();
      if (escape) QTest::keyClick(&d, Qt::Key_Escape);
      else qvtest::ClickSkinned(d.btnCancel);
      QVERIFY(!d.isVisible());
      QVERIFY(!m.OkClicked);
      // Both ways count as Cancel; the form keeps closing by the title bar's box apart from them.
      QVERIFY(!d.closedByCloseBox());
    }
  }

  void otherRateShowsItsOwnOption() {
    qvtest::UiFakes ui;
    auto q = std::make_unique<EnteredNumber>();
    q->text = "8000";
    // Kept for reading the question back, because the ownership moves to Install on the next line.
    auto* question = q.get();
    auto old = editor::files::NumberQuestions::Install(std::move(q));
    LoadRawModel& m = LoadRawModel::Instance();
    LoadRawFrm d(m);
    d.show();
    qvtest::ClickSkinned(d.btnOther);
    // The range is 1000 to 200000 and the starting value is the model's current rate.
    QCOMPARE(question->asked,
             std::string("Enter the other frequency (Hz) for sampling rate|Sampling rate|1000|200000|44100"));
    QVERIFY(d.optFreq[3]->isVisibleTo(&d));
    QVERIFY(d.optFreq[3]->checked && !d.optFreq[2]->checked);
    QCOMPARE(d.optFreq[3]->Caption(), QString("8,000 Hz"));
    // Option 3 makes Rate() give the entered number instead of one of the three fixed rates.
    QCOMPARE(m.freqOption, 3);
    qvtest::ClickSkinned(d.btnCancel);
    QVERIFY(!m.OkClicked);
    QCOMPARE(m.Rate(), 8000);  // kept for the next load
    // Puts back the question that was installed before, since it is shared by the whole program.
    editor::files::NumberQuestions::Install(std::move(old));
  }

  void otherAsksThroughTheInputBox() {
    auto question = editor::files::ui::MakeWidgetNumberQuestion();
    // Takes out the current text question and keeps it, so that the real input box can be
    // installed next and the old one returned at the end. Here the number question depends on an
    // installed text question.
    auto previous = editor::controls::TextQuestions::Install(nullptr);
    editor::controls::ui::InstallInputBoxQuestion();
    for (bool ok : {true, false}) {
      QString shownPrompt, shownCaption, shownText;
      int min = 0, max = 0, value = 0;
      platform::ui::SetModalRunner([&](QDialog& d) {
        // A cast to a reference throws when another kind of window was opened, so a wrong box ends
        // the test instead of being read.
        auto& box = dynamic_cast<editor::controls::ui::InputBoxSliderFrm&>(d);
        shownPrompt = box.lbl->text();
        shownCaption = box.lblCaption->text();
        shownText = box.Text1->text();
        min = static_cast<int>(box.Slider1->min);
        max = static_cast<int>(box.Slider1->max);
        value = static_cast<int>(box.Slider1->Value);
        // Selected first so that the typing replaces 44100. On the way the text is 8, 80 and 800,
        // all below the minimum of 1000, so the slider is compared after the last key.
        box.Text1->selectAll();
        QTest::keyClicks(box.Text1, "8000");
        QCOMPARE(static_cast<int>(box.Slider1->Value), 8000);  // the slider follows the typing
        if (ok) QVERIFY(!qvtest::SaveScreenshot(&box, "InputBoxSliderFrm_sampling_rate").isEmpty());
        // The cast gives both branches one common pointer type. Apart from the button the two
        // rounds are alike.
        qvtest::ClickSkinned(ok ? static_cast<QWidget*>(box.btnOk) : box.btnCancel);
      });
      const auto answer = question->Ask("Enter the other frequency (Hz) for sampling rate",
                                        "Sampling rate", 1000, 200000, 44100);
      // The lambda refers to variables of this round, so it must not stay installed beyond it.
      platform::ui::SetModalRunner({});
      QCOMPARE(shownPrompt, QString("Enter the other frequency (Hz) for sampling rate"));
      QCOMPARE(shownCaption, QString("Sampling rate"));
      QCOMPARE(shownText, QString("44100"));
      QCOMPARE(min, 1000);
      QCOMPARE(max, 200000);
      QCOMPARE(value, 44100);
      QCOMPARE(answer.has_value(), ok);
      if (ok) QCOMPARE(*answer, std::string("8000"));
    }
    editor::controls::TextQuestions::Install(std::move(previous));
  }
};

QTEST_MAIN(LoadRawFrmTest)
#include "LoadRawFrmTest.moc"
