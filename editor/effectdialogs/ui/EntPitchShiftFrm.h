#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::OptionBtn;

// " Choose the Pitch Shift value" (4410 × 2850 twips, opening at 6570, 4890 twips from the
// screen's top left; help topic 590 on F1, no Help button): "Shift by Keys" shows the key count
// cmbKeyNos and the direction cmbKeySide; "Shift by Percentage" the percentage box
// EnterPerValTxt with its labels. Each showing copies the model onto the controls.
class EntPitchShiftFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit EntPitchShiftFrm(EntPitchShiftModel& model, QWidget* parent = nullptr);
  OptionBtn* optShiftType[2];
  ComboBox* cmbKeyNos;
  ComboBox* cmbKeySide;
  QLabel* PerLbl[3];
  QLineEdit* EnterPerValTxt;

 protected:
  void Activate() override;

 private:
  void ChooseType(int index);
  void ShowMode();
  EntPitchShiftModel& model_;
};

}  // namespace editor::effectdialogs::ui
