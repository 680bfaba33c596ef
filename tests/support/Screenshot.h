#pragma once
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

namespace qvtest {

// The path <build folder>/screenshots/<Name>.png (the build folder is the parent of the program
// folder QV_BIN_DIR), its folder made; empty when the folder can't be made.
inline QString ScreenshotPath(const std::string& name) {
  QDir build(QString::fromUtf8(QV_BIN_DIR));
  build.cdUp();
  if (!build.mkpath("screenshots")) return {};
  return build.filePath("screenshots/" + QString::fromStdString(name) + ".png");
}

// Saves Picture (a drawing made without a window: a display image, a rendered control) as the
// screenshot Name and returns the file's path; an empty path when it could not be written.
inline QString SaveScreenshot(const QImage& picture, const std::string& name) {
  const QString path = ScreenshotPath(name);
  return !path.isEmpty() && !picture.isNull() && picture.save(path, "PNG") ? path : QString();
}

// Grabs W as it is drawn now to the screenshot Name and returns the file's path; an empty path
// when the picture could not be written. The widget is shown and laid out first so a hidden
// dialog grabs too.
inline QString SaveScreenshot(QWidget* w, const std::string& name) {
  if (w == nullptr) return {};
  if (!w->isVisible()) w->show();
  w->ensurePolished();
  const QString path = ScreenshotPath(name);
  return !path.isEmpty() && w->grab().save(path, "PNG") ? path : QString();
}

}  // namespace qvtest
