// The two tip windows, clicked for real (offscreen), driven by ShowUserGuide.
#include <QtTest>

#include "editor/core/Guides.h"
#include "editor/core/base/Settings.h"
#include "editor/tabmenu/ui/UserGuideFrm.h"
#include "fakes/FakeSystem.h"
#include "platform/help/Help.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "support/Contrast.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::core;
using editor::tabmenu::UserGuideFrm;
using editor::tabmenu::UserGuideFrmImg;

namespace {

// Opens the two tip windows through ShowUserGuide and works them with mouse and key events. The
// windows are modal, so a test first sets a modal runner, a callback that is handed the open
// dialog, inspects it and closes it. Once ShowUserGuide returns, the test checks the settings, the
// stored entries and the count of acknowledged tips. Places are stored in twips, 15 to the pixel.
const char* kTip =
    "Select a range with the mouse, then choose an effect; the selection shows which part of the "
    "file the effect changes.";

std::string Ini(const std::string& section, const std::string& key) {
  // The fallback text tells a key that is absent from one stored with an empty value.
  return GetIniValue(section, key, "<missing>");
}

// Every text on the tip window's band, measured on the window's pixels: the labels and both check
// boxes' captions (right of their marks) stand out at least 4.5:1.
void CheckBandContrast(editor::tabmenu::GuideWindowBase& w, std::initializer_list<QLabel*> labels) {
  // One grab serves all the measurements, so each text is judged on the same painted state.
  const QImage shot = w.grab().toImage();
  for (QLabel* l : labels) {
    const double ratio = qvtest::TextContrast(shot, l->geometry());
    QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(l->text()).arg(ratio)));
  }
  for (QWidget* check : {static_cast<QWidget*>(w.IKnowChk), static_cast<QWidget*>(w.DontShowChk)}) {
    const double ratio = qvtest::TextContrast(shot, check->geometry().adjusted(16, 0, 0, 0));
    QVERIFY2(ratio >= 4.5, qPrintable(QString("check box caption: %1:1").arg(ratio)));
  }
}

}  // namespace

// Qt Test runs initTestCase once at the start and cleanupTestCase once at the end, with init and
// cleanup around each test. The main window and the system are therefore shared by all tests.
class UserGuideFrmTest : public QObject {
  Q_OBJECT
  QWidget* main_ = nullptr;
  qvtest::FakeSystem* system_ = nullptr;

 private slots:
  void initTestCase() {
    system_ = qvtest::InstallQtTestSystem();
    editor::tabmenu::InstallUserGuideWindows();
    main_ = new QWidget;
    main_->setGeometry(0, 0, 800, 500);  // 12000 twips wide inside
    platform::ui::SetOwnerWindow(main_);
  }
  void init() {
    // One test switches the tips off by way of the window, and ShowUserGuide then shows nothing,
    // so each test has to start with them on.
    Settings().ShowNewUserGuide = true;
    GuideAckCount = 0;
  }
  // An empty runner drops the callback, whose captures refer to local variables of the test that
  // has just ended.
  void cleanup() { platform::ui::SetModalRunner({}); }
  void cleanupTestCase() {
    // Cleared before the window is deleted, so that the owner pointer never refers to a dead
    // widget.
    platform::ui::SetOwnerWindow(nullptr);
    delete main_;
    platform::system::Install(nullptr);
  }

