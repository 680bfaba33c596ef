#pragma once
#include <QString>
#include <string_view>

#include "editor/controls/PushButtonLogic.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// Common widget of the three skinned push buttons; raises Click and MouseHover without
// arguments. The face is measured in twips.
class PushButtonWidget : public SkinnedWidget {
  Q_OBJECT
 public:
  PushButtonLogic& Logic() { return logic_; }

 signals:
  void Click();
  void MouseHover();

 protected:
  PushButtonWidget(PushButtonKind kind, QWidget* parent);
  void LayOut() override { logic_.Resize(ToUnits(width()), ToUnits(height())); }
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void OnMouseMove(double x, double y) override { logic_.MouseMove(x, y); }
  void OnMouseDown(MouseButton b, double x, double y) override { logic_.MouseDown(b, x, y); }
  void OnMouseUp(MouseButton b, double x, double y) override { logic_.MouseUp(b, x, y); }

  PushButtonLogic logic_;
};

// The text button of the skinned dialogs ("OK", "Cancel", "Help", …): a face of three skin
// pictures with the caption centred; Enter clicks it, the space bar does not.
class userButton : public PushButtonWidget {
  Q_OBJECT
 public:
  explicit userButton(QWidget* parent = nullptr);
  QString Caption() const { return QString::fromStdString(logic_.Caption()); }
  // Sets the caption text only: it keeps its left edge and the face is not laid out again.
  void Caption(const QString& text) {
    EnsureLaidOut();
    logic_.Caption(text.toStdString());
  }
  // Sets the caption and lays the button out (the caption centred, the normal face painted).
  void Update(const QString& caption) {
    EnsureLaidOut();
    logic_.Update(caption.toStdString());
  }
};

// The text button with an icon at its left (15, 15 twips) and the caption after it. The icon
// comes in three looks, as a rule an entry of the skin and its "Up" and "Down" entries.
class UserImgButton : public PushButtonWidget {
  Q_OBJECT
 public:
  explicit UserImgButton(QWidget* parent = nullptr);
  QString Caption() const { return QString::fromStdString(logic_.Caption()); }
  void Caption(const QString& text) {
    EnsureLaidOut();
    logic_.Caption(text.toStdString());
  }
  void Update(const QString& caption, const SkinEntry* normal, const SkinEntry* up, const SkinEntry* down) {
    EnsureLaidOut();
    logic_.Update(caption.toStdString(), normal, up, down);
  }
  // The icon of ResourceFrm named IconStem with its "Up" and "Down" entries ("picAddFile").
  void Update(const QString& caption, std::string_view iconStem);
};

// The close box at the top right of each skinned dialog (405 × 300 twips): a click of the left
// or right mouse button raises Click; it acts as Cancel.
class WinClosebtn : public PushButtonWidget {
  Q_OBJECT
 public:
  explicit WinClosebtn(QWidget* parent = nullptr);
};

}  // namespace editor::controls::ui
