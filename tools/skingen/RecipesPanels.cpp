// The progress bar's pieces and background, the numeric up-down's panel, the user-guide picture
// and the two mouse pointers.
#include <QLinearGradient>
#include <cmath>

#include "Recipes.h"

namespace skingen {
namespace {

// Rows of the progress groove (17 pixels): the bar fills rows 2 to 14.
QColor GrooveRow(int y, int h) {
  // The dark first row and the light last row make the groove look sunken. Both ProgressGroove and
  // ProgressPiece take their rows from here, so a change shows in the empty and the filled part
  // alike.
  if (y == 0) return QColor(20, 20, 20);
  if (y == h - 1) return QColor(84, 84, 84);
  return QColor(32, 32, 34);
}

// Column 0 stays dark on every row, which closes the groove on the left. The right side gets no
// such edge.
QImage ProgressGroove(int w, int h) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, x == 0 ? QColor(20, 20, 20) : GrooveRow(y, h));
  return img;
}

// 0 left cap, 1 tile, 2 right cap.
QImage ProgressPiece(int w, int h, int piece) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows outside the fill keep this groove colour, so a piece laid over the groove leaves its
      // upper and lower rim in view.
      QColor c = GrooveRow(y, h);
      if (y >= 2 && y <= h - 3) {
        // With h = 17 the divisor is 12, so t is 0 on row 2, 0.5 on row 8 and 1 on row 14. The
        // height has to stay above 5 for the division to make sense.
        const double t = double(y - 2) / (h - 5);
        // The fill runs from (255, 190, 118) at the top to (255, 110, 26) at the bottom.
        c = QColor::fromRgbF(1.0, (190 - 80 * t) / 255.0, (118 - 92 * t) / 255.0);
        if (y == 2) c = QColor(255, 214, 170);
        const bool edge = (piece == 0 && x == 0) || (piece == 2 && x == w - 1);
        // The corner pixels of a cap fall back to the groove colour, so the bar's ends look
        // rounded. This comes after the highlight of row 2 and overrides it there.
        const bool corner = edge && (y == 2 || y == h - 3);
        if (piece == 1 && x == w - 1) c = c.darker(118);  // the tiles read as segments
        if (edge) c = corner ? GrooveRow(y, h) : QColor(150, 74, 16);
      }
      img.setPixelColor(x, y, c);
    }
  return img;
}

