#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/effectdialogs/ChnMixModel.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/InstSilenModel.h"

namespace editor::effectdialogs::ui {

// "Delete Silence": the thresholds, the two styles and their balance boxes.
class DelSilenFrm : public QDialog {
  Q_OBJECT
 public:
  explicit DelSilenFrm(DelSilenModel& model, QWidget* parent = nullptr);
  QLineEdit *VolTxt, *DurTxt, *BalDurTxt, *BalPerTxt, *BalMinDurTxt, *BalMaxDurTxt;
  QRadioButton* StyleOpt[3] = {nullptr, nullptr, nullptr};  // 1 and 2
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowStyle();
  DelSilenModel& model_;
};

// "Insert Silence": the silence as duration and samples, the repeat check, interval and count,
// over the file's length; each pair of boxes follows the other through the model.
class InstSilenFrm : public QDialog {
  Q_OBJECT
 public:
  explicit InstSilenFrm(InstSilenModel& model, QWidget* parent = nullptr);
  QLabel *CurSizeDurLbl, *CurSizeSmpLbl;
  QLineEdit *EnterDurTxt, *EnterSmpTxt, *RepeatDurTxt, *RepeatSmpTxt, *RepeatTimesTxt;
  QCheckBox* RepeatChk;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  // Typing into Box passes the text to the model's Set, then the form shows the model again.
  void Follow(QLineEdit* box, void (InstSilenModel::*set)(const std::string&));
  void ShowModel();
  InstSilenModel& model_;
};

// "Channel Mix": a source list for each destination channel.
class ChnMixFrm : public QDialog {
  Q_OBJECT
 public:
  explicit ChnMixFrm(ChnMixModel& model, QWidget* parent = nullptr);
  QComboBox* LeftSrcCmb;
  QComboBox* RightSrcCmb;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  ChnMixModel& model_;
};

// Makes these forms the presenters of the delete-silence, insert-silence and channel-mix models.
void InstallSpaceDialogForms();

}  // namespace editor::effectdialogs::ui
