// The main window's file rows and boxes: the tab pictures of the file-tab strip with their close
// buttons and scroll arrows, the edges of the fold-tab row, the About box's background and the
// new-file dialog's background.
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

// A tab: rounded top corners, a face lighter for the selected tab, a light top edge.
QImage TabPicture(int w, int h, bool selected) {
  QImage img = Canvas(w, h, QColor(28, 29, 32));
  QPainter p(&img);
  Smooth(p);
  QLinearGradient face(0, 0, 0, h);
  face.setColorAt(0, selected ? QColor(214, 214, 218) : QColor(78, 80, 86));
  face.setColorAt(1, selected ? QColor(176, 176, 182) : QColor(56, 58, 63));
  QPainterPath path;
  path.addRoundedRect(QRectF(0.5, 0.5, w - 1, h + 6), 6, 6);
  p.fillPath(path, face);
  p.setPen(QPen(selected ? kAccent : QColor(24, 24, 26), 1));
  p.drawPath(path);
  p.setPen(QColor(255, 255, 255, selected ? 120 : 40));
  p.drawLine(QPointF(6, 1.5), QPointF(w - 6, 1.5));
  return img;
}

// The close button of a tab: a small cross on a disc.
QImage CloseButton(int w, int h, bool selected) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(selected ? QColor(150, 60, 40) : QColor(40, 41, 45));
  p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
  StrokeGlyph(p, CrossPath(QRectF(3.5, 3.5, w - 7, h - 7)), selected ? QColor(255, 240, 230) : QColor(200, 200, 204), 1.6);
  return img;
}

// A scroll arrow of the strip: normal, pressed or disabled.
QImage StripArrow(int w, int h, int direction, Look look) {
  QImage img = Canvas(w, h, QColor(28, 29, 32));
  QPainter p(&img);
  Plate(p, QRectF(0.5, 1.5, w - 1, h - 3), look, 3);
  const QRectF glyph(w / 2.0 - 3.5, h / 2.0 - 4.5, 7, 9);
  FillGlyph(p, TrianglePath(glyph.translated(GlyphShift(look)), direction), GlyphColour(look));
  return img;
}

// The edge of a fold tab: open (a sloped edge) or folded (a narrow ridge).
QImage FoldEdge(int w, int h, bool folded) {
  QImage img = Canvas(w, h, QColor(46, 47, 51));
  QPainter p(&img);
  Smooth(p);
  if (folded) {
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(96, 98, 104));
    g.setColorAt(1, QColor(48, 50, 54));
    p.fillRect(QRectF(1, 1, w - 2, h - 1), g);
    p.setPen(kAccent);
    p.drawLine(QPointF(w / 2.0, 4), QPointF(w / 2.0, h - 4));
  } else {
    QPainterPath slope;
    slope.moveTo(0, h);
    slope.lineTo(w - 1, 1);
    slope.lineTo(w, 1);
    slope.lineTo(w, h);
    slope.closeSubpath();
    p.fillPath(slope, QColor(86, 88, 94));
    p.setPen(QColor(255, 255, 255, 60));
    p.drawLine(QPointF(0, h), QPointF(w - 1, 1));
  }
  return img;
}

// The About box: a deep gradient with a title strip and soft rings behind the product's name.
QImage AboutBackground(int w, int h) {
  QImage img = Canvas(w, h, QColor(64, 64, 64));
  QPainter p(&img);
  Smooth(p);
  QLinearGradient body(0, 0, 0, h);
  body.setColorAt(0, QColor(44, 46, 54));
  body.setColorAt(1, QColor(22, 22, 26));
  p.fillRect(QRect(0, 0, w, h), body);
  QLinearGradient strip(0, 0, 0, 25);
  strip.setColorAt(0, QColor(60, 60, 64));
  strip.setColorAt(1, QColor(38, 38, 42));
  p.fillRect(QRect(0, 0, w, 25), strip);
  p.setPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 150));
  p.drawLine(1, 25, w - 2, 25);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 40 - i * 6), 2));
    p.drawEllipse(QPointF(w * 0.78, h * 0.28), 40.0 + i * 22, 40.0 + i * 22);
  }
  p.setPen(kEdge);
  p.drawRect(0, 0, w - 1, h - 1);
  return img;
}

// A frameless dialog: the flat body, the title strip and its accent line.
QImage DialogBackground(int w, int h) {
  QImage img = Canvas(w, h, kBack);
  QPainter p(&img);
  QLinearGradient strip(0, 0, 0, 25);
  strip.setColorAt(0, QColor(56, 56, 58));
  strip.setColorAt(1, QColor(40, 40, 42));
  p.fillRect(QRect(0, 0, w, 25), strip);
  p.setPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 150));
  p.drawLine(1, 25, w - 2, 25);
  p.setPen(kEdge);
  p.drawRect(0, 0, w - 1, h - 1);
  return img;
}

}  // namespace

void AddFileTabRecipes(RecipeBook& book) {
  book.Add("Menuresfrm", "picFileClose", [](int w, int h) { return CloseButton(w, h, false); });
  book.Add("Menuresfrm", "picFileCloseSel", [](int w, int h) { return CloseButton(w, h, true); });
  const std::pair<const char*, Look> looks[] = {{"", Look::Normal}, {"D", Look::Down}, {"Dis", Look::Dis}};
  for (const auto& [suffix, look] : looks) {
    const Look l = look;
    book.Add("Menuresfrm", std::string("picLeftArrow") + suffix, [l](int w, int h) { return StripArrow(w, h, 2, l); });
    book.Add("Menuresfrm", std::string("picRightArrow") + suffix, [l](int w, int h) { return StripArrow(w, h, 0, l); });
  }
  book.Add("MotherFrm", "picTab", [](int w, int h) { return TabPicture(w, h, false); });
  book.Add("MotherFrm", "picSelTab", [](int w, int h) { return TabPicture(w, h, true); });
  book.Add("MotherFrm", "FileFrameImg0", [](int w, int h) { return FoldEdge(w, h, false); });
  book.Add("MotherFrm", "FileFrameImg1", [](int w, int h) { return FoldEdge(w, h, true); });
  book.Add("MotherFrm", "AboutPic", [](int w, int h) { return AboutBackground(w, h); });
  book.Add("FileNewFrm", "Picture", [](int w, int h) { return DialogBackground(w, h); });
}

}  // namespace skingen
