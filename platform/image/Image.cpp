/*
 * Reads an image file through Qt into one packed array of 32-bit ARGB pixels, or nothing when
 * reading fails.
 */
#include "platform/image/Image.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace platform::image {

std::optional<Pixels> Decode(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // Gives one uint32_t per pixel whatever the source format, which the cast of each scan line
  // relies on.
  image = image.convertToFormat(QImage::Format_ARGB32);
  Pixels p;
  p.width = image.width();
  p.height = image.height();
  p.argb.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(line, line + p.width, p.argb.begin() + static_cast<ptrdiff_t>(y) * p.width);
  }
  return p;
}

}  // namespace platform::image
