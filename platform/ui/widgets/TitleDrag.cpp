/*
 * Lets a handle widget drag its top-level window, by filtering the handle's mouse events. A press
 * stores the grab point in the handle's own coordinates, moves shift the window by the distance
 * from it, and a release ends the drag.
 */
#include "platform/ui/widgets/TitleDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace platform::ui {
namespace {
QPoint Whole(QPointF p) {
  return {static_cast<int>(std::nearbyint(p.x())), static_cast<int>(std::nearbyint(p.y()))};
}
}  // namespace

TitleDrag::TitleDrag(QWidget* handle) : QObject(handle), handle_(handle) { handle_->installEventFilter(this); }

bool TitleDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != handle_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Wayland lets no program place its own windows: hand the drag to the compositor there.
      QWindow* w = handle_->window()->windowHandle();
      // When the compositor takes the drag, dragging_ stays false, so later moves and the release
      // pass through unused.
      if (w && QGuiApplication::platformName().startsWith("wayland") && w->startSystemMove()) return true;
      dragging_ = true;
      press_ = Whole(e->position());
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint offset = Whole(e->position()) - press_;
      // The handle travels with the window, so press_ stays fixed: grabbed at x 10, a pointer at x
      // 13 moves the window 3 right.
      if (!offset.isNull()) handle_->window()->move(handle_->window()->pos() + offset);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!dragging_) return false;
      dragging_ = false;
      return true;
    default:
      return false;
  }
}

}  // namespace platform::ui
