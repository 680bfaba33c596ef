#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editor/core/PlaybackStartup.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/program/EditorStartup.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/mainwindow/ui/MotherFrm.h"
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

// A terminate, interrupt or hang-up signal closes the main window as its close box does (the close
// handler may refuse or be cancelled, and the editor runs on); before there is a window it ends
// the event loop.
void CloseOnSignals(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* n = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(n, &QSocketNotifier::activated, &app, [] {
    char c;
    (void)!::read(g_signalPipe[0], &c, 1);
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

// The player panel says whether sound output started.
void ReportSoundOutput() {
  using namespace editor::core;
  MainWindow().PlayPosLbl = SoundDriverState > 0 ? "Ready" : "Failed";
  MainWindow().Changed();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quilvatone Audio Editor");
  platform::ui::SetProgramTitle("Quilvatone Audio Editor");
  platform::ui::InstallWidgetServices();
  platform::ui::Randomize();  // clip numbers differ between editors
  CloseOnSignals(app);

  try {
    editor::program::PrepareEditorProcess();
  } catch (const editor::core::ProjectError& e) {
    platform::ui::MsgBox(e.Description(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Critical);
    return 1;
  }
  // The playback component starts once the block store is ready; without it the editor ends.
  try {
    editor::core::StartPlayback();
  } catch (const editor::core::ProjectError& e) {
    platform::ui::MsgBox(e.Description(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Critical);
    editor::program::EndFailedStartup();
    return 1;
  }

  std::vector<std::string> args(argv, argv + argc);
  auto frame = editor::program::StartEditorWindows(args);
  g_frame = frame.get();
  editor::core::SwitchSoundOutputOn();
  ReportSoundOutput();
  app.setQuitOnLastWindowClosed(false);  // the close handler ends the run
  app.exec();
  // The loop ends through the close handler's shutdown; should anything else end it, the
  // shutdown still runs so that no temp file is left behind.
  if (!editor::mainwindow::ShutdownHasRun()) frame->Model().Shutdown();
  frame.reset();
  editor::core::ResetMonkSlots();
  editor::program::ReleaseEditorWindows();
  return 1;  // the editor ends with exit code 1, as its callers expect
}
