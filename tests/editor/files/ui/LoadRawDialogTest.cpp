#include <QLocale>
#include <QtTest>

#include "editor/controls/ui/InputBoxFrm.h"
#include "editor/files/ui/LoadRawDialog.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"

using editor::files::LoadRawFrm;
using editor::files::ui::LoadRawDialog;

namespace {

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

class LoadRawDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LoadRawFrm::Unload();
  }

  void showsDefaultsAndWritesChoicesBackOnOk() {
    LoadRawFrm& m = LoadRawFrm::Instance();
    LoadRawDialog d(m);
    QCOMPARE(d.windowTitle(), QString(" Choose format for loading a Raw/Snd/Binary file"));
    QVERIFY(d.FmtFreqOpn[2]->isChecked());
    QVERIFY(d.FmtChnOpn[2]->isChecked());
    QVERIFY(d.FmtBitsOpn[2]->isChecked());
    QCOMPARE(d.DataOffsetCmb->currentText(), QString("No Offset"));
    QVERIFY(!d.FmtFreqOpn[3]->isVisibleTo(&d));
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

  void otherRateShowsItsOwnOption() {
    qvtest::UiFakes ui;
    auto q = std::make_unique<EnteredNumber>();
    q->text = "8000";
    auto* question = q.get();
    auto old = editor::files::NumberQuestions::Install(std::move(q));
    LoadRawFrm& m = LoadRawFrm::Instance();
    LoadRawDialog d(m);
    d.FmtFreqOthBtn->click();
    QCOMPARE(question->asked,
             std::string("Enter the other frequency (Hz) for sampling rate|Sampling rate|1000|200000|44100"));
    QVERIFY(d.FmtFreqOpn[3]->isVisibleTo(&d));
    QVERIFY(d.FmtFreqOpn[3]->isChecked());
    QCOMPARE(d.FmtFreqOpn[3]->text(), QString("8,000 Hz"));
    d.CancelBtn->click();
    QVERIFY(!m.OkClicked);
    QCOMPARE(m.Rate(), 8000);  // kept for the next load
    editor::files::NumberQuestions::Install(std::move(old));
  }

  void otherAsksThroughTheInputBox() {
    auto question = editor::files::ui::MakeWidgetNumberQuestion();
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
  }
};

QTEST_MAIN(LoadRawDialogTest)
#include "LoadRawDialogTest.moc"
