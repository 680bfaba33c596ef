/*
 * Drives the widget versions of the clipboard, modal dialogs, messages and choosers inside a Qt
 * application. initTestCase installs them before the other slots run. A call that opens a dialog
 * blocks until it closes, so each test arranges beforehand what happens inside: a modal runner for
 * its own ModalDialog, or a 0 ms timer that fires in the dialog's event loop, reads the dialog and
 * ends it. What was noted there is compared after the call returns.
 */
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

using namespace platform::ui;

// Qt Test runs the private slots in the order they are declared. A runner set with SetModalRunner
// stays in force for later slots, so a test that needs another one must set it.
class WidgetsTest : public QObject {
  Q_OBJECT
  QTemporaryDir config_;

 private slots:
  void initTestCase() {
    // The real file dialog keeps its history in Qt's settings: in a folder of the test's own,
    // never in the user's configuration folder.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    InstallWidgetServices();
  }

  void theClipboardHoldsTextUntilCleared() {
    Clipboards::Get().SetText("QuilvatoneWaveEditorClip,1,2");
    // Read through Qt as well, which shows that the text reached the application's clipboard and
    // not just a copy inside the service.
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
    // The runner takes the place of the dialog's event loop: RunModal calls it with the dialog
    // already visible and comes back after it returns.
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
    // Set to true before each of the three ways out (button, close box, Escape), since a flag that
    // was false from the start would prove nothing.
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
    // An empty runner brings back the default one in place of what the earlier slots left, so the
    // dialog runs a real event loop.
    SetModalRunner({});
    ModalDialog d;
    // Fires inside that loop; without it nothing would hide the dialog and RunModal would not
    // return.
    QTimer::singleShot(0, &d, &ModalDialog::Ok);
    RunModal(d);
    QVERIFY(d.OkClicked);
  }

  void messageBoxShowsProgramTitleAndLineBreaks() {
    QString title, text;
    QTimer::singleShot(0, [&] {
      // AskYesNo gives no access to its box, so it is found as the active modal widget.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::No)->click();
    });
    const bool yes = AskYesNo("First line\r\nSecond line");
    QVERIFY(!yes);
    QCOMPARE(title, QString("Quilvatone Audio Editor"));
    // The carriage return is gone: the box gets a plain line feed.
    QCOMPARE(text, QString("First line\nSecond line"));
  }

