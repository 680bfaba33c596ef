#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/InputBoxModel.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/Slider.h"

namespace editor::controls::ui {

// The window of an InputBoxModel: a frameless skinned box with the title strip as its drag
// handle, the prompt, the text box Text1, the skinned Slider1 beside it (hidden for a text-only
// box), the skinned btnOk and btnCancel and the close box WinClosebtn1. The controls act on the
// model themselves: typing writes Text (and moves the slider as the model says), dragging the
// slider writes its value, OK sets OkClicked and hides the box, Cancel and the close box hide it.
// Show it with platform::ui::RunModal; the model holds the answer afterwards.
class InputBoxFrm : public QDialog {
  Q_OBJECT
 public:
  explicit InputBoxFrm(InputBoxModel& model, QWidget* parent = nullptr);

  QLabel* lblCaption;
  QLabel* lbl;
  QLabel* lbldrag;
  QLineEdit* Text1;
  Slider* Slider1;
  userButton* btnOk;
  userButton* btnCancel;
  WinClosebtn* WinClosebtn1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Every control shows the model again (the text box only when its text differs).
  void ShowModel();

  InputBoxModel& model_;
};

}  // namespace editor::controls::ui
