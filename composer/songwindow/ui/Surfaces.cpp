/*
 * Paints the window's picture boxes and turns their mouse and resize events into calls of optional
 * handlers, run through Guarded. A panel redraws its picture at each paint, while a drawing
 * surface shows an image that others draw into through Canvas(). Drawing there does not repaint by
 * itself; the caller has to ask for an update.
 */
#include "composer/songwindow/ui/Surfaces.h"

#include <QMouseEvent>
#include <QPainter>

#include "composer/songwindow/ui/EventGuard.h"

namespace composer::songwindow::ui {

PicturePanel::PicturePanel(const QString& name, QWidget* parent, QColor back) : QWidget(parent), back_(back) {
  setObjectName(name);
  setMouseTracking(true);
}

void PicturePanel::SetBackground(const QImage& picture, Fill fill) {
  picture_ = picture;
  fill_ = fill;
  update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (back_.isValid()) p.fillRect(rect(), back_);
  // Leaving here also protects the tile loops, which would never advance with a zero-sized
  // picture.
  if (picture_.isNull()) return;
  switch (fill_) {
    case Fill::Stretch: p.drawImage(rect(), picture_); break;
    case Fill::TopLeft: p.drawImage(0, 0, picture_); break;
    case Fill::Tile:
      for (int x = 0; x <= width(); x += picture_.width())
        for (int y = 0; y <= height(); y += picture_.height()) p.drawImage(x, y, picture_);
      break;
  }
}

void PicturePanel::mouseMoveEvent(QMouseEvent* e) {
  if (onMove) Guarded([&] { onMove(e->position()); });
}

void PicturePanel::resizeEvent(QResizeEvent*) {
  if (onResize) Guarded([&] { onResize(); });
}

MouseControl::MouseControl(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void MouseControl::mousePressEvent(QMouseEvent* e) {
  if (onPress) Guarded([&] { onPress(e->button(), e->position()); });
}

void MouseControl::mouseMoveEvent(QMouseEvent* e) {
  if (onMove) Guarded([&] { onMove(e->position()); });
}

void MouseControl::mouseReleaseEvent(QMouseEvent* e) {
  if (onRelease) Guarded([&] { onRelease(e->button(), e->position()); });
}

DrawingSurface::DrawingSurface(const QString& name, QWidget* parent) : MouseControl(name, parent) {
  // Qt no longer erases the background, so paintEvent has to cover the whole surface.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& DrawingSurface::Canvas() {
  // A size change makes a new white image and copies the old drawing to its top left: growing from
  // 100 to 120 pixels wide adds a white strip of 20, shrinking cuts the drawing off. The minimum
  // of 1 by 1 keeps the image valid for a painter.
  if (canvas_.size() != size()) {
    QImage bigger(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bigger.fill(Qt::white);
    if (!canvas_.isNull()) {
      QPainter p(&bigger);
      p.drawImage(0, 0, canvas_);
    }
    canvas_ = bigger;
  }
  return canvas_;
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Canvas());
}

}  // namespace composer::songwindow::ui
