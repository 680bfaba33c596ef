#pragma once
// Header-only: tests that include it link Qt6::Core.
#include <QCoreApplication>

namespace qvtest {

// The test process's one Qt application, made on first use (socket notifiers, timers and
// nested event loops need it). Never destroyed before the process ends.
inline QCoreApplication& QtApp() {
  static int argc = 1;
  static char name[] = "qvtest";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
  return *app;
}

}  // namespace qvtest
