#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "editor/effectdialogs/EntFrqModel.h"

namespace editor::effectdialogs::ui {

// " Enter Frequency": the two frequency boxes and "Use Two Values"; while it is clear the second
// box is disabled and follows the first. OK and Cancel set OkClicked and hide.
class EntFrqFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EntFrqFrm(EntFrqModel& model, QWidget* parent = nullptr);
  QLineEdit* EnterFrqTxt[3] = {nullptr, nullptr, nullptr};
  QCheckBox* UseTwoChk;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowModel();
  EntFrqModel& model_;
};

// Makes this form the presenter of the frequency model.
void InstallEffectDialogForms();

}  // namespace editor::effectdialogs::ui
