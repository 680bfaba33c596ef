#include "platform/ui/widgets/SignalClose.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::ui {

namespace {

int g_signalPipe[2] = {-1, -1};

void OnTerminate(int) {
  const char c = 1;
  (void)!::write(g_signalPipe[1], &c, 1);
}

}  // namespace

void CloseOnSignals(QApplication& app, std::function<QWidget*()> window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* n = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(n, &QSocketNotifier::activated, &app, [window = std::move(window)] {
    char c;
    (void)!::read(g_signalPipe[0], &c, 1);
    if (QWidget* w = window ? window() : nullptr)
      w->close();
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

}  // namespace platform::ui
