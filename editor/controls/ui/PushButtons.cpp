/*
 * Gives the text, image and close buttons one shared widget that forwards keys and focus changes
 * to the logic and turns its callbacks into signals. The three subclasses differ in their kind,
 * focus policy and starting size. Each sets its size before asking for the first layout.
 */
#include "editor/controls/ui/PushButtons.h"

#include <QKeyEvent>
#include <string>

namespace editor::controls::ui {

PushButtonWidget::PushButtonWidget(PushButtonKind kind, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent), logic_(kind, Surface(), *this) {
  logic_.Click = [this] { emit Click(); };
  logic_.MouseHover = [this] { emit MouseHover(); };
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    logic_.KeyDown(kKeyEnter);
    // The text and image buttons use up the key here. For the close button it goes on to QWidget,
    // which ignores it, so the parent gets to see it.
    if (logic_.Kind() != PushButtonKind::Close) return;
  }
  QWidget::keyPressEvent(event);
}

void PushButtonWidget::focusInEvent(QFocusEvent* event) {
  logic_.FocusIn();
  QWidget::focusInEvent(event);
}

void PushButtonWidget::focusOutEvent(QFocusEvent* event) {
  logic_.FocusOut();
  QWidget::focusOutEvent(event);
}

userButton::userButton(QWidget* parent) : PushButtonWidget(PushButtonKind::Text, parent) {
  setFocusPolicy(Qt::StrongFocus);
  resize(85, 25);  // 1275 × 375 twips, the dialogs' usual size
  EnsureLaidOut();
}

UserImgButton::UserImgButton(QWidget* parent) : PushButtonWidget(PushButtonKind::Image, parent) {
  setFocusPolicy(Qt::StrongFocus);
  resize(85, 25);
  EnsureLaidOut();
}

void UserImgButton::Update(const QString& caption, std::string_view iconStem) {
  const std::string stem(iconStem);
  // One stem names three pictures: "Play" looks up "Play", "PlayUp" and "PlayDown".
  Update(caption, TryFindSkin("ResourceFrm", stem), TryFindSkin("ResourceFrm", stem + "Up"),
         TryFindSkin("ResourceFrm", stem + "Down"));
}

WinClosebtn::WinClosebtn(QWidget* parent) : PushButtonWidget(PushButtonKind::Close, parent) {
  // Neither Tab nor a click moves the focus here, so the field in use keeps it.
  setFocusPolicy(Qt::NoFocus);
  resize(27, 20);
  EnsureLaidOut();
}

}  // namespace editor::controls::ui