  // The colour chooser carries its caller's title and answers in the red + 256 × green + 65536 ×
  // blue form; Cancel answers nothing.
  void theColourChooserShowsItsTitle() {
    for (bool ok : {true, false}) {
      QString title;
      QColor initial;
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        title = d->windowTitle();
        initial = d->currentColor();
        d->setCurrentColor(QColor(1, 2, 3));
        ok ? d->accept() : d->reject();
      });
      // Red is the lowest byte, so 0x306090 opens with red 0x90, green 0x60 and blue 0x30. The
      // colour (1, 2, 3) comes back as 3 × 65536 + 2 × 256 + 1 = 0x030201.
      const auto chosen = CommonDialogs::Get().ChooseColor(0x306090u, "Select Color for Bookmark");
      QCOMPARE(title, QString("Select Color for Bookmark"));
      QCOMPARE(initial, QColor(0x90, 0x60, 0x30));
      QCOMPARE(chosen, ok ? std::optional<uint32_t>(0x030201u) : std::nullopt);
    }
  }

  void twipsAtTheWidgetsDpi() {
    QWidget w;
    const double dpi = w.logicalDpiX();
    // 1440 twips are one inch, so the result is the widget's own dots per inch.
    QCOMPARE(TwipsToPixelsX(1440, &w), qRound(dpi));
  }

  void placesInTwips() {
    QWidget parent;
    auto* child = new QWidget(&parent);
    PlaceTwips(child, 1440, 720, 2880, 1440);
    // Width and height are converted on their own, not as the distance between two converted
    // edges, which could round differently.
    QCOMPARE(child->geometry(), QRect(TwipsToPixelsX(1440, child), TwipsToPixelsY(720, child),
                                      TwipsToPixelsX(2880, child), TwipsToPixelsY(1440, child)));
  }

  // The file dialogs as the editor's save and open commands show them: the filters with their
  // patterns as written (matched without regard to case), the proposed name as given whatever
  // the preset filter, and on OK that name; a filter's wildcard extension is never written, the
  // default extension takes its place.
  void fileDialogsShowPlainPatternsAndKeepTheProposedName() {
    const std::string save =
        "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd|Wave files (Wav)|*.Wav|"
        "Mp3 files (Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Snd)|*.snd|"
        "Raw Sound file (Raw)|*.raw|All files (*.*)|*.*";
    const std::string mp3 = "Mp3 files (Mp3)|*.Mp3|All files (*.*)|*.*";
    // One run of the save dialog: the filter and its index from 1, the proposed name, the default
    // extension, what the user types (blank keeps the proposal) and the file name expected back.
    struct Row {
      std::string filter;
      int index;
      std::string name, defaultExt, typed, written;
    };
    std::vector<Row> rows;
    // Presets each of the seven filters in turn; the proposed .wav must survive even under the Mp3
    // one.
    for (int i = 1; i <= 7; ++i) rows.push_back({save, i, "newsave.wav", "wav", "", "newsave.wav"});
    rows.push_back({save, 3, "song.mp3", "wav", "", "song.mp3"});
    // "take" has no extension and gets the default one; in the next row the star of "newsave.*"
    // gives way to it.
    rows.push_back({save, 1, "Type Your File Name Here", "wav", "take", "take.wav"});
    rows.push_back({save, 7, "newsave.wav", "wav", "newsave.*", "newsave.wav"});
    rows.push_back({mp3, 1, "song.mp3", "mp3", "", "song.mp3"});
    rows.push_back({mp3, 2, "song.mp3", "mp3", "", "song.mp3"});
    // A filter without a pattern must leave the proposed name alone too.
    rows.push_back({"No pattern|", 1, "song.wav", "wav", "", "song.wav"});
    QTemporaryDir dir;
    for (const Row& row : rows) {
      FileDialogOptions o;
      o.filter = row.filter;
      o.filterIndex = row.index;
      o.initialDir = dir.path().toStdString();
      o.fileName = row.name;
      o.defaultExt = row.defaultExt;
      // A question about overwriting would be a second dialog that nothing here answers.
      o.overwritePrompt = false;
      QString proposed;
      QStringList shown;
      bool anyCase = false;
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // "fileNameEdit" is the object name of the name field in Qt's own file dialog, so this
        // finds it only there and not in a native dialog.
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        proposed = name ? name->text() : QString();
        shown = d->nameFilters();
        anyCase = !(d->filter() & QDir::CaseSensitive);
        if (name && !row.typed.empty()) name->setText(QString::fromStdString(row.typed));
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so it
        // still runs the file dialog's version.
        static_cast<QDialog*>(d)->accept();
      });
      int chosen = 0;
      const auto path = CommonDialogs::Get().SaveFile(o, &chosen);
      // Names the row in a failure message by the start of its filter and its index.
      const QString at = QString("%1 #%2").arg(QString::fromStdString(row.filter.substr(0, 12))).arg(row.index);
      QVERIFY2(path.has_value(), qPrintable(at));
      QCOMPARE(proposed, QString::fromStdString(row.name));
      QCOMPARE(*path, o.initialDir + "/" + row.written);
      QVERIFY(anyCase);
      // A bracket would mean that a pattern had been rewritten into character classes such as [wW]
      // to match both cases.
      for (const QString& f : shown) QVERIFY2(!f.contains('['), qPrintable(f));
      if (row.filter == save) QCOMPARE(chosen, row.index);
    }
    // The list in the label gives way to the patterns themselves, with spaces in place of the
    // semicolons.
    QCOMPARE(QtFilterShown(save).first(), QString("Audio files (*.wav *.Mp3 *.au *.raw *.snd)"));
  }

 private:
  // The filters the open dialog shows for Filter.
  static QStringList QtFilterShown(const std::string& filter) {
    QStringList shown;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        shown = d->nameFilters();
        // Rejecting ends OpenFile without a choice; only the filters noted before it matter.
        d->reject();
      }
    });
    FileDialogOptions o;
    o.filter = filter;
    CommonDialogs::Get().OpenFile(o);
    return shown;
  }
};

// Supplies a main that creates the QApplication which widgets need. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
