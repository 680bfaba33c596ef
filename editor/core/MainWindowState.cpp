/*
 * Holds the process-wide main window state and the play-position timer, both created on first use.
 */
#include "editor/core/MainWindowState.h"

#include <memory>

#include "platform/ui/Timers.h"

namespace editor::core {
namespace {

std::unique_ptr<platform::ui::Timer>& PlayPosTimerSlot() {
  static std::unique_ptr<platform::ui::Timer> timer;
  return timer;
}

}  // namespace

bool MainWindowReady = false;

MainWindowState& MainWindow() {
  static MainWindowState state;
  return state;
}

platform::ui::Timer& PlayPosTimer() {
  auto& t = PlayPosTimerSlot();
  if (!t) {
    t = platform::ui::NewTimer(40, {});
    t->SetEnabled(false);
  }
  return *t;
}

// References obtained from PlayPosTimer dangle after this, so callers should fetch the timer
// again.
void ResetPlayPosTimer() { PlayPosTimerSlot().reset(); }

}  // namespace editor::core
