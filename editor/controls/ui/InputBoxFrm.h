#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "platform/ui/widgets/ModalDialog.h"

namespace editor::controls::ui {

// The input box that commands ask one value with, drawn with standard controls until the skinned
// one replaces it; its members are the skinned box's. The caller makes one, sets Slider1's
// maximum and minimum (0 to 100 by default), the prompt `lbl` (may hold line breaks), the title
// `lblCaption` and the starting text `Text1` (then Slider1's value to the same number), shows it
// with platform::ui::RunModal, reads OkClicked and, when it is true, Text1; then drops it. A box
// that asks for text only hides Slider1.
//
// The box checks nothing. Typing a number into Text1 moves the slider there (clamped to its
// range); moving the slider writes its value into Text1. Text that is not a number, or a number
// outside the slider's range, stays exactly as typed and is returned as typed.
class InputBoxFrm : public platform::ui::ModalDialog {
  Q_OBJECT
 public:
  explicit InputBoxFrm(QWidget* parent = nullptr);

  QLabel* lblCaption;
  QLabel* lbl;
  QLineEdit* Text1;
  QSlider* Slider1;
  QPushButton* btnOk;
  QPushButton* btnCancel;

 private:
  bool fromText_ = false;  // the slider is being moved to the typed number
};

}  // namespace editor::controls::ui