// The frame follows w and h, but the contents hang at fixed distances from its top left corner.
// The button row is centred on y = 176 and its glow reaches 196, so a height below 210 would push
// it past the window's lower edge.
QImage GuidePicture(int w, int h) {
  QImage img = Canvas(w, h, kGuideBand);
  QPainter p(&img);
  Smooth(p);
  // the recording window in miniature
  const QRectF window(18, 14, w - 36, h - 28);
  p.setPen(QPen(QColor(24, 24, 24), 1));
  p.setBrush(kBack);
  p.drawRoundedRect(window, 6, 6);
  p.setBrush(QColor(48, 48, 50));
  p.drawRoundedRect(QRectF(window.left(), window.top(), window.width(), 22), 6, 6);
  // Squares off the lower rounded corners of the title bar, so that only the upper ones stay
  // round. The inset of one pixel spares the window's outline at the sides.
  p.fillRect(QRectF(window.left() + 1, window.top() + 14, window.width() - 2, 8), QColor(48, 48, 50));
  p.setPen(kText);
  QFont f;
  f.setFamilies({"Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(window.left() + 10, window.top(), 200, 22), Qt::AlignVCenter, "Recorder");
  // the recorded wave
  const QRectF wave(window.left() + 12, window.top() + 32, window.width() - 24, 96);
  p.setPen(QPen(QColor(16, 16, 16), 1));
  p.setBrush(QColor(22, 24, 28));
  p.drawRect(wave);
  p.setPen(QPen(QColor(74, 78, 86), 1));
  p.drawLine(QPointF(wave.left(), wave.center().y()), QPointF(wave.right(), wave.center().y()));
  // The gradient spans the whole wave box and not each bar, so short bars stay dark orange and
  // only tall ones reach the light ends.
  QLinearGradient g(0, wave.top(), 0, wave.bottom());
  g.setColorAt(0, QColor(255, 190, 120));
  g.setColorAt(0.5, QColor(214, 112, 28));
  g.setColorAt(1, QColor(255, 190, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // Bars 2 pixels wide at a step of 3 leave a gap of one pixel.
  for (double x = wave.left() + 3; x < wave.right() - 3; x += 3) {
    const double t = (x - wave.left()) / wave.width();
    // The factor lies between 0.25 and 0.95. In the 96 pixel box it scales 44, so a bar reaches 11
    // to 41.8 pixels either side of the middle. Fixed sines give the same wave on every run.
    const double a = (0.25 + 0.7 * std::fabs(std::sin(t * 19) * std::sin(t * 3.1 + 0.4))) * (wave.height() / 2 - 4);
    p.drawRect(QRectF(x, wave.center().y() - a, 2, 2 * a));
  }
  // the buttons, with Done lit
  const double by = wave.bottom() + 34;
  // Leaves its rim pen and fill brush set on the painter. The record dot therefore clears the pen
  // first, while the stop square keeps the rim as its outline.
  auto disc = [&](double x, double r, QColor fill, QColor rim) {
    p.setPen(QPen(rim, 1.5));
    p.setBrush(fill);
    p.drawEllipse(QPointF(x, by), r, r);
  };
  disc(window.left() + 40, 17, QColor(72, 72, 72), QColor(40, 40, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 96, 94));
  p.drawEllipse(QPointF(window.left() + 40, by), 7, 7);
  disc(window.left() + 82, 13, QColor(72, 72, 72), QColor(40, 40, 40));
  p.setBrush(QColor(112, 112, 112));
  p.drawRect(QRectF(window.left() + 77, by - 5, 10, 10));
  // The translucent glow covers radii 16 to 20, clear of the disc of radius 13 drawn next.
  p.setPen(QPen(QColor(255, 153, 51, 110), 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(window.left() + 124, by), 18, 18);
  disc(window.left() + 124, 13, QColor(104, 104, 106), kAccent);
  StrokeGlyph(p, TickPath(QRectF(window.left() + 117, by - 5, 14, 10)), kGo, 2.6);
  // the message
  f.setPixelSize(17);
  // The painter holds its own copy of the font, so each change to f needs another setFont.
  p.setFont(f);
  p.setPen(kAccent);
  p.drawText(QRectF(window.left() + 156, by - 22, window.width() - 160, 24), Qt::AlignLeft | Qt::AlignVCenter,
             "Recording Done");
  f.setPixelSize(11);
  f.setBold(false);
  p.setFont(f);
  p.setPen(kText);
  p.drawText(QRectF(window.left() + 156, by, window.width() - 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
             "Press Done to keep the take.");
  return img;
}

QImage Transparent32() {
  QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is painted.
  img.fill(Qt::transparent);
  return img;
}

// White with a black outline shows on light and dark backgrounds alike. The pen and brush stay
// changed afterwards.
void OutlinedFill(QPainter& p, const QPainterPath& path) {
  Smooth(p);
  p.setPen(QPen(QColor(0, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(path);
}

// A horizontal double arrow centred on the hot spot (10, 13): the thumb is held.
QImage DragPointer() {
  QImage img = Transparent32();
  QPainter p(&img);
  QPainterPath a;
  // The half pixel puts the centre in the middle of pixel (10, 13). The arrow then spans x from 1
  // to 20.
  const double cx = 10.5, cy = 13.5;
  a.moveTo(cx - 9.5, cy);
  a.lineTo(cx - 4.5, cy - 5);
  a.lineTo(cx - 4.5, cy - 2);
  a.lineTo(cx + 4.5, cy - 2);
  a.lineTo(cx + 4.5, cy - 5);
  a.lineTo(cx + 9.5, cy);
  a.lineTo(cx + 4.5, cy + 5);
  a.lineTo(cx + 4.5, cy + 2);
  a.lineTo(cx - 4.5, cy + 2);
  a.lineTo(cx - 4.5, cy + 5);
  a.closeSubpath();
  OutlinedFill(p, a);
  return img;
}

// An arrow pointer with its tip on the hot spot (7, 7) and a small slider mark: over a slider.
QImage SliderPointer() {
  QImage img = Transparent32();
  QPainter p(&img);
  QPainterPath a;
  const double x = 7.5, y = 7.5;
  a.moveTo(x, y);
  a.lineTo(x, y + 16);
  a.lineTo(x + 4, y + 12);
  a.lineTo(x + 7, y + 18);
  a.lineTo(x + 9.5, y + 17);
  a.lineTo(x + 6.5, y + 11);
  a.lineTo(x + 11.5, y + 11);
  a.closeSubpath();
  OutlinedFill(p, a);
  // The wide black stroke goes first, so the thinner accent stroke over it keeps a dark rim of 0.7
  // pixels on each side.
  p.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 27), QPointF(30, 27));
  p.setPen(QPen(kAccent, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 27), QPointF(30, 27));
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(22.5, 23.5, 4, 7));
  return img;
}

}  // namespace

void AddPanelRecipes(RecipeBook& book) {
  book.Add("Menuresfrm", "picProgressLeft", [](int w, int h) { return ProgressPiece(w, h, 0); });
  book.Add("Menuresfrm", "picProgressMiddle", [](int w, int h) { return ProgressPiece(w, h, 1); });
  book.Add("Menuresfrm", "picProgressRight", [](int w, int h) { return ProgressPiece(w, h, 2); });
  book.Add("MotherFrm", "ProgBarPic", [](int w, int h) { return ProgressGroove(w, h); });
  // Behind the band-level bars: a dark field with faint level rows every 6 pixels.
  book.Add("MotherFrm", "DispFrqVolBG", [](int w, int h) {
    QImage img = Canvas(w, h, QColor(22, 22, 24));
    QPainter p(&img);
    p.setPen(QColor(46, 46, 50));
    // Draws rows 36, 30 and so on down to 6. These bounds are fixed, and only the line length
    // follows w.
    for (int y = 36; y > 0; y -= 6) p.drawLine(0, y, w - 1, y);
    p.setPen(QColor(38, 38, 42));
    for (int x = 6; x < 61; x += 6) p.drawLine(x, 0, x, 36);
    return img;
  });
  book.Add("NumericUpDown", "picPnl", [](int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Field(p, QRectF(0, 0, w, h), 3, QColor(52, 52, 54));
    return img;
  });
  book.AddListPicture("UserGuideImgList", "Recording Done", [](int w, int h) { return GuidePicture(w, h); });
  // The pointer recipes ignore the requested size, as their shapes and hot spots are laid out for
  // 32 by 32 pixels.
  book.AddPointer("ResourceFrm", "picSilenceHorzAr", [](int, int) { return DragPointer(); });
  book.AddPointer("ResourceFrm", "picSilenceThresHorzBG", [](int, int) { return SliderPointer(); });
}

}  // namespace skingen
