#pragma once

#include "editor/controls/TabLogic.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// The skinned tab strip of the options dialog: Add the captions, then Update; the control's
// width follows its tabs. SelectionChanged follows a press on another tab.
class Tab : public SkinnedWidget {
  Q_OBJECT
 public:
  explicit Tab(QWidget* parent = nullptr);
  TabLogic& Logic() { return logic_; }

 private:
  TabLogic logic_;

 public:
  int16_t& ItemCount;
  int16_t& SelectedIndex;

  void Add(const QString& caption) { logic_.Add(caption.toStdString()); }
  void Update() {
    EnsureLaidOut();
    logic_.Update();
  }

 signals:
  void SelectionChanged();

 protected:
  void LayOut() override {}
  void OnMouseMove(double x, double y) override { logic_.MouseMove(x, y); }
  void OnMouseDown(MouseButton, double x, double) override { logic_.MouseDown(x); }
  void OnMouseUp(MouseButton, double, double) override { logic_.MouseUp(); }
};

}  // namespace editor::controls::ui
