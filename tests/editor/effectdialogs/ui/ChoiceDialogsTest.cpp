// The mono, channel-mix and lap dialogs over their models, driven for real (offscreen), with
// their screenshots.
#include <QtTest>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/SkinLook.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ui/ChnMixFrm.h"
#include "editor/effectdialogs/ui/CompMonoFrm.h"
#include "editor/effectdialogs/ui/LapFrm.h"
#include "platform/help/Help.h"
#include "support/DialogFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;
using namespace editor::effectdialogs::ui;
using editor::core::GetIniValue;
using editor::core::SetIniValue;

namespace {

// The index is not checked; it must lie within the list's items.
QString Item(ComboBox* list, int i) { return QString::fromStdString(list->Logic().Items()[static_cast<size_t>(i)]); }
// The list must have a choice, because a negative SelectedIndex would become a huge index in the
// cast.
QString Chosen(ComboBox* list) { return Item(list, list->SelectedIndex); }

}  // namespace

// Qt Test calls init and cleanup around each test slot, so each test gets fresh dialog fakes. The
// tests fill a model, build the form on it, click or type, and then read the model back. The form
// works on the model it is given, so the model is declared first and outlives it.
class ChoiceDialogsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  void init() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanup() { ui_.reset(); }

  // The first pass ends with Cancel and the second with Ok, each with the third option chosen. The
  // second pass still opens on the first option, so the choice is not carried over from one dialog
  // to the next.
  void monoIsThePlainDialogInTheSkinsColoursAndAlwaysOpensOnTheFirstOption() {
    platform::help::HelpFileSet();
    for (int pass = 0; pass < 2; ++pass) {
      CompMonoModel m;
      CompMonoFrm d(m);
      d.show();
      QCOMPARE(d.windowTitle(), QString("Convert to Mono"));
      QCOMPARE(d.size(), QSize(190, 152));
      QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
      QVERIFY(d.MonoOpn[0]->isChecked());
      QCOMPARE(d.MonoOpn[0]->text(), QString("Trench Right Channel"));
      QCOMPARE(d.OkBtn->text(), QString("Ok"));
      QCOMPARE(d.palette().color(QPalette::Window), editor::controls::ui::SkinPalette().color(QPalette::Window));
      // The comparison above would also hold for a light palette, so the darkness is checked
      // separately.
      QVERIFY(d.palette().color(QPalette::Window).lightness() < 128);
      if (pass == 0) QVERIFY(!qvtest::SaveScreenshot(&d, "CompMonoFrm").isEmpty());
      QTest::keyClick(&d, Qt::Key_F1);
      QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith("/100.html"));
      // Set by hand so that the clearing can be seen: moving the mouse over an option must empty
      // the status text.
      editor::core::MainWindow().StatusGuidsLbl = "hover";
      qvtest::SendMouse(d.MonoOpn[1], QEvent::MouseMove, QPointF(3, 3));
      QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string());
      QTest::mouseClick(d.MonoOpn[2], Qt::LeftButton);
      // The option reaches the model at the click, before Ok or Cancel; OkClicked alone tells
      // whether it counts.
      QCOMPARE(m.MonoOpn, 2);
      QTest::mouseClick(pass == 0 ? d.CancelBtn : d.OkBtn, Qt::LeftButton);
      QCOMPARE(m.OkClicked, pass == 1);
      QVERIFY(!d.isVisible());
    }
    CompMonoModel m;
    CompMonoFrm d(m);
    d.show();
    // Set beforehand, so the check below can hold only if Escape really resets it.
    m.OkClicked = true;
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!m.OkClicked && !d.isVisible());
  }

  // Unlike the mono dialog, this one leaves the model's sources alone until OK is clicked.
  void channelMixShowsTheRowsAndTakesTheChoicesOnlyAtOk() {
    ChnMixModel m;
    // Starting values that differ from each other show that each list reads its own field: 6 is
    // Silence, the last of the seven entries, and 0 is Left.
    m.LeftSrc = 6;
    m.RightSrc = 0;
    ChnMixFrm d(m);
    d.show();
    QCOMPARE(d.size(), QSize(350, 220));
    QCOMPARE(d.windowTitle(), QString(" Channel Mix"));
    QCOMPARE(d.lblCaption->text(), QString("Channel Mix"));
    QCOMPARE(int(d.cmbLeftSrc->ItemCount), 7);
    QCOMPARE(Chosen(d.cmbLeftSrc), QString("Silence"));
    QCOMPARE(Chosen(d.cmbRightSrc), QString("Left"));
    QCOMPARE(int(d.cmbLeftDesc->ItemCount), 1);
    QCOMPARE(Chosen(d.cmbLeftDesc), QString("Left"));
    QCOMPARE(Chosen(d.cmbRightDesc), QString("Right"));
    QCOMPARE(Item(d.cmbRightSrc, 5), QString("Right - Left"));
    QVERIFY(d.cmbRightSrc->IsFixedHeight && !d.cmbLeftSrc->IsFixedHeight);
    QCOMPARE(d.cmbRightSrc->HeightFix, 1340);

    // A choice in the skinned list stays there until OK.
    d.cmbRightSrc->Logic().BoxMouseDown();
    // A press followed by a release on the box opens its list.
    d.cmbRightSrc->Logic().BoxMouseUp(20, 10);
    QVERIFY(d.cmbRightSrc->Logic().ListVisible());
    QVERIFY(!qvtest::SaveScreenshot(&d, "ChnMixFrm").isEmpty());
    // Setting the index and emitting the signal stand in for a click on a list entry. The list
    // then shows entry 3 while the model still holds 0.
    d.cmbRightSrc->SelectedIndex = 3;
    emit d.cmbRightSrc->ItemChosen();
    QCOMPARE(m.RightSrc, 0);
    // A press on the dialog's own background closes the open list.
    qvtest::SendMouse(&d, QEvent::MouseButtonPress, QPointF(300, 200), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d.cmbRightSrc->Logic().ListVisible());
    qvtest::ClickSkinned(d.btnCancel);
    QCOMPARE(m.RightSrc, 0);
    QVERIFY(!m.OkClicked);

    // The copy carries what the cancelled dialog left in the model, so the new form shows Left
    // again and not the abandoned entry 3.
    ChnMixModel again = m;
    ChnMixFrm e(again);
    e.show();
    QCOMPARE(Chosen(e.cmbRightSrc), QString("Left"));
    // No ItemChosen is emitted here: OK reads the selected entries from the lists themselves.
    e.cmbLeftSrc->SelectedIndex = 3;
    e.cmbRightSrc->SelectedIndex = 4;
    qvtest::ClickSkinned(e.btnOk);
    QVERIFY(again.OkClicked);
    QCOMPARE(again.LeftSrc, 3);
    QCOMPARE(again.RightSrc, 4);
    // The destination lists were shown above with one entry for the left side, and both
    // destinations come back as 0.
    QCOMPARE(again.LeftDesc, 0);
    QCOMPARE(again.RightDesc, 0);
  }

  void lapRemembersItsChoicesAfterCancelAndFallsBackToTheFirst() {
    // Each case pairs stored texts with the options expected. 3 and -1 lie outside 0 to 2 and fall
    // back to 0, and so does 2 for the transition, which has two options. Fractions are rounded,
    // so 1.5 gives 2 and 0.4 gives 0, and a text such as x gives 0.
    struct Stored {
      const char* sel;
      const char* trans;
      int selc, transOpn;
    } cases[] = {{nullptr, nullptr, 0, 0}, {"3", "1", 0, 1}, {"-1", "2", 0, 0}, {"2", "0.4", 2, 0}, {"1.5", "x", 2, 0}};
    for (const auto& c : cases) {
      // A null pointer stands for no setting and is written as an empty text, since a string
      // cannot be built from null.
      SetIniValue("Lap", "SelOpn", c.sel ? c.sel : "");
      SetIniValue("Lap", "TransOpn", c.trans ? c.trans : "");
      LapModel m;
      m.Load();
      LapFrm d(m);
      d.show();
      for (int i = 0; i < 3; ++i) QCOMPARE(d.optSelc[i]->checked, i == c.selc);
      for (int i = 0; i < 2; ++i) QCOMPARE(d.optTrans[i]->checked, i == c.transOpn);
    }
    // Clears what the last case stored, so the dialog below opens on the first options.
    SetIniValue("Lap", "SelOpn", "");
    SetIniValue("Lap", "TransOpn", "");
    LapModel m;
    m.Load();
    LapFrm d(m);
    d.show();
    QCOMPARE(d.size(), QSize(425, 315));
    QCOMPARE(d.windowTitle(), QString(" Lap (Cut and overlap)"));
    QCOMPARE(d.lblCaption->text(), QString(" Lap (Cut and Overlap)"));
    QCOMPARE(d.optSelc[0]->Caption(), QString("Current selection is both (cut in the middle)"));
    QCOMPARE(d.optSelc[2]->Caption(), QString("Current selection is second part  (cut at the start)"));
    QCOMPARE(d.optTrans[0]->Caption(), QString("Smooth transition (fade out and fade in)"));
    // Shown in the order 1, 2, 0.
    QVERIFY(d.optSelc[1]->y() < d.optSelc[2]->y() && d.optSelc[2]->y() < d.optSelc[0]->y());
    QVERIFY(d.optSelc[0]->checked && d.optTrans[0]->checked);
    qvtest::ClickSkinned(d.optSelc[0]);  // the chosen one stays chosen
    QVERIFY(d.optSelc[0]->checked);
    QCOMPARE(m.SelcOpn, 0);
    qvtest::ClickSkinned(d.optTrans[1]);
    QVERIFY(d.optTrans[1]->checked && !d.optTrans[0]->checked);
    QVERIFY(!qvtest::SaveScreenshot(&d, "LapFrm").isEmpty());
    qvtest::ClickSkinned(d.btnCancel);
    // Unload writes the choices to the settings even though the dialog was cancelled, so it must
    // run before they are read back.
    m.Unload();
    QCOMPARE(GetIniValue("Lap", "TransOpn", ""), std::string("1"));
    QCOMPARE(GetIniValue("Lap", "SelOpn", ""), std::string("0"));
    // A new model can know the second transition only from the settings.
    LapModel next;
    next.Load();
    LapFrm n(next);
    n.show();
    QVERIFY(n.optTrans[1]->checked);
  }
};

// Makes the main function that runs the private slots as tests. The class with Q_OBJECT is defined
// in this source file, so its moc output has to be included after it.
QTEST_MAIN(ChoiceDialogsTest)
#include "ChoiceDialogsTest.moc"
