/*
 * Asks for the command line mp3 encoder through the real window and checks what is stored. A test
 * puts a path into the "Mp3"/"ExeName" setting and calls FindEncoderExe; as that file is missing,
 * the installed dialog opens and the modal runner's lambda works it by clicks. The result is then
 * read twice, as the returned path and as the stored setting. Fakes and dialog are installed anew
 * for each test and taken away after it.
 */
#include <QtTest>

#include "editor/controls/ui/SkinLook.h"
#include "editor/core/base/Settings.h"
#include "platform/help/Help.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/ui/EncChoseAppFrm.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

using editor::files::OpenSaveClass;
using editor::files::ui::EncChoseAppFrm;

class EncChoseAppFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { editor::controls::ui::ApplySkinLook(); }  // the look the start-up gives every window
  void init() {
    ui = std::make_unique<qvtest::UiFakes>();
    editor::files::ui::InstallEncChoseAppDialog();
  }
  // The runner goes first because its lambda holds references to locals of the test that has just
  // ended.
  void cleanup() {
    platform::ui::SetModalRunner({});
    editor::files::EncChoseAppDialogs::Install(nullptr);
    platform::help::HelpFileClear();
    ui.reset();
  }

  void okStaysOnAMissingFileAndStoresAnExistingOne() {
    const std::string folder = qvtest::MakeTempSubdir("encoder");
    const std::string missing = folder + "/gone/lame";
    const std::string exe = folder + "/my lame";
    qvtest::WriteFile(exe, "#!/bin/sh\n");
    // The folder "gone" is not created, so the stored path leads nowhere and the encoder has to be
    // asked for.
    editor::core::SetIniValue("Mp3", "ExeName", missing);
    platform::help::HelpFileSet();
    ui->messages.Allow();
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<EncChoseAppFrm&>(shown);
      QCOMPARE(d.windowTitle(), QString(" Need a command line Mp3 encoder"));
      QCOMPARE(d.RemLbl->text(), QString("Enter (or browse) the location of the \"mp3 command line encoder\". "
                                         "Please see the help if needed."));
      QCOMPARE(d.FileNameTxt->text(), QString::fromStdString(missing));
      QVERIFY(!qvtest::SaveScreenshot(&d, "EncChoseAppFrm").isEmpty());
      // The first OK is refused: the window stays open and names the missing path. The second one,
      // after the text is changed, closes it.
      qvtest::ClickSkinned(d.OkBtn);
      QVERIFY(d.isVisible());
      QCOMPARE(ui->messages.Texts(), std::vector<std::string>{"File Not found\r\n" + missing});
      qvtest::ClickSkinned(d.HelpBtn);
      QCOMPARE(ui->system.opened, std::vector<std::string>{platform::help::HelpFolder() + "/350.html"});
      // The file name holds a space and has to come back whole, without quotes or a cut.
      d.FileNameTxt->setText(QString::fromStdString(exe));
      qvtest::ClickSkinned(d.OkBtn);
      QVERIFY(!d.isVisible());
    });
    QCOMPARE(OpenSaveClass().FindEncoderExe(1), exe);
    QCOMPARE(editor::core::GetIniValue("Mp3", "ExeName", ""), exe);
  }

  void cancelStoresNothing() {
    editor::core::SetIniValue("Mp3", "ExeName", "/no/such/lame");
    ui->messages.Allow();  // "File not found" and the stored path after the dialog
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<EncChoseAppFrm&>(shown);
      // Names a program usually present on Unix systems, so it is the Cancel, not a missing file,
      // that keeps the path from being stored.
      d.FileNameTxt->setText("/usr/bin/env");
      qvtest::ClickSkinned(d.CancelBtn);
    });
    QCOMPARE(OpenSaveClass().FindEncoderExe(1), std::string());
    QCOMPARE(editor::core::GetIniValue("Mp3", "ExeName", ""), std::string("/no/such/lame"));
    // The message names the stored path, not the typed one. Its small "found" also sets it apart
    // from the window's own "File Not found".
    QCOMPARE(ui->messages.Texts(), std::vector<std::string>{"File not found\r\n/no/such/lame"});
  }

 private:
  std::unique_ptr<qvtest::UiFakes> ui;
};

QTEST_MAIN(EncChoseAppFrmTest)
#include "EncChoseAppFrmTest.moc"
