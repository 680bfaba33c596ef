/*
 * Paints the shared dark theme: plates and fields go straight onto a painter, while glyphs are
 * built as paths that a caller then fills or strokes. A Look selects the colours in ColoursOf,
 * GlyphColour and Tint; GlyphShift gives the offset for pressed glyphs, which the caller has to
 * apply. The functions that set a pen or brush save and restore the painter, so they leave no
 * state behind for the next one. Closed shapes suit FillGlyph, while TickPath and CrossPath are
 * open lines for StrokeGlyph.
 */
#include "Art.h"

#include <QFont>
#include <QLinearGradient>

namespace skingen {

// RGB32 has no alpha channel, so the picture stays opaque and translucent colours painted later
// blend with fill.
QImage Canvas(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

// The hint stays set on the painter; a caller that must leave it unchanged saves the painter
// first.
void Smooth(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); }

namespace {
struct PlateColours {
  QColor top, bottom, rim, light;
};

// Down runs from dark at the top to lighter at the bottom, the reverse of the other looks, and its
// light is a translucent black; together they make the plate look sunk.
PlateColours ColoursOf(Look look) {
  switch (look) {
    case Look::Up: return {QColor(122, 122, 124), QColor(84, 84, 86), QColor(255, 153, 51, 210), QColor(255, 255, 255, 70)};
    case Look::Down: return {QColor(38, 38, 40), QColor(58, 58, 60), QColor(18, 18, 18), QColor(0, 0, 0, 110)};
    case Look::Dis: return {QColor(70, 70, 70), QColor(64, 64, 64), QColor(54, 54, 54), QColor(255, 255, 255, 12)};
    default: return {QColor(96, 96, 98), QColor(64, 64, 66), QColor(22, 22, 22), QColor(255, 255, 255, 48)};
  }
}
}  // namespace

void Plate(QPainter& p, const QRectF& r, Look look, double radius) {
  const PlateColours c = ColoursOf(look);
  p.save();
  Smooth(p);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, c.top);
  g.setColorAt(1, c.bottom);
  // A one-pixel pen is centred on its path, so the half-pixel inset puts the rim exactly on the
  // outermost pixels: a 9 × 26 plate at the origin is outlined from 0.5 to 8.5 across and 0.5 to
  // 25.5 down.
  const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(c.rim, 1));
  p.setBrush(g);
  p.drawRoundedRect(outer, radius, radius);
  // Raised plates catch light on their top edge; pressed ones show a shadow there instead.
  const QRectF inner = r.adjusted(1.5, 1.5, -1.5, -1.5);
  // A plate of 4 pixels or less in either direction has no room for this line inside its rim.
  if (inner.width() > 1 && inner.height() > 1) {
    p.setPen(QPen(c.light, look == Look::Down ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath top;
    // Half a radius is left out at both ends to keep the line off the rounded corners.
    top.moveTo(inner.left() + radius * 0.5, inner.top());
    top.lineTo(inner.right() - radius * 0.5, inner.top());
    p.drawPath(top);
  }
  p.restore();
}

void Field(QPainter& p, const QRectF& r, double radius, QColor fill) {
  p.save();
  Smooth(p);
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // A light lower edge makes the field read as sunk into the panel.
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  // This lies over the bottom row of the outline just drawn and stops a radius short at both ends,
  // where the corners curve away.
  p.drawLine(QPointF(r.left() + radius, r.bottom() - 0.5), QPointF(r.right() - radius, r.bottom() - 0.5));
  p.restore();
}

QColor GlyphColour(Look look) {
  switch (look) {
    case Look::Up: return QColor(255, 178, 102);
    case Look::Down: return kAccent;
    case Look::Dis: return QColor(112, 112, 112);
    default: return QColor(214, 214, 214);
  }
}

QColor Tint(QColor base, Look look) {
  switch (look) {
    case Look::Up: return base.lighter(122);
    case Look::Down: return base.darker(118);
    case Look::Dis: {
      // Weights of 3, 6 and 1 tenths approximate brightness, and dim squeezes 0 to 255 into 70 to
      // 115. The accent orange (255, 153, 51) gives grey 173 and dim 100.
      const int grey = (base.red() * 3 + base.green() * 6 + base.blue()) / 10;
      const int dim = 70 + grey * 45 / 255;
      return QColor(dim, dim, dim);
    }
    default: return base;
  }
}

QPointF GlyphShift(Look look) { return look == Look::Down ? QPointF(1, 1) : QPointF(0, 0); }

// The tip reaches the edge of r while the base is pulled in to 0.8 of the half size: in a 10 × 10
// box at the origin, direction 0 has its base at x = 1 and its tip at x = 10. Values other than 0,
// 1 and 2 point up.
QPainterPath TrianglePath(const QRectF& r, int direction) {
  QPainterPath path;
  const QPointF c = r.center();
  const double hw = r.width() / 2, hh = r.height() / 2;
  switch (direction) {
    case 0: path.moveTo(c.x() - hw * 0.8, c.y() - hh); path.lineTo(c.x() + hw, c.y()); path.lineTo(c.x() - hw * 0.8, c.y() + hh); break;
    case 1: path.moveTo(c.x() - hw, c.y() - hh * 0.8); path.lineTo(c.x() + hw, c.y() - hh * 0.8); path.lineTo(c.x(), c.y() + hh); break;
    case 2: path.moveTo(c.x() + hw * 0.8, c.y() - hh); path.lineTo(c.x() - hw, c.y()); path.lineTo(c.x() + hw * 0.8, c.y() + hh); break;
    default: path.moveTo(c.x() - hw, c.y() + hh * 0.8); path.lineTo(c.x() + hw, c.y() + hh * 0.8); path.lineTo(c.x(), c.y() - hh); break;
  }
  path.closeSubpath();
  return path;
}

// An open line through three points; filling it would close it into a triangle.
QPainterPath TickPath(const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top() + r.height() * 0.55);
  path.lineTo(r.left() + r.width() * 0.38, r.bottom());
  path.lineTo(r.right(), r.top());
  return path;
}

