#pragma once
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/files/LoadRawFrm.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::files::ui {

using editor::controls::ui::OptionBtn;
using editor::controls::ui::userButton;

// The window of LoadRawFrm: a fixed-border dialog that shows the model's choices, writes them
// back on OK or Cancel, and unloads the model when closed with its close box.
//
// The standard controls named as the form's (FmtFreqOpn, FmtChnOpn, FmtBitsOpn, FmtFreqOthBtn,
// OKBtn, CancelBtn, HelpBtn) are hidden and hold the state and the handlers; the skinned option
// and push buttons in front of them (optFreq, optChn, optBits, btnOther, btnOK, btnCancel,
// btnHelp) take the hidden ones' state when the model is shown and write every change into them.
// The offset list is a standard drop-down.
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

  OptionBtn* optFreq[4];
  OptionBtn* optChn[3] = {};   // (1) and (2) as FmtChnOpn
  OptionBtn* optBits[3] = {};  // (1) and (2) as FmtBitsOpn
  userButton* btnOther;
  userButton* btnOK;
  userButton* btnCancel;
  userButton* btnHelp;

  bool closedByCloseBox() const { return closedByBox_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowModel();
  // The skinned option buttons take the hidden ones' state, captions and visibility.
  void ShowOptions();
  void TakeChoices();
  OptionBtn* NewOption(QRadioButton* hidden, QButtonGroup* group, int leftTwips, int topTwips);
  userButton* NewButton(QPushButton* hidden, int leftTwips, int topTwips);

  LoadRawFrm& model_;
  bool closedByBox_ = false;
};

// The program's forms of the services: the dialog above, and the number question asked through
// InputBoxFrm.
std::unique_ptr<RawFormatDialog> MakeWidgetRawFormatDialog();
std::unique_ptr<NumberQuestion> MakeWidgetNumberQuestion();

}  // namespace editor::files::ui
