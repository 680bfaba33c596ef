#pragma once
#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/effectdialogs/ChnMixModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::ComboBox;

// " Channel Mix" (5250 × 3300 twips, help topic 730): a source list and a destination list for
// each channel. Each activation fills the skinned lists from the model's rows and choices; the
// choices go back into the model only at OK, so Cancel leaves the caller's values as they were.
// The right source's list drops down at most 1340 twips.
class ChnMixFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit ChnMixFrm(ChnMixModel& model, QWidget* parent = nullptr);
  ComboBox* cmbLeftSrc;
  ComboBox* cmbLeftDesc;
  ComboBox* cmbRightSrc;
  ComboBox* cmbRightDesc;

  void OkBtnClick() override;

 protected:
  void Activate() override;

 private:
  ChnMixModel& model_;
};

}  // namespace editor::effectdialogs::ui
