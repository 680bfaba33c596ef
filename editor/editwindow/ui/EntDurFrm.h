#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/editwindow/EntDurModel.h"

namespace editor::editwindow::ui {

// The length dialog: the present size as a duration and in samples, and the two entries, each
// following the other through the model.
class EntDurFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EntDurFrm(EntDurModel& model, QWidget* parent = nullptr);
  QLabel *PromptLbl, *CurSizeDurLbl, *CurSizeSmpLbl;
  QLineEdit *EnterDurTxt, *EnterSmpTxt;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowEntries();
  EntDurModel& model_;
};

// Makes the form the presenter of the length dialog's model.
void InstallEntDurFrm();

}  // namespace editor::editwindow::ui
