#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/files/WmaModels.h"

namespace editor::files::ui {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// The WMA export's profile chooser: a skinned modal dialog on the shared frame over the run's
// WmaProfileModel. ProfileList (light grey Arial 9 on grey) shows the six profiles; OK,
// Cancel and the close box hide the window after the model's handler; lbldrag drags it.
class WmaProfileFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit WmaProfileFrm(QWidget* parent = nullptr);
  void Bind(WmaProfileModel& model);

  QLabel* Label1;  // "Select a Profile"
  editor::controls::ui::ListBox* ProfileList;
  userButton* btnOK;  // the frame's OK button

 protected:
  void OkBtnClick() override;
  void CancelBtnClick() override;
  void HelpBtnClick() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool frameOk_ = false;
  WmaProfileModel* model_ = nullptr;
};

// " Select Wma Compressing Parameters": a fixed standard dialog over a WmaParamModel.
class WmaParamFrm : public QDialog {
  Q_OBJECT
 public:
  explicit WmaParamFrm(WmaParamModel& model, QWidget* parent = nullptr);

  QLabel* CurFreqLbl;
  QLabel* CurChnLbl;
  QLabel* Label1;  // "Supported Bit Rates"
  QLabel* Label2;  // the hint beside the list
  QListWidget* BitRateList;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WmaParamModel& model_;
};

// Makes the two windows the dialogs of FileWriteWma and AskWmaParams (after the QApplication
// exists), and puts the windowless defaults back.
void InstallWmaDialogs();
void ReleaseWmaDialogs();

}  // namespace editor::files::ui
