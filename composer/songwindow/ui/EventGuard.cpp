/*
 * Turns ProjectError and std::exception failures from window handlers into message boxes, so they
 * do not unwind into Qt's event loop, behind one process-wide stop flag.
 */
#include "composer/songwindow/ui/EventGuard.h"

#include <exception>

#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace composer::songwindow::ui {

namespace {
bool g_stopped = false;
}

void Guarded(const std::function<void()>& handler) {
  // Read only on entry: a handler already running when the flag is set still finishes.
  if (g_stopped) return;
  try {
    handler();
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

void StopAllHandlers() { g_stopped = true; }
bool HandlersStopped() { return g_stopped; }
void ResumeHandlers() { g_stopped = false; }

}  // namespace composer::songwindow::ui
