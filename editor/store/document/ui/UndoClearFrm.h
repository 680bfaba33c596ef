#pragma once
#include <QDialog>
#include <QLabel>

#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/store/document/UndoClearModel.h"

namespace editor::store {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// " Clear Undo Data": a frameless modal dialog of 5250 x 4350 twips over an UndoClearModel. The
// list shows the model's rows and writes the selected row into the model as it changes; each
// skinned button runs the model's handler itself and hides the dialog when the handler says so.
// The transparent strip lbldrag over the title drags the dialog.
class UndoClearFrm : public QDialog {
  Q_OBJECT
 public:
  explicit UndoClearFrm(QWidget* parent = nullptr);

  // Shows Model's rows and acts on Model until the next Bind.
  void Bind(UndoClearModel& model);

  QLabel* Label3;
  QLabel* lbldrag;
  WinClosebtn* WinClose1;
  QLabel* Label1;
  editor::controls::ui::ListBox* AvailList;  // the skinned list, in Arial 9
  userButton* btnClear[4] = {};  // 1 to 3
  userButton* btnHelp;
  userButton* btnClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void ClearBtnClick(int index);
  void CloseBtnClick();
  void Place(QWidget* w, int leftTwips, int topTwips, int widthTwips = 0, int heightTwips = 0);

  UndoClearModel* model_ = nullptr;
};

// Makes UndoClearFrm the dialog that documents show (call once after the QApplication exists).
void InstallUndoClearDialog();

}  // namespace editor::store
