/*
 * Paints captioned pictures, in rows under section headings, into one image. MakeContactSheet
 * makes two passes over the items: the first measures text and pictures and records a rectangle
 * for each heading and cell, the second paints from those records. The split is needed because the
 * image is allocated with its final height, known once the last row is placed. Both passes size a
 * picture through Shown, so what is painted fits what was reserved. Items must arrive already
 * grouped, since a heading starts wherever the section differs from that of the item before.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "Art.h"

namespace skingen {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 14;

// The longer side picks the factor: 16 × 16 becomes 64 × 64, 32 × 32 becomes 96 × 96, and from 65
// pixels on a picture keeps its size.
int Scale(const QImage& img) {
  const int side = std::max(img.width(), img.height());
  return side <= 16 ? 4 : side <= 32 ? 3 : side <= 64 ? 2 : 1;
}

QFont SheetFont(int px, bool bold) {
  QFont f;
  f.setFamilies({"Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// The size a picture takes on the sheet: pictures wider than Widest are reduced to it.
QSize Shown(const QImage& img, int widest) {
  // With Widest 700, 1400 × 350 becomes 700 × 175. A 2000 × 2 strip would divide down to height 0,
  // so at least one pixel is kept.
  if (img.width() > widest) return {widest, std::max(1, img.height() * widest / img.width())};
  const int s = Scale(img);
  return {img.width() * s, img.height() * s};
}

struct Placed {
  // Points into the caller's vector, which has to stay unchanged until the painting pass ends.
  const SheetItem* item;
  QRect cell;
  bool header;
};

}  // namespace

QImage MakeContactSheet(const std::vector<SheetItem>& items, const SheetLayout& layout) {
  const int width = layout.width;
  const QFont nameFont = SheetFont(11, false), sizeFont = SheetFont(10, false), headFont = SheetFont(14, true);
  const QFontMetrics nameMetrics(nameFont), headMetrics(headFont);
  std::vector<Placed> placed;
  // The 30 pixels below the margin hold the title line.
  int x = kMargin, y = kMargin + 30, rowHeight = 0;
  QString section;
  for (const auto& item : items) {
    if (item.section != section) {
      section = item.section;
      y += rowHeight + (placed.empty() ? 0 : kGap);
      placed.push_back({&item, QRect(kMargin, y, width - 2 * kMargin, headMetrics.height() + 6), true});
      y += headMetrics.height() + 12;
      x = kMargin;
      rowHeight = 0;
    }
    const QSize shown = Shown(item.picture, layout.widest);
    const int pw = shown.width(), ph = shown.height();
    const int cw = std::max(pw + 2, nameMetrics.horizontalAdvance(item.name)) + 4;
    const int ch = ph + 2 + 6 + nameMetrics.height() * 2;
    // The second test keeps a cell wider than the whole sheet on a fresh row instead of leaving an
    // empty row above it.
    if (x + cw > width - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    placed.push_back({&item, QRect(x, y, cw, ch), false});
    x += cw + kGap;
    rowHeight = std::max(rowHeight, ch);
  }
  const int height = y + rowHeight + kMargin;

  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 42));
  QPainter p(&sheet);
  p.setFont(SheetFont(18, true));
  p.setPen(kText);
  p.drawText(QRect(kMargin, kMargin - 4, width, 28), Qt::AlignLeft | Qt::AlignVCenter,
             QString("%1: %2 (%3)").arg(layout.title).arg(items.size()).arg(layout.legend));
  for (const auto& pl : placed) {
    const SheetItem& it = *pl.item;
    if (pl.header) {
      p.setFont(headFont);
      p.setPen(kAccent);
      p.drawText(pl.cell, Qt::AlignLeft | Qt::AlignVCenter, it.section);
      p.setPen(QColor(80, 80, 82));
      p.drawLine(pl.cell.bottomLeft(), pl.cell.bottomRight());
      continue;
    }
    const int s = Scale(it.picture);
    const QRect pic(QPoint(pl.cell.left() + 1, pl.cell.top() + 1), Shown(it.picture, layout.widest));
    if (it.pointer) {  // checkerboard behind a transparent pointer
      for (int cy = 0; cy < pic.height(); cy += 8)
        for (int cx = 0; cx < pic.width(); cx += 8)
          p.fillRect(QRect(pic.left() + cx, pic.top() + cy, 8, 8),
                     ((cx + cy) / 8) % 2 ? QColor(120, 120, 120) : QColor(90, 90, 90));
    }
    p.drawImage(pic, it.picture);
    p.setPen(QColor(100, 100, 104));
    // A one-pixel outline covers one pixel more than its rectangle each way, so this frame lies
    // just outside the picture.
    p.drawRect(pic.adjusted(-1, -1, 0, 0));
    if (it.pointer) {
      // Half a step more reaches the middle of the magnified pixel: column 5 at factor 4 gives 5 ×
      // 4 + 2 = 22.
      const QPoint hot(pic.left() + it.hotX * s + s / 2, pic.top() + it.hotY * s + s / 2);
      p.setPen(QPen(QColor(230, 40, 40), 1));
      p.drawLine(hot - QPoint(4, 0), hot + QPoint(4, 0));
      p.drawLine(hot - QPoint(0, 4), hot + QPoint(0, 4));
    }
    p.setFont(nameFont);
    p.setPen(kText);
    const int ty = pic.bottom() + 4;
    p.drawText(QRect(pl.cell.left(), ty, pl.cell.width() + kGap, nameMetrics.height()), Qt::AlignLeft, it.name);
    p.setFont(sizeFont);
    p.setPen(QColor(150, 150, 150));
    QString size = QString("%1 × %2").arg(it.picture.width()).arg(it.picture.height());
    if (it.pointer) size += QString("  hot %1, %2").arg(it.hotX).arg(it.hotY);
    p.drawText(QRect(pl.cell.left(), ty + nameMetrics.height(), pl.cell.width() + kGap, nameMetrics.height()),
               Qt::AlignLeft, size);
  }
  return sheet;
}

}  // namespace skingen
