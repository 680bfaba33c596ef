// The length, start-and-end and folder dialogs of the editing window, driven for real (offscreen)
// over their models, with their screenshots.
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "editor/core/base/TimeText.h"
#include "editor/editwindow/ChosFldrModel.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/editwindow/EntStEndModel.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "editor/editwindow/ui/EntDurFrm.h"
#include "editor/editwindow/ui/EntStEndFrm.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/DialogFakes.h"
#include "support/DialogTyping.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

using namespace editor::editwindow;
using namespace editor::editwindow::ui;
using qvtest::Key;
using qvtest::Retype;

namespace {

// The user types Digit into field Field (1 hours, 2 minutes, 3 seconds) of Box.
void TypeField(DurationTextBox* box, int field, int digit) { qvtest::TypeDurationField(box, field, digit); }

// The length dialog as Change Size fills it: both the file's length.
void Fill(EntDurModel& m, int64_t samples) {
  m.Caption = " Change Size (Duration)";
  m.PromptLbl = "Enter New Size:";
  m.Rate = 44100;
  m.CurSizeDurLbl = editor::core::SecondsToTimeText(double(samples) / 44100);
  m.CurSizeSmpLbl = std::to_string(samples);
  // Both flags are up while the two texts are set, so neither text is recomputed from the other.
  // At 100001 samples the duration reads 0:00:02, and turning that back into samples would give
  // 88200.
  m.WaiteForUpdateDur = m.WaiteForUpdateSamp = true;
  m.SetEnterDurTxt(m.CurSizeDurLbl);
  m.SetEnterSmpTxt(m.CurSizeSmpLbl);
  m.WaiteForUpdateDur = m.WaiteForUpdateSamp = false;
}

// The one-byte contents are enough because the chooser's tests depend on names and extensions, not
// on audio data.
void MakeFiles(const std::string& folder, std::initializer_list<const char*> names) {
  std::filesystem::create_directories(folder);
  for (const char* name : names) std::ofstream(folder + "/" + name) << "x";
}

}  // namespace

