#pragma once
#include <functional>

// Every event handler of the composer's windows runs through Guarded: a failure shows its
// description in the system message box with the program's title, and the program runs on. After
// the close sequence has ended the program, no handler runs any more.
namespace composer::songwindow::ui {

void Guarded(const std::function<void()>& handler);
// Set by the close sequence: from then on Guarded runs nothing.
void StopAllHandlers();
bool HandlersStopped();
// For tests that start the program again in the same process.
void ResumeHandlers();

}  // namespace composer::songwindow::ui
