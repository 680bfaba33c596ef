// The wave editing window: its time ruler (in the main window's store), the scroll strip with its
// thumb, and the flat and selection tiles of the channel pictures, whose colours are exact.
#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kMenu = "Menuresfrm";
constexpr std::string_view kWave = "WaveEditor_Frm";
constexpr std::string_view kTiles = "WaveEditor2_Frm";

// Row Y of the ruler's background: a dark bar, lit along its top and shaded along its bottom;
// the hover look is lighter with a warm tint.
QColor RulerRow(int y, int h, bool hover) {
  if (y == 0) return hover ? QColor(112, 104, 96) : QColor(88, 88, 94);
  if (y == h - 1) return QColor(20, 20, 22);
  const double t = double(y) / std::max(1, h - 2);
  const int v = static_cast<int>(62 - 24 * t);
  return hover ? QColor(v + 16, v + 12, v + 6) : QColor(v, v, v + 4);
}

// Piece 0 the left cap, 1 the tile, 2 the right cap.
QImage RulerPiece(int w, int h, bool hover, int piece) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, RulerRow(y, h, hover));
  const QColor edge(20, 20, 22), light = hover ? QColor(120, 110, 100) : QColor(96, 96, 102);
  for (int y = 0; y < h; ++y) {
    if (piece == 0) {
      img.setPixelColor(0, y, edge);
      if (y > 0 && y < h - 1) img.setPixelColor(1, y, light);
    } else if (piece == 2) {
      img.setPixelColor(w - 1, y, edge);
      if (y > 0 && y < h - 1) img.setPixelColor(w - 2, y, QColor(30, 30, 32));
    }
  }
  return img;
}

// The mark of a one-point play range: a pin pointing down onto the ruler's own background
// (it sits 3 px below the ruler's top).
QImage PlayPoint(int w, int h, bool hover) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, RulerRow(y + 3, 21, hover));
  QPainter p(&img);
  Smooth(p);
  QPainterPath pin;
  pin.moveTo(1, 1);
  pin.lineTo(w - 1, 1);
  pin.lineTo(w / 2.0, h - 1);
  pin.closeSubpath();
  FillGlyph(p, pin, hover ? kAccent.lighter(125) : kAccent);
  return img;
}

// Piece 0 the left cap, 1 the tile, 2 the right cap of a play range: an amber bar, dark enough
// under the ruler's white labels, with bright ends.
QImage PlayRangePiece(int w, int h, int piece) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QColor c = y == 0 ? QColor(214, 132, 52) : y == h - 1 ? QColor(92, 50, 14) : QColor(150, 84, 26);
      if ((piece == 0 && x == 0) || (piece == 2 && x == w - 1)) c = QColor(255, 176, 92);
      img.setPixelColor(x, y, c);
    }
  return img;
}

const QColor kTrack{42, 42, 45};

QImage StripTrack(int w, int h) {
  QImage img = Canvas(w, h, kTrack);
  QPainter p(&img);
  p.setPen(QColor(22, 22, 24));
  p.drawLine(0, 0, w - 1, 0);
  p.setPen(QColor(32, 32, 35));
  p.drawLine(0, 1, w - 1, 1);
  p.setPen(QColor(62, 62, 66));
  p.drawLine(0, h - 1, w - 1, h - 1);
  return img;
}

// Row Y of the thumb's body: lit at the top, shaded at the bottom.
QColor ThumbRow(int y, int h) {
  if (y == 0) return QColor(178, 178, 184);
  if (y == h - 1) return QColor(58, 58, 62);
  const double t = double(y) / (h - 1);
  const int v = static_cast<int>(150 - 46 * t);
  return QColor(v, v, v + 5);
}

