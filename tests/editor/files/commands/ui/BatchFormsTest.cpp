// The batch dialogs and the folder chooser's stand-in driven for real (offscreen) over their
// models.
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "editor/editwindow/ChosFldrModel.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/commands/ui/BatchForms.h"
#include "fakes/UiFakes.h"
#include "platform/help/Help.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

using editor::files::commands::BatchConvModel;
using editor::files::commands::BatchFileListModel;
using editor::files::commands::ui::BatchConvFrm;
using editor::files::commands::ui::BatchFileListFrm;

// Drives the batch windows over their models inside one shared set of fakes. The fakes are made
// once for the whole class, so queued answers, recorded messages and opened pages carry over from
// slot to slot, and a slot that counts them has to clear them first. Each slot builds its own
// model and form, and the model is where the choices and the final answer are read back.
class BatchFormsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::UiFakes> ui_;

 private slots:
  void initTestCase() {
    ui_ = std::make_unique<qvtest::UiFakes>();
    editor::files::commands::ui::InstallBatchWindows();
  }
  // The runner and the help file are program-wide state, so they are put back here, before the
  // fakes are destroyed.
  void cleanupTestCase() {
    platform::ui::SetModalRunner({});
    platform::help::HelpFileClear();
    ui_.reset();
  }

  void theListAddsFilesAndTheNamingEnablesTheSuffix() {
    BatchFileListModel m;
    m.Load();
    m.Caption = "Batch process file list - [Convert File Type]";
    // Chosen before the form is built, so the form has to pick the naming up from the model:
    // option 1 shows checked and the suffix field is enabled without a click.
    m.ChooseOutName(1);
    BatchFileListFrm d(m);
    d.show();
    QCOMPARE(d.size(), QSize(520, 410));
    // The answer is queued before the click because the button asks for its files while the click
    // is being handled.
    ui_->dialogs.openFilesAnswers.push_back(
        std::vector<std::string>{"/music/take one.wav", "/music/song.mp3", "/music/clip.au"});
    qvtest::ClickSkinned(d.btnAddFile);
    QCOMPARE(int(d.FileListView1->ItemCount), 3);
    QCOMPARE(m.BatchFileNos(), 3);
    // File numbers count from 1, so number 3 is the last of the three files added.
    QCOMPARE(m.GetThisFileName(3), std::string("/music/clip.au"));
    QVERIFY(d.SufixTxt->isEnabled());
    QCOMPARE(d.SufixTxt->text(), QString("_New"));
    QVERIFY(d.optOutName[1]->checked && !d.optOutName[0]->checked);
    QVERIFY(!qvtest::SaveScreenshot(&d, "BatchFileListFrm").isEmpty());

    qvtest::ClickSkinned(d.optOutName[0]);
    QCOMPARE(m.OutNameOpn, 0);
    QVERIFY(!d.SufixTxt->isEnabled());
    qvtest::ClickSkinned(d.optOutName[1]);
    QCOMPARE(m.OutNameOpn, 1);
    QVERIFY(d.SufixTxt->isEnabled());

    // Typed characters a file name can not hold are dropped; nothing left gives "_New".
    d.SufixTxt->selectAll();
    QTest::keyClicks(d.SufixTxt, "_v*2");
    QCOMPARE(d.SufixTxt->text(), QString("_v2"));
    QCOMPARE(m.SufixTxt, std::string("_v2"));

    // Remove the selected row, then everything; Continue with nothing says so and stays.
    d.FileListView1->SetSelectedIndex({1}, 1);
    qvtest::ClickSkinned(d.btnRemoveFile);
    QCOMPARE(m.FileListLstView, (std::vector<std::string>{"/music/take one.wav", "/music/clip.au"}));
    QCOMPARE(int(d.FileListView1->ItemCount), 2);
    qvtest::ClickSkinned(d.btnRemoveAllFile);
    QCOMPARE(int(d.FileListView1->ItemCount), 0);
    ui_->messages.Allow();
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(d.isVisible());
    QCOMPARE(ui_->messages.Texts().back(), std::string("No file selected for batch processing!"));

    platform::help::HelpFileSet();
    // Emptied so that the count of 2 below covers just the button's page and the one from F1.
    ui_->system.opened.clear();
    qvtest::ClickSkinned(d.btnHelp);
    QTest::keyClick(&d, Qt::Key_F1);
    QCOMPARE(ui_->system.opened.size(), size_t{2});
    QVERIFY(QString::fromStdString(ui_->system.opened[0]).endsWith("/help/QuilvatoneAudioEditor/920.html"));
    platform::help::HelpFileClear();

    qvtest::ClickSkinned(d.WinClosebtn1);
    QVERIFY(!m.OkClicked && !d.isVisible());
  }

  void theConversionDialogListsTheTargetsAndAnswersTheExtension() {
    BatchConvModel m;
    // The index counts from 0, so 2 is the third of the four targets; OK turns it into the
    // extension "au".
    m.FileTypCmb = 2;
    m.FileTypFromLbl = "wav";
    BatchConvFrm d(m);
    d.show();
    QCOMPARE(int(d.ComboBox1->ItemCount), 4);
    QCOMPARE(int(d.ComboBox1->SelectedIndex), 2);
    QCOMPARE(d.FileTypFromLbl->text(), QString("wav"));
    QVERIFY(!qvtest::SaveScreenshot(&d, "BatchConvFrm").isEmpty());
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked);
    QCOMPARE(m.ExtName, std::string("au"));
    QVERIFY(!d.isVisible());

    // The same form is shown again while its model still holds the accepted answer and "au", so
    // Escape has to clear both.
    d.show();
    d.ComboBox1->SelectedIndex = 3;
    // The signal is emitted by hand to stand for a user's pick; the model is expected to have the
    // new index after it.
    emit d.ComboBox1->ItemChosen();
    QCOMPARE(m.FileTypCmb, 3);
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!m.OkClicked);
    QCOMPARE(m.ExtName, std::string());
  }

  void theChooserAddsTheFoldersAudioFiles() {
    const std::string folder = qvtest::MakeTempSubdir("chooser");
    // a.WAV shows that the extension is matched in either case, and notes.txt that other files are
    // left out, hence two rows.
    for (const char* name : {"b.wav", "a.WAV", "notes.txt"}) std::ofstream(folder + "/" + name) << "x";
    // Set before AddFolder, which opens the chooser and comes back once the lambda has worked it.
    // A failed check in here returns from the lambda, not from the test slot.
    platform::ui::SetModalRunner([](QDialog& dialog) {
      auto* chooser = qobject_cast<editor::editwindow::ui::ChosFldrFrm*>(&dialog);
      QVERIFY(chooser != nullptr);
      QCOMPARE(chooser->FileLst->count(), 2);
      QCOMPARE(chooser->FileLst->selectedItems().size(), 2);
      QVERIFY(!qvtest::SaveScreenshot(chooser, "ChosFldrFrm").isEmpty());
      chooser->OkBtn->click();
    });
    BatchFileListModel m;
    m.Load();
    m.StartFolder = folder;
    m.AddFolder();
    platform::ui::SetModalRunner({});
    // b.wav was written first yet comes second, so the order is by name and not by creation.
    QCOMPARE(m.FileListLstView, (std::vector<std::string>{folder + "/a.WAV", folder + "/b.wav"}));
  }
};

QTEST_MAIN(BatchFormsTest)
#include "BatchFormsTest.moc"
