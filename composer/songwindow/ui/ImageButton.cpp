/*
 * Draws picture buttons and links them to a button family that decides which picture each one
 * shows. Register gives the buttons numbers and routes press, release and move to the family by
 * number; the family answers through a callback that loads the named picture from the store.
 * Clicks bypass the family and run the button's own action.
 */
#include "composer/songwindow/ui/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"

namespace composer::songwindow::ui {

ImageButton::ImageButton(const QString& name, QWidget* parent) : MouseControl(name, parent) {}

void ImageButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawImage(rect(), picture_);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  // The base handler can run code that deletes this button; the pointer then turns null and the
  // click is dropped.
  QPointer<ImageButton> self(this);
  MouseControl::mouseReleaseEvent(e);
  if (click && self && onClick) Guarded([&] { onClick(); });
}

ImageButtonSet::ImageButtonSet(std::string store, bool resetOnTick)
    : store_(std::move(store)),
      family_([this](int32_t number, const std::string& key) {
        // Numbers start at 1, so number 3 paints buttons_[2]; a number outside the registered
        // range is ignored.
        if (number >= 1 && number <= static_cast<int32_t>(buttons_.size()))
          buttons_[static_cast<size_t>(number - 1)]->SetPicture(StorePicture(store_, key));
      }, resetOnTick) {}

// The handlers capture this set, so it must not move or die while its buttons can still receive
// events.
void ImageButtonSet::Register(const std::vector<ImageButton*>& buttons) {
  buttons_ = buttons;
  std::vector<std::string> names;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ImageButton* b = buttons[i];
    names.push_back(b->objectName().toStdString());
    b->setProperty("Tag", QString::number(i + 1));
    const int32_t n = static_cast<int32_t>(i + 1);
    b->onPress = [this, n](Qt::MouseButton, QPointF) { family_.PressImageButton(n); };
    b->onRelease = [this, n](Qt::MouseButton, QPointF) { family_.ReleaseImageButton(n); };
    b->onMove = [this, n](QPointF) { family_.HoverImageButton(n); };
  }
  family_.InitImageButtons(names);
}

ImageButton* ImageButtonSet::Button(const std::string& name) const {
  for (auto* b : buttons_)
    if (b->objectName().toStdString() == name) return b;
  return nullptr;
}

void ImageButtonSet::OnClick(const std::string& name, std::function<void()> action) {
  if (auto* b = Button(name)) b->onClick = std::move(action);
}

void ImageButtonSet::OnMove(const std::string& name, std::function<void()> extra) {
  ImageButton* b = Button(name);
  if (!b) return;
  const int32_t n = family_.Number(name);
  // Replaces the move handler from Register, hence the repeated hover call. Before Register no
  // name is found and nothing is set.
  b->onMove = [this, n, extra = std::move(extra)](QPointF) {
    family_.HoverImageButton(n);
    if (extra) extra();
  };
}

}  // namespace composer::songwindow::ui