// QtTest runs init before and cleanup after every test slot, so each one starts with new fakes and
// no modal runner. The length dialog and the typing test show their windows directly over a model;
// the start-and-end test goes through AskStartEnd, where the runner plays the user.
class ValueDialogsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  void init() {
    ui_ = std::make_unique<qvtest::DialogFakes>();
    InstallEntStEndFrm();
  }
  void cleanup() {
    // The runners hold references to locals of the finished test, so they must be gone before the
    // next one opens a dialog.
    platform::ui::SetModalRunner({});
    ui_.reset();
  }

  void theLengthDialogReturnsTheCallersValueUntouchedAndFollowsTheUsersEdits() {
    // 100001 samples are about 2.27 s and show as 0:00:02. If the box wrote its whole seconds back
    // on a repaint, the count would fall to 88200; a count of 1 would be lost altogether.
    for (int64_t start : {100001, 1}) {
      EntDurModel m;
      Fill(m, start);
      EntDurFrm d(m);
      d.show();
      d.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      // Showing, activation and focus repaint the box; none of it reaches the sample count.
      d.DurationTextBox1->Face()->setFocus();
      // Moving on to the sample box also makes the duration box lose the focus, the other moment
      // at which it could write back.
      d.EnterSmpTxt->setFocus();
      QCOMPARE(d.EnterSmpTxt->text(), QString::number(start));
      qvtest::ClickSkinned(d.btnOk);
      QVERIFY(m.OkClicked && !d.isVisible());
      QCOMPARE(m.EnterSmpTxt(), std::to_string(start));
    }
    EntDurModel m;
    Fill(m, 100001);
    EntDurFrm d(m);
    d.show();
    QCOMPARE(d.size(), QSize(400, 200));
    QCOMPARE(d.lblCaption->text(), QString(" Change Size (Duration)"));
    QCOMPARE(d.PromptLbl->text(), QString("Enter New Size:"));
    QCOMPARE(d.RefSizeLbl->text(), QString("Current File Size:"));
    QCOMPARE(d.CurSizeSmpLbl->text(), QString("100001"));
    QCOMPARE(d.CurSizeDurLbl->text(), QString("0:00:02"));
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntDurFrm").isEmpty());
    // One minute in the box.
    TypeField(d.DurationTextBox1, 3, 0);
    // Seconds were cleared first, so the box now holds 0:01:00, and 60 x 44100 gives 2646000
    // samples.
    TypeField(d.DurationTextBox1, 2, 1);
    QCOMPARE(d.DurationTextBox1->GetTime(), 60.0f);
    QCOMPARE(m.EnterSmpTxt(), std::string("2646000"));
    QCOMPARE(d.EnterSmpTxt->text(), QString("2646000"));
    // The other direction: 88200 / 44100 is 2 s, and both the model's text and the box follow.
    Retype(d.EnterSmpTxt, "88200");
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.EnterDurTxt(), std::string("0:00:02"));
    // An emptied sample box is no new length, so the duration stays at its last value instead of
    // dropping to zero.
    Retype(d.EnterSmpTxt, "");
    QCOMPARE(m.EnterDurTxt(), std::string("0:00:02"));
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    platform::help::HelpFileSet();
    QTest::keyClick(&d, Qt::Key_F1);
    QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith("/941.html"));
    // Set by hand so that the check after Cancel proves the button clears it, not just that it was
    // never set.
    m.OkClicked = true;
    qvtest::ClickSkinned(d.btnCancel);
    QVERIFY(!m.OkClicked && !d.isVisible());
  }

  void theLengthDialogReportsAnOverflowAndKeepsBothTexts() {
    EntDurModel m;
    m.Rate = 96000;
    Fill(m, 0);
    // Fill sets the rate to 44100, so 96000 has to be put back after it. With zero samples the
    // duration text is the same at either rate.
    m.Rate = 96000;
    EntDurFrm d(m);
    d.show();
    TypeField(d.DurationTextBox1, 1, 1);
    // One hour is 3600 s, and 3600 x 96000 is 345600000, still inside 32 bits.
    QCOMPARE(m.EnterSmpTxt(), std::string("345600000"));
    ui_->messages.Allow();
    // The 2 joins the 1 already in the hours field. 43200 s x 96000 is 4147200000, past the 32-bit
    // limit of 2147483647.
    Key(d.DurationTextBox1->Face(), Qt::Key_2);  // 12 h at 96000 Hz
    QCOMPARE(ui_->messages.Texts(), std::vector<std::string>{"Overflow"});
    QCOMPARE(m.EnterSmpTxt(), std::string("345600000"));
    // The sample text keeps its last good value while the duration keeps the new one, here as
    // plain seconds.
    QCOMPARE(m.EnterDurTxt(), std::string("43200"));
    // Both flags must be down again after the failure; with one still up, the next edit would not
    // reach its partner. The retyped 192000 proves that it does: 192000 / 96000 is 2 s.
    QVERIFY(!m.WaiteForUpdateDur && !m.WaiteForUpdateSamp);
    Retype(d.EnterSmpTxt, "192000");
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
  }

  void startAndEndAreReadAsTypedAndRefusedOutsideTheFile() {
    // A 0 is raised to sample 1, a start behind the end is swapped with it, and 5000, the length
    // of the file, still counts as inside.
    struct Case {
      const char* start;
      const char* end;
      std::optional<std::pair<int32_t, int32_t>> result;
    } cases[] = {{"0", "0", std::make_pair(1, 1)},
                 {"900", "100", std::make_pair(100, 900)},
                 {"1", "5000", std::make_pair(1, 5000)}};
    for (const auto& c : cases) {
      platform::ui::SetModalRunner([&](QDialog& dialog) {
        auto* d = qobject_cast<EntStEndFrm*>(&dialog);
        // A failed QVERIFY returns only from the lambda, not from the test, but it does stop the
        // null pointer from being used below.
        QVERIFY(d);
        Retype(d->EnterSmp1Txt, c.start);
        Retype(d->EnterSmp2Txt, c.end);
        qvtest::ClickSkinned(d->btnOk);
      });
      const auto got = AskStartEnd(10, 20, 5000, 8000);
      QVERIFY2(got == c.result, (std::string(c.start) + " " + c.end + " -> " + (got ? std::to_string(got->first) + "," + std::to_string(got->second) : "none")).c_str());
    }
    // A start past the file: the message, then the dialog again with 6000 still typed.
    int shown = 0;
    std::vector<QString> typed;
    // A refused value brings the dialog back, so this runner is called twice: the first round
    // types 6000 into a file of 5000 samples, the second cancels.
    platform::ui::SetModalRunner([&](QDialog& dialog) {
      auto* d = qobject_cast<EntStEndFrm*>(&dialog);
      QVERIFY(d);
      typed.push_back(d->EnterSmp1Txt->text());
      if (shown++ == 0) {
        QCOMPARE(d->size(), QSize(530, 220));
        QCOMPARE(d->EnterSmp1Txt->text(), QString("10"));
        QCOMPARE(d->EnterSmp2Txt->text(), QString("20"));
        QCOMPARE(d->CurSizeSmpLbl->text(), QString("5000"));
        Retype(d->EnterSmp1Txt, "6000");
        qvtest::ClickSkinned(d->btnOk);
      } else {
        qvtest::ClickSkinned(d->btnCancel);
      }
    });
    ui_->messages.Allow();
    QCOMPARE(AskStartEnd(10, 20, 5000, 8000), std::nullopt);
    QCOMPARE(ui_->messages.Texts(),
             std::vector<std::string>{"Start value is out of limit.\r\nEnter value with in the duration of the file."});
    // The text is noted before each round edits it, so the second entry shows that the refused
    // 6000 was kept and not reset to 10.
    QCOMPARE(typed, (std::vector<QString>{"10", "6000"}));
    ui_->messages.Allow();
    // The new runner counts with the same variable, so without the reset it would go straight to
    // its closing branch.
    shown = 0;
    platform::ui::SetModalRunner([&](QDialog& dialog) {
      auto* d = qobject_cast<EntStEndFrm*>(&dialog);
      QVERIFY(d);
      if (shown++ == 0) {
        // 5001 is the smallest end that is refused, one past the 5000 accepted above.
        Retype(d->EnterSmp2Txt, "5001");
        qvtest::ClickSkinned(d->btnOk);
      } else {
        // The window's own close button counts as a cancel, so AskStartEnd returns no pair.
        qvtest::ClickSkinned(d->WinClosebtn1);
      }
    });
    QCOMPARE(AskStartEnd(10, 20, 5000, 8000), std::nullopt);
    QCOMPARE(ui_->messages.shown.back().text,
             std::string("End value is out of limit.\r\nEnter value with in the duration of the file."));
  }

  void typingOneEndLeavesTheOtherAlone() {
    EntStEndModel m;
    m.Rate = 8000;
    // At 8000 Hz the texts agree with each other: 1 s is 8000 samples, 3 s is 24000 and the whole
    // 5 s are 40000.
    m.Positions[0] = {"0:00:01", "8000"};
    m.Positions[1] = {"0:00:03", "24000"};
    m.CurSizeDurLbl = "0:00:05";
    m.CurSizeSmpLbl = "40000";
    EntStEndFrm d(m);
    d.show();
    QCOMPARE(d.DurationTextBox1->GetTime(), 1.0f);
    QCOMPARE(d.DurationTextBox2->GetTime(), 3.0f);
    // 16000 / 8000 moves the first box to 2 s. The second pair is then checked in the model and in
    // the window, since either could pick up the change by mistake.
    Retype(d.EnterSmp1Txt, "16000");
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.Positions[0].Dur, std::string("0:00:02"));
    QCOMPARE(m.Positions[1].Dur, std::string("0:00:03"));
    QCOMPARE(m.Positions[1].Smp, std::string("24000"));
    QCOMPARE(d.DurationTextBox2->GetTime(), 3.0f);
    QCOMPARE(d.EnterSmp2Txt->text(), QString("24000"));
    // The reverse case: 4 s in the second box gives 32000 samples, and the first position keeps
    // the 16000 typed above.
    TypeField(d.DurationTextBox2, 3, 4);
    QCOMPARE(m.Positions[1].Smp, std::string("32000"));
    QCOMPARE(m.Positions[0].Smp, std::string("16000"));
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntStEndFrm").isEmpty());
    platform::help::HelpFileSet();
    qvtest::ClickSkinned(d.btnHelp);
    QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith("/942.html"));
  }

  void theFolderChooserFiltersIgnoringCaseAndKeepsItsPlaceForTheRun() {
    const std::string folder = qvtest::MakeTempSubdir("chooser");
    // Four of the five names match the audio filter; their mixed case shows that extensions are
    // compared without regard to it.
    MakeFiles(folder, {"a.wav", "B.WAV", "c.Mp3", "d.au", "e.txt"});
    std::filesystem::create_directories(folder + "/inner");
    const std::string empty = folder + "/inner";
    ChosFldrModel m;
    // The second entry does not exist and serves as the drive that cannot be listed further down.
    m.ListDrives = [] { return std::vector<std::string>{"/", "/no-such-mount"}; };
    m.SetFolder(folder);
    ChosFldrFrm d(m);
    d.show();
    QCOMPARE(d.size(), QSize(401, 282));
    QCOMPARE(d.FileTypeCmb->currentText(), QString("Audio files (Wav, Mp3, Au)"));
    QCOMPARE(d.FilesLbl->text(), QString("4 files selected"));
    QCOMPARE(d.FileLst->count(), 4);
    QCOMPARE(d.FileLst->selectedItems().size(), 4);
    // The list shows what will be taken and is not a place to choose: everything in it is selected
    // and it is disabled.
    QVERIFY(!d.FileLst->isEnabled());
    QCOMPARE(d.SelTxt->text(), QString::fromStdString(folder));
    QVERIFY(!d.FolderLst->findItems("inner", Qt::MatchExactly).isEmpty());
    QVERIFY(!qvtest::SaveScreenshot(&d, "ChosFldrFrm").isEmpty());
    d.FileTypeCmb->setCurrentIndex(1);
    // QComboBox sends activated only for a choice by the user, so setCurrentIndex alone would
    // leave the dialog's handler uncalled.
    emit d.FileTypeCmb->activated(1);
    QCOMPARE(d.FilesLbl->text(), QString("2 files selected"));
    // The names keep their own case but sort without it; a plain byte order would put B.WAV before
    // a.wav.
    QCOMPARE(m.SelectedPaths(), (std::vector<std::string>{folder + "/a.wav", folder + "/B.WAV"}));
    d.FileTypeCmb->setCurrentIndex(0);
    emit d.FileTypeCmb->activated(0);
    QCOMPARE(d.FilesLbl->text(), QString("4 files selected"));
    QCOMPARE(d.FileLst->selectedItems().size(), 4);
    // This filter is left chosen to the end of the test, where a second window must start with it.
    d.FileTypeCmb->setCurrentIndex(2);
    emit d.FileTypeCmb->activated(2);

    // A click on a folder opens it; an empty one selects nothing.
    d.FolderLst->itemClicked(d.FolderLst->findItems("inner", Qt::MatchExactly).front());
    QCOMPARE(d.FilesLbl->text(), QString("No files selected"));
    QCOMPARE(d.SelTxt->text(), QString::fromStdString(empty));
    QVERIFY(m.SelectedPaths().empty());
    d.FolderLst->itemClicked(d.FolderLst->item(0));  // [..]
    QCOMPARE(d.SelTxt->text(), QString::fromStdString(folder));
    // A mount point that cannot be listed leaves the drive where it was.
    const QString before = d.DriveLst->currentText();
    emit d.DriveLst->activated(1);
    QCOMPARE(d.DriveLst->currentText(), before);
    QCOMPARE(m.LastDrive, before.toStdString());
    QCOMPARE(d.SelTxt->text(), QString::fromStdString(folder));
    // A folder that vanished shows nothing.
    std::filesystem::remove_all(empty);
    m.SetFolder(folder);
    // The path is set past SetFolder, so Refresh itself has to cope with a folder that is no
    // longer there.
    m.FolderLst = empty;
    m.Refresh();
    QCOMPARE(m.CountText(), std::string("No files selected"));
    d.CancelBtn->click();
    QVERIFY(!m.OkClicked);

    // The next showing starts with the last filter.
    m.SetFolder(folder);
    ChosFldrFrm next(m);
    // The second window takes over filter row 2 and applies it while it is being built, so only
    // one of the files is counted before it is shown.
    QCOMPARE(next.FileTypeCmb->currentIndex(), 2);
    QCOMPARE(next.FilesLbl->text(), QString("1 files selected"));
  }
};

// QTEST_MAIN supplies the application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ValueDialogsTest)
#include "ValueDialogsTest.moc"
