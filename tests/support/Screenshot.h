#pragma once
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

namespace qvtest {

// Grabs W as it is drawn now to <build folder>/screenshots/<Name>.png (the build folder is the
// parent of the program folder QV_BIN_DIR) and returns the file's path; an empty path when the
// picture could not be written. The widget is shown and laid out first so a hidden dialog grabs too.
inline QString SaveScreenshot(QWidget* w, const std::string& name) {
  if (w == nullptr) return {};
  if (!w->isVisible()) w->show();
  w->ensurePolished();
  QDir build(QString::fromUtf8(QV_BIN_DIR));
  build.cdUp();
  if (!build.mkpath("screenshots")) return {};
  const QString path = build.filePath("screenshots/" + QString::fromStdString(name) + ".png");
  return w->grab().save(path, "PNG") ? path : QString();
}

}  // namespace qvtest
