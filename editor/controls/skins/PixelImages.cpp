/*
 * Copies pictures between QImage and the plain pixel struct, row by row, with no padding between
 * rows on the plain side.
 */
#include "editor/controls/skins/PixelImages.h"

#include <cstring>

namespace editor::controls::skins {

platform::image::Pixels ToPixels(const QImage& picture) {
  // Converting first guarantees four bytes per pixel, which the row copy below counts on: a row 32
  // pixels wide is 128 bytes.
  const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
  platform::image::Pixels out;
  out.width = p.width();
  out.height = p.height();
  out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < p.height(); ++y)
    std::memcpy(out.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width), p.constScanLine(y),
                static_cast<size_t>(out.width) * sizeof(uint32_t));
  return out;
}

QImage FromPixels(const platform::image::Pixels& pixels) {
  // QImage leaves new pixels uninitialised; the loop overwrites every row, so `argb` must hold
  // width × height values.
  QImage out(pixels.width, pixels.height, QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(out.scanLine(y), pixels.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width),
                static_cast<size_t>(pixels.width) * sizeof(uint32_t));
  return out;
}

}  // namespace editor::controls::skins
