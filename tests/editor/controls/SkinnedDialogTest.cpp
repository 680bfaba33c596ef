// The skinned dialog frame and the plain dialogs' palette, driven for real (offscreen).
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/MainWindowState.h"
#include "platform/help/Help.h"
#include "support/DialogFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::controls::ui::ComboBox;
using editor::controls::ui::SkinnedDialog;

namespace {

// A dialog on the frame: a list, a value box and the three buttons, counting its activations.
class FrameDialog : public SkinnedDialog {
 public:
  // The size is given in twips: 7275 / 15 = 485 and 5100 / 15 = 340 pixels. The result flag is
  // taken by reference and written when the dialog is dismissed, so the caller's bool must outlive
  // the dialog.
  explicit FrameDialog(bool& ok, QWidget* parent = nullptr) : SkinnedDialog(ok, "ReverbFrm", 7275, 5100, parent) {
    ClearsGuideLine = true;
    SetCaption(QStringLiteral("Enter Frame Parameters:"));
    // The number becomes the name of the help page, 580.html, which the help test looks for.
    HelpContextID = 580;
    Box = AddValueBox(3000, 1845);
    Note = AddLabel(QStringLiteral("A note"), 360, 1320, QColor(192, 192, 192));
    List = new ComboBox(this);
    // This is Qt's own call and takes pixels, unlike the twips given to the base class.
    List->setGeometry(30, 120, 170, 20);
    List->Add("one");
    List->Add("two");
    List->updateCombo();
    AddOkButton(1320, 4440);
    AddCancelButton(2880, 4440);
    AddHelpButton(4440, 4440);
    // Comes after the widgets are created, since Qt stacks a new child above its existing
    // siblings.
    RaiseFrame();
  }
  int activations = 0;
  QLineEdit* Box;
  QLabel* Note;
  ComboBox* List;

 protected:
  // Counts calls so that a test can tell one activation per showing from none or several.
  void Activate() override { ++activations; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, on one object. The fakes in ui_
// are therefore shared by the tests, and a test that counts recorded calls must clear them first.
class SkinnedDialogTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  // Qt Test calls this once before the first test and cleanupTestCase once after the last, so the
  // fakes stay in place for the whole run.
  void initTestCase() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanupTestCase() { ui_.reset(); }

  void theFrameIsAFramelessToolWindowOnItsBackground() {
    bool ok = true;
    FrameDialog d(ok);
    d.show();
    QCOMPARE(d.size(), QSize(485, 340));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    // The window type is a value spread over several bits that it shares with other types, so it
    // has to be masked out and compared whole; testing with a plain & would also accept a dialog
    // or popup.
    QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(d.lblCaption->text(), QString("Enter Frame Parameters:"));
    QCOMPARE(d.lblCaption->pos(), QPoint(10, 4));
    // The box is 27 pixels wide and 3 in from the right edge, so it starts at 455. The drag strip
    // ends at that same x, which keeps presses on the box from starting a drag.
    QCOMPARE(d.WinClosebtn1->geometry(), QRect(485 - 27 - 3, 3, 27, 20));
    QCOMPARE(d.lbldrag->geometry(), QRect(0, 0, 485 - 27 - 3, 25));
    QCOMPARE(d.btnOk->Caption(), QString("OK"));
    QCOMPARE(d.btnCancel->Caption(), QString("Cancel"));
    QCOMPARE(d.btnHelp->Caption(), QString("Help"));
    QCOMPARE(d.Box->palette().color(QPalette::Base), QColor(97, 97, 97));
    QCOMPARE(d.Box->palette().color(QPalette::Text), QColor(204, 204, 204));
    QCOMPARE(d.activations, 1);
    QVERIFY(!qvtest::SaveScreenshot(&d, "SkinnedDialog").isEmpty());
  }

  // Before each dismissal the flag holds the opposite of the expected result, so a path that
  // forgets to write it fails. The same dialog is shown again each time, which works because
  // dismissing hides it and does not destroy it.
  void okCancelAndTheCloseBoxSetTheFlagAndHide() {
    bool ok = false;
    FrameDialog d(ok);
    d.show();
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(ok && !d.isVisible());
    d.show();
    qvtest::ClickSkinned(d.WinClosebtn1);
    QVERIFY(!ok && !d.isVisible());
    ok = true;
    d.show();
    qvtest::ClickSkinned(d.btnCancel);
    QVERIFY(!ok && !d.isVisible());
    ok = true;
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!ok && !d.isVisible());
    d.show();
    // The key goes to the value box and not to the dialog, so this also checks that the edit field
    // lets Return through to OK.
    QTest::keyClick(d.Box, Qt::Key_Return);
    QVERIFY(ok && !d.isVisible());
  }

