#pragma once
#include <array>

#include "platform/ui/widgets/ModalDialog.h"

class QCheckBox;
class QLineEdit;

namespace editor::recording {
struct RecdOpnModel;
}

namespace editor::recording::ui {

// " Advanced Recording Options:": the five hot-key silences (a box and a length each) and the
// bookmark keys "B" and "N", shown modally over a RecdOpnModel; OK writes the controls back into
// it and sets OkClicked.
class RecdOpnFrm : public platform::ui::ModalDialog {
  Q_OBJECT
 public:
  explicit RecdOpnFrm(RecdOpnModel& model, QWidget* parent = nullptr);
  std::array<QCheckBox*, 5> InstSilenChk{};
  std::array<QLineEdit*, 5> InstSilenTxt{};
  std::array<QCheckBox*, 2> InstBkMrkChk{};

  // Shows the dialog modally over Model (OkClicked set from the answer).
  static void ShowModal(RecdOpnModel& model, QWidget* parent);

 private:
  void Accept();
  RecdOpnModel& model_;
};

}  // namespace editor::recording::ui
