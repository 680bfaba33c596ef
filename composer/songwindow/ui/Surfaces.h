#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

// The song window's picture boxes: a panel that draws a background picture, and a drawing
// surface that keeps what was drawn on it until it is cleared.
namespace composer::songwindow::ui {

class PicturePanel : public QWidget {
  Q_OBJECT
 public:
  enum class Fill { Stretch, Tile, TopLeft };
  PicturePanel(const QString& name, QWidget* parent, QColor back = QColor());
  void SetBackground(const QImage& picture, Fill fill = Fill::Stretch);
  std::function<void(QPointF)> onMove;
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QColor back_;
  QImage picture_;
  Fill fill_ = Fill::Stretch;
};

// A control whose mouse-down, mouse-move and mouse-up run the handlers given to it (each
// guarded), in its own pixels; it tracks the mouse and takes no keyboard focus.
class MouseControl : public QWidget {
  Q_OBJECT
 public:
  MouseControl(const QString& name, QWidget* parent);
  std::function<void(Qt::MouseButton, QPointF)> onPress;
  std::function<void(QPointF)> onMove;
  std::function<void(Qt::MouseButton, QPointF)> onRelease;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class DrawingSurface : public MouseControl {
  Q_OBJECT
 public:
  DrawingSurface(const QString& name, QWidget* parent);
  // The kept drawing, as large as the surface.
  QImage& Canvas();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage canvas_;
};

}  // namespace composer::songwindow::ui
