#pragma once
#include <functional>

class QApplication;
class QWidget;

namespace platform::ui {

// A terminate, interrupt or hang-up signal closes the window that Window gives, as its close box
// does (its close handler may refuse and the program runs on); while it gives none, the signal
// ends the event loop with code 1. The signal only writes to a socket; the close runs on the
// event loop. Call once, after the application exists and before start-up.
//
// Until StartUpOver the program is starting: a signal then is kept, and every modal box waiting for
// its answer (start-up's own loops) is closed as it comes, so that start-up runs to its end and the
// program then ends as the signal asks. While Window gives none, EndBeforeWindow (when given) runs instead: the
// program has nothing open to close and may end at once.
void CloseOnSignals(QApplication& app, std::function<QWidget*()> window,
                    std::function<void()> endBeforeWindow = {});

// Start-up is over and the program's event loop is about to run: a signal kept during start-up is
// acted on from the loop's first turn.
void StartUpOver();

// Whether a signal came during start-up.
bool EndRequestedDuringStartUp();

}  // namespace platform::ui
