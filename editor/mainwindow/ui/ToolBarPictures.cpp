#include "editor/mainwindow/ui/ToolBarPictures.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/core/ToolImgClass.h"

namespace editor::mainwindow::ui {

namespace {
// The bars' face behind the buttons.
const QColor kBarBack(52, 54, 58);
const QColor kArrow(196, 200, 206);
}  // namespace

void ToolBarPictures::ClearBar(int32_t bar) {
  const double tpp = twipsPerPixel_ ? twipsPerPixel_() : 15.0;
  const int w = std::max(1, bars_.InnerWidthPixels());
  const int h = std::max(1, static_cast<int>(std::lround(bars_.BarHeightTwips[static_cast<size_t>(bar)] / tpp)));
  QImage& p = pictures_[static_cast<size_t>(bar)];
  if (p.width() != w || p.height() != h) p = QImage(w, h, QImage::Format_ARGB32);
  p.fill(kBarBack);
}

void ToolBarPictures::FillBox(int32_t bar, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  QImage& p = pictures_[static_cast<size_t>(bar)];
  if (p.isNull()) return;
  QPainter painter(&p);
  painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Qt::black);
}

void ToolBarPictures::PaintFoldArrow(int32_t bar, bool folded, int32_t x, int32_t y) {
  QImage& p = pictures_[static_cast<size_t>(bar)];
  if (p.isNull()) return;
  // An 8-pixel tab the group's height: pointing left while the group is open (a click folds it),
  // right while it is folded.
  const int h = editor::core::ToolImg().ButtonPicTabHeight - (folded ? 2 : 0);
  QPainter painter(&p);
  painter.fillRect(QRect(x, y, editor::mainwindow::kArrowWidth, h), kBarBack.lighter(130));
  const int mid = y + h / 2;
  const QPolygon arrow = folded ? QPolygon({QPoint(x + 2, mid - 4), QPoint(x + 6, mid), QPoint(x + 2, mid + 4)})
                                : QPolygon({QPoint(x + 5, mid - 4), QPoint(x + 1, mid), QPoint(x + 5, mid + 4)});
  painter.setPen(Qt::NoPen);
  painter.setBrush(kArrow);
  painter.drawPolygon(arrow);
}

platform::image::Pixels ToPixels(const QImage& picture) {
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
  QImage out(pixels.width, pixels.height, QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(out.scanLine(y), pixels.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width),
                static_cast<size_t>(pixels.width) * sizeof(uint32_t));
  return out;
}

}  // namespace editor::mainwindow::ui
