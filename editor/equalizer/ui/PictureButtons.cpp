/*
 * Turns mouse events on pictures into clicks and hovers, and makes the dialogs' labels.
 * ClickPicture tracks the press and calls OnPress, OnMove and OnRelease; HelpPicture overrides
 * these to feed its HelpPictureState and changes its picture when a call on the state returns
 * true.
 */
#include "editor/equalizer/ui/PictureButtons.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/help/Help.h"

namespace editor::equalizer::ui {

ClickPicture::ClickPicture(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setFixedSize(picture.size());
  setMouseTracking(true);
}

// The widget keeps the size of its first picture, so a larger one is cut off.
void ClickPicture::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ClickPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void ClickPicture::mousePressEvent(QMouseEvent*) {
  pressed_ = true;
  OnPress();
}

void ClickPicture::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  OnMove(inside);
  if (inside) emit Hovered();
}

void ClickPicture::mouseReleaseEvent(QMouseEvent* event) {
  // Read before pressed_ is cleared. OnRelease also runs before Clicked, so the look is settled
  // when the click's handler starts.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  OnRelease();
  if (click) emit Clicked();
}

void ClickPicture::leaveEvent(QEvent*) {
  // With the button down the mouse stays grabbed, and moves outside arrive as mouse moves.
  if (!pressed_) OnMove(false);
}

HelpPicture::HelpPicture(int32_t topic, QWidget* parent)
    : ClickPicture(editor::controls::skins::ResourceFrm().Picture("picHelp"), parent) {
  connect(this, &ClickPicture::Clicked, this, [topic] { platform::help::ShowHelpTopic(topic); });
}

void HelpPicture::ShowState() {
  // Indexed by State, which must be 0 to 3; 0 and 1 share the normal look.
  static const char* const kLooks[] = {"picHelp", "picHelp", "picHelpUp", "picHelpDown"};
  SetPicture(editor::controls::skins::ResourceFrm().Picture(kLooks[state_.State]));
}

void HelpPicture::OnPress() {
  if (state_.Down()) ShowState();
}

void HelpPicture::OnMove(bool inside) {
  if (state_.Move(inside)) ShowState();
}

void HelpPicture::OnRelease() {
  if (state_.Up()) ShowState();
}

QLabel* AddDialogLabel(QWidget* parent, const QString& text, int x, int y, QColor colour, double points, bool bold) {
  auto* l = new QLabel(text, parent);
  l->setFont(editor::controls::skins::SkinFont({"Arial", points, bold}));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(x, y);
  l->adjustSize();
  return l;
}

void ShowLabelText(QLabel* label, const std::string& text) {
  const QString q = QString::fromStdString(text);
  // Saves the resizing and repainting when the same text arrives on each mouse move.
  if (label->text() == q) return;
  label->setText(q);
  label->adjustSize();
}

}  // namespace editor::equalizer::ui
