/*
 * Watches all events of the application for wheel turns and hands each to the nearest hooked
 * window at or above the widget that received it. A table keyed by window holds the scroll
 * handlers, and one zoom action is shared by all windows. Hooking creates the table entry, so it
 * must come before a scroll handler is set. The filter never consumes an event.
 */
#include "editor/controls/ui/WheelHook.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <map>

#include "editor/controls/WheelSteps.h"

namespace editor::controls::ui {
namespace {

constexpr const char* kMark = "OldWndProc";

struct Hooked {
  QMetaObject::Connection destroyed;
  std::function<void(int)> scroll;
};

class WheelFilter : public QObject {
 public:
  std::map<const QWidget*, Hooked> windows;
  WheelZoomAction zoom;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (delta == 0 && wheel->angleDelta().x() != 0) return false;  // sideways only
    QWidget* target = static_cast<QWidget*>(watched);
    while (target && !windows.count(target)) target = target->parentWidget();
    if (!target) return false;
    // Qt hands a wheel event its receiver leaves unused on to the parents as one copy, spontaneous
    // at the receiver only: the notch runs once, for the window around the receiver.
    auto* widget = static_cast<QWidget*>(watched);
    if (!wheel->spontaneous() && event == last_.event && last_.receiver && widget->isAncestorOf(last_.receiver) &&
        Same(*wheel))
      return false;
    // Recorded before the actions run, because they may destroy the receiver.
    Remember(*wheel, widget);
    const WheelStep step = WheelStepFor(delta);
    // The zoom action may close the window; the guard then turns null and scrolling is skipped.
    QPointer<QWidget> guard(target);
    if (step.zoomMode != 0 && zoom) zoom(target, step.zoomMode, wheel->globalPosition());
    if (!guard) return false;
    // Looked up afresh, since the zoom action may also have unhooked the window.
    auto it = windows.find(target);
    if (it != windows.end() && it->second.scroll) it->second.scroll(step.scrollCode);
    return false;
  }

 private:
  // The last delivery that ran: its event object, the widget it went to, and what it carried.
  struct Key {
    // The address alone proves nothing, as a later event can be created at the same place; Same
    // therefore compares time, position and angle too.
    const QEvent* event = nullptr;
    QPointer<QWidget> receiver;
    quint64 time = 0;
    QPointF global;
    QPoint angle;
  } last_;
  bool Same(const QWheelEvent& e) const {
    return last_.time == e.timestamp() && last_.global == e.globalPosition() && last_.angle == e.angleDelta();
  }
  void Remember(const QWheelEvent& e, QWidget* receiver) {
    last_ = {&e, receiver, e.timestamp(), e.globalPosition(), e.angleDelta()};
  }
};

// Built on first use and owned by the application object, which must exist by then.
WheelFilter& Filter() {
  static WheelFilter* filter = [] {
    auto* f = new WheelFilter;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  return *filter;
}

}  // namespace

bool HookWindowWheel(QWidget* window) {
  if (!window || !qApp) return false;
  WheelFilter& f = Filter();
  if (window->property(kMark).isValid()) return true;
  window->setProperty(kMark, true);
  Hooked& h = f.windows[window];
  // Removes the entry with the window, so the table keeps no dangling key. The pointer serves only
  // as a key here, as the widget part is already destroyed when the signal comes.
  h.destroyed = QObject::connect(window, &QObject::destroyed, &f,
                                 [window] { Filter().windows.erase(window); });
  return true;
}

// The scroll handler goes with the entry and has to be set again after a new hook. Without the
// disconnect, hooking again would leave two connections.
void UnhookWindowWheel(QWidget* window) {
  if (!window || !window->property(kMark).isValid()) return;
  WheelFilter& f = Filter();
  auto it = f.windows.find(window);
  if (it != f.windows.end()) {
    QObject::disconnect(it->second.destroyed);
    f.windows.erase(it);
  }
  // Setting an invalid value removes the dynamic property, so the window can be hooked again.
  window->setProperty(kMark, QVariant());
}

bool IsWheelHooked(const QWidget* window) { return window && Filter().windows.count(window) > 0; }

int HookedWheelWindows() { return static_cast<int>(Filter().windows.size()); }

void BindWheelZoom(WheelZoomAction action) { Filter().zoom = std::move(action); }

// A handler for a window that is not hooked is dropped.
void SetWheelScrollHandler(QWidget* window, std::function<void(int code)> handler) {
  auto& windows = Filter().windows;
  auto it = windows.find(window);
  if (it != windows.end()) it->second.scroll = std::move(handler);
}

}  // namespace editor::controls::ui
