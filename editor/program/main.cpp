#include <QApplication>
#include <QPointer>
#include <cstdlib>

#include <string>
#include <vector>

#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorMain.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/SignalClose.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace {

// The main window once start-up has made it; a terminate signal closes it.
QPointer<QWidget> g_frame;

// A signal before the main window exists finds nothing open to close: the editor ends at once,
// its instance folder removed.
[[noreturn]] void EndBeforeMainWindow() {
  editor::core::CleanTempFolders();
  std::_Exit(1);
}

bool g_mainReturned = false;

// The window system can end the process from inside the event loop (its connection lost, say).
// The instance folder and its swap files still go, and the process ends at once: tearing the
// live windows down from within exit() would crash.
void EndAbruptExit() {
  if (g_mainReturned) return;
  if (!editor::mainwindow::ShutdownHasRun()) editor::core::CleanTempFolders();
  std::_Exit(1);
}

bool AnyWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quilvatone Audio Editor");
  platform::ui::SetProgramTitle("Quilvatone Audio Editor");
  platform::ui::InstallWidgetServices();
  platform::ui::Randomize();  // clip numbers differ between editors
  // A terminate, interrupt or hang-up signal closes the main window as its close box does (the
  // close handler may refuse or be cancelled, and the editor runs on); one during start-up is kept
  // until start-up is over.
  platform::ui::CloseOnSignals(app, [] { return g_frame.data(); }, EndBeforeMainWindow);
  std::atexit(EndAbruptExit);

  editor::program::EditorMain start(std::vector<std::string>(argv, argv + argc));
  start.OnStep = [&start](const std::string& step) {
    if (step == "LoadMainWindow") g_frame = start.Frame.get();
  };
  if (!start.Main()) {
    // Start-up failed before the main window: its message stays until it is closed (or a signal
    // arrives), then the editor ends.
    app.setQuitOnLastWindowClosed(true);
    platform::ui::StartUpOver();
    if (!platform::ui::EndRequestedDuringStartUp() && AnyWindowShown()) app.exec();
    g_mainReturned = true;
    return 1;
  }
  g_frame = start.Frame.get();
  app.setQuitOnLastWindowClosed(false);  // the close handler ends the run
  // A signal during start-up closes the window from the loop's first turn, as its close box would.
  platform::ui::StartUpOver();
  app.exec();
  const int code = start.Finish();
  g_mainReturned = true;
  return code;
}
