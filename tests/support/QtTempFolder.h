#pragma once
// Header only; link Qt6::Core.
#include <QDir>
#include <QTemporaryDir>
#include <string>

namespace qvtest {

// A new folder Name in a temp folder of the test program's own, removed when the program ends.
// For Qt Test programs, which have no process temp folder of GoogleTest's main.
inline std::string NewQtTestFolder(const char* name) {
  static QTemporaryDir root;
  const QString path = root.filePath(name);
  QDir().mkpath(path);
  return path.toStdString();
}

}  // namespace qvtest
