#pragma once
#include <QDialog>
#include <QLabel>

#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/store/document/UndoClearModel.h"

namespace editor::store {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// " Clear Undo Data": a skinned dialog on the shared frame, 5250 x 4350 twips, over an
// UndoClearModel, on a flat dark background. The list shows the model's rows and writes the
// selected row into the model as it changes; each skinned button runs the model's handler itself
// and hides the dialog when the handler says so. Close, the close box and Escape run the model's
// close; Return and F1 are no keys of it. The transparent strip lbldrag over the title drags the
// dialog.
class UndoClearFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit UndoClearFrm(QWidget* parent = nullptr);

  // Shows Model's rows and acts on Model until the next Bind.
  void Bind(UndoClearModel& model);

  QLabel* Label3;  // the frame's caption
  WinClosebtn* WinClose1;  // the frame's close box
  QLabel* Label1;
  editor::controls::ui::ListBox* AvailList;  // the skinned list, in Arial 9
  userButton* btnClear[4] = {};  // 1 to 3
  userButton* btnClose;  // the frame's Cancel button, captioned "Close"

 protected:
  void CancelBtnClick() override;
  void HelpBtnClick() override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ClearBtnClick(int index);

  bool frameOk_ = false;
  UndoClearModel* model_ = nullptr;
};

// Makes UndoClearFrm the dialog that documents show (call once after the QApplication exists).
void InstallUndoClearDialog();

}  // namespace editor::store
