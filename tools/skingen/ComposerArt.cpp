/*
 * Paints the composer's candy-coloured buttons, outlined captions and sparkling backdrops.
 * CandyButton works in layers on its own canvas: CandyFace first, then the caller's glyph, then
 * Caption, which gets its letters as a path from ComicText and ComicFont. The State sets the
 * face's colours and rim, the ink handed to glyph and label, and whether they shift. Backdrop is
 * separate and scatters dots and StarPath stars from a seeded Dice, so equal arguments repeat the
 * same sequence.
 */
#include "ComposerArt.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "Art.h"

namespace skingen::composer {

QFont ComicFont(double pixelSize, bool bold) {
  QFont f;
  f.setFamilies({"Comic Neue", "Liberation Sans", "DejaVu Sans"});
  // Qt accepts only sizes above zero, hence the lower limit of 1; 12.6 becomes 13.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  return f;
}

QPainterPath ComicText(const QString& text, const QRectF& r, double pixelSize, bool bold) {
  QPainterPath path;
  path.addText(0, 0, ComicFont(pixelSize, bold), text);
  const QRectF b = path.boundingRect();
  // Centres the drawn outline of the letters, whatever room the font reserves around them.
  path.translate(r.center() - b.center());
  return path;
}

void Caption(QPainter& p, const QString& text, const QRectF& r, double pixelSize, QColor fill) {
  QPainterPath path = ComicText(text, r, pixelSize);
  // Size 17 with text 100 wide in a place 60 wide gives 10.2, floored to 10. A place without width
  // is left alone, since scaling by it would leave no size at all.
  if (path.boundingRect().width() > r.width() && r.width() > 0) {
    // Too wide for its place: a smaller size that fits.
    pixelSize = std::floor(pixelSize * r.width() / path.boundingRect().width());
    path = ComicText(text, r, pixelSize);
  }
  p.save();
  Smooth(p);
  // Stroked first and filled second: the fill covers the inner half of the stroke, so at size 18 a
  // pen of 3 shows as a 1.5-pixel edge and the letters keep their full weight.
  p.setPen(QPen(QColor(10, 30, 60, 200), std::max(1.5, pixelSize / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

QPainterPath StarPath(QPointF c, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, outer and inner in turn. As y grows downwards, starting at -90
    // degrees puts a point at the top.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? inner : outer;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

QImage Backdrop(int w, int h, uint32_t seed) {
  QImage img = Canvas(w, h, kBackdrop);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kBackdrop.lighter(112));
  g.setColorAt(1, kBackdropDeep);
  p.fillRect(img.rect(), g);
  // Sparkles: one per 900 square pixels, small and faint so notes stay readable.
  Dice dice(seed);
  // A 300 × 120 picture gets 40, and one below 900 square pixels still gets one. The loop's draws
  // share one sequence, so adding or dropping a draw changes the sparkles that follow.
  const int count = std::max(1, w * h / 900);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(dice.Unit() * w, dice.Unit() * h);
    const double r = 1.0 + dice.Unit() * 2.0;
    // Opacity lies between 26 and 55 of 255.
    p.setBrush(QColor(255, 255, 255, 26 + dice.Below(30)));
    if (dice.Below(4) == 0) p.drawPath(StarPath(c, r * 1.8, r * 0.8));
    else p.drawEllipse(c, r * 0.7, r * 0.7);
  }
  return img;
}

void CandyFace(QPainter& p, const QRectF& r, QColor hue, State state) {
  p.save();
  Smooth(p);
  const double radius = std::min(r.width(), r.height()) * 0.28;
  // These are the Normal colours; the other states replace all three below.
  QColor top = hue.lighter(135), bottom = hue.darker(115), rim = hue.darker(170);
  if (state == State::Raised) {
    top = hue.lighter(165);
    bottom = hue.lighter(105);
    rim = kSun;
  } else if (state == State::Pressed) {
    top = hue.darker(150);
    bottom = hue.darker(110);
    rim = hue.darker(210);
  } else if (state == State::PressedOn) {
    top = hue.darker(160);
    bottom = hue.darker(120);
    rim = kStepOn;
  }
  const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(outer.topLeft(), outer.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  const double rimWidth = (state == State::Raised || state == State::PressedOn) ? 2.0 : 1.0;
  p.setPen(QPen(rim, rimWidth));
  p.setBrush(g);
  // The rim's pen is centred on its path, so a further inset of half its width keeps it within
  // outer: a rim of 2 covers 0.5 to 2.5 pixels from the edge of r.
  p.drawRoundedRect(outer.adjusted(rimWidth / 2, rimWidth / 2, -rimWidth / 2, -rimWidth / 2), radius, radius);
  if (state == State::Normal || state == State::Raised) {
    // Gloss on the upper half.
    QRectF gloss = outer.adjusted(3, 2, -3, -outer.height() * 0.52);
    // The gloss is 48% of outer's height less 2, so a face 26 high gets 10. On very small faces
    // nothing is left and it is skipped.
    if (gloss.height() > 1 && gloss.width() > 1) {
      QLinearGradient gl(gloss.topLeft(), gloss.bottomLeft());
      gl.setColorAt(0, QColor(255, 255, 255, state == State::Raised ? 150 : 110));
      gl.setColorAt(1, QColor(255, 255, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(gl);
      p.drawRoundedRect(gloss, radius * 0.7, radius * 0.7);
    }
  } else {
    // A shadow along the top edge shows the face sunk in.
    p.setPen(QPen(QColor(0, 0, 0, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(outer.left() + radius, outer.top() + 2.5), QPointF(outer.right() - radius, outer.top() + 2.5));
  }
  if (state == State::PressedOn) {
    // 12% of the shorter side but at least 3: a 50 × 50 face gets a dot of 6.
    const double d = std::max(3.0, std::min(r.width(), r.height()) * 0.12);
    p.setPen(QPen(QColor(90, 40, 0), 1));
    p.setBrush(kSun);
    p.drawEllipse(QRectF(outer.right() - d - 3, outer.top() + 3, d, d));
  }
  p.restore();
}

QImage CandyButton(int w, int h, State state, QColor hue, const Glyph& glyph, const QString& label) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  CandyFace(p, QRectF(0, 0, w, h), hue, state);
  const bool sunk = state == State::Pressed || state == State::PressedOn;
  // This comes after the face is painted, so only the glyph and the label move.
  if (sunk) p.translate(1, 1);
  const QColor ink = state == State::Raised ? QColor(255, 255, 230) : Qt::white;
  const double pad = std::max(2.0, std::min(w, h) * 0.14);
  QRectF content(pad, pad, w - 2 * pad, h - 2 * pad);
  // An empty Glyph tests false, so a name that GlyphNamed does not know leaves the label on its
  // own.
  if (glyph && !label.isEmpty()) {
    const bool wide = w >= 2 * h;
    if (wide) {
      // A 100 × 40 button has a pad of 5.6 and content of 88.8 × 28.8; the icon takes a quarter of
      // that width, 22.2, and the label starts 2 pixels after it.
      const double side = std::min(content.height(), content.width() * 0.25);
      const QRectF icon(content.left(), content.center().y() - side / 2, side, side);
      glyph(p, icon, ink);
      Caption(p, label, content.adjusted(side + 2, 0, 0, 0), std::min(h * 0.5, 17.0), ink);
    } else {
      // In a 48 × 48 button the pad is 6.72 and labelH 12.48, so the icon is 22.08 high and ends
      // at 28.8, just where the label's strip begins.
      const double labelH = std::min(13.0, h * 0.26);
      const QRectF icon(content.center().x() - (content.height() - labelH) / 2, content.top(),
                        content.height() - labelH, content.height() - labelH);
      glyph(p, icon, ink);
      Caption(p, label, QRectF(0, h - pad - labelH, w, labelH), labelH * 0.95, ink);
    }
  } else if (glyph) {
    const double side = std::min(content.width(), content.height());
    glyph(p, QRectF(content.center().x() - side / 2, content.center().y() - side / 2, side, side), ink);
  } else if (!label.isEmpty()) {
    Caption(p, label, content, std::min(h * 0.52, 18.0), ink);
  }
  return img;
}

}  // namespace skingen::composer
