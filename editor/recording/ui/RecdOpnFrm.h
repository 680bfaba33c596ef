#pragma once
#include <array>

#include "editor/controls/ui/SkinnedDialog.h"

class QLineEdit;

namespace editor::recording {
struct RecdOpnModel;
}

namespace editor::recording::ui {

// " Advanced Recording Options:" on the skinned dialog frame: the five hot-key silences (a check
// box and a length in seconds each) and the bookmark keys "B" and "N" over a RecdOpnModel. A length
// is checked when its box is left: below 0.1 or no number gives "0.10", above 100 "100.00", and
// the focus stays in the box. OK writes the controls back into the model and sets OkClicked.
class RecdOpnFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit RecdOpnFrm(RecdOpnModel& model, QWidget* parent = nullptr);
  std::array<editor::controls::ui::CheckBox*, 5> InstSilenChk{};
  std::array<QLineEdit*, 5> InstSilenTxt{};
  std::array<editor::controls::ui::CheckBox*, 2> InstBkMrkChk{};

  void OkBtnClick() override;
  // Checks box Index's length as leaving it does; false when it was rewritten.
  bool ValidateLength(size_t index);

  // Shows the dialog modally over Model (OkClicked set from the answer).
  static void ShowModal(RecdOpnModel& model, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RecdOpnModel& model_;
};

}  // namespace editor::recording::ui
