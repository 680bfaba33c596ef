#include "platform/ui/widgets/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>

namespace platform::ui {

void CentreOver(QWidget& window, const QWidget* owner) {
  // An owner just hidden or minimised (the recorders may hide the main window) keeps its place.
  const bool overOwner = owner && owner->windowHandle();
  QScreen* screen = overOwner ? owner->screen() : window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  // The frame adds the title bar once shown; before that only the client size is known.
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  const QPoint centre = overOwner ? owner->frameGeometry().center() : area.center();
  QPoint at = centre - QPoint(size.width() / 2, size.height() / 2);
  if (area.isValid()) {
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
  }
  window.move(at);
}

}  // namespace platform::ui
