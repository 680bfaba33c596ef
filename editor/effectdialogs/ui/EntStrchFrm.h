#pragma once
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effectdialogs/ui/TwoValueDialog.h"

namespace editor::effectdialogs::ui {

// The percentage dialog of stretch, change of speed and the batch stretch (4650 × 3000 twips, F1
// only): one percentage, or a start and an end, from 10 to 1000, "Use Two Values" and "Move the
// following audio" (not shown in the batch). The title is the caller's caption (" Enter
// Percentage" until set); the caller checks the values after OK.
class EntStrchFrm : public TwoValueDialog {
  Q_OBJECT
 public:
  explicit EntStrchFrm(EntStrchModel& model, QWidget* parent = nullptr);
  QLineEdit** EnterValTxt = ValueTxt;
  CheckBox* chkMoveAudio;

 protected:
  void Activate() override;

 private:
  EntStrchModel& model_;
};

}  // namespace editor::effectdialogs::ui
