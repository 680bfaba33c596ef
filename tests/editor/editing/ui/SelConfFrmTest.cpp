// The selection-confirmation window, clicked for real (offscreen).
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editing/ui/SelConfFrm.h"
#include "editor/program/ui/SlotWindows.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/UndoClearModel.h"
#include "fakes/FakeSystem.h"
#include "platform/help/Help.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestSystem.h"
#include "support/Screenshot.h"

using namespace editor::core;
using editor::editing::SelConfFrm;

namespace {

const char* kGroupNames[] = {"OneZero", "OneTwo", "TwoZero", "TwoOne", "ThreeZero"};
const std::pair<int, int> kSituations[] = {{1, 0}, {1, 2}, {2, 0}, {2, 1}, {3, 0}};

// Slot 1 of Length silent samples over a store in a temp folder, current, with a selection.
void OneSlot(int32_t length, int32_t selStart, int32_t selEnd) {
  // Earlier tests may have filled the slots, so they are reset before this one is built. Slots are
  // numbered from 1, which is why the vector gets two elements while MonkSlotCount is 1; element 0
  // is only a filler.
  ResetMonkSlots();
  MonkSlots.resize(2);
  MonkSlotCount = 1;
  CurrentMonkNo = 1;
  auto doc = std::make_shared<editor::store::FileMemoClass>();
  doc->ThisMonkNo = 1;
  doc->WavFmtChannel = 1;
  doc->WavFmtBits = 16;
  doc->WavFmtFreq = 8000;
  editor::store::BlkCarrBuffClass left;
  left.ReDimSize(length);
  // The flag is raised just for the insertion of the silent samples and lowered again before the
  // slot gets the document, so the tests start from a document with undo switched on. The right
  // buffer is null because the document has one channel.
  doc->SwitchUndoOff = true;
  doc->WaveDataInsert(1, 1, &left, nullptr, "", false);
  doc->SwitchUndoOff = false;
  MonkSlots[1].FileMemo = doc;
  MonkSlots[1].SelectionStart = selStart;
  MonkSlots[1].SelectionEnd = selEnd;
}

}  // namespace

class SelConfFrmTest : public QObject {
  Q_OBJECT
  qvtest::FakeSystem* system_ = nullptr;

