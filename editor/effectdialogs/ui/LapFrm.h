#pragma once
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/effectdialogs/LapModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::OptionBtn;

// " Lap (Cut and overlap)" (6375 × 4725 twips, help topic 620): where the current selection lies
// (optSelc, shown in the order 1, 2, 0) and how the parts meet (optTrans). A click chooses at
// once into the model; the command writes both choices to the settings when it unloads the
// dialog, after OK and Cancel alike.
class LapFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit LapFrm(LapModel& model, QWidget* parent = nullptr);
  OptionBtn* optSelc[3];
  OptionBtn* optTrans[2];

 protected:
  void Activate() override;

 private:
  LapModel& model_;
};

}  // namespace editor::effectdialogs::ui
