#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/ui/Clipboard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

using namespace platform::ui;

class WidgetsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallWidgetServices(); }

  void theClipboardHoldsTextUntilCleared() {
    Clipboards::Get().SetText("QuilvatoneWaveEditorClip,1,2");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("QuilvatoneWaveEditorClip,1,2"));
    QCOMPARE(Clipboards::Get().GetText(), std::string("QuilvatoneWaveEditorClip,1,2"));
    Clipboards::Get().Clear();
    QCOMPARE(Clipboards::Get().GetText(), std::string());
  }

  void okSetsTheFlagAndHides() {
    ModalDialog d;
    auto* ok = new QPushButton("OK", &d);
    connect(ok, &QPushButton::clicked, &d, &ModalDialog::Ok);
    bool sawVisible = false;
    SetModalRunner([&](QDialog& shown) {
      sawVisible = shown.isVisible();
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    RunModal(d);
    QVERIFY(sawVisible);
    QVERIFY(d.OkClicked);
    QVERIFY(!d.isVisible());
  }

  void cancelAndTheCloseBoxClearTheFlag() {
    ModalDialog d;
    auto* cancel = new QPushButton("Cancel", &d);
    connect(cancel, &QPushButton::clicked, &d, &ModalDialog::Cancel);
    d.OkClicked = true;
    SetModalRunner([&](QDialog&) { QTest::mouseClick(cancel, Qt::LeftButton); });
    RunModal(d);
    QVERIFY(!d.OkClicked);
    d.OkClicked = true;
    SetModalRunner([&](QDialog& shown) { shown.close(); });
    RunModal(d);
    QVERIFY(!d.OkClicked);
    QVERIFY(!d.isVisible());
    d.OkClicked = true;
    SetModalRunner([&](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
    RunModal(d);
    QVERIFY(!d.OkClicked);
  }

  void defaultRunnerExecsUntilHidden() {
    SetModalRunner({});
    ModalDialog d;
    QTimer::singleShot(0, &d, &ModalDialog::Ok);
    RunModal(d);
    QVERIFY(d.OkClicked);
  }

  void messageBoxShowsProgramTitleAndLineBreaks() {
    QString title, text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::No)->click();
    });
    const bool yes = AskYesNo("First line\r\nSecond line");
    QVERIFY(!yes);
    QCOMPARE(title, QString("Quilvatone Audio Editor"));
    QCOMPARE(text, QString("First line\nSecond line"));
  }

  void twipsAtTheWidgetsDpi() {
    QWidget w;
    const double dpi = w.logicalDpiX();
    QCOMPARE(TwipsToPixelsX(1440, &w), qRound(dpi));
  }

  void placesInTwips() {
    QWidget parent;
    auto* child = new QWidget(&parent);
    PlaceTwips(child, 1440, 720, 2880, 1440);
    QCOMPARE(child->geometry(), QRect(TwipsToPixelsX(1440, child), TwipsToPixelsY(720, child),
                                      TwipsToPixelsX(2880, child), TwipsToPixelsY(1440, child)));
  }
};

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
