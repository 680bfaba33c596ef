#pragma once
#include <QCoreApplication>

namespace rpctest {

// The one Qt application of the test process (socket notifiers and timers need it).
inline QCoreApplication& QtApp() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
  return *app;
}

}  // namespace rpctest
