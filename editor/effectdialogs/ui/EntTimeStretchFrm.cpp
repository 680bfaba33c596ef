/*
 * Builds the time stretch dialog, in which one of two sets of controls is visible at a time:
 * durations or a percentage with its slider. The constructor creates both sets, wires them to the
 * model and lets ShowMode pick the visible one from StretchTypeOpn. User input is written into the
 * model as it happens, and nothing here restores the old values on Cancel. Activate copies the
 * model back onto the option buttons, labels, check box, duration box and slider.
 */
#include "editor/effectdialogs/ui/EntTimeStretchFrm.h"

#include "platform/help/HelpTopics.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "editor/effectdialogs/ui/SliderBox.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using platform::ui::PlaceTwips;

namespace {
const QColor kText(192, 192, 192);
const QColor kHint(128, 128, 128);
}  // namespace

EntTimeStretchFrm::EntTimeStretchFrm(EntTimeStretchModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "EntTimeStretchFrm", 6000, 4500, parent), model_(model) {
  HelpContextID = platform::help::kTopicTimePitchFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral(" Choose the Time Stretch value"));
  const char* types[2] = {"Stretch by Time", "Stretch by Percentage"};
  for (int i = 0; i < 2; ++i) {
    optStretchType[i] = new OptionBtn(this);
    optStretchType[i]->setObjectName(QStringLiteral("optStretchType%1").arg(i));
    PlaceTwips(optStretchType[i], i == 0 ? 360 : 2880, 600, i == 0 ? 2400 : 2880, 330);
    optStretchType[i]->Update(QString::fromUtf8(types[i]));
    // The index is captured by value, because each handler runs long after the loop variable is
    // gone.
    connect(optStretchType[i], &OptionBtn::Toggled, this, [this, i] { ChooseType(i); });
  }

  TimeLbl[0] = AddLabel(QStringLiteral("Current Duration:"), 480, 1245, kText);
  CurTimeValLbl = new QLabel(this);
  CurTimeValLbl->setObjectName("CurTimeValLbl");
  CurTimeValLbl->setStyleSheet(
      "QLabel { background-color: rgb(97, 97, 97); color: rgb(204, 204, 204); border: 1px solid rgb(40, 40, 42);"
      " padding: 0px 3px; }");
  CurTimeValLbl->setFont(TimeLbl[0]->font());
  PlaceTwips(CurTimeValLbl, 2520, 1200, 1110, 315);
  ClearGuideLineOver(CurTimeValLbl);
  TimeLbl[1] = AddLabel(QStringLiteral("Enter new Duration:"), 480, 1845, kText);
  DurationTextBox1 = new DurationTextBox(this);
  DurationTextBox1->setObjectName("DurationTextBox1");
  PlaceTwips(DurationTextBox1, 2520, 1785, 1110, 360);
  TimeLimitLbl = AddLabel(QString(), 3750, 1845, kHint);

  // The percentage controls lie over the same area as the duration controls above (both begin at
  // 480, 1245 twips), so the two sets must not be visible together; ShowMode sees to that.
  PerLbl[1] = AddLabel(QStringLiteral("Enter Percentage:"), 480, 1245, kText);
  EnterPerValTxt = AddValueBox(2520, 1200);
  EnterPerValTxt->setObjectName("EnterPerValTxt");
  PerLbl[2] = AddLabel(QStringLiteral("%"), 3330, 1245, kText);
  Slider1 = NewSlider(this, EntTimeStretchModel::kPercentMin, EntTimeStretchModel::kPercentMax, 480, 1890, 3600);
  PerLbl[0] = AddLabel(QStringLiteral("(50.00 to 200.00 %)"), 1500, 2250, kHint);

  CheckBox1 = new CheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  PlaceTwips(CheckBox1, 480, 2850, 3600, 330);
  CheckBox1->Update(QStringLiteral("Move the following audio"));
  connect(CheckBox1, &CheckBox::Toggled, this, [this] { model_.MoveAudioChk = CheckBox1->checked ? 1 : 0; });
  AddOkButton(1560, 3720);
  AddCancelButton(3180, 3720);
  RaiseFrame();

  // The order matters: with the pair linked first, setting the text also moves the slider, and
  // with the model connected last, this first filling is not written back into the model. Later
  // changes reach the model whether typed or made with the slider, since textChanged fires for
  // both.
  KeepInStep(EnterPerValTxt, Slider1);
  EnterPerValTxt->setText(QString::fromStdString(model_.EnterPerValTxt));
  connect(EnterPerValTxt, &QLineEdit::textChanged, this,
          [this](const QString& t) { model_.EnterPerValTxt = t.toStdString(); });
  connect(DurationTextBox1, &DurationTextBox::ValueChanged, this,
          [this] {
            // The box repaints when it is first shown, before the dialog has set it.
            if (durationSet_) model_.EnterTimeValTxt = SingleBoxText(DurationTextBox1->GetTime());
          });
  ShowMode();
}

void EntTimeStretchFrm::ShowMode() {
  // Every value other than 1 counts as stretching by time, so one set of controls is shown
  // whatever the model holds.
  const bool byTime = model_.StretchTypeOpn != 1;
  // The casts give the braced list a single element type; without them the mix of label and box
  // pointers would not compile.
  for (QWidget* w : {static_cast<QWidget*>(TimeLbl[0]), static_cast<QWidget*>(TimeLbl[1]),
                     static_cast<QWidget*>(CurTimeValLbl), static_cast<QWidget*>(DurationTextBox1),
                     static_cast<QWidget*>(TimeLimitLbl)})
    w->setVisible(byTime);
  for (QWidget* w : {static_cast<QWidget*>(PerLbl[0]), static_cast<QWidget*>(PerLbl[1]),
                     static_cast<QWidget*>(PerLbl[2]), static_cast<QWidget*>(EnterPerValTxt),
                     static_cast<QWidget*>(Slider1)})
    w->setVisible(!byTime);
}

void EntTimeStretchFrm::ChooseType(int index) {
  // The model must be set first, as ShowMode reads the type from it and not from the buttons.
  model_.StretchTypeOpn = index;
  SelectOnly(optStretchType, 2, index);
  ShowMode();
  if (index == 1) {
    // The slider is set again from the text when its set of controls appears, so a text such as
    // "75" puts it at 75.
    Slider1->Value = editor::core::LeadingNumber(EnterPerValTxt->text().toStdString()).value;
    Slider1->UpdateValue();
  }
}

void EntTimeStretchFrm::Activate() {
  for (int i = 0; i < 2; ++i) {
    optStretchType[i]->checked = model_.StretchTypeOpn == i;
    optStretchType[i]->Update(optStretchType[i]->Caption());
  }
  ShowMode();
  CheckBox1->checked = model_.MoveAudioChk == 1;
  CheckBox1->show();
  CurTimeValLbl->setText(QString::fromStdString(model_.CurTimeValLbl));
  TimeLimitLbl->setText(QString::fromStdString(model_.TimeLimitLbl));
  // The label was created with an empty text, so it has to be fitted to the limits once they are
  // known.
  TimeLimitLbl->adjustSize();
  // Raised before setTime, so if that call reports a change, the model already takes the box's
  // form of the duration.
  durationSet_ = true;
  DurationTextBox1->setTime(editor::core::TimeTextToSeconds(model_.EnterTimeValTxt));
  // Reads the model's text, which matches the box because each change of the box is copied there.
  Slider1->Value = editor::core::LeadingNumber(model_.EnterPerValTxt).value;
  Slider1->UpdateValue();
}

}  // namespace editor::effectdialogs::ui
