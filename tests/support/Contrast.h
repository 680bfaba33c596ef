#pragma once
// Header only, Qt Gui: the contrast of what a picture shows, measured on its pixels with the
// relative-luminance ratio of the web content accessibility guidelines (1:1 to 21:1).
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>

namespace qvtest {

inline double RelativeLuminance(QColor c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

inline double ContrastRatio(QColor a, QColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of Area in Picture have: what the text or mark there stands on.
inline QColor CommonColour(const QImage& picture, QRect area) {
  std::map<QRgb, int> counts;
  area = area.intersected(picture.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
  QRgb best = 0;
  int most = -1;
  for (const auto& [rgb, n] : counts)
    if (n > most) best = rgb, most = n;
  return QColor::fromRgb(best);
}

// The strongest contrast of any pixel of Area against Behind: the full colour of the text or mark
// drawn there (its smoothed edges only come closer to Behind).
inline double PeakContrast(const QImage& picture, QRect area, QColor behind) {
  double peak = 1;
  area = area.intersected(picture.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      peak = std::max(peak, ContrastRatio(picture.pixelColor(x, y), behind));
  return peak;
}

// The contrast of the text (or mark) in Area against the colour most of Area has.
inline double TextContrast(const QImage& picture, QRect area) {
  return PeakContrast(picture, area, CommonColour(picture, area));
}

}  // namespace qvtest
