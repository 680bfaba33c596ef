/*
 * Drives the undo-clear dialog with real Qt widgets and simulated input, checking its layout, its
 * list selection, the number each button leaves in the model, the help hook and dragging. Tests of
 * looks and dragging build the form themselves and, where rows matter, bind a model to it. Tests
 * of results call ShowModal on the installed presenter, and the modal runner they set gets the
 * shown dialog and plays the user. Runner, message presenter and help hook outlive a single test,
 * so each is put back once it is no longer needed.
 */
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include "editor/store/document/ui/UndoClearFrm.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "support/Screenshot.h"
#include "support/SkinnedList.h"

using namespace editor::store;

namespace {

// Answers every message box with OK and remembers its text.
class CountingMessages : public platform::ui::MessagePresenter {
 public:
  std::vector<std::string> texts;
  // Answering at once keeps a test from waiting on a real message box.
  platform::ui::MsgAnswer Show(const std::string& text, const std::string&,
                               platform::ui::MsgButtons, platform::ui::MsgIcon) override {
    texts.push_back(text);
    return platform::ui::MsgAnswer::Ok;
  }
};

// Each row's second value differs from its index, so mixing the two up shows: row 1 is "Fade In",
// whose value is 4.
UndoClearModel ThreeRows() {
  UndoClearModel m;
  m.AvailList = {{"Cut", 1}, {"Fade In", 4}, {"Paste", 7}};
  return m;
}

// Delivers the event before returning. The screen position is worked out from where the widget
// stands now, so local points given after the widget has moved must allow for that move. For a
// move, button is NoButton and buttons holds what is still pressed.
void SendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// The modal runners cast the shown QDialog straight to UndoClearFrm, which holds only while the
// dialog installed here is the one being shown.
class UndoClearFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallUndoClearDialog(); }
  // Qt Test calls this after every test function, even one that a failed check ended early. The
  // runners capture locals by reference and must not outlive them.
  void cleanup() { platform::ui::SetModalRunner({}); }

  void layoutFollowsTheTwipsTable() {
    UndoClearFrm d;
    QCOMPARE(d.size(), QSize(350, 290));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(d.Label3->text(), QString(" Clear Undo Data"));
    QCOMPARE(d.Label3->pos(), QPoint(12, 5));
    QVERIFY(d.Label3->font().bold());
    QCOMPARE(d.lbldrag->geometry(), QRect(0, 0, 321, 25));
    QCOMPARE(d.WinClose1->geometry(), QRect(320, 3, 27, 20));  // the frame's standard place
    QCOMPARE(d.Label1->text(), QString("Undo backup data items:"));
    QCOMPARE(d.Label1->pos(), QPoint(24, 48));
    QCOMPARE(d.AvailList->geometry(), QRect(24, 72, 137, 152));
    // Entry 0 is a filler so that i matches the button numbers, which run from 1 to 3.
    const char* captions[] = {"", "Clear first one", "Clear up to selected item", "Clear all"};
    const int tops[] = {0, 80, 112, 144};
    for (int i = 1; i <= 3; ++i) {
      QCOMPARE(d.btnClear[i]->Caption(), QString(captions[i]));
      QCOMPARE(d.btnClear[i]->geometry(), QRect(176, tops[i], 150, 25));
    }
    QCOMPARE(d.btnHelp->Caption(), QString("Help"));
    QCOMPARE(d.btnHelp->geometry(), QRect(144, 252, 80, 25));
    QCOMPARE(d.btnClose->Caption(), QString("Close"));
    QCOMPARE(d.btnClose->geometry(), QRect(240, 252, 80, 25));
    // The skinned buttons are the only buttons: no standard control stands behind them.
    QVERIFY(d.findChildren<QPushButton*>().isEmpty());
    // The list is the skinned list box in the dialog's small font; no desktop list stands in.
    QVERIFY(d.findChildren<QListWidget*>().isEmpty());
    d.show();
    // The geometry above must hold right after construction, while the font is read only once the
    // dialog has been shown.
    QCOMPARE(d.AvailList->Logic().Font().points, 9.0);
    QVERIFY(!d.AvailList->Logic().Font().bold);
  }

  void looksAsDesigned() {
    UndoClearModel m = ThreeRows();
    UndoClearFrm d;
    d.Bind(m);
    d.show();
    qvtest::ClickListRow(d.AvailList, 1);
    QCOMPARE(m.SelectedRow, 1);  // the list writes its selection into the model
    QCOMPARE(int(d.AvailList->SelectIndex), 1);
    qvtest::ClickListRow(d.AvailList, 5);  // below the rows: the selection stays
    QCOMPARE(m.SelectedRow, 1);
    QCOMPARE(int(d.AvailList->SelectIndex), 1);
    // Row 1 is still selected in the picture. Only an empty result fails here; nothing is compared
    // with a reference image.
    QVERIFY(!qvtest::SaveScreenshot(&d, "UndoClearFrm").isEmpty());
  }

  void rowsComeFromTheModelOldestFirst() {
    UndoClearModel m = ThreeRows();
    UndoClearFrm d;
    d.Bind(m);
    // QCOMPARE wants both sides of one type, hence the int casts.
    QCOMPARE(int(d.AvailList->ItemCount), 3);
    QCOMPARE(d.AvailList->Logic().Items(), (std::vector<std::string>{"Cut", "Fade In", "Paste"}));
    QCOMPARE(int(d.AvailList->SelectIndex), -1);  // nothing selected
    QCOMPARE(m.SelectedRow, -1);
  }

  void eachButtonReportsItsNumber() {
    struct Case {
      int button;  // 1 to 3 clear buttons, 0 close button, -1 close box, -2 Escape
      int row;
      int expected;
    };
    // Button 2 gets row 1 selected first because it declines without a selection; the other cases
    // leave the list alone.
    const Case cases[] = {{1, -1, 1}, {2, 1, 2}, {3, -1, 3}, {0, -1, 0}, {-1, -1, 0}, {-2, -1, 0}};
    auto presenter = UndoClearDialogs::Install(nullptr);
    InstallUndoClearDialog();
    for (const Case& c : cases) {
      UndoClearModel m = ThreeRows();
      // No button reports 9, so an expected 0 proves that closing wrote the result and did not
      // just leave it.
      m.ButtonClicked = 9;
      // Set anew for each case, since it captures the current case by reference. It must be in
      // place before ShowModal.
      platform::ui::SetModalRunner([&](QDialog& shown) {
        auto& d = static_cast<UndoClearFrm&>(shown);
        if (c.row >= 0) qvtest::ClickListRow(d.AvailList, c.row);
        if (c.button > 0) QTest::mouseClick(d.btnClear[c.button], Qt::LeftButton);
        else if (c.button == 0) QTest::mouseClick(d.btnClose, Qt::LeftButton);
        else if (c.button == -1) QTest::mouseClick(d.WinClose1, Qt::LeftButton);
        else QTest::keyClick(&d, Qt::Key_Escape);
      });
      UndoClearDialogs::Get().ShowModal(m);
      QCOMPARE(m.ButtonClicked, c.expected);
      if (c.row >= 0) QCOMPARE(m.SelectedRow, c.row);
    }
    UndoClearDialogs::Get().Unload();
  }

  void clearingUpToASelectionWithoutARowKeepsTheDialog() {
    auto messages = std::make_unique<CountingMessages>();
    // Ownership moves into Install below, so this plain pointer is the test's only way to the
    // recorded texts.
    CountingMessages* shownMessages = messages.get();
    auto old = platform::ui::Messages::Install(std::move(messages));
    UndoClearModel m = ThreeRows();
    bool stayed = false;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<UndoClearFrm&>(shown);
      QTest::mouseClick(d.btnClear[2], Qt::LeftButton);
      // Noted here and checked later: a failing QVERIFY would return from the lambda only and skip
      // the click that closes the dialog.
      stayed = d.isVisible();
      QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    UndoClearDialogs::Get().ShowModal(m);
    UndoClearDialogs::Get().Unload();
    // The old presenter goes back before the checks, because a failing check leaves the function
    // at once. Holding the fake in mine keeps shownMessages valid until the end.
    auto mine = platform::ui::Messages::Install(std::move(old));
    QVERIFY(stayed);
    QCOMPARE(m.ButtonClicked, 0);
    QCOMPARE(shownMessages->texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(shownMessages->texts[0]),
             QString("Please select an item in the list and\r\nclick \"Clear up to selected item\""));
  }

  void helpCallsTheHelpHook() {
    int helps = 0;
    SetUndoClearHelpHook([&] { ++helps; });
    UndoClearModel m = ThreeRows();
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<UndoClearFrm&>(shown);
      QTest::keyClick(&d, Qt::Key_F1);  // F1 and Return are no keys of this dialog
      QTest::keyClick(&d, Qt::Key_Return);
      QVERIFY(d.isVisible());
      // Still zero after both keys, so the single call counted at the end comes from the Help
      // button.
      QCOMPARE(helps, 0);
      QTest::mouseClick(d.btnHelp, Qt::LeftButton);
      QVERIFY(d.isVisible());
      QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    UndoClearDialogs::Get().ShowModal(m);
    UndoClearDialogs::Get().Unload();
    // The hook refers to the local counter and has to go before the counter does.
    SetUndoClearHelpHook({});
    QCOMPARE(helps, 1);
  }

  void draggingTheTitleStripMovesTheDialogPixelForPixel() {
    UndoClearModel m = ThreeRows();
    UndoClearFrm d;
    d.Bind(m);
    d.move(100, 100);
    d.show();
    // The starting position is read only after the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QPoint before = d.pos();
    const QPoint press(40, 10);
    SendMouse(d.lbldrag, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    SendMouse(d.lbldrag, QEvent::MouseMove, press + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
    // Lets the dialog's move take effect before the next event's screen position is computed from
    // it.
    QCoreApplication::processEvents();
    // Positions are taken from the screen, so the strip's own move does not disturb the drag.
    SendMouse(d.lbldrag, QEvent::MouseMove, press + QPoint(30, 20) - QPoint(10, 5), Qt::NoButton,
              Qt::LeftButton);
    QCoreApplication::processEvents();
    // By now the strip has moved by (30, 20), so this release lies (50, 35) from the press on
    // screen. The expected (30, 20) therefore also shows that a release does not move the dialog.
    SendMouse(d.lbldrag, QEvent::MouseButtonRelease, press + QPoint(20, 15), Qt::LeftButton,
              Qt::NoButton);
    QCoreApplication::processEvents();
    QCOMPARE(d.pos(), before + QPoint(30, 20));
  }
};

// Supplies main() with an application object. The .moc include has to follow because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(UndoClearFrmTest)
#include "UndoClearFrmTest.moc"
