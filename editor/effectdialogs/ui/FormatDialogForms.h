#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "editor/effectdialogs/CompMonoModel.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effectdialogs/LapModel.h"

namespace editor::effectdialogs::ui {

// "Convert to Mono": the three ways as options. OK takes the option and sets OkClicked; both hide.
class CompMonoFrm : public QDialog {
  Q_OBJECT
 public:
  explicit CompMonoFrm(CompMonoModel& model, QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> MonoOpn{};
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  CompMonoModel& model_;
};

// " Enter Percentage": start and end boxes, "Use Two Values" and "Move the following audio".
// While "Use Two Values" is not ticked the end box is disabled and follows the start box.
class EntStrchFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EntStrchFrm(EntStrchModel& model, QWidget* parent = nullptr);
  std::array<QLineEdit*, 3> EnterValTxt{};  // 1 start, 2 end
  QCheckBox* UseTwoChk;
  QCheckBox* MoveAudioChk;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowModel();
  EntStrchModel& model_;
};

// " Lap (Cut and overlap)": where the parts are and how they join, as two option groups.
class LapFrm : public QDialog {
  Q_OBJECT
 public:
  explicit LapFrm(LapModel& model, QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> SelcOpn{};
  std::array<QRadioButton*, 2> TransOpn{};
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  LapModel& model_;
};

// Makes these forms the presenters of the mono, percentage and lap dialogs' models.
void InstallFormatDialogForms();

}  // namespace editor::effectdialogs::ui
