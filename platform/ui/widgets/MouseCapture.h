#pragma once
#include <QObject>
#include <QPointF>
#include <functional>

class QWidget;

namespace platform::ui {

// Mouse capture with the rules of the window system the skinned controls were designed for.
// One window at a time holds the capture; it then receives every pointer move, also outside its
// rectangle; a window without the capture sees only the pointer over it. Qt's own grab differs
// (the pressed widget keeps every event until the release, and a widget never sees moves after
// the pointer left it), so the controls keep the capture here and CapturedMouse filters what Qt
// delivers.
void SetCapture(QWidget* window);
// Ends the capture, whichever window holds it.
void ReleaseCapture();
// The window holding the capture, or null.
QWidget* GetCapture();

// Filters the mouse events that Qt delivers to one widget into the ones the window would get
// under those rules and hands them on in the widget's pixels:
// - a move or release reaches the widget while it holds the capture or when the pointer is over
//   it; others are dropped (after a control released the capture during a press, the later
//   release "goes elsewhere");
// - a press reaches the widget (it lies under the pointer);
// - when the pointer leaves a widget that holds the capture, the widget sees a move at (-1, -1),
//   outside it, as the first move after leaving would be;
// - hiding or destroying the widget ends its capture.
// The widget gets mouse tracking. A double click counts as a press.
class CapturedMouse : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(QPointF pos)> move;
    std::function<void(Qt::MouseButton button, QPointF pos)> press;
    std::function<void(Qt::MouseButton button, QPointF pos)> release;
  };
  // Installs itself on Widget as an event filter (owned by Widget).
  CapturedMouse(QWidget* widget, Handlers handlers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  Handlers handlers_;
};

}  // namespace platform::ui
