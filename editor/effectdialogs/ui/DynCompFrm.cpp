/*
 * Lays out three slider rows from one table and ties them to the model's text fields. In a row,
 * KeepInStep joins the slider and the value box, and the box's text is copied to the model at
 * every change, so nothing is left to copy when OK is pressed. Cancel does not put earlier texts
 * back here. The numbers themselves are not checked in this form.
 */
#include "editor/effectdialogs/ui/DynCompFrm.h"

#include "platform/help/HelpTopics.h"

#include "editor/effectdialogs/ui/SliderBox.h"

namespace editor::effectdialogs::ui {

namespace {
const QColor kHeading(224, 224, 224);
const QColor kHint(192, 192, 192);
}  // namespace

DynCompFrm::DynCompFrm(DynCompModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "DynCompFrm", 7275, 6150, parent), model_(model) {
  HelpContextID = platform::help::kTopicDynCompFrm;
  SetCaption(QStringLiteral("Enter Dynamic Compress / Expand Parameters:"));
  struct Row {
    const char* heading;
    int headingLeft, headingTop;
    const char* range;
    int rangeLeft;
    const char* note;
    int noteTop, noteWidth;
    int top;  // the slider's
    double min, max;
    std::string DynCompModel::*text;
    const char* name;
  };
  const Row rows[] = {
      {"Sampling Duration (Seconds) :", 360, 720, "(0.1 to 4.0)", 2640,
       "Average volume for this much of audio samples will be checked to adjust a sample at the center that region.",
       840, 2865, 1230, DynCompModel::kDurMin, DynCompModel::kDurMax, &DynCompModel::SampDurTxt, "SampDurTxt"},
      {"Target Volume (%) :", 480, 2400, "(10 to 200)", 2640,
       "This will be the final volume. Use less than 100 to compress, more than 100 to expand.", 2640, 2880, 2910,
       DynCompModel::kTargetMin, DynCompModel::kTargetMax, &DynCompModel::TargetVolTxt, "TargetVolTxt"},
      {"Cut off Volume (%) :", 480, 4080, "( 0 to 10)", 2760,
       "If the original volume is found less than this, the audio in that region will not be changed. Use it to "
       "avoid processing silence region so that, the noise is not amplified.",
       3960, 2925, 4590, DynCompModel::kCutOffMin, DynCompModel::kCutOffMax, &DynCompModel::CutOffVolTxt,
       "CutOffVolTxt"},
  };
  // Both arrays hold the addresses of the members in the order of rows, so index i fills the
  // matching pair; a new row needs an entry at the same place in each.
  Slider** sliders[] = {&sliderSampDur, &SliderTargetVol, &SliderCutOffVol};
  QLineEdit** boxes[] = {&SampDurTxt, &TargetVolTxt, &CutOffVolTxt};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    AddLabel(QString::fromUtf8(r.heading), r.headingLeft, r.headingTop, kHeading);
    Slider* slider = *sliders[i] = NewSlider(this, r.min, r.max, 480, r.top, 2175);
    QLineEdit* box = *boxes[i] = AddValueBox(2760, r.top - 30);
    box->setObjectName(r.name);
    AddLabel(QString::fromUtf8(r.range), r.rangeLeft, r.top + 330, kHint);
    AddLabel(QString::fromUtf8(r.note), 4080, r.noteTop, kHint, 9, r.noteWidth);
    KeepInStep(box, slider);
    // The text goes in before the model is connected below, so this first fill does not write to
    // the model.
    box->setText(QString::fromStdString(model_.*r.text));
    // The member pointer is captured by value because rows, and r with it, ends with the
    // constructor.
    connect(box, &QLineEdit::textChanged, this, [this, field = r.text](const QString& t) {
      model_.*field = t.toStdString();
    });
  }
  AddOkButton(720, 5520);
  AddCancelButton(3000, 5520);
  AddHelpButton(5280, 5520);
  RaiseFrame();
}

// Takes the boxes as the source and sets the sliders from them; the model is not read again.
void DynCompFrm::Activate() {
  SliderFromBox(CutOffVolTxt, SliderCutOffVol);
  SliderFromBox(SampDurTxt, sliderSampDur);
  SliderFromBox(TargetVolTxt, SliderTargetVol);
}

}  // namespace editor::effectdialogs::ui
