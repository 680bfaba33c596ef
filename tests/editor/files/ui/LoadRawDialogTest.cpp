/*
 * Tests the format question for raw files, whose window keeps two layers of controls: standard
 * buttons that stay hidden and skinned ones that the user sees. A click on a skinned control has
 * to reach its hidden partner, and OK then leaves rate, channels, bits and offset in the shared
 * LoadRawFrm instance. Because that instance outlives a dialog, it is unloaded before each test.
 * The question for another rate is tried twice, with a scripted answer and with the real input
 * box.
 */
#include <QLocale>
#include <QtTest>

#include "editor/controls/ui/InputBoxFrm.h"
#include "editor/files/ui/LoadRawDialog.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"

using editor::files::LoadRawFrm;
using editor::files::ui::LoadRawDialog;

namespace {

// A left click in the middle of a skinned control, as the window system delivers it.
void ClickSkinned(QWidget* w) {
  // The pointer is moved there first, then pressed and released. The last argument tells which
  // buttons are held after the event: left on the press, none on the release. For a control of 80
  // by 24 the point is (40, 12).
  const QPointF mid(w->width() / 2.0, w->height() / 2.0);
  qvtest::SendMouse(w, QEvent::MouseMove, mid);
  qvtest::SendMouse(w, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(w, QEvent::MouseButtonRelease, mid, Qt::LeftButton, Qt::NoButton);
}

// Stands in for the rate question: it notes how it was asked and answers with a preset text. It
// gives a value each time, so a cancelled question is not covered by it.
class EnteredNumber : public editor::files::NumberQuestion {
 public:
  std::string text;
  std::optional<std::string> Ask(const std::string& prompt, const std::string& caption, int32_t min,
                                 int32_t max, int32_t value) override {
    // All five arguments are joined with bars, so one string comparison checks them and their
    // order.
    asked = prompt + "|" + caption + "|" + std::to_string(min) + "|" + std::to_string(max) + "|" +
            std::to_string(value);
    return text;
  }
  std::string asked;
};

}  // namespace

class LoadRawDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // The captions group their digits by locale; without a fixed one "11,025 Hz" would depend on
    // the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Drops what an earlier test chose, so each test meets the defaults: 44100 Hz, stereo, 16
    // bits, no offset.
    LoadRawFrm::Unload();
  }

  void showsDefaultsAndWritesChoicesBackOnOk() {
    LoadRawFrm& m = LoadRawFrm::Instance();
    LoadRawDialog d(m);
    QCOMPARE(d.windowTitle(), QString(" Choose format for loading a Raw/Snd/Binary file"));
    // The rates count from 0, so 2 is 44100. For channels and bits the options are used from 1:
    // channel option 1 is mono and 2 stereo, bits option 1 is 8 and 2 is 16.
    QVERIFY(d.FmtFreqOpn[2]->isChecked());
    QVERIFY(d.FmtChnOpn[2]->isChecked());
    QVERIFY(d.FmtBitsOpn[2]->isChecked());
    QCOMPARE(d.DataOffsetCmb->currentText(), QString("No Offset"));
    d.FmtFreqOpn[0]->setChecked(true);
    d.FmtChnOpn[1]->setChecked(true);
    d.FmtBitsOpn[1]->setChecked(true);
    d.DataOffsetCmb->setCurrentIndex(2);
    d.OKBtn->click();
    QVERIFY(m.OkClicked);
    QCOMPARE(m.Rate(), 11025);
    QCOMPARE(m.Channels(), 1);
    QCOMPARE(m.Bits(), 8);
    QCOMPARE(m.offset, 2);
  }

  void skinnedControlsShowAndSetTheHiddenOnes() {
    LoadRawFrm& m = LoadRawFrm::Instance();
    LoadRawDialog d(m);
    d.show();
    // The skinned buttons take the hidden ones' captions and state; only they are visible.
    const QString rates[4] = {"11,025 Hz", "22,050 Hz", "44,100 Hz", "Other Hz"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(d.optFreq[i]->Caption(), rates[i]);
      QCOMPARE(d.optFreq[i]->checked, i == 2);
      QVERIFY(!d.FmtFreqOpn[i]->isVisibleTo(&d));
    }
    // The fourth rate has no number yet, so it stays out of sight until one has been entered.
    QVERIFY(!d.optFreq[3]->isVisibleTo(&d));
    QCOMPARE(d.optChn[2]->Caption(), QString("Stereo"));
    QCOMPARE(d.optBits[1]->Caption(), QString(" 8 Bits"));
    QVERIFY(d.optChn[2]->checked && !d.optChn[1]->checked);
    QVERIFY(d.optBits[2]->checked && !d.optBits[1]->checked);
    QCOMPARE(d.btnOK->Caption(), QString("OK"));
    QCOMPARE(d.btnOther->Caption(), QString("Other"));
    QVERIFY(!d.OKBtn->isVisibleTo(&d));
    // A click on a skinned option checks its hidden button and unchecks the rest of its group.
    ClickSkinned(d.optFreq[1]);
    QVERIFY(d.FmtFreqOpn[1]->isChecked());
    QVERIFY(!d.FmtFreqOpn[2]->isChecked());
    QVERIFY(d.optFreq[1]->checked && !d.optFreq[2]->checked);
    QVERIFY(d.FmtChnOpn[2]->isChecked());  // the other groups stay
    ClickSkinned(d.optChn[1]);
    QVERIFY(d.FmtChnOpn[1]->isChecked() && !d.optChn[2]->checked);
    ClickSkinned(d.btnOK);
    QVERIFY(!d.isVisible());
    QVERIFY(m.OkClicked);
    // Rate and channels come from the two clicks; the bits were not touched and keep their default
    // of 16.
    QCOMPARE(m.Rate(), 22050);
    QCOMPARE(m.Channels(), 1);
    QCOMPARE(m.Bits(), 16);
  }

  void otherRateShowsItsOwnOption() {
    qvtest::UiFakes ui;
    auto q = std::make_unique<EnteredNumber>();
    q->text = "8000";
    // Install takes the ownership, so this plain pointer is kept for reading the question back. It
    // is good until the old question is put back at the end.
    auto* question = q.get();
    auto old = editor::files::NumberQuestions::Install(std::move(q));
    LoadRawFrm& m = LoadRawFrm::Instance();
    LoadRawDialog d(m);
    d.FmtFreqOthBtn->click();
    // The limits are 1000 and 200000, and the rate chosen so far, 44100, is offered as the
    // starting value.
    QCOMPARE(question->asked,
             std::string("Enter the other frequency (Hz) for sampling rate|Sampling rate|1000|200000|44100"));
    QVERIFY(d.optFreq[3]->isVisibleTo(&d));
    QVERIFY(d.optFreq[3]->checked && !d.optFreq[2]->checked);
    QCOMPARE(d.optFreq[3]->Caption(), QString("8,000 Hz"));
    QVERIFY(d.FmtFreqOpn[3]->isChecked());
    // Cancel refuses the load but does not undo the entered rate, which went into the instance
    // when the question was answered.
    d.CancelBtn->click();
    QVERIFY(!m.OkClicked);
    QCOMPARE(m.Rate(), 8000);  // kept for the next load
    // The installed question is program-wide, so the earlier one is restored for the tests that
    // follow.
    editor::files::NumberQuestions::Install(std::move(old));
  }

  void otherAsksThroughTheInputBox() {
    auto question = editor::files::ui::MakeWidgetNumberQuestion();
    // Both rounds enter the same number and differ only in the button, so an empty answer in the
    // second is due to Cancel alone.
    for (bool ok : {true, false}) {
      QString shownPrompt, shownCaption, shownText;
      int min = 0, max = 0, value = 0;
      platform::ui::SetModalRunner([&](QDialog& d) {
        auto& box = dynamic_cast<editor::controls::ui::InputBoxFrm&>(d);
        shownPrompt = box.lbl->text();
        shownCaption = box.lblCaption->text();
        shownText = box.Text1->text();
        min = box.Slider1->minimum();
        max = box.Slider1->maximum();
        value = box.Slider1->value();
        box.Text1->setText("8000");
        (ok ? box.btnOk : box.btnCancel)->click();
      });
      const auto answer = question->Ask("Enter the other frequency (Hz) for sampling rate",
                                        "Sampling rate", 1000, 200000, 44100);
      // Removed before the round ends, as the lambda refers to variables that live for one round.
      platform::ui::SetModalRunner({});
      QCOMPARE(shownPrompt, QString("Enter the other frequency (Hz) for sampling rate"));
      QCOMPARE(shownCaption, QString("Sampling rate"));
      QCOMPARE(shownText, QString("44100"));
      QCOMPARE(min, 1000);
      QCOMPARE(max, 200000);
      QCOMPARE(value, 44100);
      QCOMPARE(answer.has_value(), ok);
      // Read only after OK, since a cancelled answer is an empty optional with nothing to read.
      if (ok) QCOMPARE(*answer, std::string("8000"));
    }
  }
};

QTEST_MAIN(LoadRawDialogTest)
#include "LoadRawDialogTest.moc"
