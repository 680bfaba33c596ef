// The skinned equalizer and band pass windows over their models, driven for real (offscreen):
// layer pixels, mouse, band count box, presets, OK and Cancel, screenshots.
#include <QtTest>

#include <cmath>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/BandSettings.h"
#include "editor/equalizer/EqualizerPresets.h"
#include "editor/equalizer/PanelGeometry.h"
#include "editor/equalizer/ui/BandPassFrm.h"
#include "editor/equalizer/ui/EqualizerFrm.h"
#include "fakes/QuestionFakes.h"
#include "platform/help/Help.h"
#include "support/DialogFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using namespace editor::equalizer;
using namespace editor::equalizer::ui;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using qvtest::SendMouse;

namespace {

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
// The layer's alpha is forced to 255 because qRgb builds opaque colours, so a pixel compares by
// its red, green and blue alone.
QRgb At(const LayerPicture* p, int x, int y) { return p->Surface.pixel(x, y) | 0xff000000u; }

// Two moves (the first only captures), as a pointer arriving and resting.
void Hover(QWidget* w, QPointF pos) {
  SendMouse(w, QEvent::MouseMove, pos);
  SendMouse(w, QEvent::MouseMove, pos);
}
// In these three helpers the first button is the one that caused the event and the second is the
// set still held. A drag therefore names no causing button but keeps the left one held, and a
// release names the left one with nothing held.
void Press(QWidget* w, QPointF pos) { SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
void Drag(QWidget* w, QPointF pos) { SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
void Release(QWidget* w, QPointF pos) { SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }

// Counts pixels of Colour in the rectangle R of a layer.
int Count(const LayerPicture* p, QRect r, QRgb colour) {
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=.
  // QRect(16, 0, 100, 187) covers columns 16 to 115 and rows 0 to 186.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += At(p, x, y) == colour ? 1 : 0;
  return n;
}

std::vector<int32_t> Shared() {
  // Bands are numbered from 1 in the shared curve, so slot 0 is skipped and BandCount gains are
  // copied from slot 1 on. A cleared curve (BandCount 0) gives an empty vector.
  const auto& c = SharedBandGainCurve();
  return std::vector<int32_t>(c.Gains.begin() + 1, c.Gains.begin() + 1 + c.BandCount);
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, so settings and opened help pages
// are faked afresh per test. Models and windows are locals of the test functions and are therefore
// destroyed before cleanup drops the fakes they work with.
class EqualizerWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::DialogFakes> ui_;

 private slots:
  void init() { ui_ = std::make_unique<qvtest::DialogFakes>(); }
  void cleanup() { ui_.reset(); }

  void theCurveAndThePanelAreDrawnOnTheirLayers() {
    // The setting is the band count followed by one gain per band. It has to be stored before the
    // model is set up, since that is when it is read.
    SetIniValue("Effects", "Equalizer", "8,0,0,0,0,0,0,0,0");
    EqualizerModel model;
    model.SetWorkingMode(0, false);
    EqualizerFrm form(model);
    form.show();
    QCOMPARE(form.size(), QSize(900, 700));
    QCOMPARE(form.HelpContextID, 550);
    QCOMPARE(form.picWave->size(), QSize(850, 187));
    QCOMPARE(form.picEQPnl->size(), QSize(873, 331));
    const QImage& back = editor::controls::skins::StoreNamed("EqualizerFrm").Picture("picWave");
    // The flat curve on row 94 (93.5, halves to even) from x 15 to 835, the band lines between.
    QCOMPARE(At(form.picWave, 15, 10), Rgb(62, 81, 89));
    // Eight bands leave seven gaps over the 820 pixels from 15 to 835, about 117.14 each, so band
    // 2's line falls on 15 + 117.14, column 132.
    QCOMPARE(At(form.picWave, 132, 10), Rgb(62, 81, 89));
    QCOMPARE(At(form.picWave, 835, 150), Rgb(62, 81, 89));
    QCOMPARE(At(form.picWave, 200, 94), Rgb(0, 255, 255));
    QCOMPARE(At(form.picWave, 834, 94), Rgb(0, 255, 255));
    // Columns 16 to 115 lie between the first two band lines. Exactly 100 cyan pixels over the
    // full height means the flat curve is one pixel thick and unbroken there.
    QCOMPARE(Count(form.picWave, QRect(16, 0, 100, 187), Rgb(0, 255, 255)), 100);
    // The margins keep the background.
    QCOMPARE(At(form.picWave, 5, 94), back.pixel(5, 94) | 0xff000000u);
    QCOMPARE(At(form.picWave, 845, 94), back.pixel(845, 94) | 0xff000000u);
    // Columns at 90, 186, …: the fill below the knob (top 97) and the label's colour.
    for (int b = 1; b <= 8; ++b) {
      // d is 3 pixels inside the column, so d + 5 samples 8 pixels from its left edge. Band 1 is
      // read at x 98 and band 8 at 770.
      const int d = 90 + (b - 1) * 96 + 3;
      QCOMPARE(At(form.picEQPnl, d + 5, 150), Rgb(56, 83, 95));
      QVERIFY(At(form.picEQPnl, d + 5, 96) != Rgb(56, 83, 95));  // above the knob: the track
      QVERIFY(Count(form.picEQPnl, QRect(d - 3, 214, 13, 57), Rgb(113, 159, 164)) > 20);
    }
    QCOMPARE(form.NumericUpDown1->val, int16_t{8});
    QVERIFY(form.picBtnPnl->isVisible());
    QVERIFY(form.btnPreview->isVisible());

    // Drawing the curve: a press and a drag set the bands under the mouse.
    Hover(form.picWave, {130, 40});
    QCOMPARE(form.lblTooltip->text(), QStringLiteral("Drag/Draw the waveform to adjust Equalizer."));
    QVERIFY(form.picWavePointer->isVisible());
    Press(form.picWave, {130, 40});
    // Row 93.5 stands for gain 0 and row 0 for 50, so row 40 gives (93.5 - 40) * 50 / 93.5 = 28.6,
    // rounded to 29. The label shows the gain as a percentage of 50, here 58.
    QCOMPARE(model.Gains[1], 29);
    QCOMPARE(form.lblVal->text(), QStringLiteral("58%"));
    // Steps of half a band gap make sure no band between the ends is jumped over. The path slopes
    // down from row 40 to about 138, crossing the zero row on the way, so later bands end lower
    // than earlier ones.
    for (double x = 130; x <= 720; x += 117.142857 / 2) Drag(form.picWave, {x, 40 + (x - 130) / 6});
    Release(form.picWave, {720, 140});
    // Band 1 sits at x 15 and the drag starts at 130, nearer to band 2, so its gain must still be
    // 0.
    QCOMPARE(model.Gains[0], 0);
    QVERIFY(model.Gains[2] > 0 && model.Gains[5] < model.Gains[2]);
    // The knob of band 2 moved with it: the fill starts at its new knob's bottom.
    const int k = SliderPanel::KnobTop(model.Gains[1]);
    // Band 2's column starts at 90 + 96 = 186. The row comes from KnobTop of the gain just drawn,
    // so this fails if the panel is not repainted after the curve changes.
    QCOMPARE(At(form.picEQPnl, 186 + 3 + 5, k + 15), Rgb(56, 83, 95));
    // The marker passes its press on to the view at the same spot.
    const QPoint marker = form.picWavePointer->pos();
    Press(form.picWavePointer, {8, 8});
    Release(form.picWavePointer, {8, 8});
    // Adding the marker's position to the local point (8, 8) gives the point in the curve view.
    // CurveBandAt counts from 1 and Gains from 0, hence the - 1.
    QCOMPARE(model.Gains[form.Editing().CurveBandAt(marker.x() + 8) - 1],
             static_cast<int32_t>(std::lround((93.5 - (marker.y() + 8)) * 50 / 93.5)));
    // A slider hovered shows its band's value and lights its column.
    Hover(form.picEQPnl, {90 + 96 * 4 + 8, 120});
    QCOMPARE(form.lblTooltip->text(), QStringLiteral("Drag to Adjust the db."));
    QCOMPARE(form.Editing().HoveredBand, 5);
    QVERIFY(!qvtest::SaveScreenshot(&form, "EqualizerFrm").isEmpty());
  }

  void fiftyBandsTouchAndEightyStoredShowFifty() {
    std::string eighty = "80";
    // The sine gives gains between -40 and 40 that differ from band to band, so the knobs stand at
    // many heights. The string starts with the count, as the setting needs.
    for (int i = 0; i < 80; ++i) eighty += "," + std::to_string(static_cast<int>(std::lround(40 * std::sin(i / 5.0))));
    SetIniValue("Effects", "Equalizer", eighty);
    EqualizerModel model;
    model.SetWorkingMode(0, false);
    EqualizerFrm form(model);
    form.show();
    QCOMPARE(model.BandCount(), 50);
    QCOMPARE(form.NumericUpDown1->val, int16_t{50});
    QCOMPARE(form.NumericUpDown1->TextBox()->text(), QStringLiteral("50"));
    // Columns 17 pixels apart from x 11: the fill of each stands in its own column.
    for (int b = 1; b <= 50; b += 7) {
      const int d = 11 + (b - 1) * 17 + 3;
      QCOMPARE(At(form.picEQPnl, d + 5, 196), Rgb(56, 83, 95));
    }
    QVERIFY(!qvtest::SaveScreenshot(&form, "EqualizerFrm-50").isEmpty());
    form.OkBtnClick();
    QCOMPARE(Shared().size(), size_t{50});
    // The count plus 50 gains make 51 fields. OK thus replaces the 80 stored bands with the 50
    // that were shown.
    QCOMPARE(SplitFields(GetIniValue("Effects", "Equalizer", "")).size(), size_t{51});
  }

  void bandCountBoxPresetsAndNamedSets() {
    EqualizerModel model;
    model.SetWorkingMode(0, false);
    // Declared before the form, so the faked question outlives the window that asks it.
    qvtest::ScopedTextQuestion question;
    EqualizerFrm form(model);
    form.show();
    qvtest::ClickSkinned(form.NumericUpDown1->Arrow(editor::controls::NumericUpDownLogic::kRight));
    QCOMPARE(model.BandCount(), 9);
    QCOMPARE(model.Gains.back(), 7);
    // Below 2 is refused: the box shows the count again.
    form.NumericUpDown1->val = 1;
    form.ApplyBandCountChange();
    QCOMPARE(model.BandCount(), 9);
    QCOMPARE(form.NumericUpDown1->TextBox()->text(), QStringLiteral("9"));
    // " Treble": 14 bands, the box and the panel follow.
    form.cmbPreset->SelectedIndex = 4;
    form.PresetChosen();
    QCOMPARE(model.BandCount(), 14);
    QCOMPARE(form.NumericUpDown1->TextBox()->text(), QStringLiteral("14"));
    // Gain 50 is the top of the range, so the fill reaches up to row 20, where a flat band would
    // still show the track.
    QCOMPARE(At(form.picEQPnl, SliderPanel(14).ColumnLeft(14) + 8, 20), Rgb(56, 83, 95));  // gain 50
    QVERIFY(!form.Editing().IsApplyingPreset);
    // Save "Warm": listed after the built-in presets, selected, Delete enabled.
    question.fake->answers = {std::string("Warm")};
    form.picSave->show();
    qvtest::ClickSkinned(form.picSave);
    QCOMPARE(form.cmbPreset->ItemCount, int16_t{10});
    QCOMPARE(form.cmbPreset->SelectedIndex, int16_t{9});
    // rfind with position 0 is a starts-with test. A named set is stored as its name, the band
    // count and then the gains.
    QVERIFY(GetIniValue(kNamedSetSection, "EqSet1", "").rfind("Warm,14,-50", 0) == 0);
    QVERIFY(!form.Presets().IsDeleteDisabled);
    Hover(form.picSave, {5, 5});
    QCOMPARE(form.lblTooltip->text(), QStringLiteral("Saves the current Equalizer Setting."));
    qvtest::ClickSkinned(form.picDelete);
    // A deleted set leaves a "-" under its key instead of an empty value. The choice falls back to
    // entry 0, which flattens the gains but keeps the 14 bands.
    QCOMPARE(GetIniValue(kNamedSetSection, "EqSet1", ""), std::string("-"));
    QCOMPARE(form.cmbPreset->SelectedIndex, int16_t{0});
    QCOMPARE(model.Gains, std::vector<int32_t>(14, 0));
  }

  void okCancelCloseBoxBatchAndHelp() {
    SetIniValue("Effects", "Equalizer", "3,1,2,3");
    platform::help::HelpFileSet();
    {
      // The first window runs in batch mode and is closed by its close box. The block ends its
      // life before the second window is built from the same setting.
      EqualizerModel model;
      model.SetWorkingMode(0, true);
      model.IsBatchProcess = true;
      EqualizerFrm form(model);
      form.show();
      QVERIFY(!form.btnPreview->isVisible());
      model.Gains[0] = 70;
      // The shared curve is given two bands first, so that finding it empty afterwards proves that
      // closing cleared it. The edited gain of 70 must not reach the setting either.
      SharedBandGainCurve().Set({7, 7});
      qvtest::ClickSkinned(form.WinClosebtn1);
      QVERIFY(!form.isVisible());
      QCOMPARE(SharedBandGainCurve().BandCount, 0);
      QCOMPARE(GetIniValue("Effects", "Equalizer", ""), std::string("3,1,2,3"));
    }
    EqualizerModel model;
    model.SetWorkingMode(0, false);
    EqualizerFrm form(model);
    form.show();
    ui_->system.opened.clear();
    qvtest::ClickSkinned(form.picHelp);
    QCOMPARE(ui_->system.opened.size(), size_t{1});
    QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith("/550.html"));
    QCOMPARE(form.picHelp->State().State, 1);
    // 70 lies above the highest gain. After OK it has become 50 both in the shared curve and in
    // the stored setting, while 2 and 3 pass unchanged.
    model.Gains[0] = 70;
    qvtest::ClickSkinned(form.btnOk);
    QVERIFY(model.OkClicked);
    QCOMPARE(Shared(), (std::vector<int32_t>{50, 2, 3}));
    QCOMPARE(GetIniValue("Effects", "Equalizer", ""), std::string("3,50,2,3"));
  }

  void bandPassColumnsToggleHoverAndAnswer() {
    // The setting is the band count followed by one flag per band, where 1 means stopped.
    SetIniValue("Effects", "EqBandStop", "8,0,0,0,1,1,0,0,0");
    platform::help::HelpFileSet();
    BandPassModel model;
    model.Load();
    BandPassFrm form(model);
    form.show();
    QCOMPARE(form.size(), QSize(900, 510));
    QCOMPARE(form.HelpContextID, 510);
    QCOMPARE(form.picPnl->size(), QSize(858, 285));
    const BandPanel panel(8);
    auto& skin = editor::controls::skins::ResourceFrm();
    // Stopped bands 4 and 5 in the stopped look, the others normal, each at its row tops.
    QCOMPARE(At(form.picPnl, panel.ColumnLeft(4) + 8, 1 + 50), skin.Picture("picBandSliderStop").pixel(8, 50) | 0xff000000u);
    QCOMPARE(At(form.picPnl, panel.ColumnLeft(3) + 8, 1 + 50), skin.Picture("picBandSlider").pixel(8, 50) | 0xff000000u);
    QCOMPARE(At(form.picPnl, panel.ColumnLeft(5) + 8, 265 + 8), skin.Picture("picBandStopShow").pixel(8, 8) | 0xff000000u);
    QCOMPARE(At(form.picPnl, panel.ColumnLeft(1) - 10, 100), Rgb(46, 46, 46));
    // Hover band 2: its column lights, the labels name its state.
    Hover(form.picPnl, {panel.ColumnLeft(2) + 8.0, 100});
    QCOMPARE(At(form.picPnl, panel.ColumnLeft(2) + 8, 1 + 50), skin.Picture("picBandSliderUp").pixel(8, 50) | 0xff000000u);
    QCOMPARE(form.lblTooltip->text(), QStringLiteral("Click to Block the Frequency."));
    QCOMPARE(form.lblStatus->text(), QStringLiteral("Passed"));
    QVERIFY(!qvtest::SaveScreenshot(&form, "BandPassFrm").isEmpty());
    // A click stops band 2; the frequency box changes nothing.
    Press(form.picPnl, {panel.ColumnLeft(2) + 8.0, 100});
    Release(form.picPnl, {panel.ColumnLeft(2) + 8.0, 100});
    // Row 230 lies in the frequency box, between the slider and the state picture, so band 3 must
    // keep its state.
    Press(form.picPnl, {panel.ColumnLeft(3) + 8.0, 230});
    QVERIFY(model.Stopped(2) && !model.Stopped(3));
    // 8 → 10 with the right arrow keeps the flags and adds two passed bands.
    qvtest::ClickSkinned(form.NumericUpDown1->Arrow(editor::controls::NumericUpDownLogic::kRight));
    qvtest::ClickSkinned(form.NumericUpDown1->Arrow(editor::controls::NumericUpDownLogic::kRight));
    QCOMPARE(model.BandCount(), 10);
    QVERIFY(model.Stopped(2) && model.Stopped(4) && model.Stopped(5) && !model.Stopped(10));
    ui_->system.opened.clear();
    qvtest::ClickSkinned(form.picHelp);
    QVERIFY(QString::fromStdString(ui_->system.opened.back()).endsWith("/510.html"));
    qvtest::ClickSkinned(form.btnOk);
    // Passed bands go out with gain 7 and stopped ones with -50. The flags 0,1,0,1,1 of the first
    // five bands become 7, -50, 7, -50, -50.
    QCOMPARE(Shared(), (std::vector<int32_t>{7, -50, 7, -50, -50, 7, 7, 7, 7, 7}));
    QCOMPARE(GetIniValue("Effects", "EqBandStop", ""), std::string("10,0,1,0,1,1,0,0,0,0,0"));
  }

  void bandPassShowsMoreThanFiftyStoredBandsUntilTheFirstArrow() {
    // One flag is stored for a count of 60, so the list is shorter than its count. The flag must
    // survive the later cut.
    SetIniValue("Effects", "EqBandStop", "60,1");
    BandPassModel model;
    model.Load();
    model.IsBatchProcess = true;
    BandPassFrm form(model);
    form.show();
    QVERIFY(!form.btnPreview->isVisible());
    QCOMPARE(form.NumericUpDown1->TextBox()->text(), QStringLiteral("60"));
    QCOMPARE(model.BandCount(), 60);
    // One click on the left arrow goes from 60 straight to 50, not to 59, as the arrow brings the
    // count into the box's range.
    qvtest::ClickSkinned(form.NumericUpDown1->Arrow(editor::controls::NumericUpDownLogic::kLeft));
    QCOMPARE(model.BandCount(), 50);
    QVERIFY(model.Stopped(1));
    Hover(form.picPnl, {BandPanel(50).ColumnLeft(3) + 8.0, 200});
    QCOMPARE(form.lblTooltip->text(), QStringLiteral("BatchProcess can't Play the Short Preview of Current Band."));
    qvtest::ClickSkinned(form.btnCancel);
    QCOMPARE(SharedBandGainCurve().BandCount, 0);
    // Cancel empties the shared curve but leaves the setting alone, so 60 stays stored although
    // the model was already down to 50.
    QCOMPARE(GetIniValue("Effects", "EqBandStop", ""), std::string("60,1"));
  }
};

// QTEST_MAIN supplies main and the application object. As the class with Q_OBJECT is declared in a
// .cpp file, its moc output must be included after it or the meta-object will not link.
QTEST_MAIN(EqualizerWindowsTest)
#include "EqualizerWindowsTest.moc"
