#pragma once
#include <QPointF>
#include <functional>

class QWidget;

namespace editor::controls::ui {

// The mouse wheel of the editor's two main windows. Hooking a window marks it (property
// "OldWndProc"); every wheel event over it or its children then goes, through one application
// event filter, to the innermost hooked window only: a single notch (±120) runs the zoom action
// (mode 1 in, 2 out), then the window's scroll handler gets the scroll code (0 line up, 1 line
// down, 2 page up, 3 page down), and the event goes on unchanged. An event with only a horizontal
// delta passes untouched. Destroying a window unhooks it. User-interface thread only.

// True when Window is hooked afterwards (also when it was already; nothing changes then).
bool HookWindowWheel(QWidget* window);
// Removes the hook and the mark; a window without the mark is left unchanged.
void UnhookWindowWheel(QWidget* window);
bool IsWheelHooked(const QWidget* window);
// Number of hooked windows.
int HookedWheelWindows();

// The zoom that a notch runs with the hooked window and the pointer's screen position; none until
// the program binds one.
using WheelZoomAction = std::function<void(QWidget* window, int mode, QPointF globalPos)>;
void BindWheelZoom(WheelZoomAction action);
// The window's own scroll handler for the scroll codes; none by default.
void SetWheelScrollHandler(QWidget* window, std::function<void(int code)> handler);

}  // namespace editor::controls::ui
