/*
 * Builds the dialog for inserting silence, once or repeated at an interval. The silence and the
 * interval each have a duration box and a sample count, and Bind joins such a pair to the matching
 * setters of the model through one DurationPair. The number of repeats and the repeat choice are
 * written to the model directly. Activate reloads everything from the model, with a flag raised
 * while the durations are shown.
 */
#include "editor/effectdialogs/ui/InstSilenFrm.h"

#include "editor/core/base/TimeText.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::NewDurationBox;
using editor::controls::ui::ReferenceLabel;

using platform::ui::PlaceTwips;

namespace {

const QColor kHeading(224, 224, 224);
const QColor kText(192, 192, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

InstSilenFrm::InstSilenFrm(InstSilenModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "InstSilenFrm", 6375, 5100, parent), model_(model) {
  HelpContextID = platform::help::kTopicInstSilenFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral(" Insert Silence"));
  AddLabel(QStringLiteral("Enter Length of Silence to insert:"), 360, 600, kHeading);
  AddLabel(QStringLiteral("Current File Size"), 4320, 600, kHeading);

  AddLabel(QStringLiteral("Duration:"), 480, 1035, kText);
  DurationTextBox1 = NewDurationBox(this, "DurationTextBox1", 2160, 975);
  AddLabel(QStringLiteral("(hh:mm:ss)"), 3330, 1035, kText, 8);
  CurSizeDurLbl = ReferenceLabel(this, "CurSizeDurLbl", 4320, 1000, 1650, QColor(77, 77, 77));
  AddLabel(QStringLiteral("Number of Samples:"), 480, 1545, kText);
  EnterSmpTxt = AddValueBox(2160, 1500, 1110, 315);
  EnterSmpTxt->setObjectName("EnterSmpTxt");
  CurSizeSmpLbl = ReferenceLabel(this, "CurSizeSmpLbl", 4320, 1500, 1650, QColor(77, 77, 77));
  ClearGuideLineOver(CurSizeDurLbl);
  ClearGuideLineOver(CurSizeSmpLbl);

  chkRepeat = new CheckBox(this);
  chkRepeat->setObjectName("chkRepeat");
  PlaceTwips(chkRepeat, 360, 2160, 4200, 330);
  chkRepeat->Update(QStringLiteral("Repeat Insert at fixed intervals:"));

  AddLabel(QStringLiteral("Duration:"), 480, 2715, kText);
  DurationTextBox2 = NewDurationBox(this, "DurationTextBox2", 2160, 2655);
  AddLabel(QStringLiteral("(hh:mm:ss)"), 3330, 2715, kText, 8);
  RptLabel1 = AddLabel(QStringLiteral("Number of repeats:"), 4320, 2715, kText);
  RepeatTimesTxt = AddValueBox(4320, 3180, 1110, 315);
  RepeatTimesTxt->setObjectName("RepeatTimesTxt");
  RepeatSmpLbl = AddLabel(QStringLiteral("Number of Samples:"), 480, 3225, kText);
  RepeatSmpTxt = AddValueBox(2160, 3180, 1110, 315);
  RepeatSmpTxt->setObjectName("RepeatSmpTxt");
  AddOkButton(1080, 4320);
  AddCancelButton(2580, 4320);
  AddHelpButton(4080, 4320);
  RaiseFrame();

  // Both pairs need their boxes to exist, so they are bound after the layout. The members for
  // silence and interval have identical types, so mixing them up here would still compile and
  // would tie a box to the wrong value.
  silence_ = Bind(DurationTextBox1, EnterSmpTxt, &InstSilenModel::SetEnterDur, &InstSilenModel::SetEnterSmp,
                  &InstSilenModel::EnterSmpTxt);
  interval_ = Bind(DurationTextBox2, RepeatSmpTxt, &InstSilenModel::SetRepeatDur, &InstSilenModel::SetRepeatSmp,
                   &InstSilenModel::RepeatSmpTxt);
  // Only typing fires textEdited, so the setText in Activate does not write the number back.
  connect(RepeatTimesTxt, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.RepeatTimesTxt = text.toStdString(); });
  connect(chkRepeat, &CheckBox::Toggled, this, [this] {
    // The model is updated before EnableRepeat, which takes the state from there and not from the
    // check box.
    model_.RepeatChk = chkRepeat->checked ? 1 : 0;
    EnableRepeat();
  });
  EnableRepeat();
}

// Takes the model's setters and its sample text as member pointers, so one function serves both
// pairs. The duration callback passes on just the Fault of the setter's result and the sample
// callback just its Seconds; the third reads the current sample text each time it is called.
editor::controls::ui::DurationPair* InstSilenFrm::Bind(
    DurationTextBox* box, QLineEdit* samples, InstSilenModel::Followed (InstSilenModel::*setDur)(const std::string&),
    InstSilenModel::Followed (InstSilenModel::*setSmp)(const std::string&), std::string InstSilenModel::*smpTxt) {
  // The callbacks hold this pointer and not the dialog, so they reach the model without going
  // through the window.
  InstSilenModel* model = &model_;  // outlives the window
  return new editor::controls::ui::DurationPair(
      box, samples,
      {[model, setDur](const std::string& t) { return (model->*setDur)(t).Fault; },
       [model, setSmp](const std::string& t) { return (model->*setSmp)(t).Seconds; },
       [model, smpTxt] { return model->*smpTxt; }},
      this);
}

void InstSilenFrm::EnableRepeat() {
  // Only the value 1 turns the repeat controls on; the casts let labels and boxes share one list.
  const bool on = model_.RepeatChk == 1;
  for (QWidget* w : {static_cast<QWidget*>(RepeatTimesTxt), static_cast<QWidget*>(RepeatSmpTxt),
                     static_cast<QWidget*>(RptLabel1), static_cast<QWidget*>(RepeatSmpLbl)})
    w->setEnabled(on);
}

// Loads the model into the controls for a showing. The repeat state and the sample counts come
// first and the durations last, since only the durations need the flag.
void InstSilenFrm::Activate() {
  chkRepeat->checked = model_.RepeatChk == 1;
  chkRepeat->show();
  EnableRepeat();
  CurSizeDurLbl->setText(Q(model_.CurSizeDurLbl));
  CurSizeSmpLbl->setText(Q(model_.CurSizeSmpLbl));
  silence_->ShowSamples();
  interval_->ShowSamples();
  // Setting an equal text would still move the cursor to the end, so it is left alone.
  if (RepeatTimesTxt->text() != Q(model_.RepeatTimesTxt)) RepeatTimesTxt->setText(Q(model_.RepeatTimesTxt));
  // The boxes show the duration texts; the texts and the sample counts stay as filled.
  model_.WaiteForUpdateDur = true;
  // Both durations must be shown between the two assignments to the flag. The model's texts are
  // turned into seconds here, and the flag keeps that conversion from replacing them.
  silence_->ShowSeconds(editor::core::TimeTextToSeconds(model_.EnterDurTxt));
  interval_->ShowSeconds(editor::core::TimeTextToSeconds(model_.RepeatDurTxt));
  model_.WaiteForUpdateDur = false;
}

}  // namespace editor::effectdialogs::ui
