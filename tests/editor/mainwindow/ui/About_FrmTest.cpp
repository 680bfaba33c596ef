// The About box clicked for real (offscreen): its links reach the fake system, its strip drags it.
#include <QtTest>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/mainwindow/WebLinks.h"
#include "editor/mainwindow/ui/About_Frm.h"
#include "fakes/UiFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::mainwindow::AboutModel;
using editor::mainwindow::ui::About_Frm;

class About_FrmTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::UiFakes> ui_;

 private slots:
  void initTestCase() {
    ui_ = std::make_unique<qvtest::UiFakes>();
    editor::core::SetIniValue("General", "HomePage", "https://quilvatone.example/");
    editor::core::SetIniValue("General", "SupportPage", "https://quilvatone.example/support");
    editor::core::SetIniValue("General", "WhatsNewPage", "https://quilvatone.example/new");
    editor::core::SetIniValue("General", "SupportMail", "help@quilvatone.example");
  }
  void cleanupTestCase() { ui_.reset(); }
  void init() { ui_->system.opened.clear(); }

  void linksOpenTheirAddresses() {
    AboutModel m;
    About_Frm box(m);
    box.show();
    QCOMPARE(box.size(), QSize(520, 510));
    QVERIFY(!qvtest::SaveScreenshot(&box, "About_Frm").isEmpty());
    for (int i : {0, 1, 3}) QTest::mouseClick(box.WebSiteLbl[static_cast<size_t>(i)], Qt::LeftButton);
    QCOMPARE(ui_->system.opened,
             (std::vector<std::string>{"https://quilvatone.example/", "https://quilvatone.example/support",
                                       "mailto:help@quilvatone.example?subject=Quilvatone%20Audio%20Editor%20Question"}));
    QVERIFY(box.isVisible());
  }

  void webPagesAndTheCdRipperQuestion() {
    for (int16_t page : {0, 1, 3}) editor::mainwindow::OpenWebPage(page);
    QCOMPARE(ui_->system.opened, (std::vector<std::string>{"https://quilvatone.example/",
                                                          "https://quilvatone.example/support",
                                                          "https://quilvatone.example/new"}));
    ui_->system.opened.clear();
    ui_->messages.Answer(platform::ui::MsgAnswer::Cancel);
    editor::mainwindow::ShowCdRipperLink();
    QVERIFY(ui_->system.opened.empty());
    QCOMPARE(ui_->messages.shown.back().text,
             std::string("This will take you to our web site to view free CD Ripper/Extractor\r\n"
                         "This is to copy audio tracks from CD to PC"));
  }

  void draggingTheStripMovesTheBox() {
    AboutModel m;
    About_Frm box(m);
    box.move(100, 100);
    box.show();
    const QPoint start = box.pos();
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(box.lbldrag, QEvent::MouseMove, QPointF(80, 30), Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(box.lbldrag, QEvent::MouseButtonRelease, QPointF(80, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(box.pos(), start + QPoint(30, 20));
  }

  void okTheCloseBoxEscapeAndReturnHideIt() {
    for (int way = 0; way < 4; ++way) {
      AboutModel m;
      m.Visible = true;
      About_Frm box(m);
      box.show();
      if (way == 0) qvtest::ClickSkinned(box.btnOk);
      if (way == 1) qvtest::ClickSkinned(box.WinClosebtn1);
      if (way == 2) QTest::keyClick(&box, Qt::Key_Escape);
      if (way == 3) {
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
    qvtest::SendMouse(box.InfoTxt->viewport(), QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string("Contact info"));
    qvtest::SendMouse(box.lblVersion, QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string("Version"));
    qvtest::SendMouse(&box, QEvent::MouseMove, QPointF(500, 300), Qt::NoButton, Qt::NoButton);
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string(""));
  }
};

QTEST_MAIN(About_FrmTest)
#include "About_FrmTest.moc"
