#include "platform/ui/widgets/SignalClose.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::ui {

namespace {

int g_signalPipe[2] = {-1, -1};

struct SignalState {
  std::function<QWidget*()> window;
  std::function<void()> endBeforeWindow;
  // Whether the program's event loop runs; before it, start-up does (a modal box may wait in a
  // loop of its own).
  bool loopRunning = false;
  bool endRequested = false;
};

SignalState& State() {
  static SignalState state;
  return state;
}

void OnTerminate(int) {
  const char c = 1;
  (void)!::write(g_signalPipe[1], &c, 1);
}

QWidget* Window() { return State().window ? State().window() : nullptr; }

// What a signal does once the program's event loop runs.
void CloseOrEnd() {
  if (QWidget* w = Window())
    w->close();
  else
    QApplication::exit(1);
}

void OnSignal() {
  SignalState& s = State();
  if (s.loopRunning) {
    CloseOrEnd();
    return;
  }
  if (!Window() && s.endBeforeWindow) {
    s.endBeforeWindow();
    return;
  }
  if (s.endRequested) return;
  s.endRequested = true;
  // Each modal box start-up still shows (one message may lead to the next) closes as it comes,
  // until the program's own loop runs.
  auto* closer = new QTimer(qApp);
  QObject::connect(closer, &QTimer::timeout, closer, [closer] {
    if (State().loopRunning) {
      closer->deleteLater();
      return;
    }
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer->start(20);
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace

void CloseOnSignals(QApplication& app, std::function<QWidget*()> window, std::function<void()> endBeforeWindow) {
  State().window = std::move(window);
  State().endBeforeWindow = std::move(endBeforeWindow);
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* n = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(n, &QSocketNotifier::activated, &app, [] {
    char c;
    (void)!::read(g_signalPipe[0], &c, 1);
    OnSignal();
  });
  struct sigaction sa {};
  sa.sa_handler = OnTerminate;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGHUP, &sa, nullptr);
}

void StartUpOver() {
  SignalState& s = State();
  if (s.loopRunning) return;
  s.loopRunning = true;
  if (s.endRequested) QTimer::singleShot(0, qApp, CloseOrEnd);
}

bool EndRequestedDuringStartUp() { return State().endRequested; }

}  // namespace platform::ui
