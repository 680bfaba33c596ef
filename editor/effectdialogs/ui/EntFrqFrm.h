#pragma once
#include "editor/effectdialogs/EntFrqModel.h"
#include "editor/effectdialogs/ui/TwoValueDialog.h"

namespace editor::effectdialogs::ui {

// " Enter Frequency" (4410 × 2850 twips): one frequency, or a start and an end, from 2 to
// 20000 Hz, with "Use Two Values" (CheckBox1). Help opens the topic the caller set (100 until
// then). The caller checks the values after OK.
class EntFrqFrm : public TwoValueDialog {
  Q_OBJECT
 public:
  explicit EntFrqFrm(EntFrqModel& model, QWidget* parent = nullptr);
  CheckBox*& CheckBox1 = chkUseTwo;
  QLineEdit** EnterFrqTxt = ValueTxt;

 protected:
  void Activate() override;

 private:
  EntFrqModel& model_;
};

}  // namespace editor::effectdialogs::ui