  void layoutFollowsTheTwipsTables() {
    UserGuideFrm t;
    // 425 pixels are 6375 twips, the width that the placement sums below work with.
    QCOMPARE(t.size(), QSize(425, 180));
    QVERIFY(t.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(t.lblDrag->geometry(), QRect(0, 0, 425, 25));
    QCOMPARE(t.Label1->text(), QString("User Guide"));
    QCOMPARE(t.Label1->pos(), QPoint(5, 5));
    QVERIFY(t.Label1->font().bold());
    QCOMPARE(t.Label1->font().families().value(0), QString("DejaVu Sans"));
    QCOMPARE(t.GuideLbl->geometry(), QRect(16, 43, 391, 77));
    QVERIFY(t.GuideLbl->wordWrap());
    QCOMPARE(t.IKnowChk->geometry(), QRect(8, 128, 265, 25));
    QCOMPARE(t.DontShowChk->geometry(), QRect(8, 148, 153, 25));
    QCOMPARE(t.OKBtn->geometry(), QRect(328, 144, 81, 25));
    QCOMPARE(t.IKnowChk->Caption(), QString("I know this, don't show this message again."));
    QCOMPARE(t.DontShowChk->Caption(), QString("Don't show this window"));
    QCOMPARE(t.OKBtn->Caption(), QString("OK"));

    UserGuideFrmImg p;
    QCOMPARE(p.size(), QSize(391, 320));
    QCOMPARE(p.Label1->pos(), QPoint(8, 5));
    QCOMPARE(p.GuideImg->pos(), QPoint(7, 30));
    QCOMPARE(p.IKnowChk->geometry(), QRect(8, 265, 265, 25));
    QCOMPARE(p.DontShowChk->geometry(), QRect(8, 285, 153, 25));
    QCOMPARE(p.OKBtn->geometry(), QRect(295, 280, 81, 25));
  }

  void theTextWindowPlacesItselfAndStoresItsPlace() {
    // Stands for no stored place, so the window has to work out its own.
    SetIniValue("GuideWindow", "Position", "-1,-1");
    QPoint firstUse;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      firstUse = shown.pos();
      // A call without a picture opens the text window, which makes this cast valid. Pressing OK
      // closes the window and so lets ShowUserGuide return.
      QTest::mouseClick(static_cast<UserGuideFrm&>(shown).OKBtn, Qt::LeftButton);
    });
    ShowUserGuide("first placement");
    // 12000 − 6375 = 5625 twips from the left (375 px); the screen leaves room for it.
    QCOMPARE(firstUse.x(), 375);
    // The place is stored in twips, so the pixel values are multiplied by 15. The top is taken
    // from the window itself, as only the left is fixed by the sum above.
    QCOMPARE(Ini("GuideWindow", "Position"), std::string("5625,") + std::to_string(firstUse.y() * 15));

