#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/effectdialogs/DynCompModel.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"

namespace editor::effectdialogs::ui {

// "Enter Dynamic Compress / Expand Parameters:": the three boxes with their ranges.
class DynCompFrm : public QDialog {
  Q_OBJECT
 public:
  explicit DynCompFrm(DynCompModel& model, QWidget* parent = nullptr);
  QLineEdit *SampDurTxt, *TargetVolTxt, *CutOffVolTxt;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

// " Choose the Pitch Shift value": by keys (count and side) or by percentage.
class EntPitchShiftFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EntPitchShiftFrm(EntPitchShiftModel& model, QWidget* parent = nullptr);
  QRadioButton* ShiftTypeOpn[2];
  QComboBox *KeyNosCmb, *KeySideCmb;
  QLineEdit* EnterPerValTxt;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

// " Choose the Time Stretch value": the current duration and limits, the new duration or a
// percentage, and "Move the following audio".
class EntTimeStretchFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EntTimeStretchFrm(EntTimeStretchModel& model, QWidget* parent = nullptr);
  QRadioButton* StretchTypeOpn[2];
  QLabel *CurTimeValLbl, *TimeLimitLbl;
  QLineEdit *EnterTimeValTxt, *EnterPerValTxt;
  QCheckBox* MoveAudioChk;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

// Makes these forms the presenters of the three models.
void InstallDynamicsDialogForms();

}  // namespace editor::effectdialogs::ui
