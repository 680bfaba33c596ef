#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"
#include "editor/controls/ui/TimeBoxes.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::CheckBox;
using editor::controls::ui::DurationTextBox;
using editor::controls::ui::OptionBtn;
using editor::controls::ui::Slider;

// " Choose the Time Stretch value" (6000 × 4500 twips, help topic 590 on F1, no Help button):
// "Stretch by Time" shows the current duration, the duration box DurationTextBox1 and the limits;
// "Stretch by Percentage" the percentage box EnterPerValTxt with Slider1 (50 to 200 %); "Move the
// following audio" below. Each showing copies the model onto the controls; the duration box's
// whole seconds go back into EnterTimeValTxt as plain decimal seconds.
class EntTimeStretchFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit EntTimeStretchFrm(EntTimeStretchModel& model, QWidget* parent = nullptr);
  OptionBtn* optStretchType[2];
  QLabel* TimeLbl[2];
  QLabel* CurTimeValLbl;
  DurationTextBox* DurationTextBox1;
  QLabel* TimeLimitLbl;
  QLabel* PerLbl[3];
  Slider* Slider1;
  QLineEdit* EnterPerValTxt;
  CheckBox* CheckBox1;

 protected:
  void Activate() override;

 private:
  void ChooseType(int index);
  void ShowMode();
  EntTimeStretchModel& model_;
  bool durationSet_ = false;
};

}  // namespace editor::effectdialogs::ui
