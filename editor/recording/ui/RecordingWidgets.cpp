#include "editor/recording/ui/RecordingWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/controls/skins/SkinStore.h"

namespace editor::recording::ui {

using editor::controls::skins::ResourceFrm;

PictureButton::PictureButton(QWidget* parent, const QString& name, int leftPx, int topPx) : QWidget(parent) {
  setObjectName(name);
  const QImage& first = ResourceFrm().Picture(name.toStdString());
  setGeometry(leftPx, topPx, first.width(), first.height());
  setAttribute(Qt::WA_TranslucentBackground);
}

void PictureButton::Paint(int code, std::string_view name) {
  if (code == face_) return;
  face_ = code;
  picture_ = ResourceFrm().Picture(name);
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && OnClick) OnClick();
}

LevelBar::LevelBar(QWidget* parent, const QString& name, int leftPx, int topPx) : QWidget(parent) {
  setObjectName(name);
  setGeometry(leftPx, topPx, 19, 164);
}

void LevelBar::Show(float level, bool recording) {
  const int h = height();
  top_ = static_cast<int>(std::nearbyint(h - 2 - (h - 2) * std::clamp(level, 0.0f, 1.0f)));
  on_ = true;
  recording_ = recording;
  update();
}

void LevelBar::Clear() {
  on_ = false;
  update();
}

void LevelBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(16, 16, 18));
  if (!on_) return;
  const QImage& bar = ResourceFrm().Picture(recording_ ? "piclvlGreen" : "piclvlBlue");
  p.drawImage(QPoint(0, top_), bar, QRect(0, top_, bar.width(), bar.height() - top_));
}

}  // namespace editor::recording::ui
