/*
 * Sets up the frequency window on top of TwoValueDialog, which is handed the model's two texts and
 * its check box value.
 */
#include "editor/effectdialogs/ui/EntFrqFrm.h"

namespace editor::effectdialogs::ui {

EntFrqFrm::EntFrqFrm(EntFrqModel& model, QWidget* parent)
    : TwoValueDialog(model.OkClicked, "EntFrqFrm", 4410, 2850,
                     Values{model.EnterFrqTxt[1], model.EnterFrqTxt[2], model.UseTwoChk},
                     QStringLiteral("Frequency (Hz):"), QStringLiteral("(2 to 20000 Hz)"), 2040, 2040, parent),
      model_(model) {
  SetCaption(QStringLiteral(" Enter Frequency"));
  chkUseTwo->setObjectName("CheckBox1");
  for (int i = 1; i <= 2; ++i) ValueTxt[i]->setObjectName(QStringLiteral("EnterFrqTxt%1").arg(i));
  AddOkButton(240, 2160);
  AddCancelButton(1560, 2160);
  AddHelpButton(2880, 2160);
  RaiseFrame();
  HelpContextID = model_.HelpContextID;
  ShowValues();
}

// The help topic and the values are taken again here, because the caller may have changed the
// model since the window was built.
void EntFrqFrm::Activate() {
  HelpContextID = model_.HelpContextID;
  ShowValues();
}

}  // namespace editor::effectdialogs::ui
