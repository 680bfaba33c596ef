#pragma once

#include "editor/controls/SliderLogic.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// The skinned horizontal slider (17 pixels high, as wide as placed). Set `min`, `max` and
// `Value`, then call UpdateValue; ValueChanged follows every UpdateValue and every change by the
// mouse. Only the left button drags the thumb; there is no keyboard handling.
class Slider : public SkinnedWidget {
  Q_OBJECT
 public:
  explicit Slider(QWidget* parent = nullptr);
  SliderLogic& Logic() { return logic_; }

 private:
  SliderLogic logic_;

 public:
  double& Value;
  double& max;
  double& min;

  void UpdateValue() {
    EnsureLaidOut();
    logic_.UpdateValue();
  }

 signals:
  void ValueChanged();

 protected:
  void LayOut() override;
  void OnMouseMove(double x, double y) override { logic_.MouseMove(x, y); }
  void OnMouseDown(MouseButton b, double x, double y) override { logic_.MouseDown(b, x, y); }
  void OnMouseUp(MouseButton b, double x, double y) override { logic_.MouseUp(b, x, y); }
};

}  // namespace editor::controls::ui