// Piece 0 the left edge, 1 the body tile, 2 the right edge, 3 the grip.
QImage ThumbPiece(int w, int h, int piece) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QColor c = ThumbRow(y, h);
      if (piece == 0 || piece == 2) c = (y == 0 || y == h - 1) ? kTrack : QColor(28, 28, 30);
      if (piece == 3 && y >= 5 && y <= h - 6 && (x == 2 || x == 5 || x == 8)) c = QColor(72, 72, 76);
      if (piece == 3 && y >= 5 && y <= h - 6 && (x == 3 || x == 6 || x == 9)) c = QColor(190, 190, 196);
      img.setPixelColor(x, y, c);
    }
  return img;
}

// OR-ed over the strip: an orange that tints the dark track and turns the thumb light amber.
QImage StripSelection(int w, int h) {
  QImage img = Canvas(w, h, QColor(112, 56, 0));
  QPainter p(&img);
  p.setPen(QColor(176, 88, 0));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, h - 1, w - 1, h - 1);
  return img;
}

// The selection tile: amber, its last three rows a little lighter, darker and darker still.
QImage SelectionTile(int w, int h) {
  QImage img = Canvas(w, h, QColor(163, 93, 23));
  QPainter p(&img);
  const QColor last[3] = {QColor(165, 93, 25), QColor(157, 93, 17), QColor(148, 92, 8)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(last[i]);
    p.drawLine(0, h - 3 + i, w - 1, h - 3 + i);
  }
  return img;
}

