#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qvtest {

// The one QApplication of a widget test process (GoogleTest programs), made on first use and
// kept to the end; the test links Qt6::Widgets. A widget test must make it before anything makes
// a plain QCoreApplication (qvtest::QtApp), since a process has only one application.
inline QApplication& EnsureQtApp() {
  static int argc = 1;
  static char name[] = "qvtest";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Sends W a mouse event at Pos (W's pixels): Button is the one that changed, Held those held after.
inline void SendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(type, pos, QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// A left click in the middle of a skinned control, as the window system delivers it: the pointer
// arrives, then the button goes down and up.
inline void ClickSkinned(QWidget* w) {
  const QPointF mid(w->width() / 2.0, w->height() / 2.0);
  SendMouse(w, QEvent::MouseMove, mid);
  SendMouse(w, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, mid, Qt::LeftButton, Qt::NoButton);
}

// Drags the thumb of a skinned slider S (any widget whose Logic() tells ThumbX) with the left
// button so that its left edge lands at pixel X of the track.
template <class SliderWidget>
void DragThumbTo(SliderWidget* s, int x) {
  const int y = s->height() / 2;
  const int grab = s->Logic().ThumbX() + 3;
  SendMouse(s, QEvent::MouseMove, QPointF(grab, y));
  SendMouse(s, QEvent::MouseButtonPress, QPointF(grab, y), Qt::LeftButton, Qt::LeftButton);
  SendMouse(s, QEvent::MouseMove, QPointF(x + 3, y), Qt::NoButton, Qt::LeftButton);
  SendMouse(s, QEvent::MouseButtonRelease, QPointF(x + 3, y), Qt::LeftButton, Qt::NoButton);
}

}  // namespace qvtest