QPainterPath CrossPath(const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.bottomRight());
  // Starts a second line, so the two diagonals are not joined to each other.
  path.moveTo(r.topRight());
  path.lineTo(r.bottomLeft());
  return path;
}

QPainterPath PlusPath(const QRectF& r, double t) {
  QPainterPath path;
  const QPointF c = r.center();
  path.addRect(QRectF(r.left(), c.y() - t / 2, r.width(), t));
  path.addRect(QRectF(c.x() - t / 2, r.top(), t, r.height()));
  // Under the default odd-even rule the square where the bars cross would be a hole. simplified()
  // then merges the bars, so an outline does not run through the middle.
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

QPainterPath MinusPath(const QRectF& r, double t) {
  QPainterPath path;
  path.addRect(QRectF(r.left(), r.center().y() - t / 2, r.width(), t));
  return path;
}

QPainterPath SpeakerPath(double left, double cy, double depth, double halfHeight) {
  // With depth 10 and halfHeight 8 the box reaches 3.2 above and below cy, and the cone starts 4.5
  // from left.
  const double box = halfHeight * 0.4, neck = left + depth * 0.45;
  QPainterPath p;
  p.moveTo(left, cy - box);
  p.lineTo(neck, cy - box);
  p.lineTo(left + depth, cy - halfHeight);
  p.lineTo(left + depth, cy + halfHeight);
  p.lineTo(neck, cy + box);
  p.lineTo(left, cy + box);
  p.closeSubpath();
  return p;
}

QPainterPath TextPath(const QString& text, const QRectF& r, double pixelSize, bool bold) {
  QFont f;
  f.setFamilies({"Liberation Sans", "DejaVu Sans"});
  // The fraction is cut off, not rounded: 12.9 gives 12.
  f.setPixelSize(static_cast<int>(pixelSize));
  f.setBold(bold);
  QPainterPath path;
  path.addText(0, 0, f, text);
  const QRectF b = path.boundingRect();
  // addText puts the baseline at the origin. Centring the drawn bounds, not the font's line
  // height, sets letters with and without descenders alike in the middle.
  path.translate(r.center() - b.center());
  return path;
}

void FillGlyph(QPainter& p, const QPainterPath& path, QColor colour) {
  p.save();
  Smooth(p);
  // Half the pen falls outside the path, so the glyph grows by half a pixel on each side.
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

void StrokeGlyph(QPainter& p, const QPainterPath& path, QColor colour, double width) {
  p.save();
  Smooth(p);
  p.setBrush(Qt::NoBrush);
  // The dark pass is 1.2 wider and goes first, which leaves 0.6 pixel of edge on either side of
  // the coloured line.
  p.setPen(QPen(QColor(0, 0, 0, 110), width + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

QImage ButtonFace(Look look, int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 3);
  return img;
}

}  // namespace skingen
