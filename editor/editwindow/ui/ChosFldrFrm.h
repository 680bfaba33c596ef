#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor/editwindow/ChosFldrModel.h"

namespace editor::editwindow::ui {

// The folder chooser: a plain fixed dialog of 401 × 282 px in the skin's palette, with the drive
// list DriveLst (mount points), the folder list FolderLst ("[..]" and the sub-folders; a click
// opens one), the filter FileTypeCmb, the chosen folder SelTxt, the count FilesLbl and the
// disabled file list FileLst, every matching file selected. Bound to the run's ChosFldrModel.
class ChosFldrFrm : public QDialog {
  Q_OBJECT
 public:
  explicit ChosFldrFrm(ChosFldrModel& model, QWidget* parent = nullptr);

  QComboBox* DriveLst;
  QListWidget* FolderLst;
  QComboBox* FileTypeCmb;
  QLineEdit* SelTxt;
  QLabel* FilesLbl;
  QListWidget* FileLst;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFolder();
  void ShowDrive();
  ChosFldrModel& model_;
};

// Makes the window the chooser's presenter.
void InstallChosFldrFrm();

}  // namespace editor::editwindow::ui