 private slots:
  void initTestCase() {
    // The fake system goes in first and its pointer is kept, because later tests read the opened
    // pages and the program folder from it. Both folders and the memory budget must have their
    // values before the store is built, since its constructor receives the instance folder and the
    // budget.
    system_ = qvtest::InstallQtTestSystem();
    InstanceTempFolder = qvtest::NewQtTestFolder("instance");
    TempBaseFolder = qvtest::NewQtTestFolder("base");
    MemoryBudget = 10'000'000;
    editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(InstanceTempFolder, MemoryBudget));
    editor::program::InstallSlotWindowsAndHelp();
  }
  // Qt Test calls this after each test function. The runners capture locals of the test by
  // reference, so one left installed would refer to variables that no longer exist.
  void cleanup() { platform::ui::SetModalRunner({}); }
  void cleanupTestCase() {
    // The slots hold shared pointers to documents whose samples were written while this store was
    // installed, so they are emptied before the store is taken away. The fake system goes last,
    // after the help folder has been seen to be empty.
    ResetMonkSlots();
    editor::store::InstallStore(nullptr);
    editor::program::ReleaseSlotWindowsAndHelp();
    QVERIFY(platform::help::HelpFolder().empty());
    platform::system::Install(nullptr);
  }

  void layoutFollowsTheTwipsTable() {
    SelConfFrm d;
    QCOMPARE(d.size(), QSize(450, 310));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Tool is made of several bits, some shared with other window types, so a plain non-zero
    // test would also pass for an ordinary dialog. Comparing the masked value with the whole
    // constant asks for all of them.
    QVERIFY((d.windowFlags() & Qt::Tool) == Qt::Tool);
    QCOMPARE(d.TitleLbl->text(), QString("Confirm Selection"));
    QCOMPARE(d.TitleLbl->pos(), QPoint(12, 4));
    QCOMPARE(d.lbldrag->geometry(), QRect(0, 0, 417, 25));
    QCOMPARE(d.WinClosebtn1->geometry(), QRect(420, 3, 27, 20));
    QCOMPARE(d.NeedLbl->pos(), QPoint(16, 32));
    QCOMPARE(d.AvailLbl->pos(), QPoint(16, 56));
    QCOMPARE(d.HintLbl->text(), QString("Choose your option and click OK, or Cancel to select again."));
    QCOMPARE(d.HintLbl->pos(), QPoint(16, 248));
    QCOMPARE(d.HowToSelLbl->pos(), QPoint(16, 277));
    QVERIFY(d.HowToSelLbl->font().underline());
    QCOMPARE(d.btnOK->geometry(), QRect(128, 272, 85, 25));
    QCOMPARE(d.btnCancel->geometry(), QRect(224, 272, 85, 25));
    QCOMPARE(d.btnHelp->geometry(), QRect(320, 272, 85, 25));
    // Only the top differs from panel to panel, in the order of the model's groups; left, width
    // and height are common to all five.
    const int tops[] = {104, 104, 107, 96, 100};
    for (int g = 0; g < SelConfModel::kGroupCount; ++g) QCOMPARE(d.Panels[g]->geometry(), QRect(20, tops[g], 410, 130));
    QCOMPARE(d.Options[SelConfModel::TwoOneOpn].size(), size_t{4});
    QCOMPARE(d.Options[SelConfModel::TwoOneOpn][3]->geometry(), QRect(24, 104, 291, 25));
    QCOMPARE(d.Options[SelConfModel::OneZeroOpn][1]->geometry(), QRect(33, 69, 256, 25));
    // The search goes through all descendants, so this rules out a stock push button anywhere in
    // the window, inside the panels too.
    QVERIFY(d.findChildren<QPushButton*>().isEmpty());
  }

  void eachSituationShowsItsOwnPanel() {
    // Index g ties three things together: the name in kGroupNames, the need and available pair in
    // kSituations, and the model's group. For g = 3 that is TwoOne, {2, 1}: two points needed, one
    // available. Reordering one list means reordering the others.
    for (int g = 0; g < SelConfModel::kGroupCount; ++g) {
      SelConfModel m;
      m.Caption = " Confirm Selection [Fade Out]";
      m.SelectNeed = kSituations[g].first;
      m.SelectAvailable = kSituations[g].second;
      // The need and the available count must be set before UpdateForm, which works out the group
      // from them, and the form is bound only after that.
      m.UpdateForm();
      SelConfFrm d;
      d.Bind(m);
      // A Qt child reports itself visible only when its window is shown as well, so without this
      // call the panel expected to be visible would fail the check below.
      d.show();
      for (int other = 0; other < SelConfModel::kGroupCount; ++other)
        QCOMPARE(d.Panels[other]->isVisible(), other == g);
      QCOMPARE(d.windowTitle(), QString(" Confirm Selection [Fade Out]"));
      QCOMPARE(d.Options[g][0]->Caption(), QString::fromStdString(m.Groups[g].Captions[0]));
      QVERIFY(d.Options[g][0]->checked);
      QVERIFY(!qvtest::SaveScreenshot(&d, std::string("SelConfFrm-") + kGroupNames[g]).isEmpty());
    }
  }

  void aClickedChoiceIsConfirmedWithEnterAndOfferedAgain() {
    // The window offers the last choice of a group again, as the second half of this test shows,
    // so a choice remembered from elsewhere has to go first.
    ResetSelConf();
    // Start and end are both 30, which counts as one point. The call below asks for two, so the
    // situation is need 2, available 1, and the TwoOne panel is the one expected.
    OneSlot(1000, 30, 30);
    QString need;
    bool panelsRight = false;
    // ConfirmSelection blocks in a modal window, so the runner plays the user while that window is
    // up. What it sees is copied into locals and checked after the call returns.
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<SelConfFrm&>(shown);
      need = d.NeedLbl->text();
      panelsRight = d.Panels[SelConfModel::TwoOneOpn]->isVisible() && !d.Panels[SelConfModel::OneZeroOpn]->isVisible();
      QTest::mouseClick(d.Options[SelConfModel::TwoOneOpn][3], Qt::LeftButton, {}, QPoint(8, 12));
      QVERIFY(d.Options[SelConfModel::TwoOneOpn][3]->checked);
      QVERIFY(!d.Options[SelConfModel::TwoOneOpn][0]->checked);
      // The key goes to the window itself and not to the OK button, so this also shows that Enter
      // confirms without the button having been clicked.
      QTest::keyClick(&d, Qt::Key_Return);
    });
    int32_t s = 0, e = 0, ch = 0;
    QVERIFY(ConfirmSelection(s, e, ch, 2, "Fade Out"));
    QCOMPARE(need, QString("This needs Two Points/Range Selection"));
    QVERIFY(panelsRight);
    // The fourth option hands the single point back as it was, 30 to 30, and the call still counts
    // as confirmed.
    QCOMPARE(s, 30);
    QCOMPARE(e, 30);

    // The same situation later in the run: the choice is preselected; Escape cancels.
    bool preselected = false;
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<SelConfFrm&>(shown);
      preselected = d.Options[SelConfModel::TwoOneOpn][3]->checked && !d.Options[SelConfModel::TwoOneOpn][0]->checked;
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Another position but still a single point, so the same group comes up. The caption differs
    // too, which shows that the remembered choice depends on neither of them.
    MonkSlots[1].SelectionStart = MonkSlots[1].SelectionEnd = 40;
    QVERIFY(!ConfirmSelection(s, e, ch, 2, "Echo"));
    QVERIFY(preselected);
    QCOMPARE(MonkSlots[1].SelectionStart, 40);

    // The close box cancels; the one-option group stays chosen when clicked.
    platform::ui::SetModalRunner([&](QDialog& shown) {
      auto& d = static_cast<SelConfFrm&>(shown);
      QTest::mouseClick(d.Options[SelConfModel::TwoZeroOpn][0], Qt::LeftButton, {}, QPoint(8, 12));
      QVERIFY(d.Options[SelConfModel::TwoZeroOpn][0]->checked);
      QTest::mouseClick(d.WinClosebtn1, Qt::LeftButton);
    });
    // Start and end at 0 mean that nothing is selected, so the same need of 2 now leads to the
    // TwoZero group, whose only option the runner clicks.
    MonkSlots[1].SelectionStart = MonkSlots[1].SelectionEnd = 0;
    QVERIFY(!ConfirmSelection(s, e, ch, 2, "Echo"));
    ResetMonkSlots();
  }

  void theStatusLineExplainsTheOptionsAndTheLink() {
    SelConfModel m;
    m.SelectNeed = 1;
    m.SelectAvailable = 0;
    m.UpdateForm();
    SelConfFrm d;
    d.Bind(m);
    d.show();
    // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
    // all three widgets.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(d.Options[SelConfModel::OneZeroOpn][1], &enter);
    QCOMPARE(MainWindow().StatusGuidsLbl, std::string("Choose select option"));
    QApplication::sendEvent(d.HowToSelLbl, &enter);
    QCOMPARE(MainWindow().StatusGuidsLbl, std::string("Click for help about selecting methods."));
    QApplication::sendEvent(d.NeedLbl, &enter);
    QCOMPARE(MainWindow().StatusGuidsLbl, std::string(""));
    // The status is already empty here, so a text is put in first; otherwise the check after the
    // move would pass even if the move did nothing.
    ShowStatusGuide("something");
    // The panels end at x = 20 + 410 = 430 and the close box ends at y = 3 + 20 = 23, so (440, 60)
    // hits neither and still lies inside the 450 by 310 window.
    QTest::mouseMove(&d, QPoint(440, 60));  // the background
    QCOMPARE(MainWindow().StatusGuidsLbl, std::string(""));
  }

  void helpAndTheLinkOpenTheHelpPage() {
    SelConfModel m;
    SelConfFrm d;
    d.Bind(m);
    d.show();
    // The fake system is shared by all tests of the class, so pages opened earlier are dropped
    // before counting.
    system_->opened.clear();
    const std::string page = system_->programFolder + "/help/QuilvatoneAudioEditor/900.html";
    QTest::mouseClick(d.btnHelp, Qt::LeftButton);
    QTest::mouseClick(d.HowToSelLbl, Qt::LeftButton);
    QCOMPARE(system_->opened, (std::vector<std::string>{page, page}));
    platform::help::HelpFileClear();
    QTest::mouseClick(d.btnHelp, Qt::LeftButton);
    // With the help file cleared the third click opens nothing, so the count stays at the two
    // pages from before. HelpFileSet then restores the help for the tests that follow.
    QCOMPARE(system_->opened.size(), size_t{2});
    platform::help::HelpFileSet();
  }

  void clearUndoDatasHelpOpensItsPage() {
    system_->opened.clear();
    editor::store::UndoClearModel m;
    m.HelpBtnClick();
    QCOMPARE(system_->opened,
             (std::vector<std::string>{system_->programFolder + "/help/QuilvatoneAudioEditor/901.html"}));
  }

  void theHelpPagesAreInTheProgramFolder() {
    // The tests above only compare paths recorded by the fake system; this one looks on the disk
    // for the real pages next to the built program. The page name is passed as the message so that
    // a failure tells which one is absent.
    for (const char* page : {"900.html", "901.html"})
      QVERIFY2(QFile::exists(QString(QV_BIN_DIR) + "/help/QuilvatoneAudioEditor/" + page), page);
  }
};

// This supplies main with a QApplication and runs the private slots in the order they are
// declared. The moc file has to be included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(SelConfFrmTest)
#include "SelConfFrmTest.moc"
