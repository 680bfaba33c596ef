#pragma once
#include <QDialog>
#include <QLabel>

#include "editor/controls/ui/PushButtons.h"
#include "editor/core/SaveDialogModel.h"

namespace editor::editwindow::ui {

// The five-answer save question over a SaveDialogModel: a fixed 412 × 93 px dialog with the
// question's two lines and the skinned buttons ReplyBtn 1 to 5 ("Yes", "Yes to All", "No",
// "No to all", "Cancel") left to right, all of one size. A button answers through the model and
// hides the dialog; the close box and Escape answer nothing (0).
class SaveDialogFrm : public QDialog {
  Q_OBJECT
 public:
  explicit SaveDialogFrm(QWidget* parent = nullptr);

  // Loads Model (its caption) and shows its question until the next Bind.
  void Bind(editor::core::SaveDialogModel& model);

  QLabel* FileRemLbl;
  QLabel* Label2;
  editor::controls::ui::userButton* ReplyBtn[6] = {};  // 1 to 5

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  editor::core::SaveDialogModel* model_ = nullptr;
};

// Makes SaveDialogFrm the save question of closing several files (call once the QApplication
// exists).
void InstallSaveDialog();

}  // namespace editor::editwindow::ui
