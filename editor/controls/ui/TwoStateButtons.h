#pragma once
#include <QString>

#include "editor/controls/TwoStateLogic.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// Common widget of the check box, the option button and the user-guide check box. `checked`
// and `Enabled` are plain data: writing them paints nothing until `show` or `Update`. Note that
// `show` paints the control's look (it hides QWidget::show; use setVisible to show the widget).
// Toggled is raised on a press, when `checked` already holds the new value.
class TwoStateWidget : public SkinnedWidget {
  Q_OBJECT
 public:
  TwoStateLogic& Logic() { return logic_; }

 private:
  TwoStateLogic logic_;

 public:
  bool& checked;
  bool& Enabled;

  void show() {
    EnsureLaidOut();
    logic_.show();
  }
  void showUp() {
    EnsureLaidOut();
    logic_.showUp();
  }
  void ShowDown() {
    EnsureLaidOut();
    logic_.ShowDown();
  }
  void Update(const QString& caption) {
    EnsureLaidOut();
    logic_.Update(caption.toStdString());
  }
  QString Caption() const { return QString::fromStdString(logic_.Caption()); }
  void Caption(const QString& text) {
    EnsureLaidOut();
    logic_.Caption(text.toStdString());
  }

 signals:
  void Toggled();

 protected:
  TwoStateWidget(TwoStateKind kind, QWidget* parent);
  void LayOut() override { logic_.Resize(ToUnits(width()), ToUnits(height())); }
  void OnMouseMove(double x, double y) override { logic_.MouseMove(x, y); }
  void OnMouseDown(MouseButton b, double x, double y) override { logic_.MouseDown(b, x, y); }
  void OnMouseUp(MouseButton b, double x, double y) override { logic_.MouseUp(b, x, y); }
};

// The check box of the editor's dialogs.
class CheckBox : public TwoStateWidget {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr) : TwoStateWidget(TwoStateKind::CheckBox, parent) {}
};

// The option button; its host keeps a group exclusive in its Toggled handler.
class OptionBtn : public TwoStateWidget {
  Q_OBJECT
 public:
  explicit OptionBtn(QWidget* parent = nullptr) : TwoStateWidget(TwoStateKind::OptionBtn, parent) {}
};

// The check box of the two user-guide windows.
class UserGuideChkBox : public TwoStateWidget {
  Q_OBJECT
 public:
  explicit UserGuideChkBox(QWidget* parent = nullptr) : TwoStateWidget(TwoStateKind::UserGuideChkBox, parent) {}
};

}  // namespace editor::controls::ui
