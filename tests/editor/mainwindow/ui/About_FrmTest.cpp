// The About box clicked for real (offscreen): its links reach the fake system, its strip drags it.
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/mainwindow/DisplayOptions.h"
#include "editor/mainwindow/WebLinks.h"
#include "editor/mainwindow/ui/About_Frm.h"
#include "fakes/UiFakes.h"
#include "platform/help/Help.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::mainwindow::AboutModel;
using editor::mainwindow::ui::About_Frm;

// Qt Test runs the private slots that return void and take no parameters, in the order they are
// declared. Opener returns a string and takes arguments, so it can stand among them without being
// run as a test.
class About_FrmTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::UiFakes> ui_;

 private slots:
  void initTestCase() {
    // One set of fakes serves the whole run, so messages carry over from test to test unless they
    // are cleared. The addresses stored here are the ones the links and pages below are expected
    // to open.
    ui_ = std::make_unique<qvtest::UiFakes>();
    editor::core::SetIniValue("General", "HomePage", "https://quilvatone.example/");
    editor::core::SetIniValue("General", "SupportPage", "https://quilvatone.example/support");
    editor::core::SetIniValue("General", "WhatsNewPage", "https://quilvatone.example/new");
    editor::core::SetIniValue("General", "SupportMail", "help@quilvatone.example");
  }
  void cleanupTestCase() { ui_.reset(); }
  // Runs before each test: addresses recorded by one test, or an opener script it set, would
  // otherwise show up in the next.
  void init() {
    ui_->system.opened.clear();
    ui_->system.opener.clear();
  }
  void cleanup() { ui_->system.opener.clear(); }

  // An executable shell script of Body in the test's temp folder.
  std::string Opener(const std::string& name, const std::string& body) {
    const std::string path = ui_->system.tempPath + "/" + name;
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable and run.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }

  void linksOpenTheirAddresses() {
    AboutModel m;
    About_Frm box(m);
    box.show();
    QCOMPARE(box.size(), QSize(520, 510));
    QVERIFY(!qvtest::SaveScreenshot(&box, "About_Frm").isEmpty());
    // Labels 0, 1 and 3 carry the home page, the support page and the mail address; the last goes
    // out as a mailto link with its subject percent-encoded.
    for (int i : {0, 1, 3}) QTest::mouseClick(box.WebSiteLbl[static_cast<size_t>(i)], Qt::LeftButton);
    QCOMPARE(ui_->system.opened,
             (std::vector<std::string>{"https://quilvatone.example/", "https://quilvatone.example/support",
                                       "mailto:help@quilvatone.example?subject=Quilvatone%20Audio%20Editor%20Question"}));
    QVERIFY(box.isVisible());
  }

  void webPagesAndTheCdRipperQuestion() {
    // The page numbers are not the label numbers of the About box: page 3 is the what's-new page,
    // while label 3 there is the mail link.
    for (int16_t page : {0, 1, 3}) editor::mainwindow::OpenWebPage(page);
    QCOMPARE(ui_->system.opened, (std::vector<std::string>{"https://quilvatone.example/",
                                                          "https://quilvatone.example/support",
                                                          "https://quilvatone.example/new"}));
    ui_->system.opened.clear();
    // The answer is queued before the call because the question is asked inside it. Cancel must
    // leave the list of opened addresses, emptied just above, as it is.
    ui_->messages.Answer(platform::ui::MsgAnswer::Cancel);
    editor::mainwindow::ShowCdRipperLink();
    QVERIFY(ui_->system.opened.empty());
    QCOMPARE(ui_->messages.shown.back().text,
             std::string("This will take you to our web site to view free CD Ripper/Extractor\r\n"
                         "This is to copy audio tracks from CD to PC"));
  }

  // Without a browser the opener fails (it exits 4, or is missing): the Help menu's and the tab
  // menu's pages say which page could not be opened, once the opener's verdict is in; the About
  // box's links show nothing.
  void pagesThatCannotOpenSayWhichButTheAboutLinksDoNot() {
    // The CD ripper question is still in the shared list and would spoil the count of three below.
    ui_->messages.shown.clear();
    const std::string failing = Opener("no-browser", "exit 4");
    // No such file was ever made, so this covers an opener that cannot start; the script set
    // further down covers one that starts and then reports failure.
    ui_->system.opener = ui_->system.tempPath + "/no-such-opener";
    AboutModel m;
    About_Frm box(m);
    box.show();
    for (int i : {0, 1, 3}) QTest::mouseClick(box.WebSiteLbl[static_cast<size_t>(i)], Qt::LeftButton);
    ui_->system.opener = failing;
    for (int i : {0, 1, 3}) QTest::mouseClick(box.WebSiteLbl[static_cast<size_t>(i)], Qt::LeftButton);
    QVERIFY(box.isVisible());

    // Three pages are asked for below: what's new and the help topic through the failing script,
    // the home page through the missing program. The six link clicks above must add no message.
    ui_->messages.Allow(3);
    editor::mainwindow::OpenWebPage(3);
    platform::help::HelpFileSet();
    editor::mainwindow::HelpMnuClick(1);
    ui_->system.opener = ui_->system.tempPath + "/no-such-opener";
    editor::mainwindow::OpenWebPage(0);
    // The verdicts come in after the calls have returned, so the wait keeps handling events until
    // three messages are there, for at most 60000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(ui_->messages.shown.size(), size_t{3}, 60000);
    auto texts = ui_->messages.Texts();
    // The openers may finish in any order, so the texts are sorted, and the expected list is
    // written in sorted order too.
    std::sort(texts.begin(), texts.end());
    QCOMPARE(texts, (std::vector<std::string>{"Could not open the page\r\n" + platform::help::HelpTopicPage(250),
                                              "Could not open the page\r\nhttps://quilvatone.example/",
                                              "Could not open the page\r\nhttps://quilvatone.example/new"}));
    platform::help::HelpFileClear();
    ui_->messages.shown.clear();
  }

  void draggingTheStripMovesTheBox() {
    AboutModel m;
    About_Frm box(m);
    box.move(100, 100);
    box.show();
    const QPoint start = box.pos();
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton);
    // The pointer moves from (50, 10) to (80, 30) within the strip, so the box has to move by (30,
    // 20). A move event names no button of its own; the held left button is in the last argument.
    qvtest::SendMouse(box.lbldrag, QEvent::MouseMove, QPointF(80, 30), Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonRelease, QPointF(80, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(box.pos(), start + QPoint(30, 20));
  }

  void okTheCloseBoxEscapeAndReturnHideIt() {
    // Each way of closing gets a new model and box, since the previous one ends hidden. Visible is
    // set by hand so that its fall to false can be seen.
    for (int way = 0; way < 4; ++way) {
      AboutModel m;
      m.Visible = true;
      About_Frm box(m);
      box.show();
      if (way == 0) qvtest::ClickSkinned(box.btnOk);
      if (way == 1) qvtest::ClickSkinned(box.WinClosebtn1);
      if (way == 2) QTest::keyClick(&box, Qt::Key_Escape);
      if (way == 3) {
        // Shows that Return closes the box by its own handling and not because any key would.
        QTest::keyClick(&box, Qt::Key_F1);  // no key of the box
        QVERIFY(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
      }
      QVERIFY(!box.isVisible());
      QVERIFY(!m.Visible);
    }
  }

  void statusTipsNameThePartUnderThePointer() {
    AboutModel m;
    About_Frm box(m);
    box.show();
    // The mouse events of a scrolling text widget arrive at its viewport, so the move is sent
    // there and not to InfoTxt itself.
    qvtest::SendMouse(box.InfoTxt->viewport(), QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string("Contact info"));
    qvtest::SendMouse(box.lblVersion, QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string("Version"));
    // This point lies on the box outside the named parts, so the "Version" left by the previous
    // move has to be cleared.
    qvtest::SendMouse(&box, QEvent::MouseMove, QPointF(500, 300), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string(""));
  }
};

QTEST_MAIN(About_FrmTest)
#include "About_FrmTest.moc"
