// The disk-space dialog as the user sees it, driven through the modal runner.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/controls/ui/SkinLook.h"
#include "editor/core/base/TempFolders.h"
#include "editor/store/BlockStore.h"
#include "editor/store/ChkDskSpcModel.h"
#include "editor/store/ui/ChkDskSpcFrm.h"
#include "fakes/FakeSystem.h"
#include "fakes/FakeTimers.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "support/Contrast.h"
#include "support/Screenshot.h"

using namespace editor::store;

namespace {
// Tests the disk-space dialog in two ways: built directly over a model with fixed sizes to check
// layout and looks, and opened by the store's CheckDiskSpaceForBlocks, where a modal runner plays
// the user. Before each test init installs the dialog and the fakes for system, timers and pointer
// and makes a store; cleanup takes them down again. A runner sets the free bytes, fires the 800
// timer by hand so that the dialog updates, and presses a button. The result of the check then
// tells whether the operation may go on.
constexpr int64_t MiB = 1048576;

// Finds a control by its object name. A missing one ends the whole run through qFatal, so callers
// can use the pointer unchecked.
template <typename T>
T* Child(QDialog& d, const char* name) {
  T* w = d.findChild<T*>(name);
  if (!w) qFatal("no control %s", name);
  return w;
}
}  // namespace

class ChkDskSpcFrmTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // These three point into fakes handed over to the platform by init. They are valid only until
  // cleanup installs null in their place.
  qvtest::FakeSystem* system_ = nullptr;
  qvtest::FakeTimerFactory* timers_ = nullptr;
  qvtest::RecordingPointer* pointer_ = nullptr;
  std::unique_ptr<BlockStore> store_;

  // A store holding 4 MiB of blocks without a swap copy.
  void MakeStore() {
    // Each block has 1048576 samples of two bytes, which makes 2 MiB, and the two together give
    // the 4.00 mb the dialog shows. Silence counts as well, although it takes no memory.
    store_ = std::make_unique<BlockStore>(dir_.path().toStdString(), 10000000);
    store_->BlockNew(static_cast<int32_t>(MiB), BlockKind::Silence);
    store_->BlockNew(static_cast<int32_t>(MiB), BlockKind::Resident);
  }

 private slots:
  void initTestCase() { editor::controls::ui::ApplySkinLook(); }  // the look the start-up gives every window
  void init() {
    InstallChkDskSpcDialog();
    auto sys = std::make_unique<qvtest::FakeSystem>();
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
    system_ = sys.get();
    platform::system::Install(std::move(sys));
    auto t = std::make_unique<qvtest::FakeTimerFactory>();
    timers_ = t.get();
    platform::ui::Timers::Install(std::move(t));
    auto p = std::make_unique<qvtest::RecordingPointer>();
    pointer_ = p.get();
    platform::ui::Pointers::Install(std::move(p));
    editor::core::TempBaseFolder = dir_.path().toStdString();
    MakeStore();
  }

  void cleanup() {
    // The runners capture locals of their test by reference, so none may stay installed once the
    // test has returned.
    platform::ui::SetModalRunner({});
    // The store goes first, while the fakes it was made under are still in place.
    store_.reset();
    DiskSpaceDialogs::Install(nullptr);
    platform::system::Install(nullptr);
    platform::ui::Timers::Install(nullptr);
    platform::ui::Pointers::Install(nullptr);
  }

  void layoutFollowsTheFormDesign() {
    // Memory and original files need 4 MiB and the operation 8 MiB more, so the total label reads
    // 12.00 mb against 10.00 mb available.
    ChkDskSpcModel model(4 * MiB, 8 * MiB, 10 * MiB);
    ChkDskSpcFrm d(model);
    QCOMPARE(d.windowTitle(), QString(" Disk Free Space:"));
    // The design's size; a text that needs more lines in the real font makes it taller.
    QCOMPARE(d.width(), platform::ui::TwipsToPixelsX(5430, &d));
    QVERIFY(d.height() >= platform::ui::TwipsToPixelsY(3105, &d));
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    struct Place {
      const char* name;
      int left, top;
      const char* text;  // null: not checked here
      bool bold;
    };
    const Place places[] = {
        {"Msg1Lbl", 120, 120, "Disk free space available is not sufficient for this operation.", true},
        {"Label1_0", 120, 420, "Required for transfering memory and original files:", false},
        {"DskSpcNeedLbl1", 3675, 420, "4.00 mb", true},
        {"Label1_1", 120, 660, "Additional requirement for this operation:", false},
        {"DskSpcNeedLbl2", 3000, 660, "8.00 mb", true},
        {"Label1_6", 120, 900, "Total Needed:", false},
        {"DskSpcNeedLbl0", 1200, 900, "12.00 mb", true},
        {"Label1_2", 2880, 900, "Actual available:", false},
        {"DskSpcAvalLbl", 4080, 900, "10.00 mb", true},
        {"Label1_3", 120, 1200, "You can clear undo backup data and try again.", false},
        {"Label1_4", 120, 1560,
         "If you are editing a large file, you can reduce the disk space requirement by keeping the Undo "
         "\"Off\". (See menu Edit ...)",
         false},
        {"Label1_5", 120, 2040,
         "If you have more then one hard disk, you can change the temp. folder location to a bigger hard "
         "disk. (See menu Tools - Options - Disk Usage.)",
         false},
    };
    for (const auto& p : places) {
      auto* l = Child<QLabel>(d, p.name);
      const QPoint design(platform::ui::TwipsToPixelsX(p.left, &d), platform::ui::TwipsToPixelsY(p.top, &d));
      if (QString(p.name).startsWith("Dsk")) {  // a value moves right of a caption that is wider
        QCOMPARE(l->y(), design.y());
        QVERIFY(l->x() >= design.x());
      } else if (QString(p.name) != "Label1_5") {
        // Label1_5 is left out here because the wrapped text above it may push it down. Its
        // position is checked below as a lower bound.
        QCOMPARE(l->pos(), design);
      }
      QCOMPARE(l->text(), QString(p.text));
      QCOMPARE(l->font().bold(), p.bold);
      QCOMPARE(l->font().family(), QString("Liberation Sans"));
      QVERIFY2(l->geometry().right() < d.width(), p.name);
    }
    // Each caption has to end before its value begins, which is why the values were allowed to
    // move right above.
    for (auto [caption, value] : {std::pair{"Label1_0", "DskSpcNeedLbl1"}, std::pair{"Label1_1", "DskSpcNeedLbl2"},
                                  std::pair{"Label1_6", "DskSpcNeedLbl0"}, std::pair{"Label1_2", "DskSpcAvalLbl"}})
      QVERIFY2(Child<QLabel>(d, caption)->geometry().right() < Child<QLabel>(d, value)->x(), value);
    auto* wrapped = Child<QLabel>(d, "Label1_4");
    // At least two lines of text in height shows that the label wraps instead of being cut off.
    QVERIFY(wrapped->height() >= 2 * QFontMetrics(wrapped->font()).height());
    auto* last = Child<QLabel>(d, "Label1_5");
    QVERIFY(last->y() >= platform::ui::TwipsToPixelsY(2040, &d));
    QVERIFY(last->y() > wrapped->geometry().bottom());
    for (auto [name, left, text] : {std::tuple{"ClearUndoDataBtn", 120, "Clear undo backup data"},
                                    std::tuple{"TryAgainBtn", 2400, "Can not continue"},
                                    std::tuple{"CancelBtn", 4200, "Cancel"}}) {
      auto* b = Child<QPushButton>(d, name);
      QCOMPARE(b->x(), platform::ui::TwipsToPixelsX(left, &d));
      // The buttons too may only move down from their design position, since they have to stay
      // below the last text.
      QVERIFY(b->y() >= platform::ui::TwipsToPixelsY(2640, &d));
      QVERIFY(b->y() > last->geometry().bottom());
      QCOMPARE(b->text(), QString(text));
      QVERIFY(b->geometry().bottom() < d.height());
      QVERIFY(b->geometry().right() < d.width());
    }
    // No timer has fired yet, and until the first tick the user can't go on.
    QVERIFY(!Child<QPushButton>(d, "TryAgainBtn")->isEnabled());
  }

  // On the dark window the start-up gives every dialog, the message in its plain colour reads as
  // the other texts do; the dialog keeps no palette of its own.
  void theMessageReadsOnTheDarkWindow() {
    ChkDskSpcModel model(4 * MiB, 8 * MiB, 10 * MiB);
    ChkDskSpcFrm d(model);
    d.show();
    QVERIFY(!d.testAttribute(Qt::WA_SetPalette));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(65, 65, 65));
    const QImage shot = d.grab().toImage();
    QVERIFY(!qvtest::SaveScreenshot(shot, "ChkDskSpcFrm").isEmpty());
    for (const char* name : {"Msg1Lbl", "Label1_0", "DskSpcNeedLbl1", "Label1_3"}) {
      // The contrast is measured on the grabbed picture within each label's rectangle, so it
      // judges what was painted and not what the palette promises.
      const double ratio = qvtest::TextContrast(shot, Child<QLabel>(d, name)->geometry());
      QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(name).arg(ratio)));
    }
  }

  // Needs 12 MiB with 10 MiB free: the tick doesn't find enough space, yet it enables the button,
  // and the user may go on at their own risk.
  void tryAgainAfterTheFirstTickGoesOn() {
    system_->freeBytes = 10 * MiB;
    pointer_->shape = platform::ui::PointerShape::Wait;
    bool ran = false;
    // The runner takes the place of the modal loop: it gets the dialog already shown, and its
    // return ends the dialog.
    platform::ui::SetModalRunner([&](QDialog& d) {
      ran = true;
      QVERIFY(d.isVisible());
      // The dialog shows an arrow while it is open, and the caller's wait pointer is back once the
      // check returns.
      QCOMPARE(pointer_->shape, platform::ui::PointerShape::Arrow);
      QCOMPARE(Child<QLabel>(d, "DskSpcNeedLbl1")->text(), QString("4.00 mb"));
      QCOMPARE(Child<QLabel>(d, "DskSpcNeedLbl2")->text(), QString("8.00 mb"));
      QCOMPARE(Child<QLabel>(d, "DskSpcNeedLbl0")->text(), QString("12.00 mb"));
      QCOMPARE(Child<QLabel>(d, "DskSpcAvalLbl")->text(), QString("10.00 mb"));
      auto* tryAgain = Child<QPushButton>(d, "TryAgainBtn");
      QCOMPARE(tryAgain->text(), QString("Can not continue"));
      QVERIFY(!tryAgain->isEnabled());
      // Nothing happens by itself with the fake timers. This call is the tick that turns the
      // disabled button into "Try again".
      timers_->WithInterval(800)->Fire();
      QCOMPARE(tryAgain->text(), QString("Try again"));
      QVERIFY(tryAgain->isEnabled());
      auto* msg = Child<QLabel>(d, "Msg1Lbl");
      QCOMPARE(msg->text(), QString("Free space is not enough, trying now is risky."));
      QCOMPARE(msg->palette().color(QPalette::WindowText), QColor(255, 0, 0));
      QTest::mouseClick(tryAgain, Qt::LeftButton);
      QVERIFY(!d.isVisible());
    });
    // The result is true because the button was pressed, although the space is still short.
    QVERIFY(store_->CheckDiskSpaceForBlocks(static_cast<int32_t>(8 * MiB)));
    // A QVERIFY that fails in the runner leaves only the lambda, and a runner that is never called
    // fails nothing, so the call itself is checked.
    QVERIFY(ran);
    QCOMPARE(pointer_->shape, platform::ui::PointerShape::Wait);
  }

  void enoughSpaceTurnsTheMessageGreen() {
    // With nothing free the check has to open the dialog.
    system_->freeBytes = 0;
    platform::ui::SetModalRunner([&](QDialog& d) {
      // 13 MiB covers the 12 MiB needed. The dialog asks for the free space again on each tick, so
      // the change shows without reopening it.
      system_->freeBytes = 13 * MiB;
      timers_->WithInterval(800)->Fire();
      QCOMPARE(Child<QPushButton>(d, "TryAgainBtn")->text(), QString("Ok, Continue"));
      QCOMPARE(Child<QLabel>(d, "Msg1Lbl")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
      QCOMPARE(Child<QLabel>(d, "DskSpcAvalLbl")->text(), QString("13.00 mb"));
      QTest::mouseClick(Child<QPushButton>(d, "TryAgainBtn"), Qt::LeftButton);
    });
    QVERIFY(store_->CheckDiskSpaceForBlocks(static_cast<int32_t>(8 * MiB)));
  }

  // Three ways of leaving the dialog without consent: the Cancel button, the close box and a
  // runner that ends without pressing anything. Each has to make the check return false.
  void cancelAndTheCloseBoxStop() {
    system_->freeBytes = 0;
    platform::ui::SetModalRunner([&](QDialog& d) {
      // Space is sufficient and the button enabled by the time of the click, so the false result
      // comes from Cancel alone.
      system_->freeBytes = 13 * MiB;
      timers_->WithInterval(800)->Fire();
      QTest::mouseClick(Child<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
    });
    QVERIFY(!store_->CheckDiskSpaceForBlocks(10));
    int shown = 0;
    platform::ui::SetModalRunner([&](QDialog& d) {
      ++shown;
      system_->freeBytes = 13 * MiB;
      timers_->WithInterval(800)->Fire();
      d.close();
    });
    // The first runner left 13 MiB free, which would cover the 4 MiB and the 10 bytes asked for.
    // It is set back so that the dialog is needed again.
    system_->freeBytes = 0;
    QVERIFY(!store_->CheckDiskSpaceForBlocks(10));
    platform::ui::SetModalRunner([&](QDialog&) { ++shown; });  // hidden by the runner's end
    system_->freeBytes = 0;
    QVERIFY(!store_->CheckDiskSpaceForBlocks(10));
    // Only the second and third runner count, so 2 shows that the dialog really opened both times
    // and the check did not simply return false.
    QCOMPARE(shown, 2);
  }
};

QTEST_MAIN(ChkDskSpcFrmTest)
#include "ChkDskSpcFrmTest.moc"
