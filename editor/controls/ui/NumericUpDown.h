#pragma once
#include <QLineEdit>
#include <cstdint>

#include "editor/controls/NumericUpDownLogic.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

class NumericArrow;

// The skinned number box of the equalizer dialogs: a 75 × 22 pixel panel with a left arrow
// (−1), a right arrow (+1) and a centred text box where Enter sets the value (the key goes no
// further, so the dialog's Enter does not answer OK from the box). Set `min`, `max` and `val`
// before the control is shown: showing clamps and shows the value and raises ValueChanged; a
// later change of `val` is shown with Update. MouseHover follows moves over the text box and over
// an arrow that holds the capture.
class NumericUpDown : public SkinnedWidget {
  Q_OBJECT
 public:
  explicit NumericUpDown(QWidget* parent = nullptr);
  ~NumericUpDown() override;
  NumericUpDownLogic& Logic() { return *logic_; }
  QLineEdit* TextBox() { return txtNo_; }
  QWidget* Arrow(NumericUpDownLogic::Side side);

 private:
  NumericArrow* arrows_[2];
  std::unique_ptr<NumericUpDownLogic> logic_;
  QLineEdit* txtNo_;

 public:
  int16_t& min;
  int16_t& max;
  int16_t& val;

  void Update() { logic_->Update(); }

 signals:
  void ValueChanged();
  void MouseHover();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void LayOut() override {}
  void OnMouseMove(double, double) override {}
  void OnMouseDown(MouseButton, double, double) override {}
  void OnMouseUp(MouseButton, double, double) override {}
};

}  // namespace editor::controls::ui
