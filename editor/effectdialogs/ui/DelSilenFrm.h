#pragma once
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/effectdialogs/DelSilenModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::OptionBtn;

// " Delete Silence / Low volume" (7275 × 6600 twips, help topic 530): the volume and duration
// thresholds, the style (optDetStyl 1 "Reduce to fixed duration", 2 "Percentage duration") and
// its balance boxes. Each box's warning label follows its text as the user types. When the focus
// leaves a box for another control of the dialog and the box's value is refused, its message
// shows once (no title) and the focus goes back. OK runs the focused box's check first and stays
// open when it refuses; Cancel and the close box check nothing. The buttons take no focus, so a
// click on them leaves the box's check to OK alone.
class DelSilenFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit DelSilenFrm(DelSilenModel& model, QWidget* parent = nullptr);
  ~DelSilenFrm() override;
  using Box = DelSilenModel::Box;
  // In the order of DelSilenModel::Box: VolTxt, DurTxt, BalDurTxt, BalPerTxt, BalMinDurTxt,
  // BalMaxDurTxt, and their warnings Err1Lbl, Err2Lbl, Err3Lbl (both balances), Err4Lbl, Err5Lbl.
  std::array<QLineEdit*, DelSilenModel::kBoxes> Boxes{};
  std::array<QLabel*, DelSilenModel::kBoxes> Warnings{};
  OptionBtn* optDetStyl[3] = {nullptr, nullptr, nullptr};  // 1 and 2
  QLabel* BalUnitLbl;
  std::array<QLabel*, 3> MinMaxLbl{};

  void OkBtnClick() override;

 protected:
  void Activate() override;

 private:
  void ChooseStyle(int style);
  void ShowStyle();
  void Warn(Box box);
  void FocusChanged(QWidget* old, QWidget* now);
  // True when Box may be left; otherwise shows its message and puts the focus back.
  bool Leave(Box box);
  DelSilenModel& model_;
  bool checking_ = false;
};

}  // namespace editor::effectdialogs::ui
