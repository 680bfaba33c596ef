#pragma once
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "editor/files/LoadRawFrm.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::files::ui {

// The window of LoadRawFrm: shows the model's choices, writes them back on OK or Cancel, and
// unloads the model when closed with its close box.
class LoadRawDialog : public platform::ui::ModalDialog {
  Q_OBJECT
 public:
  explicit LoadRawDialog(LoadRawFrm& model, QWidget* parent = nullptr);

  QRadioButton* FmtFreqOpn[4];
  QRadioButton* FmtChnOpn[3];   // (2) "Stereo", (1) "Mono"; (0) unused
  QRadioButton* FmtBitsOpn[3];  // (2) "16 Bits", (1) " 8 Bits"; (0) unused
  QComboBox* DataOffsetCmb;
  QPushButton* FmtFreqOthBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  bool closedByCloseBox() const { return closedByBox_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowModel();
  void TakeChoices();
  LoadRawFrm& model_;
  bool closedByBox_ = false;
};

// The program's forms of the services: the dialog above, and a number question asked with a
// plain input dialog.
std::unique_ptr<RawFormatDialog> MakeWidgetRawFormatDialog();
std::unique_ptr<NumberQuestion> MakeWidgetNumberQuestion();

}  // namespace editor::files::ui
