#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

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
#include "platform/ui/widgets/WidgetServices.h"

namespace {

int g_signalPipe[2] = {-1, -1};
// The main window once start-up has made it; a terminate signal closes it.
QPointer<QWidget> g_frame;

void OnTerminate(int) {
  const char c = 1;
  (void)!::write(g_signalPipe[1], &c, 1);
}

// Whether main's event loop runs; before it, start-up does (a message box may wait in a loop of
// its own).
bool g_loopRunning = false;
// A signal came during start-up: the editor ends as soon as start-up is over.
bool g_endRequested = false;

// A terminate, interrupt or hang-up signal closes the main window as its close box does (the close
// handler may refuse or be cancelled, and the editor runs on); with no window it ends the event
// loop. During start-up the request is remembered and a message box waiting for its answer is
// closed, so that start-up runs to its end and the editor then ends; before the main window
// exists the editor ends at once.
void CloseOnSignals(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* n = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(n, &QSocketNotifier::activated, &app, [] {
    char c;
    (void)!::read(g_signalPipe[0], &c, 1);
    if (!g_loopRunning) {
      // Before the main window exists nothing is open to close: the editor ends at once, its
      // instance folder removed.
      if (!g_frame) {
        editor::core::CleanTempFolders();
        std::_Exit(1);
      }
      g_endRequested = true;
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
      return;
    }
    if (g_frame)
      g_frame->close();
    else
      QApplication::exit(1);
  });
  struct sigaction sa {};
  sa.sa_handler = OnTerminate;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGHUP, &sa, nullptr);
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
  CloseOnSignals(app);
  std::atexit(EndAbruptExit);

  editor::program::EditorMain start(std::vector<std::string>(argv, argv + argc));
  start.OnStep = [&start](const std::string& step) {
    if (step == "LoadMainWindow") g_frame = start.Frame.get();
  };
  if (!start.Main()) {
    // Start-up failed before the main window: its message stays until it is closed (or a signal
    // arrives), then the editor ends.
    app.setQuitOnLastWindowClosed(true);
    g_loopRunning = true;
    if (!g_endRequested && AnyWindowShown()) app.exec();
    g_mainReturned = true;
    return 1;
  }
  g_frame = start.Frame.get();
  app.setQuitOnLastWindowClosed(false);  // the close handler ends the run
  g_loopRunning = true;
  // A signal during start-up closes the window now, as its close box would.
  if (!g_endRequested || !start.Frame->close()) app.exec();
  const int code = start.Finish();
  g_mainReturned = true;
  return code;
}
