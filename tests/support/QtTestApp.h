#pragma once
#include <QApplication>

namespace qvtest {

// The one QApplication of a widget test process (GoogleTest programs), made on first use and
// kept to the end; the test links Qt6::Widgets.
inline QApplication& EnsureQtApp() {
  static int argc = 1;
  static char name[] = "qvtest";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace qvtest
