/*
 * Keeps a picture's pixel image at a given size and offers routines that draw into an image.
 * Coordinates arrive as doubles and go through Px first, so shapes given the same value meet on
 * the same pixel. The solid drawing writes straight into scan lines and clips to the image itself,
 * which needs 32-bit pixels such as the Format_RGB32 that Resize creates; dashed lines and
 * pictures go through QPainter.
 */
#include "editor/display/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editor::display {
namespace {

constexpr int kDotsPerMeter96 = 3780;  // 96 dots per inch, so 8.25 pt text is 11 px high

}  // namespace

void Surface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The null test catches a size that matches while the image does not, so a non-empty size never
  // stays without an image.
  if (width == width_ && height == height_ && (Image.isNull() == (width == 0 || height == 0))) return;
  width_ = width;
  height_ = height;
  QImage fresh(width, height, QImage::Format_RGB32);
  fresh.setDotsPerMeterX(kDotsPerMeter96);
  fresh.setDotsPerMeterY(kDotsPerMeter96);
  fresh.fill(BackColor);
  if (!Image.isNull() && width > 0 && height > 0) {
    QPainter p(&fresh);
    p.drawImage(0, 0, Image);
  }
  Image = fresh;
}

void Surface::Clear() {
  if (Image.isNull()) return;
  Image.fill(BackColor);
  // Painted after the fill, so the back colour stays visible where Picture is smaller than the
  // image.
  if (!Picture.isNull()) PaintPicture(Image, Picture, 0, 0);
  CurrentX = CurrentY = 0;
}

int Px(double v) {
  if (!std::isfinite(v)) return v > 0 ? 1 << 30 : -(1 << 30);
  return static_cast<int>(std::clamp(std::nearbyint(v), -1e9, 1e9));
}

void SetPixel(QImage& img, double x, double y, QRgb colour) {
  const int px = Px(x), py = Px(y);
  if (px >= 0 && py >= 0 && px < img.width() && py < img.height())
    reinterpret_cast<QRgb*>(img.scanLine(py))[px] = colour;
}

void DrawLine(QImage& img, double x1, double y1, double x2, double y2, QRgb colour) {
  int x = Px(x1), y = Px(y1);
  const int ex = Px(x2), ey = Px(y2);
  const int w = img.width(), h = img.height();
  if (x == ex) {  // vertical: the common case of bars and grid lines
    if (x < 0 || x >= w) return;
    const int step = ey > y ? 1 : -1;
    int from = y, to = ey - step;  // inclusive, end pixel excluded
    // Must come before the swap: an empty line has to = ey + 1 and would otherwise paint two
    // pixels. From y 5 to 2, step is -1 and rows 3 to 5 are painted.
    if (from == ey) return;
    if (from > to) std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, h - 1);
    for (int yy = from; yy <= to; ++yy) reinterpret_cast<QRgb*>(img.scanLine(yy))[x] = colour;
    return;
  }
  if (y == ey) {
    if (y < 0 || y >= h) return;
    const int step = ex > x ? 1 : -1;
    int from = x, to = ex - step;
    if (from > to) std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, w - 1);
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int xx = from; xx <= to; ++xx) row[xx] = colour;
    return;
  }
  // Integer error stepping for slanted lines. The loop stops on reaching the end point, before
  // painting it, and tests each pixel against the image.
  const int dx = std::abs(ex - x), sx = x < ex ? 1 : -1;
  const int dy = -std::abs(ey - y), sy = y < ey ? 1 : -1;
  int err = dx + dy;
  while (x != ex || y != ey) {
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(img.scanLine(y))[x] = colour;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void DrawStyledLine(QImage& img, double x1, double y1, double x2, double y2, QRgb colour, Qt::PenStyle style) {
  const int ax = Px(x1), ay = Px(y1), bx = Px(x2), by = Px(y2);
  if (ax == bx && ay == by) return;
  // The end pixel is left out by stopping one pixel short along the longer direction.
  const int dx = bx - ax, dy = by - ay;
  // At least 1 after the return above, so the division holds. From x 0 to 10, n is 10 and the line
  // ends at 9.
  const int n = std::max(std::abs(dx), std::abs(dy));
  const double ex = ax + dx * double(n - 1) / n, ey = ay + dy * double(n - 1) / n;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor(colour)};
  pen.setStyle(style);
  pen.setWidth(0);
  p.setPen(pen);
  p.drawLine(QPointF(ax, ay), QPointF(ex, ey));
}

void FillBox(QImage& img, double x1, double y1, double x2, double y2, QRgb colour) {
  int l = Px(x1), t = Px(y1), r = Px(x2), b = Px(y2);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, img.width() - 1);
  b = std::min(b, img.height() - 1);
  if (l > r || t > b) return;
  for (int y = t; y <= b; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    std::fill(row + l, row + r + 1, colour);
  }
}

void PaintPicture(QImage& dst, const QImage& src, double x, double y) {
  if (src.isNull() || dst.isNull()) return;
  QPainter p(&dst);
  p.drawImage(QPoint(Px(x), Px(y)), src);
}

}  // namespace editor::display
