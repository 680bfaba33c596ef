// The skinned effect dialogs over their models, driven for real (offscreen).
#include <QtTest>

#include <cmath>

#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "editor/effectdialogs/ui/DynCompFrm.h"
#include "editor/effectdialogs/ui/EchoFrm.h"
#include "editor/effectdialogs/ui/EffectDialogWindows.h"
#include "editor/effectdialogs/ui/EntPitchShiftFrm.h"
#include "editor/effectdialogs/ui/EntTimeStretchFrm.h"
#include "editor/effectdialogs/ui/ReverbFrm.h"
#include "platform/help/Help.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/DialogFakes.h"
#include "support/DialogTyping.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using namespace editor::effectdialogs;
using namespace editor::effectdialogs::ui;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using qvtest::Retype;

namespace {

// Turns a standard string into a QString, because QCOMPARE needs both sides to have the same type.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Qt Test runs init and cleanup around each test slot, so each test has its own fakes. Two ways of
// taking input are covered: the reverb, dynamics and percentage boxes move their sliders while the
// user types, whereas an echo box is checked when the focus leaves it, when a preset is chosen or
// at OK.
class EffectDialogWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  void init() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanup() { ui_.reset(); }

  void theFiveDialogsHaveTheirSizesHelpTopicsAndCloseBoxes() {
    ReverbModel r;
    r.Load();
    DynCompModel d;
    d.Load();
    EchoModel e;
    e.Load();
    EntTimeStretchModel t;
    t.Load();
    EntPitchShiftModel p;
    p.Load();
    // The forms refer to the models above, which are declared first and so are destroyed last.
    ReverbFrm reverb(r);
    DynCompFrm dyn(d);
    EchoFrm echo(e);
    EntTimeStretchFrm stretch(t);
    EntPitchShiftFrm pitch(p);
    // The ok member is a reference to the flag in the dialog's own model, so the loop can set it
    // and read back what the dialog did to it.
    struct Case {
      editor::controls::ui::SkinnedDialog* dialog;
      QSize size;
      int topic;
      bool& ok;
      bool helpButton;
    } cases[] = {{&echo, {700, 590}, 540, e.OkClicked, true},
                 {&reverb, {485, 340}, 580, r.OkClicked, true},
                 {&dyn, {485, 410}, 710, d.OkClicked, true},
                 {&stretch, {400, 300}, 590, t.OkClicked, false},
                 {&pitch, {294, 190}, 590, p.OkClicked, false}};
    platform::help::HelpFileSet();
    for (auto& c : cases) {
      c.dialog->show();
      QCOMPARE(c.dialog->size(), c.size);
      QCOMPARE(bool(c.dialog->btnHelp), c.helpButton);
      // Emptied for each dialog, so the number of opened pages counts this dialog's requests
      // alone.
      ui_->system.opened.clear();
      if (c.dialog->btnHelp) qvtest::ClickSkinned(c.dialog->btnHelp);
      QTest::keyClick(c.dialog, Qt::Key_F1);
      // The help button and F1 each open the page, which makes two; a dialog without the button
      // opens it once.
      QCOMPARE(ui_->system.opened.size(), size_t{c.helpButton ? 2u : 1u});
      QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith(QString("/%1.html").arg(c.topic)));
      QVERIFY(c.dialog->isVisible());
      // Set to true first, so the check after the click shows that the close box resets it.
      c.ok = true;
      qvtest::ClickSkinned(c.dialog->WinClosebtn1);
      QVERIFY(!c.ok);
      QVERIFY(!c.dialog->isVisible());
    }
    QCOMPARE(pitch.pos(), QPoint(438, 326));
  }

  void reverbBoxesAndSlidersFollowEachOther() {
    // The stored text holds the duration alone, so the density falls back to 30.
    SetIniValue("Effects", "Reverb", "0.5");
    ReverbModel m;
    m.Load();
    ReverbFrm d(m);
    d.show();
    QCOMPARE(d.lblCaption->text(), QString("Enter Reverb Parameters:"));
    QCOMPARE(d.DurTxt->text(), QString("0.5"));
    QCOMPARE(d.DensTxt->text(), QString("30"));
    QCOMPARE(d.Slider1->Value, 0.5);
    QCOMPARE(d.Slider2->Value, 30.0);
    QCOMPARE(d.DurTxt->palette().color(QPalette::Base), QColor(97, 97, 97));
    QVERIFY(!qvtest::SaveScreenshot(&d, "ReverbFrm").isEmpty());

    // The slider and the model follow while the text is typed, without the focus leaving the box.
    Retype(d.DurTxt, "1.5");
    QCOMPARE(d.Slider1->Value, 1.5);
    QCOMPARE(m.DurTxt, std::string("1.5"));
    // The thumb's place at 1.5, kept for comparison. A typed 5 moves it further right, beyond the
    // slider's edge, and the text is not cut down to the slider's range.
    const int end = d.Slider1->Logic().ThumbX();
    Retype(d.DurTxt, "5");
    QVERIFY(d.Slider1->Logic().ThumbX() > end);
    QVERIFY(d.Slider1->Logic().ThumbX() + 10 > d.Slider1->width());
    QCOMPARE(d.DurTxt->text(), QString("5"));
    Retype(d.DurTxt, "");
    QCOMPARE(d.Slider1->Value, 5.0);  // an empty box leaves the slider where it is

    // The left end of the density slider stands for 1, not 0.
    qvtest::DragThumbTo(d.Slider2, 0);
    QCOMPARE(d.DensTxt->text(), QString("1"));
    QCOMPARE(m.DensTxt, std::string("1"));
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked && !d.isVisible());
  }

  void dynamicsShowsItsThreeBoxesWithTheirSliders() {
    // Holds the duration, the target volume and the cut-off volume in that order; the values
    // differ from the defaults to show that they were read.
    SetIniValue("Effects", "DynamicCE", "4,200,10");
    DynCompModel m;
    m.Load();
    DynCompFrm d(m);
    d.show();
    QCOMPARE(d.SampDurTxt->text(), QString("4"));
    QCOMPARE(d.TargetVolTxt->text(), QString("200"));
    QCOMPARE(d.CutOffVolTxt->text(), QString("10"));
    QCOMPARE(d.SliderTargetVol->Value, 200.0);
    QCOMPARE(d.SliderCutOffVol->Value, 10.0);
    // A fraction passes through unrounded to both the slider and the model.
    Retype(d.TargetVolTxt, "150.5");
    QCOMPARE(d.SliderTargetVol->Value, 150.5);
    QCOMPARE(m.TargetVolTxt, std::string("150.5"));
    QVERIFY(!qvtest::SaveScreenshot(&d, "DynCompFrm").isEmpty());
    qvtest::ClickSkinned(d.btnCancel);
    QVERIFY(!m.OkClicked);
  }

  void echoChecksABoxAsItIsLeftAndItsSliderFollows() {
    EchoModel m;
    m.Load();
    EchoFrm d(m);
    d.show();
    // The boxes are checked when they lose the focus, and focus changes reach them only in an
    // active window, so the test waits for that.
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Boxes are numbered from 1, so entry 0 of the expected texts is an empty filler.
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(d.EcoTxt[static_cast<size_t>(i)]->text(),
               QString(std::array<const char*, 7>{"", "0.08", "0.06", "5", "80", "10", "100"}[static_cast<size_t>(i)]));
    QCOMPARE(d.Sliders[1]->Value, 0.08);
    // The sliders are not in the order of the boxes: slider 3 belongs to box 5 and slider 4 to box
    // 4.
    QCOMPARE(d.Sliders[3]->Value, 10.0);  // the delay variation
    QCOMPARE(d.Sliders[4]->Value, 80.0);  // the volume reduction
    // Set by hand with nothing computed, so that a later change of the flag shows whether an edit
    // made the preview stale.
    d.Preview().IsPreviewComputed = true;

    Retype(d.EcoTxt[1], "abc");
    QCOMPARE(d.Sliders[1]->Value, 0.08);  // typing does not move it
    // Moving the focus away is what checks the box; abc is no number, so the last accepted value
    // returns.
    d.EcoTxt[2]->setFocus();
    QCOMPARE(d.EcoTxt[1]->text(), QString("0.08"));
    // The same number written differently: the text is tidied to 0.08, but no parameter changes.
    Retype(d.EcoTxt[1], "0.080");
    d.EcoTxt[2]->setFocus();
    QCOMPARE(d.EcoTxt[1]->text(), QString("0.08"));
    QVERIFY(d.Preview().IsPreviewComputed);  // unchanged: the computed preview stays
    Retype(d.EcoTxt[1], "0.50");
    d.EcoTxt[2]->setFocus();
    QCOMPARE(d.EcoTxt[1]->text(), QString("0.5"));
    QCOMPARE(d.Sliders[1]->Value, 0.5);
    QCOMPARE(SharedEchoParams().FirstDelay, 0.5f);
    QVERIFY(!d.Preview().IsPreviewComputed);

    // 150 is accepted although it lies beyond the slider's range; the thumb then stands past the
    // right edge.
    Retype(d.EcoTxt[6], "150");
    d.EcoTxt[1]->setFocus();
    QCOMPARE(SharedEchoParams().HiFiReduction, 150);
    QVERIFY(d.Sliders[5]->Logic().ThumbX() + 10 > d.Sliders[5]->width());
    // The parameter takes the whole number 4, while the box keeps 4.5, which is also the text
    // stored at the end.
    Retype(d.EcoTxt[3], "4.5");
    d.EcoTxt[1]->setFocus();
    QCOMPARE(SharedEchoParams().Repeats, 4);
    QCOMPARE(d.EcoTxt[3]->text(), QString("4.5"));
    // An empty box counts as 0 here and is filled in with it.
    Retype(d.EcoTxt[5], "");
    d.EcoTxt[1]->setFocus();
    QCOMPARE(SharedEchoParams().DelayVariation, 0);
    QCOMPARE(d.EcoTxt[5]->text(), QString("0"));

    // A thumb moved to 0 gives a volume the field refuses: box and thumb go back.
    const int at80 = d.Sliders[4]->Logic().ThumbX();
    // The volume reduction stays at 80, so the thumb must return to the place noted before the
    // drag.
    qvtest::DragThumbTo(d.Sliders[4], 0);
    QCOMPARE(SharedEchoParams().VolumeReduction, 80);
    QCOMPARE(d.EcoTxt[4]->text(), QString("80"));
    QCOMPARE(d.Sliders[4]->Logic().ThumbX(), at80);
    // One in range is taken at once.
    qvtest::DragThumbTo(d.Sliders[3], d.Sliders[3]->Logic().ThumbX() + 20);
    QVERIFY(SharedEchoParams().DelayVariation > 0);
    // The value depends on where the thumb lands in pixels, so the box is compared with the
    // slider's own text and not with a fixed number.
    QCOMPARE(d.EcoTxt[5]->text(), Q(SliderText(d.Sliders[3]->Value)));

    // OK checks the box the user is typing in first.
    Retype(d.EcoTxt[2], "0.25");
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked);
    QCOMPARE(SharedEchoParams().NextDelay, 0.25f);
    // Unload joins the box texts and not the parameters, which is why 4.5 appears in the setting.
    // The variation came from the drag, so its text is taken from the model.
    m.Unload();
    QCOMPARE(GetIniValue("Effects", "Echo", ""),
             "0.5,0.25,4.5,80," + m.Texts[4] + ",150");
  }

  void echoPresetsFillTheBoxesAndTheListClosesOnTheBackground() {
    EchoModel m;
    m.Load();
    EchoFrm d(m);
    d.show();
    QCOMPARE(int(d.ComboBox1->ItemCount), 6);
    QCOMPARE(QString::fromStdString(d.ComboBox1->Logic().Items()[3]), QString("Sewer Pipe"));
    d.ComboBox1->Logic().BoxMouseDown();
    // The press and release together open the list; the press on the background below closes it
    // again.
    d.ComboBox1->Logic().BoxMouseUp(20, 10);
    QVERIFY(d.ComboBox1->Logic().ListVisible());
    QVERIFY(!qvtest::SaveScreenshot(&d, "EchoFrm").isEmpty());
    qvtest::SendMouse(&d, QEvent::MouseButtonPress, QPointF(650, 60), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d.ComboBox1->Logic().ListVisible());

    d.Preview().IsPreviewComputed = true;
    // Setting the index and emitting the signal stand in for a click on the entry.
    d.ComboBox1->SelectedIndex = 3;
    emit d.ComboBox1->ItemChosen();
    // A reference to the shared parameters, filled by the preset before OK is clicked.
    const EchoParams& p = SharedEchoParams();
    QCOMPARE(p.FirstDelay, 0.2f);
    QCOMPARE(p.NextDelay, 0.2f);
    QCOMPARE(p.Repeats, 5);
    QCOMPARE(p.VolumeReduction, 80);
    QCOMPARE(p.DelayVariation, 90);
    QCOMPARE(p.HiFiReduction, 50);
    QCOMPARE(d.EcoTxt[5]->text(), QString("90"));
    QCOMPARE(d.Sliders[3]->Value, 90.0);
    // The preset changed the values, so the preview is marked as not computed.
    QVERIFY(!d.Preview().IsPreviewComputed);
    d.Preview().IsPreviewComputed = true;
    d.EcoTxt[1]->setText("0.20");
    // Entry 0 leaves the values as they are. The 0.20 typed before equals the preset's 0.2, so the
    // text is tidied and the preview stays computed.
    d.ComboBox1->SelectedIndex = 0;
    emit d.ComboBox1->ItemChosen();
    QCOMPARE(d.EcoTxt[1]->text(), QString("0.2"));
    QVERIFY(d.Preview().IsPreviewComputed);

    editor::core::MainWindow().StatusGuidsLbl = "hover";
    // Moving the mouse over a box clears the status text set by hand above.
    qvtest::SendMouse(d.EcoTxt[2], QEvent::MouseMove, QPointF(3, 3));
    QCOMPARE(editor::core::MainWindow().StatusGuidsLbl, std::string());
    qvtest::ClickSkinned(d.btnOk);
    m.Unload();
    QCOMPARE(GetIniValue("Effects", "Echo", ""), std::string("0.2,0.2,5,80,90,50"));
  }

  void timeStretchShowsEachModeAndKeepsTheDurationInSeconds() {
    EntTimeStretchModel m;
    m.Load();
    // Set after Load, as the caller of the dialog would pass them in for a ten-second sound.
    m.CurTimeValLbl = "0:00:10";
    m.EnterTimeValTxt = "0:00:10";
    m.TimeLimitLbl = "(0:00:05 ~ 0:00:20)";
    EntTimeStretchFrm d(m);
    d.show();
    QCOMPARE(d.lblCaption->text(), QString(" Choose the Time Stretch value"));
    QVERIFY(d.optStretchType[0]->checked && !d.optStretchType[1]->checked);
    QVERIFY(d.DurationTextBox1->isVisible() && !d.EnterPerValTxt->isVisible());
    QCOMPARE(d.CurTimeValLbl->text(), QString("0:00:10"));
    QCOMPARE(d.TimeLimitLbl->text(), QString("(0:00:05 ~ 0:00:20)"));
    QCOMPARE(d.DurationTextBox1->GetTime(), 10.0f);
    // The form turns 0:00:10 into ten seconds for its duration box and writes the plain number
    // back into the model, even before the user touches it.
    QCOMPARE(m.EnterTimeValTxt, std::string("10"));
    QVERIFY(!d.CheckBox1->checked);
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntTimeStretchFrm").isEmpty());

    // Switching the mode hides the duration box and shows the percentage box, which starts at 120.
    qvtest::ClickSkinned(d.optStretchType[1]);
    QCOMPARE(m.StretchTypeOpn, 1);
    QVERIFY(d.optStretchType[1]->checked && !d.optStretchType[0]->checked);
    QVERIFY(!d.DurationTextBox1->isVisible() && d.EnterPerValTxt->isVisible());
    QCOMPARE(d.EnterPerValTxt->text(), QString("120"));
    QCOMPARE(d.Slider1->Value, 120.0);
    qvtest::ClickSkinned(d.optStretchType[1]);  // already chosen: stays
    QVERIFY(d.optStretchType[1]->checked);
    Retype(d.EnterPerValTxt, "150");
    QCOMPARE(d.Slider1->Value, 150.0);
    qvtest::ClickSkinned(d.CheckBox1);
    // The check box reaches the model at the click, before OK.
    QCOMPARE(m.MoveAudioChk, 1);
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntTimeStretchFrm-percentage").isEmpty());
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked);
    QCOMPARE(m.EnterPerValTxt, std::string("150"));
  }

  void pitchShiftFillsItsListsAndSwitchesModes() {
    // Stored before Load, which reads them. The number is an index from 0, so 6 selects the entry
    // for 7 keys.
    SetIniValue("Effects", "PitchShiftKeyNos", "6");
    SetIniValue("Effects", "PitchShiftSide", "1");
    EntPitchShiftModel m;
    m.Load();
    EntPitchShiftFrm d(m);
    d.show();
    QCOMPARE(int(d.cmbKeyNos->ItemCount), 12);
    QCOMPARE(int(d.cmbKeyNos->SelectedIndex), 6);
    QCOMPARE(QString::fromStdString(d.cmbKeyNos->Logic().Items()[6]), QString("By 7 Key"));
    QCOMPARE(int(d.cmbKeySide->SelectedIndex), 1);
    QVERIFY(d.cmbKeyNos->IsFixedHeight);
    QCOMPARE(d.cmbKeyNos->HeightFix, 1400);
    QVERIFY(d.cmbKeyNos->isVisible() && !d.EnterPerValTxt->isVisible());
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntPitchShiftFrm").isEmpty());
    // Setting the index alone does not announce a choice; the signal does, and the model then
    // takes the entry at once without waiting for OK.
    d.cmbKeyNos->SelectedIndex = 11;
    emit d.cmbKeyNos->ItemChosen();
    QCOMPARE(m.KeyNosCmb, 11);
    qvtest::ClickSkinned(d.optShiftType[1]);
    QCOMPARE(m.ShiftTypeOpn, 1);
    QVERIFY(!d.cmbKeyNos->isVisible() && d.EnterPerValTxt->isVisible());
    QCOMPARE(d.EnterPerValTxt->text(), QString("120"));
    QVERIFY(!qvtest::SaveScreenshot(&d, "EntPitchShiftFrm-percentage").isEmpty());
    qvtest::ClickSkinned(d.optShiftType[0]);
    QCOMPARE(m.ShiftTypeOpn, 0);
    // A second click on the option already chosen must not switch it off or change the mode.
    qvtest::ClickSkinned(d.optShiftType[0]);
    QCOMPARE(m.ShiftTypeOpn, 0);
    qvtest::ClickSkinned(d.btnOk);
    QVERIFY(m.OkClicked);
  }

  void theInstalledPresentersShowTheSkinnedWindows() {
    InstallEffectDialogWindows();
    std::vector<std::string> shown;
    // Replaces the blocking modal loop: the runner notes the dialog's object name and clicks its
    // OK button. It captures a local list by reference, so it is taken out again before the test
    // ends.
    platform::ui::SetModalRunner([&](QDialog& dialog) {
      shown.push_back(dialog.objectName().toStdString());
      // The cast gives null for a dialog that is not a skinned one; no button is clicked then, and
      // the check of the OK flags would fail.
      if (auto* f = qobject_cast<editor::controls::ui::SkinnedDialog*>(&dialog)) qvtest::ClickSkinned(f->btnOk);
    });
    EchoModel e;
    ReverbModel r;
    DynCompModel dc;
    EntTimeStretchModel t;
    EntPitchShiftModel p;
    platform::ui::ShowModal(e);
    platform::ui::ShowModal(r);
    platform::ui::ShowModal(dc);
    platform::ui::ShowModal(t);
    platform::ui::ShowModal(p);
    platform::ui::SetModalRunner({});
    // The names show that each model was given its own window, in the order of the calls.
    QCOMPARE(shown, (std::vector<std::string>{"EchoFrm", "ReverbFrm", "DynCompFrm", "EntTimeStretchFrm",
                                             "EntPitchShiftFrm"}));
    QVERIFY(e.OkClicked && r.OkClicked && dc.OkClicked && t.OkClicked && p.OkClicked);
  }
};

QTEST_MAIN(EffectDialogWindowsTest)
#include "EffectDialogWindowsTest.moc"
