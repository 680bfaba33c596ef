#pragma once
// Header only, Qt Gui: pictures drawn without a window, saved beside the windows' screenshots.
#include <QDir>
#include <QImage>
#include <QString>
#include <string>

namespace qvtest {

// Saves Image to <build folder>/screenshots/<Name>.png (the build folder is the parent of the
// program folder QV_BIN_DIR); the file's path, or an empty path when it could not be written.
inline QString SaveScreenshotImage(const QImage& image, const std::string& name) {
  QDir build(QString::fromUtf8(QV_BIN_DIR));
  build.cdUp();
  if (!build.mkpath("screenshots")) return {};
  const QString path = build.filePath("screenshots/" + QString::fromStdString(name) + ".png");
  return image.save(path, "PNG") ? path : QString();
}

}  // namespace qvtest
