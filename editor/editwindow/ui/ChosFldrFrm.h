#pragma once
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include "editor/editwindow/ChosFldrModel.h"

namespace editor::editwindow::ui {

// The folder chooser's stand-in with standard controls: the folder tree, the chosen folder's
// audio files (all selected when the folder is chosen; the user may deselect some), OK and
// Cancel, bound to a ChosFldrModel.
class ChosFldrFrm : public QDialog {
  Q_OBJECT
 public:
  explicit ChosFldrFrm(ChosFldrModel& model, QWidget* parent = nullptr);

  QTreeView* FolderLst;
  QLabel* FolderLbl;
  QListWidget* FileLst;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowFiles();
  ChosFldrModel& model_;
  QFileSystemModel* folders_;
};

// Makes the stand-in the chooser's presenter.
void InstallChosFldrFrm();

}  // namespace editor::editwindow::ui
