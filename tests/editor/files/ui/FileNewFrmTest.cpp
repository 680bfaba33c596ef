// The new-file dialog driven for real (offscreen) over its model.
#include <QtTest>

#include "editor/files/FileNewModel.h"
#include "editor/files/ui/FileNewFrm.h"
#include "platform/help/Help.h"
#include "support/DialogFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/SkinnedList.h"

using editor::files::FileNewModel;
using editor::files::ui::FileNewFrm;

namespace {

// Rows count from 0, so the ten rates are rows 0 to 9 and a higher number presses below them.
void ClickRow(FileNewFrm& d, int row) { qvtest::ClickListRow(d.SampleRateLst, row); }

}  // namespace

// Checks the dialog against its model in both directions. A test binds a model to a form before
// showing it; the form takes its first state from the model and writes choices back as they are
// made. The fakes are shared by all slots, the models and forms are not.
class FileNewFrmTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  void initTestCase() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanupTestCase() { ui_.reset(); }

  void showsThePresetFormatAndTheRows() {
    FileNewModel m;
    // The rate is found among the rows (44100 is row 2), two channels check stereo, and 16 checks
    // the 16-bit option. The length is not passed in; "00:10" is the preset.
    m.Prepare(44100, 2, 16);
    FileNewFrm d;
    d.Bind(m);
    d.show();
    QCOMPARE(d.windowTitle(), QString(" Create New Wave File"));
    QCOMPARE(int(d.SampleRateLst->ItemCount), 10);
    QCOMPARE(d.SampleRateLst->Logic().Items()[9], std::string("Other Hz"));
    QCOMPARE(int(d.SampleRateLst->SelectIndex), 2);
    // The skinned list in the dialogs' small font, all ten rows without a scroll strip.
    QCOMPARE(d.SampleRateLst->Logic().Font().points, 9.0);
    QVERIFY(!d.SampleRateLst->Logic().Font().bold);
    QVERIFY(!d.SampleRateLst->Logic().ScrollVisible());
    QCOMPARE(d.UserSampleRateTxt->text(), QString("44100"));
    QCOMPARE(d.DurationTxt->text(), QString("00:10"));
    QVERIFY(d.optStereo->checked && !d.optMono->checked);
    QVERIFY(d.opt16bit->checked && !d.opt8bit->checked);
    QCOMPARE(d.size(), QSize(360, 300));
    QVERIFY(!qvtest::SaveScreenshot(&d, "FileNewFrm").isEmpty());
  }

  void choicesReachTheModel() {
    FileNewModel m;
    m.Prepare(12345, 1, 8);  // a rate without a row of its own goes to the other row
    FileNewFrm d;
    d.Bind(m);
    d.show();
    QCOMPARE(int(d.SampleRateLst->SelectIndex), 9);
    QCOMPARE(d.UserSampleRateTxt->text(), QString("12345"));
    QVERIFY(d.optMono->checked && d.opt8bit->checked);
    // Row 3 stands for 8000, and choosing it replaces 12345 in the model and in the text field
    // alike.
    ClickRow(d, 3);
    QCOMPARE(int(d.SampleRateLst->SelectIndex), 3);
    QCOMPARE(m.UserSampleRateTxt, std::string("8000"));
    QCOMPARE(d.UserSampleRateTxt->text(), QString("8000"));
    // A press below the rows keeps the chosen row and its rate.
    ClickRow(d, 11);
    // Row 11 would be the twelfth, two beyond the last, so the press must not be taken as "Other
    // Hz" either.
    QCOMPARE(int(d.SampleRateLst->SelectIndex), 3);
    QCOMPARE(d.UserSampleRateTxt->text(), QString("8000"));
    // The model started as mono with 8 bits, so both flags have to turn over. Bits8 is true for
    // the smaller size, hence the negation below.
    qvtest::ClickSkinned(d.optStereo);
    qvtest::ClickSkinned(d.opt16bit);
    QVERIFY(m.Stereo && !m.Bits8);
    QVERIFY(!d.optMono->checked && !d.opt8bit->checked);
    // Emptied first, or the typed keys would be added to the preset time. The model is checked
    // before OK, so it follows the typing.
    d.DurationTxt->clear();
    QTest::keyClicks(d.DurationTxt, "1:30");
    QCOMPARE(m.DurationTxt, std::string("1:30"));
    qvtest::ClickSkinned(d.btnOK);
    QVERIFY(m.OkClicked);
    QVERIFY(!d.isVisible());
  }

  void cancelTheCloseBoxAndEscapeAnswerNo() {
    FileNewModel m;
    FileNewFrm d;
    d.Bind(m);
    for (int way = 0; way < 3; ++way) {
      // Set to true before each way of closing, so the false afterwards can only come from that
      // way and not from the round before.
      m.OkClicked = true;
      d.show();
      if (way == 0) qvtest::ClickSkinned(d.btnCancel);
      if (way == 1) qvtest::ClickSkinned(d.WinClosebtn1);
      if (way == 2) QTest::keyClick(&d, Qt::Key_Escape);
      QVERIFY(!m.OkClicked);
      QVERIFY(!d.isVisible());
    }
  }

  void helpOpensItsPage() {
    platform::help::HelpFileSet();
    FileNewModel m;
    FileNewFrm d;
    d.Bind(m);
    d.show();
    // Cleared so that the two entries are exactly the button's page and the page from F1.
    ui_->system.opened.clear();
    qvtest::ClickSkinned(d.btnHelp);
    QTest::keyClick(&d, Qt::Key_F1);
    QCOMPARE(ui_->system.opened.size(), size_t{2});
    QVERIFY(QString::fromStdString(ui_->system.opened[0]).endsWith("/help/QuilvatoneAudioEditor/910.html"));
  }
};

QTEST_MAIN(FileNewFrmTest)
#include "FileNewFrmTest.moc"
