/*
 * Keeps a drawing on top of a background picture and hands mouse events to assigned handlers.
 * Drawing goes into Surface, and paintEvent copies the exposed part of it to the screen;
 * background_ stays untouched so that Clear and CopyBack can restore from it. PrintVerticalText is
 * a separate helper that draws rotated text into an image.
 */
#include "editor/equalizer/ui/LayerPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace editor::equalizer::ui {

LayerPicture::LayerPicture(const QImage& background, QWidget* parent)
    : QWidget(parent), background_(background.convertToFormat(QImage::Format_RGB32)) {
  Surface = background_;
  setFixedSize(background_.size());
  setMouseTracking(true);
  // paintEvent fills the whole exposed area from Surface, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LayerPicture::Clear() {
  Surface = background_;
  update();
}

void LayerPicture::CopyBack(int left, int top, int width, int height) {
  // Clipped first, since r serves as source, target and repaint area alike.
  const QRect r = QRect(left, top, width, height).intersected(Surface.rect());
  if (r.isEmpty()) return;
  QPainter p(&Surface);
  p.drawImage(r.topLeft(), background_, r);
  update(r);
}

void LayerPicture::SetPixel(int x, int y, QRgb colour) {
  if (!Surface.rect().contains(x, y)) return;
  Surface.setPixel(x, y, colour);
}

void LayerPicture::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect().topLeft(), Surface, event->rect());
}

void LayerPicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  ForwardPress(event->position().x(), event->position().y());
}

void LayerPicture::mouseMoveEvent(QMouseEvent* event) { ForwardMove(event->position().x(), event->position().y()); }

void LayerPicture::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = false;
  ForwardRelease();
}

void LayerPicture::leaveEvent(QEvent*) {
  // With a button down the picture keeps the mouse and sees the move that leaves it.
  if (!pressed_) ForwardMove(-1, -1);
}

void PrintVerticalText(QImage& target, const QString& text, int x, int y, const QFont& font, QColor colour) {
  QImage scratch(57, 13, QImage::Format_RGB32);
  scratch.fill(Qt::black);
  {
    // The inner block ends the painter before the scratch pixels are read.
    QPainter p(&scratch);
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 57, 13), Qt::AlignLeft | Qt::AlignTop, text);
  }
  for (int c = 0; c < scratch.width(); ++c)
    for (int r = 0; r < scratch.height(); ++r) {
      const QRgb px = scratch.pixel(c, r);
      if ((px & 0xffffff) == 0) continue;
      // With x 10 and y 100, the pixel in column 5, row 2 lands on (12, 95).
      const int tx = x + r, ty = y - c;
      if (target.rect().contains(tx, ty)) target.setPixel(tx, ty, px);
    }
}

}  // namespace editor::equalizer::ui
