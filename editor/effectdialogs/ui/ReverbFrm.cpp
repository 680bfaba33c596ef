/*
 * Builds the reverb dialog around two pairs of value box and slider, one for duration and one for
 * density. KeepInStep links each pair, the box's text is what goes to the model, and Activate sets
 * the sliders from the boxes again.
 */
#include "editor/effectdialogs/ui/ReverbFrm.h"

#include "platform/help/HelpTopics.h"

#include "editor/effectdialogs/ui/SliderBox.h"

namespace editor::effectdialogs::ui {

namespace {
const QColor kHeading(192, 192, 192);
const QColor kHint(128, 128, 128);
}  // namespace

ReverbFrm::ReverbFrm(ReverbModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "ReverbFrm", 7275, 5100, parent), model_(model) {
  HelpContextID = platform::help::kTopicReverbFrm;
  SetCaption(QStringLiteral("Enter Reverb Parameters:"));
  AddLabel(QStringLiteral("Reverb will modify audio as if it is being played in a hall, adding too many small echoes. "),
           360, 480, kHeading, 9, 6570);
  AddLabel(QStringLiteral("Duration (Seconds) :"), 360, 1320, kHeading);
  // The range limits the slider's track and not the box: a typed 3 still goes to the model as "3".
  Slider1 = NewSlider(this, ReverbModel::kDurMin, ReverbModel::kDurMax, 360, 1890, 2535);
  DurTxt = AddValueBox(3000, 1845);
  DurTxt->setObjectName("DurTxt");
  AddLabel(QStringLiteral("(0.005 to 2.0)"), 2760, 2250, kHint);
  AddLabel(QStringLiteral("Use shorter duration for small hall like effect and longer duration for bigger hall."), 4080,
           1500, kHint, 9, 2850);
  AddLabel(QStringLiteral("Density (%) :"), 360, 3000, kHeading);
  Slider2 = NewSlider(this, ReverbModel::kDensMin, ReverbModel::kDensMax, 360, 3540, 2535);
  DensTxt = AddValueBox(3000, 3480);
  DensTxt->setObjectName("DensTxt");
  AddLabel(QStringLiteral("(1 to 100)"), 2970, 3900, kHint);
  AddLabel(QStringLiteral("Higher density will produce more numbers making it higher volume."), 4080, 3300, kHint, 9,
           2850);
  AddOkButton(1320, 4440);
  AddCancelButton(2880, 4440);
  AddHelpButton(4440, 4440);
  RaiseFrame();

  // The pairs are linked before the texts are set, so the first texts also move the sliders. The
  // model is connected after that, so this filling is not written back.
  KeepInStep(DurTxt, Slider1);
  KeepInStep(DensTxt, Slider2);
  DurTxt->setText(QString::fromStdString(model_.DurTxt));
  DensTxt->setText(QString::fromStdString(model_.DensTxt));
  // textChanged also fires for setText, so a text written by dragging the slider reaches the model
  // just like a typed one.
  connect(DurTxt, &QLineEdit::textChanged, this, [this](const QString& t) { model_.DurTxt = t.toStdString(); });
  connect(DensTxt, &QLineEdit::textChanged, this, [this](const QString& t) { model_.DensTxt = t.toStdString(); });
}

// Starts from the boxes, not the model; an empty box leaves its slider where it is.
void ReverbFrm::Activate() {
  SliderFromBox(DurTxt, Slider1);
  SliderFromBox(DensTxt, Slider2);
}

}  // namespace editor::effectdialogs::ui
