// A server of the test interface, started by the tests of platform/rpc. With "--silent" it never
// answers the handshake.
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <unistd.h>

#include "TestInterface.h"
#include "platform/error/ProjectError.h"
#include "platform/rpc/Server.h"
#include "platform/rpc/ServerProcess.h"

using namespace platform::rpc;

// Returns 2 when the arguments give no descriptor.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int fd = DescriptorFromArguments(argc, argv);
  if (fd < 0) return 2;
  // The silent server enters the event loop without building a LocalServer, so nothing here
  // touches the descriptor while the process stays alive.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--silent") == 0) return app.exec();

  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });

  // The callbacks need the server before it exists, so they capture this pointer. It is set before
  // app.exec(), and the timers tick only from there.
  LocalServer* self = nullptr;
  int timerEventsLeft = 0, timerEventNo = 0;
  QTimer eventTimer;
  eventTimer.setInterval(1);
  QObject::connect(&eventTimer, &QTimer::timeout, [&] {
    // A count of 2 gives two events and a third tick that only stops the timer.
    if (timerEventsLeft <= 0) {
      eventTimer.stop();
      return;
    }
    --timerEventsLeft;
    ++timerEventNo;
    std::vector<Value> a{std::string("tick ") + std::to_string(timerEventNo), int32_t{timerEventNo}};
    self->RaiseEvent(rpctest::kNote, a);
  });

  LocalServer server(fd, rpctest::TestInterface(),
                     [&](uint16_t member, std::vector<Value>& a) -> std::optional<Value> {
    switch (member) {
      case rpctest::kEcho: {
        // The arguments change in place: (4, 1.5, true, "a", {1, 2, 3}) becomes (5, 3, false,
        // "a!", {3, 2, 1}).
        a[0] = std::get<int32_t>(a[0]) + 1;
        a[1] = std::get<float>(a[1]) * 2;
        a[2] = !std::get<bool>(a[2]);
        a[3] = std::get<std::string>(a[3]) + "!";
        auto& arr = std::get<std::vector<int32_t>>(a[4]);
        std::reverse(arr.begin(), arr.end());
        return int32_t{7};
      }
      case rpctest::kRaiseEvents: {
        int32_t sum = 0;
        for (int32_t i = 1; i <= std::get<int32_t>(a[0]); ++i) {
          std::vector<Value> e{std::string("note ") + std::to_string(i), i};
          // The number is read back from e after the call, so a listener that changes it changes
          // the sum. Unchanged, three notes give 1 + 2 + 3 = 6; a false result adds nothing.
          if (self->RaiseEvent(rpctest::kNote, e)) sum += std::get<int32_t>(e[1]);
        }
        return sum;
      }
      case rpctest::kCounter: return int32_t{ticks};
      case rpctest::kStartTicking: ticker.start(); return std::nullopt;
      case rpctest::kFail:
        throw qv::ProjectError(std::get<std::string>(a[1]), std::get<int32_t>(a[0]));
      // _exit runs no destructors, so the server object gets no chance to close down.
      case rpctest::kDie: ::_exit(3);
      case rpctest::kTimerEvents:
        timerEventsLeft = std::get<int32_t>(a[0]);
        // The first tick needs the event loop, so it cannot come before this handler has returned.
        eventTimer.start();
        return std::nullopt;
      case rpctest::kBig: {
        std::vector<int32_t> v(static_cast<size_t>(std::get<int32_t>(a[0])));
        for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int32_t>(i);
        return v;
      }
    }
    return std::nullopt;
  });
  self = &server;
  server.OnEnd = [&] { app.quit(); };
  return app.exec();
}
