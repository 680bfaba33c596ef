#include "editor/mainwindow/ui/ToolBarPictures.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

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
  if (p.width() != w || p.height() != h) p = QImage(w, h, QImage::Format_RGB32);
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
  // The store's arrow picture: pointing left while the group is open (a click folds it), right
  // while it is folded.
  if (const QImage* picture = folded ? store_.FoldRight : store_.FoldLeft; picture && !picture->isNull()) {
    QPainter painter(&p);
    painter.drawImage(x, y, *picture);
    return;
  }
  // Before a store is chosen: an 8-pixel tab the group's height: pointing left while the group is open (a click folds it),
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

QImage* ToolBarPictures::BarPicture(int32_t bar) {
  if (bar != 1 && bar != 2) return nullptr;
  QImage& p = pictures_[static_cast<size_t>(bar)];
  return p.isNull() ? nullptr : &p;
}

void ToolBarPictures::MakeBarWidgets(QWidget* frame) {
  for (int32_t bar : {1, 2}) {
    auto* w = new QWidget(frame);
    w->setObjectName(bar == 1 ? "TopFramePic" : "BottomFramePic");
    w->hide();
    widgets_[static_cast<size_t>(bar)] = w;
  }
}

void ToolBarPictures::SetBarToolTip(int32_t bar, const std::string& text) {
  if (bar != 1 && bar != 2) return;
  if (QWidget* w = widgets_[static_cast<size_t>(bar)]) w->setToolTip(QString::fromStdString(text));
}

void ToolBarPictures::SetStorePictures(const editor::mainwindow::ToolStorePictures& pictures) { store_ = pictures; }

}  // namespace editor::mainwindow::ui
