#pragma once
// Header-only: tests that include it link Qt6::Gui.
#include <QGuiApplication>

namespace qvtest {

// Makes the test process's Qt application a QGuiApplication when none exists yet (pictures,
// pixmaps and fonts need one; no window system beyond the offscreen one). Never destroyed
// before the process ends.
inline void EnsureGuiApp() {
  static int argc = 1;
  static char name[] = "qvtest";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

}  // namespace qvtest
