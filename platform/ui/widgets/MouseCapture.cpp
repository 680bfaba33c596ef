/*
 * Tracks which widget holds the mouse capture and filters Qt's mouse events by it. The holder is
 * shared by the whole process; each CapturedMouse compares its own widget with it before passing
 * on moves and releases.
 */
#include "platform/ui/widgets/MouseCapture.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform::ui {
namespace {
QPointer<QWidget>& Owner() {
  // QPointer turns null when the widget is destroyed, so a dead widget never keeps the capture.
  static QPointer<QWidget> owner;
  return owner;
}
}  // namespace

void SetCapture(QWidget* window) { Owner() = window; }
void ReleaseCapture() { Owner() = nullptr; }
QWidget* GetCapture() { return Owner(); }

CapturedMouse::CapturedMouse(QWidget* widget, Handlers handlers)
    : QObject(widget), widget_(widget), handlers_(std::move(handlers)) {
  widget_->setMouseTracking(true);
  widget_->installEventFilter(this);
}

bool CapturedMouse::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPointF p = e->position();
      // toPoint rounds: in a widget 100 pixels wide, x = 99.6 becomes 100 and counts as outside.
      if (GetCapture() == widget_ || widget_->rect().contains(p.toPoint()))
        if (handlers_.move) handlers_.move(p);
      // Consumed even when dropped, so the widget's own mouse handlers never see it.
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (handlers_.press) handlers_.press(e->button(), e->position());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPointF p = e->position();
      if (GetCapture() == widget_ || widget_->rect().contains(p.toPoint()))
        if (handlers_.release) handlers_.release(e->button(), p);
      return true;
    }
    case QEvent::Leave:
      if (GetCapture() == widget_ && handlers_.move) handlers_.move(QPointF(-1, -1));
      return false;
    case QEvent::Hide:
      if (GetCapture() == widget_) ReleaseCapture();
      return false;
    default:
      return false;
  }
}

}  // namespace platform::ui
