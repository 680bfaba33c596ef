/*
 * Loads an image file into a picture of fixed size, laying see-through pixels over white. A path
 * that does not resolve and a file that cannot be decoded both give the host's blank picture.
 */
#include "composer/engine/Pictures.h"

#include <algorithm>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Std1.h"
#include "platform/image/Image.h"

namespace composer::engine {

namespace {

// Argb over white, as 0x00RRGGBB.
uint32_t OverWhite(uint32_t argb) {
  const uint32_t a = argb >> 24;
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const uint32_t c = (argb >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: black at alpha 128 gives 32512 / 255 = 127.
    out |= ((c * a + 255 * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

PicturePtr LoadPictureOrBlank(const std::string& path) {
  const std::string file = ResolveFile(path);
  if (!file.empty()) {
    if (auto pixels = platform::image::Decode(file)) {
      auto picture = std::make_shared<Picture>();
      picture->Pixels.fill(0x00FFFFFF);
      // Larger images are cropped to their top left corner, not scaled; smaller ones keep white
      // around them.
      const int w = std::min(pixels->width, Picture::Size), h = std::min(pixels->height, Picture::Size);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          picture->At(x, y) = OverWhite(pixels->argb[static_cast<size_t>(y) * pixels->width + x]);
      return picture;
    }
  }
  return Hosts::Get().BlankPic();
}

}  // namespace composer::engine
