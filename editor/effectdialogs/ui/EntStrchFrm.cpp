/*
 * Puts the skinned percentage dialog together from the two-value base class, which receives the
 * model's two texts and its two-value flag, and adds the check box for moving the following audio.
 * Ticks go straight into the model, and Activate loads the model's state back into the controls.
 */
#include "editor/effectdialogs/ui/EntStrchFrm.h"

#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

EntStrchFrm::EntStrchFrm(EntStrchModel& model, QWidget* parent)
    : TwoValueDialog(model.OkClicked, "EntStrchFrm", 4650, 3000,
                     Values{model.EnterValTxt[1], model.EnterValTxt[2], model.UseTwoChk},
                     QStringLiteral("Enter Percentage:"), QStringLiteral("(10 to 1000 %)"), 2280, 2280, parent),
      model_(model) {
  for (int i = 1; i <= 2; ++i) ValueTxt[i]->setObjectName(QStringLiteral("EnterValTxt%1").arg(i));
  chkMoveAudio = new CheckBox(this);
  chkMoveAudio->setObjectName("chkMoveAudio");
  platform::ui::PlaceTwips(chkMoveAudio, 360, 1740, 3840, 330);
  chkMoveAudio->Update(QStringLiteral("Move the following audio"));
  connect(chkMoveAudio, &CheckBox::Toggled, this, [this] { model_.MoveAudioChk = chkMoveAudio->checked ? 1 : 0; });
  AddOkButton(960, 2400);
  AddCancelButton(2400, 2400);
  RaiseFrame();
  // Needs chkMoveAudio to exist already, since Activate sets it.
  Activate();
}

void EntStrchFrm::Activate() {
  SetCaption(QString::fromStdString(model_.Caption));
  HelpContextID = model_.HelpContextID;
  chkMoveAudio->checked = model_.MoveAudioChk == 1;
  chkMoveAudio->show();
  // Comes after show(), so MoveAudioShown has the last word on whether the box is seen.
  chkMoveAudio->setVisible(model_.MoveAudioShown);
  ShowValues();
}

}  // namespace editor::effectdialogs::ui