  // The help file has to be set before a topic can be asked for, and is cleared again so that
  // later tests do not inherit it. Two recorded pages mean one for the button and one for F1.
  void helpAndF1OpenTheTopicAndTheDialogStays() {
    bool ok = false;
    FrameDialog d(ok);
    d.show();
    platform::help::HelpFileSet();
    ui_->system.opened.clear();
    qvtest::ClickSkinned(d.btnHelp);
    QTest::keyClick(&d, Qt::Key_F1);
    QCOMPARE(ui_->system.opened.size(), size_t{2});
    for (const auto& page : ui_->system.opened)
      QVERIFY(QString::fromStdString(page).endsWith("/help/QuilvatoneAudioEditor/580.html"));
    QVERIFY(d.isVisible());
    platform::help::HelpFileClear();
  }

  // In a Qt move event no single button is the cause, so the held one appears only in the last
  // argument. The position is read after the release, so a release that shifted the window a
  // second time would fail: from (100, 100) it must end at (130, 120).
  void aRightButtonDragOfTheTopStripMovesTheWindowByTheSameDistance() {
    bool ok = false;
    FrameDialog d(ok);
    d.show();
    d.move(100, 100);
    const QPoint before = d.pos();
    const QPointF grab(40, 10);
    qvtest::SendMouse(d.lbldrag, QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
    qvtest::SendMouse(d.lbldrag, QEvent::MouseMove, grab + QPointF(30, 20), Qt::NoButton, Qt::RightButton);
    qvtest::SendMouse(d.lbldrag, QEvent::MouseButtonRelease, grab + QPointF(30, 20), Qt::RightButton, Qt::NoButton);
    QCOMPARE(d.pos() - before, QPoint(30, 20));
  }

  // The list is opened through its logic, so only the press on the dialog can be what closes it.
  // The guide text is part of the main window's shared state and is filled again before the second
  // move, which goes to a label to show that child widgets pass moves on too.
  void aPressOnTheBackgroundClosesAnOpenListAndMovesClearTheGuideLine() {
    bool ok = false;
    FrameDialog d(ok);
    d.show();
    d.List->Logic().BoxMouseDown();
    d.List->Logic().BoxMouseUp(30, 30);
    QVERIFY(d.List->Logic().ListVisible());
    qvtest::SendMouse(&d, QEvent::MouseButtonPress, QPointF(300, 300), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d.List->Logic().ListVisible());
    editor::core::MainWindow().StatusGuidsLbl = "a hover text";
    qvtest::SendMouse(&d, QEvent::MouseMove, QPointF(310, 300));
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string());
    editor::core::MainWindow().StatusGuidsLbl = "a hover text";
    qvtest::SendMouse(d.Note, QEvent::MouseMove, QPointF(2, 2));
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string());
  }

  void theDialogOpensCentredOnItsOwnerOrWhereItIsTold() {
    QWidget owner;
    owner.setGeometry(200, 150, 800, 600);
    owner.show();
    bool ok = false;
    FrameDialog d(ok, &owner);
    d.show();
    // Allows for rounding: half of an odd width such as 485 is not a whole pixel.
    QVERIFY((d.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
    d.hide();
    FrameDialog at(ok, &owner);
    at.OpenAt(QPoint(438, 326));
    at.show();
    QCOMPARE(at.pos(), QPoint(438, 326));
  }

  // The palette is applied after the children are created and has to reach them. The font family
  // is compared with what SkinFont returns, not with the literal name, because the machine may
  // lack that font.
  void thePaletteGivesPlainDialogsTheSkinsColours() {
    QDialog plain;
    auto* box = new QLineEdit(&plain);
    auto* list = new QComboBox(&plain);
    list->addItem("Mono from left");
    editor::controls::ui::ApplySkinPalette(plain);
    QCOMPARE(plain.palette().color(QPalette::Window), QColor(65, 65, 65));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(97, 97, 97));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(204, 204, 204));
    QVERIFY(plain.palette().color(QPalette::WindowText).lightness() > 200);
    QCOMPARE(plain.font().family(), editor::controls::skins::SkinFont({"Arial", 9, false}).family());
  }
};

// Supplies the main function with its QApplication. The moc include after it is required because
// the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(SkinnedDialogTest)
#include "SkinnedDialogTest.moc"
