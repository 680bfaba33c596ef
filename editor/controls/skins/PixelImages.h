#pragma once
#include <QImage>

#include "platform/image/Image.h"

namespace editor::controls::skins {

// A picture as plain pixels (0xAARRGGBB rows) and back (ARGB32).
platform::image::Pixels ToPixels(const QImage& picture);
QImage FromPixels(const platform::image::Pixels& pixels);

}  // namespace editor::controls::skins
