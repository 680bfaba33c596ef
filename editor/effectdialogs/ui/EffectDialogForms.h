#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EntFrqModel.h"

namespace editor::effectdialogs::ui {

// "Enter Echo Parameters:": the six boxes of the echo model, each taken into the shared record
// as it is left (an invalid value puts the record's back); OK and Cancel set OkClicked and hide.
class EchoFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EchoFrm(EchoModel& model, QWidget* parent = nullptr);
  std::array<QLineEdit*, EchoModel::kBoxes> Boxes{};
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  EchoModel& model_;
};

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

// Makes these forms the presenters of the echo and frequency models.
void InstallEffectDialogForms();

}  // namespace editor::effectdialogs::ui
