#pragma once
#include <functional>

class QApplication;
class QWidget;

namespace platform::ui {

// A terminate, interrupt or hang-up signal closes the window that Window gives, as its close box
// does (its close handler may refuse and the program runs on); while it gives none, the signal
// ends the event loop with code 1. The signal only writes to a socket; the close runs on the
// event loop. Call once, after the application exists.
void CloseOnSignals(QApplication& app, std::function<QWidget*()> window);

}  // namespace platform::ui
