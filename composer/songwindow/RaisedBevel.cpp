/*
 * Draws a raised edge on a new picture by darkening the bottom and right lines and then lightening
 * the top and left ones, one colour part at a time.
 */
#include "composer/songwindow/RaisedBevel.h"

#include <cmath>
#include <memory>

#include "composer/engine/ComposerHost.h"

namespace composer::songwindow {

using composer::engine::Picture;

int32_t DarkenPart(int32_t part, float k) {
  // The single-precision 0.7 is slightly below 0.7, so 5 gives just under 3.5 and rounds to 3; a
  // double factor would give 3.5 and round to 4.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(part) * static_cast<double>(k)));
}

int32_t LightenPart(int32_t part, float k) {
  return static_cast<int32_t>(
      std::nearbyint(part + static_cast<double>(255 - part) * static_cast<double>(k)));
}

namespace {

template <typename F>
void Change(Picture& p, int x, int y, F part) {
  const uint32_t c = p.At(x, y);
  const int32_t r = part(static_cast<int32_t>((c >> 16) & 0xFF));
  const int32_t g = part(static_cast<int32_t>((c >> 8) & 0xFF));
  const int32_t b = part(static_cast<int32_t>(c & 0xFF));
  // Factors from 0 to 1 keep each part within 0..255, so the shifted parts can't overlap.
  p.At(x, y) = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

// Row R for x = From..To, then column C for y = From..To (C = R here).
template <typename F>
void Edge(Picture& p, int line, int from, int to, F part) {
  for (int x = from; x <= to; ++x) Change(p, x, line, part);
  for (int y = from; y <= to; ++y) Change(p, line, y, part);
}

}  // namespace

composer::engine::PicturePtr RaisedBevelPicture(const composer::engine::PicturePtr& picture) {
  auto p = std::make_shared<Picture>(picture ? *picture : *composer::engine::MakeWhitePicture());
  const int n = Picture::Size;
  auto darken = [](float k) { return [k](int32_t part) { return DarkenPart(part, k); }; };
  auto lighten = [](float k) { return [k](int32_t part) { return LightenPart(part, k); }; };
  // The order matters where lines cross: a part of 100 in the outer bottom left corner becomes 40,
  // then 212; lightened first, it would end at 90.
  Edge(*p, n - 2, 1, n - 2, darken(0.7f));
  Edge(*p, n - 1, 0, n - 1, darken(0.4f));
  Edge(*p, 1, 1, n - 2, lighten(0.4f));
  Edge(*p, 0, 0, n - 1, lighten(0.8f));
  return p;
}

}  // namespace composer::songwindow
