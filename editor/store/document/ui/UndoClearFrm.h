#pragma once
#include <QDialog>
#include <QLabel>
#include <QPoint>

#include "editor/store/document/UndoClearModel.h"

class QListWidget;
class QPushButton;

namespace editor::store {

// The strip along the top of a frameless dialog by which the user moves it: the dialog follows
// the pointer pixel for pixel while the left button is held.
class DragStrip : public QLabel {
  Q_OBJECT
 public:
  explicit DragStrip(QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint windowAtPress_;
};

// " Clear Undo Data": a frameless modal dialog of 5250 x 4350 twips over an UndoClearModel. The
// list shows the model's rows; each button runs the model's handler and hides the dialog when
// the handler says so. The hidden buttons ClearBtn 1 to 3, HelpBtn and CloseBtn hold the
// captions and handlers; the visible ones take their captions and forward their clicks.
class UndoClearFrm : public QDialog {
  Q_OBJECT
 public:
  explicit UndoClearFrm(QWidget* parent = nullptr);

  // Shows Model's rows and acts on Model until the next Bind.
  void Bind(UndoClearModel& model);

  QLabel* Label3;
  DragStrip* lbldrag;
  QPushButton* WinClose1;
  QLabel* Label1;
  QListWidget* AvailList;
  QPushButton* btnClear[4] = {};  // 1 to 3
  QPushButton* btnHelp;
  QPushButton* btnClose;
  QPushButton* ClearBtn[4] = {};  // 1 to 3, hidden
  QPushButton* HelpBtn;           // hidden
  QPushButton* CloseBtn;          // hidden

 protected:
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
