#pragma once
#include <QDialog>
#include <QLabel>
#include <array>
#include <vector>

#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/core/SelConfModel.h"

namespace editor::editing {

using editor::controls::ui::OptionBtn;
using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;
using editor::core::SelConfModel;

// " Confirm Selection": a skinned modal dialog on the shared frame, 6750 x 4650 twips, over the process's
// SelConfModel. It says what the command needs and what is selected, and shows the panel of the
// situation with its skinned option buttons, which are bound to the model's option groups. OK
// and Enter confirm; Cancel, Escape and the close box cancel; Help and the "How to select ?" link
// open the dialog's help page. Every answer only hides the window.
class SelConfFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit SelConfFrm(QWidget* parent = nullptr);

  // Shows Model's texts, panel and choices and acts on Model until the next Bind.
  void Bind(SelConfModel& model);

  QLabel* TitleLbl;  // the frame's caption
  QLabel* NeedLbl;
  QLabel* AvailLbl;
  QLabel* HintLbl;
  QLabel* HowToSelLbl;
  userButton* btnOK;  // the frame's OK button
  // The panel of each option group (in SelConfModel::Group order) and its skinned options.
  std::array<QWidget*, SelConfModel::kGroupCount> Panels{};
  std::array<std::vector<OptionBtn*>, SelConfModel::kGroupCount> Options;

 protected:
  void OkBtnClick() override { OkClicked(); }
  void CancelBtnClick() override { CancelClicked(); }
  void HelpBtnClick() override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* w, int leftTwips, int topTwips, int widthTwips = 0, int heightTwips = 0);
  QLabel* NewLabel(const QString& text, int leftTwips, int topTwips, const QFont& font, const QString& colour);
  // Copies the model onto the window: texts, the visible panel, every option's state.
  void ShowModel();
  void ShowGroup(int group);
  void OptionClicked(int group, int index);
  void OkClicked();
  void CancelClicked();

  bool frameOk_ = false;
  SelConfModel* model_ = nullptr;
};

// Makes SelConfFrm the dialog that ConfirmSelection shows (once, after the QApplication exists).
// The window is made at its first showing and kept, hidden, for the rest of the run.
void InstallSelConfDialog();

}  // namespace editor::editing
