#include "editor/effectdialogs/ui/InstSilenFrm.h"

#include "editor/core/base/TimeText.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using platform::ui::PlaceTwips;

namespace {

const QColor kHeading(224, 224, 224);
const QColor kText(192, 192, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* SizeLabel(QWidget* parent, const char* name, int left, int top) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setStyleSheet(
      "QLabel { background-color: rgb(77, 77, 77); color: rgb(153, 153, 153); border: 1px solid rgb(40, 40, 42);"
      " padding: 0px 3px; }");
  PlaceTwips(l, left, top, 1650, 315);
  return l;
}

DurationTextBox* NewDurationBox(QWidget* parent, const char* name, int left, int top) {
  auto* box = new DurationTextBox(parent);
  box->setObjectName(name);
  PlaceTwips(box, left, top, 1110, 360);
  return box;
}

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
  CurSizeDurLbl = SizeLabel(this, "CurSizeDurLbl", 4320, 1000);
  AddLabel(QStringLiteral("Number of Samples:"), 480, 1545, kText);
  EnterSmpTxt = AddValueBox(2160, 1500, 1110, 315);
  EnterSmpTxt->setObjectName("EnterSmpTxt");
  CurSizeSmpLbl = SizeLabel(this, "CurSizeSmpLbl", 4320, 1500);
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

  silence_ = {DurationTextBox1, EnterSmpTxt, &InstSilenModel::SetEnterDur, &InstSilenModel::SetEnterSmp,
              &InstSilenModel::EnterSmpTxt};
  interval_ = {DurationTextBox2, RepeatSmpTxt, &InstSilenModel::SetRepeatDur, &InstSilenModel::SetRepeatSmp,
               &InstSilenModel::RepeatSmpTxt};
  Bind(silence_);
  Bind(interval_);
  connect(RepeatTimesTxt, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.RepeatTimesTxt = text.toStdString(); });
  connect(chkRepeat, &CheckBox::Toggled, this, [this] {
    model_.RepeatChk = chkRepeat->checked ? 1 : 0;
    EnableRepeat();
  });
  EnableRepeat();
}

void InstSilenFrm::Bind(Pair& pair) {
  pair.Noted = pair.Box->GetTime();
  connect(pair.Box, &DurationTextBox::ValueChanged, this, [this, &pair] {
    const float now = pair.Box->GetTime();
    if (pair.Setting || now == pair.Noted) return;  // a repaint, or the dialog's own setting
    pair.Noted = now;
    ShowFollowed(pair, (model_.*pair.SetDur)(SingleBoxText(now)));
  });
  connect(pair.Samples, &QLineEdit::textEdited, this,
          [this, &pair](const QString& text) { ShowFollowed(pair, (model_.*pair.SetSmp)(text.toStdString())); });
}

void InstSilenFrm::SetBox(Pair& pair, float seconds) {
  pair.Setting = true;
  pair.Box->setTime(seconds);
  pair.Setting = false;
  pair.Noted = pair.Box->GetTime();
}

void InstSilenFrm::ShowFollowed(Pair& pair, const InstSilenModel::Followed& followed) {
  if (!followed.Fault.empty()) platform::ui::MsgBox(followed.Fault);
  if (followed.Seconds) SetBox(pair, *followed.Seconds);
  const QString samples = Q(model_.*pair.SmpTxt);
  if (pair.Samples->text() != samples) pair.Samples->setText(samples);
}

void InstSilenFrm::EnableRepeat() {
  const bool on = model_.RepeatChk == 1;
  for (QWidget* w : {static_cast<QWidget*>(RepeatTimesTxt), static_cast<QWidget*>(RepeatSmpTxt),
                     static_cast<QWidget*>(RptLabel1), static_cast<QWidget*>(RepeatSmpLbl)})
    w->setEnabled(on);
}

void InstSilenFrm::Activate() {
  chkRepeat->checked = model_.RepeatChk == 1;
  chkRepeat->show();
  EnableRepeat();
  CurSizeDurLbl->setText(Q(model_.CurSizeDurLbl));
  CurSizeSmpLbl->setText(Q(model_.CurSizeSmpLbl));
  for (Pair* pair : {&silence_, &interval_}) {
    const QString samples = Q(model_.*pair->SmpTxt);
    if (pair->Samples->text() != samples) pair->Samples->setText(samples);
  }
  if (RepeatTimesTxt->text() != Q(model_.RepeatTimesTxt)) RepeatTimesTxt->setText(Q(model_.RepeatTimesTxt));
  // The boxes show the duration texts; the texts and the sample counts stay as filled.
  model_.WaiteForUpdateDur = true;
  SetBox(silence_, editor::core::TimeTextToSeconds(model_.EnterDurTxt));
  SetBox(interval_, editor::core::TimeTextToSeconds(model_.RepeatDurTxt));
  model_.WaiteForUpdateDur = false;
}

}  // namespace editor::effectdialogs::ui
