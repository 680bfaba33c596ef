#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/InputBoxModel.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"

namespace editor::controls::ui {

// What the two skinned input boxes share, on the shared skinned frame (background picture,
// title, drag handle, close box): the prompt lbl (it grows downward to fit; the box keeps its
// size), the text box Text1 and the frame's btnOk and btnCancel. OK (also Enter in Text1) sets
// the model's OkClicked and hides the box; Cancel, Escape and the close box hide it. F1 and a
// Return outside Text1 are no keys of it. The box opens centred on its owner; a new one is made
// for each question.
class InputBoxWindow : public SkinnedDialog {
  Q_OBJECT
 public:
  QLabel* lbl;
  QLineEdit* Text1;

  InputBoxModel& Model() { return model_; }

 protected:
  // Store: the picture store of the background ("InputBoxFrm", "InputBoxSliderFrm"); the drag
  // handle's width and the close box's left edge in twips (the box's own, a pixel left of the
  // frame's).
  InputBoxWindow(InputBoxModel& model, const char* store, int widthTwips, int dragWidthTwips, int closeLeftTwips,
                 QWidget* parent);
  void OkBtnClick() override;
  void CancelBtnClick() override;
  void showEvent(QShowEvent* event) override;
  // Closing the window answers Cancel and leaves the model's OkClicked (the frame's OkClicked) as
  // it is.
  void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
  // Shows the title and the prompt of the model.
  void ShowTexts();

  InputBoxModel& model_;
};

// The text question: Text1 across the box, the focus in it when the box opens (425 × 190 px).
class InputBoxFrm : public InputBoxWindow {
  Q_OBJECT
 public:
  explicit InputBoxFrm(InputBoxModel& model, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

// The number question: Slider1 beside a short Text1, kept in step (400 × 190 px). Text that
// wholly reads as a number moves the thumb and stays as it is; moving the thumb writes its value
// into Text1 in the shortest form. No focus is set when it opens.
class InputBoxSliderFrm : public InputBoxWindow {
  Q_OBJECT
 public:
  explicit InputBoxSliderFrm(InputBoxModel& model, QWidget* parent = nullptr);
  Slider* Slider1;

 private:
  bool writingText_ = false;
};

// Asks the model's question modally in the box it needs (InputBoxSliderFrm when it has a
// slider range, else InputBoxFrm), owned by Owner (null: the program's main window); the model
// holds the answer afterwards.
void AskInputBox(InputBoxModel& model, QWidget* owner = nullptr);

}  // namespace editor::controls::ui
