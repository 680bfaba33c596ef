// The insert-silence, delete-silence, frequency and percentage dialogs over their models, driven
// for real (offscreen, real focus changes), with their screenshots.
#include <QtTest>

#include "editor/controls/ui/ComboBox.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/effectdialogs/ui/DelSilenFrm.h"
#include "editor/effectdialogs/ui/EntFrqFrm.h"
#include "editor/effectdialogs/ui/EntStrchFrm.h"
#include "editor/effectdialogs/ui/InstSilenFrm.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "support/DialogFakes.h"
#include "support/DialogTyping.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;
using namespace editor::effectdialogs::ui;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using qvtest::Key;
using qvtest::Retype;

namespace {

// Drives the entry dialogs with mouse clicks, key presses and focus changes, and compares the
// widgets with the models behind them. The tests fill a model before building the form on it,
// because the form takes its starting texts, ticks and enabled states from there, and then expect
// the user's changes back in the model. Fakes set up afresh around each test record the opened
// help pages and the shown messages, so their counts start at zero. Tests that depend on focus
// first wait for the window to become active.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The user types Digit into the seconds field of Box.
void TypeSeconds(DurationTextBox* box, int digit) { qvtest::TypeDurationField(box, 3, digit); }

// Waits for activation because Qt gives widgets the keyboard focus only inside the active window.
// A failing QVERIFY returns from this helper alone, so the calling test runs on after the recorded
// failure.
void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A fresh delete-silence dialog over Model, loaded from the settings.
struct DelSilen {
  // Declared before the form, so it is built first and destroyed last and outlives the form that
  // works on it.
  DelSilenModel model;
  std::unique_ptr<DelSilenFrm> form;
  DelSilen() {
    // Must come before the form is built, which otherwise would show a model without the settings'
    // values.
    model.Load();
    form = std::make_unique<DelSilenFrm>(model);
  }
  QLineEdit* Box(DelSilenModel::Box b) const { return form->Boxes[b]; }
  QString Text(DelSilenModel::Box b) const { return Box(b)->text(); }
};

}  // namespace

class EntryDialogsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  // Qt Test calls init before and cleanup after each test function, so no message or opened page
  // carries over into the next one.
  void init() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanup() { ui_.reset(); }

  void theFourDialogsHaveTheirSizesTopicsAndCloseBoxes() {
    InstSilenModel i;
    DelSilenModel d;
    d.Load();
    EntFrqModel f;
    EntStrchModel s;
    InstSilenFrm inst(i);
    DelSilenFrm del(d);
    EntFrqFrm frq(f);
    EntStrchFrm strch(s);
    struct Case {
      editor::controls::ui::SkinnedDialog* dialog;
      QSize size;
      int topic;
      // A reference to the model's own flag, so that setting it here and the dialog's writing to
      // it act on the same variable.
      bool& ok;
      bool helpButton;
      QString caption;
    } cases[] = {{&inst, {425, 340}, 640, i.OkClicked, true, " Insert Silence"},
                 {&del, {485, 440}, 530, d.OkClicked, true, " Delete Silence / Low volume"},
                 {&frq, {294, 190}, 100, f.OkClicked, true, " Enter Frequency"},
                 {&strch, {310, 200}, 590, s.OkClicked, false, " Enter Percentage"}};
    platform::help::HelpFileSet();
    for (auto& c : cases) {
      c.dialog->show();
      QCOMPARE(c.dialog->size(), c.size);
      QCOMPARE(c.dialog->lblCaption->text(), c.caption);
      QCOMPARE(bool(c.dialog->btnHelp), c.helpButton);
      // Emptied for each dialog, because the count below covers this dialog's pages only.
      ui_->system.opened.clear();
      if (c.dialog->btnHelp) qvtest::ClickSkinned(c.dialog->btnHelp);
      QTest::keyClick(c.dialog, Qt::Key_F1);
      // The help button and F1 open one page each, which makes 2; the percentage dialog has no
      // button, so F1 alone makes 1.
      QCOMPARE(ui_->system.opened.size(), size_t{c.helpButton ? 2u : 1u});
      QVERIFY(Q(ui_->system.opened.back()).endsWith(QString("/%1.html").arg(c.topic)));
      // Set to true first, so that the check after the click proves the close box writes false and
      // does not pass on the flag's starting value.
      c.ok = true;
      qvtest::ClickSkinned(c.dialog->WinClosebtn1);
      QVERIFY(!c.ok);
      QVERIFY(!c.dialog->isVisible());
    }
  }

  void insertSilenceKeepsDurationAndSamplesInStepOnlyOnTheUsersChanges() {
    InstSilenModel m;
    m.Rate = 44100;
    // 3 * 44100 = 132300 samples, shown below as 0:00:03 and 132300.
    m.ShowLength(3 * 44100);
    // 66150 / 44100 = 1.5 s, a length the whole-second duration box cannot hold exactly.
    m.FillSilence(66150);
    m.FillRepeat(44100);
    m.RepeatTimesTxt = "2";
    InstSilenFrm d(m);
    ShowActive(d);
    // Showing (and the boxes' repaints on focus) changes no filled value.
    QCOMPARE(d.EnterSmpTxt->text(), QString("66150"));
    // The box rounds 1.5 s to 2 s while the model keeps 66150 samples. Writing the box's value
    // back on showing would turn them into 88200.
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.EnterSmpTxt, std::string("66150"));
    QCOMPARE(m.EnterDurTxt, editor::core::SecondsToTimeText(1.5));
    QCOMPARE(d.CurSizeDurLbl->text(), QString("0:00:03"));
    QCOMPARE(d.CurSizeSmpLbl->text(), QString("132300"));
    // Takes the focus through the entry fields without typing. The samples must still be 66150 and
    // 44100 afterwards, so gaining or losing the focus may not count as a change.
    d.DurationTextBox1->Face()->setFocus();
    d.EnterSmpTxt->setFocus();
    d.DurationTextBox2->Face()->setFocus();
    d.RepeatTimesTxt->setFocus();
    QCOMPARE(m.EnterSmpTxt, std::string("66150"));
    QCOMPARE(m.RepeatSmpTxt, std::string("44100"));
    // Repeating off: the interval and count are disabled and keep their values; the interval's
    // duration box stays enabled.
    QVERIFY(!d.RepeatTimesTxt->isEnabled() && !d.RepeatSmpTxt->isEnabled() && !d.RptLabel1->isEnabled());
    QVERIFY(d.DurationTextBox2->isEnabled());
    QCOMPARE(d.RepeatTimesTxt->text(), QString("2"));

    // The user sets the silence box to 3 s, then to 2 s.
    TypeSeconds(d.DurationTextBox1, 3);
    // A change in the duration box stores the plain number of seconds, not a clock text as typing
    // samples does, and sets the samples to 3 * 44100 = 132300.
    QCOMPARE(m.EnterDurTxt, std::string("3"));
    QCOMPARE(m.EnterSmpTxt, std::string("132300"));
    // The box showed 2 from the start, so only after the 3 is this a change of value. It gives 2 *
    // 44100 = 88200 samples in place of the filled 66150.
    TypeSeconds(d.DurationTextBox1, 2);
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.EnterDurTxt, std::string("2"));
    QCOMPARE(m.EnterSmpTxt, std::string("88200"));
    QCOMPARE(d.EnterSmpTxt->text(), QString("88200"));
    // Typing samples writes the duration text and sets the box (whole seconds, halves to even).
    Retype(d.EnterSmpTxt, "66150");
    // 66150 samples are 1.5 s, written as 0:00:02. The samples stay as typed: the rounded duration
    // must not come back as 88200.
    QCOMPARE(m.EnterDurTxt, std::string("0:00:02"));
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.EnterSmpTxt, std::string("66150"));
    // Text that is no number counts as zero samples for the duration; the next line puts 66150
    // back for the check after OK.
    Retype(d.EnterSmpTxt, "abc");
    QCOMPARE(m.EnterDurTxt, std::string("0:00:00"));
    Retype(d.EnterSmpTxt, "66150");

    qvtest::ClickSkinned(d.chkRepeat);
    QCOMPARE(m.RepeatChk, 1);
    QVERIFY(d.RepeatTimesTxt->isEnabled() && d.RepeatSmpTxt->isEnabled());
    // The repeat pair is tied together like the silence pair: 88200 / 44100 = 2 s goes to the
    // second duration box.
    Retype(d.RepeatSmpTxt, "88200");
    QCOMPARE(m.RepeatDurTxt, std::string("0:00:02"));
    QCOMPARE(d.DurationTextBox2->GetTime(), 2.0f);
    // The count reaches the model as typed, fraction included; the dialog does not turn it into a
    // whole number.
    Retype(d.RepeatTimesTxt, "12.5");
    QCOMPARE(m.RepeatTimesTxt, std::string("12.5"));
    QVERIFY(!qvtest::SaveScreenshot(&d, "InstSilenFrm").isEmpty());
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked && !d.isVisible());
    // Closing with OK must not write the duration box's rounded 2 s over the typed samples.
    QCOMPARE(m.EnterSmpTxt, std::string("66150"));
  }

  void insertSilenceShowsOverflowAndKeepsThePartner() {
    InstSilenModel m;
    m.Rate = 96000;
    m.FillSilence(96000);
    m.FillRepeat(96000);
    InstSilenFrm d(m);
    ShowActive(d);
    // 12 h at 96000 Hz does not fit 32 bits: the box keeps 12 h, the samples their value.
    d.DurationTextBox1->Face()->setFocus();
    // Clicks half of one fifteenth of the width into the face, which selects the hours: the keys
    // below change the hours and leave the second from FillSilence in place.
    const double field = d.DurationTextBox1->Logic().FieldWidth() / 15.0;
    qvtest::SendMouse(d.DurationTextBox1->Face(), QEvent::MouseButtonPress, {field * 0.5, 10}, Qt::LeftButton,
                      Qt::LeftButton);
    ui_->messages.Allow();
    Key(d.DurationTextBox1->Face(), Qt::Key_1);
    // 1 h and the 1 s already there are 3601 s, and 3601 * 96000 = 345696000 still fits.
    QCOMPARE(m.EnterSmpTxt, std::string("345696000"));
    Key(d.DurationTextBox1->Face(), Qt::Key_2);
    // 12 * 3600 + 1 = 43201 s would need 4147296000 samples, above the signed 32-bit maximum of
    // 2147483647. The box and the duration text take the new value, while the samples stay at
    // those of 1 h.
    QCOMPARE(d.DurationTextBox1->GetTime(), 43201.0f);
    QCOMPARE(ui_->messages.Texts(), (std::vector<std::string>{"Overflow"}));
    QCOMPARE(ui_->messages.shown[0].title, platform::ui::ProgramTitle());
    QCOMPARE(m.EnterDurTxt, std::string("43201"));
    QCOMPARE(m.EnterSmpTxt, std::string("345696000"));
    // Both guards have to be down again after the overflow too; one left up would stop the next
    // change from reaching its partner.
    QVERIFY(!m.WaiteForUpdateDur && !m.WaiteForUpdateSamp);
    // Both directions still work.
    Retype(d.EnterSmpTxt, "192000");
    QCOMPARE(d.DurationTextBox1->GetTime(), 2.0f);
    QCOMPARE(m.EnterDurTxt, std::string("0:00:02"));
    TypeSeconds(d.DurationTextBox1, 3);
    QCOMPARE(m.EnterSmpTxt, std::string("288000"));
  }

  void deleteSilenceFirstStartShowsTheDefaultsAndBothStyles() {
    DelSilen s;
    ShowActive(*s.form);
    QCOMPARE(s.Text(DelSilenModel::Vol), QString("1.00"));
    QCOMPARE(s.Text(DelSilenModel::Dur), QString("0.10"));
    QVERIFY(s.form->optDetStyl[1]->checked && !s.form->optDetStyl[2]->checked);
    // isVisible is true only when the parents are shown as well, so these checks need the form on
    // screen.
    QVERIFY(s.Box(DelSilenModel::BalDur)->isVisible() && !s.Box(DelSilenModel::BalPer)->isVisible());
    QCOMPARE(s.Text(DelSilenModel::BalDur), QString("1.00"));
    QCOMPARE(s.form->BalUnitLbl->text(), QString("(Seconds)"));
    QVERIFY(!s.Box(DelSilenModel::BalMaxDur)->isVisible() && !s.form->MinMaxLbl[0]->isVisible());
    for (QLabel* w : s.form->Warnings) QVERIFY(!w->isVisible());
    QVERIFY(!qvtest::SaveScreenshot(s.form.get(), "DelSilenFrm").isEmpty());

    qvtest::ClickSkinned(s.form->optDetStyl[2]);
    QCOMPARE(s.model.SilenDelStyl, 2);
    QVERIFY(s.model.DetStylOpn[2] && !s.model.DetStylOpn[1]);
    QVERIFY(!s.Box(DelSilenModel::BalDur)->isVisible() && s.Box(DelSilenModel::BalPer)->isVisible());
    // The seconds box and the percentage box share one place, so exactly one of them may be
    // visible under either style.
    QCOMPARE(s.Box(DelSilenModel::BalPer)->pos(), s.Box(DelSilenModel::BalDur)->pos());
    QCOMPARE(s.Text(DelSilenModel::BalPer), QString("30.00"));
    QCOMPARE(s.Text(DelSilenModel::BalMinDur), QString("0.00"));
    QCOMPARE(s.Text(DelSilenModel::BalMaxDur), QString("100.00"));
    QCOMPARE(s.form->BalUnitLbl->text(), QString("(% of original silence duration)"));
    QVERIFY(s.Box(DelSilenModel::BalMaxDur)->isVisible() && s.form->MinMaxLbl[2]->isVisible());
    qvtest::ClickSkinned(s.form->optDetStyl[2]);  // already chosen: stays
    QVERIFY(s.form->optDetStyl[2]->checked && !s.form->optDetStyl[1]->checked);
    Retype(s.Box(DelSilenModel::BalMaxDur), "0.02");
    // The warning comes up while the box still has the focus, before any check on leaving it.
    QVERIFY(s.form->Warnings[DelSilenModel::BalMaxDur]->isVisible());
    QVERIFY(!qvtest::SaveScreenshot(s.form.get(), "DelSilenFrm-percentage").isEmpty());
    // Under style 1 the percentage's warning is left as it is.
    qvtest::ClickSkinned(s.form->optDetStyl[1]);
    QCOMPARE(s.form->BalUnitLbl->text(), QString("(Seconds)"));
    QVERIFY(s.form->Warnings[DelSilenModel::BalMaxDur]->isVisible());
    qvtest::ClickSkinned(s.form->btnCancel);
    // Unload runs before the settings are read, so a write made there after Cancel would show up.
    // With nothing stored, GetIniValue hands back the given default.
    s.model.Unload();
    QCOMPARE(GetIniValue("General", "SilenceVol", "<missing>"), std::string("<missing>"));
    QCOMPARE(GetIniValue("General", "SilenDelSty", "<missing>"), std::string("<missing>"));
  }

  void deleteSilenceWarnsAtOnceAndChecksABoxAsTheFocusLeavesIt() {
    // Stored before the dialog is made, because DelSilen loads the settings in its constructor.
    SetIniValue("General", "SilenceVol", "100");
    SetIniValue("General", "SilenceDur", "0.005");
    DelSilen s;
    ShowActive(*s.form);
    QVERIFY(s.form->Warnings[DelSilenModel::Vol]->isVisible());
    QVERIFY(s.form->Warnings[DelSilenModel::Dur]->isVisible());
    QCOMPARE(s.form->Warnings[DelSilenModel::Vol]->text(), QString("Volume should be in the range of 0~99%"));
    QCOMPARE(s.Text(DelSilenModel::Vol), QString("100.00"));
    // 100 is filled up to two decimals, but 0.005 keeps its third, which two decimals would lose.
    QCOMPARE(s.Text(DelSilenModel::Dur), QString("0.005"));

    // Leaving the volume at 150: the message once, no title of its own, the focus back.
    s.Box(DelSilenModel::Vol)->setFocus(Qt::TabFocusReason);
    Retype(s.Box(DelSilenModel::Vol), "150");
    // Typing an invalid value only brings up the label; the message waits until the focus leaves
    // the box.
    QVERIFY(ui_->messages.shown.empty());
    QVERIFY(s.form->Warnings[DelSilenModel::Vol]->isVisible());
    ui_->messages.Allow();
    s.Box(DelSilenModel::Dur)->setFocus(Qt::TabFocusReason);
    QCOMPARE(ui_->messages.Texts(), (std::vector<std::string>{"Volume threshold is not valid"}));
    QCOMPARE(ui_->messages.shown[0].title, platform::ui::ProgramTitle());
    // The focus was sent to the duration box, but the refused volume box takes it back.
    QCOMPARE(QApplication::focusWidget(), s.Box(DelSilenModel::Vol));
    QVERIFY(!qvtest::SaveScreenshot(s.form.get(), "DelSilenFrm-warning").isEmpty());
    // OK runs the focused box's check first and stays open; Cancel checks nothing.
    ui_->messages.Allow();
    qvtest::ClickSkinned(s.form->btnOk);
    // The 150 is still in the box, so the same message comes a second time, and OkClicked stays
    // false.
    QCOMPARE(ui_->messages.shown.size(), size_t{2});
    QVERIFY(!s.model.OkClicked && s.form->isVisible());
    qvtest::ClickSkinned(s.form->btnCancel);
    QCOMPARE(ui_->messages.shown.size(), size_t{2});
    QVERIFY(!s.form->isVisible());

    // The duration threshold's message has its line break; 0.005 itself passes.
    SetIniValue("General", "SilenceVol", "");
    // Replaces the stored values from the start of the test, which the second dialog would
    // otherwise load.
    SetIniValue("General", "SilenceDur", "");
    DelSilen t;
    ShowActive(*t.form);
    t.Box(DelSilenModel::Dur)->setFocus(Qt::TabFocusReason);
    Retype(t.Box(DelSilenModel::Dur), "0.5");
    QVERIFY(!t.form->Warnings[DelSilenModel::Dur]->isVisible());
    ui_->messages.Allow();
    Retype(t.Box(DelSilenModel::Dur), "0.004");
    t.Box(DelSilenModel::Vol)->setFocus(Qt::TabFocusReason);
    // The third message in this test, as the recorder still holds the two from the first dialog.
    QCOMPARE(ui_->messages.shown.back().text, std::string("Duration threshold is too small.\n(minimum is 0.005)"));
    Retype(t.Box(DelSilenModel::Dur), "0.005");
    t.Box(DelSilenModel::Vol)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), t.Box(DelSilenModel::Vol));
    // The count staying at 3 shows that 0.005 passes on leaving the box, although the label warned
    // about that same value when the first dialog opened.
    QCOMPARE(ui_->messages.shown.size(), size_t{3});
    qvtest::ClickSkinned(t.form->btnOk);
    QVERIFY(t.model.OkClicked);
  }

  void frequencyEntryFollowsTheStartWhileOneValueIsUsed() {
    EntFrqModel m;
    m.EnterFrqTxt[1] = "200";
    m.EnterFrqTxt[2] = "1000";
    EntFrqFrm d(m);
    ShowActive(d);
    QVERIFY(d.CheckBox1->checked);
    QCOMPARE(d.EnterFrqTxt[1]->text(), QString("200"));
    QCOMPARE(d.EnterFrqTxt[2]->text(), QString("1000"));
    QVERIFY(d.EnterFrqTxt[2]->isEnabled());
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntFrqFrm").isEmpty());
    qvtest::ClickSkinned(d.CheckBox1);
    QCOMPARE(m.UseTwoChk, 0);
    QVERIFY(!d.EnterFrqTxt[2]->isEnabled());
    // Unticking copies the start over the end at once, so the 1000 is replaced by 200.
    QCOMPARE(d.EnterFrqTxt[2]->text(), QString("200"));
    Retype(d.EnterFrqTxt[1], "440");
    QCOMPARE(d.EnterFrqTxt[2]->text(), QString("440"));
    // The end follows in the model too, so a caller reading both entries gets 440 twice while one
    // value is used.
    QCOMPARE(m.EnterFrqTxt[2], std::string("440"));
    qvtest::ClickSkinned(d.CheckBox1);
    QVERIFY(d.EnterFrqTxt[2]->isEnabled());
    // With two values in use the coupling is off, and changing the end leaves the start at 440.
    Retype(d.EnterFrqTxt[2], "880");
    QCOMPARE(m.EnterFrqTxt[2], std::string("880"));
    QCOMPARE(m.EnterFrqTxt[1], std::string("440"));
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked);
  }

  void percentageEntryTakesTheCallersCaptionAndHidesMoveAudioInTheBatch() {
    EntStrchModel m;
    m.Caption = "Enter Percentage Tempo";
    // Takes the place of the dialog's own topic, 590, so F1 opens page 520.
    m.HelpContextID = 520;
    m.EnterValTxt[1] = "120";
    m.EnterValTxt[2] = "180";
    m.UseTwoChk = 1;
    m.MoveAudioChk = 1;
    EntStrchFrm d(m);
    ShowActive(d);
    QCOMPARE(d.lblCaption->text(), QString("Enter Percentage Tempo"));
    QVERIFY(d.chkUseTwo->checked && d.chkMoveAudio->checked && d.chkMoveAudio->isVisible());
    QCOMPARE(d.EnterValTxt[2]->text(), QString("180"));
    QVERIFY(d.EnterValTxt[2]->isEnabled());
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntStrchFrm").isEmpty());
    platform::help::HelpFileSet();
    QTest::keyClick(&d, Qt::Key_F1);
    QVERIFY(Q(ui_->system.opened.back()).endsWith("/520.html"));
    qvtest::ClickSkinned(d.chkMoveAudio);
    // The model changes with the click, not on OK. After Cancel it holds the new values, and only
    // OkClicked tells the caller to ignore them.
    QCOMPARE(m.MoveAudioChk, 0);
    qvtest::ClickSkinned(d.chkUseTwo);
    QCOMPARE(d.EnterValTxt[2]->text(), QString("120"));
    QVERIFY(!d.EnterValTxt[2]->isEnabled());
    qvtest::ClickSkinned(d.btnCancel);
    QVERIFY(!m.OkClicked);

    EntStrchModel batch;
    batch.Caption = "Enter Percentage to Stretch/Shrink";
    batch.EnterValTxt[1] = batch.EnterValTxt[2] = "150";
    // Has to be set before the form is built on this model, like the texts above.
    batch.MoveAudioShown = false;
    EntStrchFrm b(batch);
    b.show();
    QVERIFY(!b.chkMoveAudio->isVisible());
    QVERIFY(!b.chkUseTwo->checked && !b.EnterValTxt[2]->isEnabled());
    QCOMPARE(b.EnterValTxt[1]->text(), QString("150"));
    QCOMPARE(b.EnterValTxt[2]->text(), QString("150"));
    QVERIFY(!qvtest::SaveScreenshot(&b, "EntStrchFrm-batch").isEmpty());
  }
};

QTEST_MAIN(EntryDialogsTest)
#include "EntryDialogsTest.moc"