    SetIniValue("GuideWindow", "Position", "20000,500");
    QPoint stored;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      stored = shown.pos();
      QTest::mouseClick(static_cast<UserGuideFrm&>(shown).OKBtn, Qt::LeftButton);
    });
    ShowUserGuide("second placement");
    // Off the screen: centred on the main window, 6000 − 3187.5 twips; the top as stored.
    const GuideGeometry g = editor::tabmenu::CurrentGuideGeometry(main_);
    // With the main window at 0 and 12000 wide this is 6000 - 3187.5 = 2812.5, which nearbyint
    // takes to the even neighbour 2812 before the change to pixels.
    const double centred = std::nearbyint(g.mainLeft + g.mainWidth / 2 - 6375 / 2.0);
    QCOMPARE(stored.x(), platform::ui::TwipsToPixelsX(centred));
    QCOMPARE(stored.y(), platform::ui::TwipsToPixelsY(500));
  }

  void dontShowSwitchesTheTipsOffAndIKnowIsRemembered() {
    QString shownText;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& w = static_cast<UserGuideFrm&>(shown);
      shownText = w.GuideLbl->text();
      QVERIFY(w.IKnowChk->Enabled);
      QVERIFY(!w.IKnowChk->checked);
      // The mark sits at the left end of the box, and 12 is about half of its 25 pixel height.
      QTest::mouseClick(w.IKnowChk, Qt::LeftButton, {}, QPoint(6, 12));
      QTest::mouseClick(w.DontShowChk, Qt::LeftButton, {}, QPoint(6, 12));
      QVERIFY(!qvtest::SaveScreenshot(&w, "UserGuideFrm").isEmpty());
      CheckBandContrast(w, {w.Label1, w.GuideLbl});
      QTest::mouseClick(w.OKBtn, Qt::LeftButton);
    });
    ShowUserGuide(kTip);
    QCOMPARE(shownText, QString(kTip));
    QCOMPARE(Ini("General", "ShowNewUserGuide"), std::string("0"));
    QVERIFY(!Settings().ShowNewUserGuide);
    // An acknowledged tip is filed under its first 50 characters, in the user guide's own ini
    // file. Two tips with the same first 50 characters would share one entry.
    QCOMPARE(GetIniFileValue("I Know", std::string(kTip).substr(0, 50), "No", UserGuideIni()), std::string("Yes"));
    QCOMPARE(GuideAckCount, 1);

    // Tips off: nothing is shown.
    bool shownAgain = false;
    // Hides a window that opens against expectation, so the test fails on the flag rather than
    // waiting on a modal window.
    platform::ui::SetModalRunner([&](QDialog& shown) {
      shownAgain = true;
      shown.hide();
    });
    ShowUserGuide("another tip");
    QVERIFY(!shownAgain);
  }

  void thePictureTipShowsItsPictureFromTheList() {
    QSize picture;
    // Starts as true, so the check for false below also proves that the runner was called and read
    // the box.
    bool ticked = true;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& w = static_cast<UserGuideFrmImg&>(shown);
      picture = w.GuideImg->pixmap().size();
      ticked = w.IKnowChk->checked;
      QTest::mouseClick(w.DontShowChk, Qt::LeftButton, {}, QPoint(6, 12));
      QVERIFY(!qvtest::SaveScreenshot(&w, "UserGuideFrmImg").isEmpty());
      CheckBandContrast(w, {w.Label1});
      QTest::keyClick(&w, Qt::Key_Escape);  // acts as OK
    });
    ShowUserGuide("Recording Done", "RecDone", false, true);
    QCOMPARE(picture, QSize(376, 237));
    QVERIFY(!ticked);
    QCOMPARE(Ini("General", "ShowNewUserGuide"), std::string("0"));
    QCOMPARE(GuideAckCount, 0);
  }

  // Both tip windows are the editor's skinned dialog frame without a close box: the drag strip
  // spans the top, Return and F1 do nothing, the window system's close acts as OK; the text
  // window opens where its placement put it, the picture window centred on the main window.
  void theTipWindowsAreTheSkinnedFrameWithoutACloseBox() {
    // With no help file set, F1 could open nothing anyway and the check below would prove nothing.
    platform::help::HelpFileSet();
    for (int picture = 0; picture < 2; ++picture) {
      SetIniValue("GuideWindow", "Position", "-1,-1");
      system_->opened.clear();
      QRect shownAt;
      // Starts as true because a failing QVERIFY in the runner leaves only the lambda. The check
      // after the call then fails too if the runner stopped early or was never called.
      bool openedHelp = true;
      platform::ui::SetModalRunner([&](QDialog& shown) {
        auto* w = dynamic_cast<editor::tabmenu::GuideWindowBase*>(&shown);
        QVERIFY(w);
        QVERIFY(dynamic_cast<editor::controls::ui::SkinnedDialog*>(w));
        shownAt = w->geometry();
        QVERIFY(!w->WinClosebtn1->isVisible());
        QCOMPARE(w->lblDrag->pos(), QPoint(0, 0));
        QVERIFY(w->lblDrag->width() >= w->width());
        QCOMPARE(w->lblDrag->height(), 25);
        QCOMPARE(w->windowTitle(), QString("User Guide"));
        w->HelpContextID = 320;  // a topic with a page: F1 would open it if the frame's help ran
        // Neither key may close the window, which the visibility check after them shows. Escape,
        // by contrast, acts as OK.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_F1);
        QVERIFY(w->isVisible());
        openedHelp = !system_->opened.empty();
        w->close();
        QVERIFY(!w->isVisible());
      });
      if (picture)
        ShowUserGuide("Recording Done", "", true, true);
      else
        ShowUserGuide("a tip to close", "", true, false);
      QVERIFY(!openedHelp);
      // Half the size is taken in whole pixels: a picture window of 391 by 320 starts 195 left of
      // the main window's centre and 160 above it.
      if (picture)
        QCOMPARE(shownAt.topLeft(), main_->frameGeometry().center() - QPoint(shownAt.width() / 2, shownAt.height() / 2));
      else
        QCOMPARE(shownAt.x(), 375);
    }
    platform::help::HelpFileClear();
  }
};

// Supplies main with an application object and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(UserGuideFrmTest)
#include "UserGuideFrmTest.moc"