QImage Pointer32() {
  QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void WhiteOnBlack(QPainter& p, const QPainterPath& path, double outline = 1.2) {
  Smooth(p);
  p.setPen(QPen(QColor(0, 0, 0), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(path);
}

// A magnifier whose lens is centred on the hot spot (10, 14), with a mark beside it: 0 none,
// 1 a plus (zoom in), 2 an opening bracket (first corner), 3 a closing bracket (second corner).
QImage Magnifier(int mark) {
  QImage img = Pointer32();
  QPainter p(&img);
  Smooth(p);
  QPainterPath handle;
  handle.moveTo(15, 19);
  handle.lineTo(23, 27);
  p.setPen(QPen(QColor(0, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(handle);
  p.setPen(QPen(QColor(255, 220, 90), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(handle);
  p.setPen(QPen(QColor(0, 0, 0), 1.2));
  p.setBrush(QColor(220, 238, 255, 200));
  p.drawEllipse(QPointF(10.5, 14.5), 7, 7);
  p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::FlatCap));
  if (mark == 1) {
    p.drawLine(QPointF(7, 14.5), QPointF(14, 14.5));
    p.drawLine(QPointF(10.5, 11), QPointF(10.5, 18));
  }
  const double bx = 22;
  if (mark == 2 || mark == 3) {
    const double s = mark == 2 ? 1 : -1;
    QPainterPath b;
    b.moveTo(bx + 3 * s, 2);
    b.lineTo(bx, 2);
    b.lineTo(bx, 11);
    b.lineTo(bx + 3 * s, 11);
    p.setPen(QPen(QColor(255, 255, 255), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(b);
    p.setPen(QPen(QColor(0, 0, 0), 1.6));
    p.drawPath(b);
  }
  return img;
}

// An open hand, or the closed hand that holds the waveform, centred on (15, 15).
QImage Hand(bool closed) {
  QImage img = Pointer32();
  QPainter p(&img);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8.5, 13.5, 15, 12), 4, 4);
  const double fingerTop = closed ? 10.5 : 5.5;
  for (int f = 0; f < 4; ++f) hand.addRoundedRect(QRectF(8.5 + f * 3.8, fingerTop + (f == 0 || f == 3 ? 2 : 0), 3.6, 9), 1.8, 1.8);
  if (!closed) hand.addRoundedRect(QRectF(4.5, 14.5, 6, 3.4), 1.7, 1.7);
  WhiteOnBlack(p, hand.simplified());
  return img;
}

// A pencil whose tip is the hot spot (2, 29).
QImage Pen() {
  QImage img = Pointer32();
  QPainter p(&img);
  Smooth(p);
  p.translate(2, 29);
  p.rotate(-45);
  QPainterPath body;
  body.moveTo(0, 0);
  body.lineTo(7, -3.5);
  body.lineTo(30, -3.5);
  body.lineTo(30, 3.5);
  body.lineTo(7, 3.5);
  body.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 0), 1.2));
  p.setBrush(QColor(255, 200, 80));
  p.drawPath(body);
  p.setBrush(QColor(240, 220, 190));
  QPainterPath tip;
  tip.moveTo(0, 0);
  tip.lineTo(7, -3.5);
  tip.lineTo(7, 3.5);
  tip.closeSubpath();
  p.drawPath(tip);
  return img;
}

// A line cursor through the hot spot (15, 15) with a bracket showing which end it sets.
QImage LineCursor(bool start) {
  QImage img = Pointer32();
  QPainter p(&img);
  QPainterPath path;
  path.addRect(QRectF(14.5, 3.5, 2, 24));
  const double s = start ? 1 : -1;
  const double x = start ? 16.5 : 14.5;
  path.addRect(QRectF(std::min(x, x + 6 * s), 3.5, 6, 2));
  path.addRect(QRectF(std::min(x, x + 6 * s), 25.5, 6, 2));
  WhiteOnBlack(p, path.simplified());
  return img;
}

}  // namespace

void AddWaveEditorRecipes(RecipeBook& book) {
  const std::pair<const char*, std::function<QImage()>> pointers[] = {
      {"PanMouseDrag", [] { return Hand(true); }},        {"PanMouseImg", [] { return Hand(false); }},
      {"ZoomStartMouseImg", [] { return Magnifier(2); }}, {"ZoomEndMouseImg", [] { return Magnifier(3); }},
      {"ZoomInMouseImg", [] { return Magnifier(1); }},    {"DrawMouseImg", Pen},
      {"SelStartMouseImg", [] { return LineCursor(true); }}, {"SelEndMouseImg", [] { return LineCursor(false); }},
  };
  for (const auto& [name, draw] : pointers) {
    // The picture shows the pointer on the channel pictures' background.
    book.Add(kWave, name, [draw = draw](int w, int h) {
      QImage img = Canvas(w, h, QColor(52, 52, 52));
      QPainter(&img).drawImage(0, 0, draw());
      return img;
    });
    book.AddPointer(kWave, name, [draw = draw](int, int) { return draw(); });
  }
  const char* caps[] = {"Left", "Middle", "Right"};
  for (int piece = 0; piece < 3; ++piece) {
    const std::string stem = std::string("picTimeline") + caps[piece];
    book.Add(kMenu, stem, [piece](int w, int h) { return RulerPiece(w, h, false, piece); });
    book.Add(kMenu, stem + "O", [piece](int w, int h) { return RulerPiece(w, h, true, piece); });
    book.Add(kMenu, std::string("picPlaySel") + caps[piece], [piece](int w, int h) { return PlayRangePiece(w, h, piece); });
    book.Add(kWave, std::string("picScroll") + caps[piece], [piece](int w, int h) { return ThumbPiece(w, h, piece); });
  }
  book.Add(kMenu, "picTimlinePlay", [](int w, int h) { return PlayPoint(w, h, false); });
  book.Add(kMenu, "picTimlinePlayO", [](int w, int h) { return PlayPoint(w, h, true); });
  book.Add(kMenu, "picScrollWaveSel", StripSelection);
  book.Add(kWave, "picScrollGrip", [](int w, int h) { return ThumbPiece(w, h, 3); });
  book.Add(kWave, "HScrollPic", StripTrack);
  for (const char* name : {"picWavBG(0)", "picWavBG(1)"})
    book.Add(kTiles, name, [](int w, int h) { return Canvas(w, h, QColor(52, 52, 52)); });
  for (const char* name : {"picWavSelBg(0)", "picWavSelBg(1)"}) book.Add(kTiles, name, SelectionTile);
}

}  // namespace skingen
