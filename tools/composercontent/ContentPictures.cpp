/*
 * Paints small square tiles with QPainter, all on a 32 × 32 grid of pixel coordinates counted from
 * the top left corner. BeatPicture takes one string key and looks it up twice, for a background
 * colour and for a drawing function, then lays a frame over the result. StarPictures instead
 * crosses a list of shapes with a list of colours and sorts the pictures by name. The drawing
 * functions share only the painter they are handed, and its pen and brush carry over from one step
 * to the next, so the order of their calls matters.
 */
#include "ContentPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"
#include "ComposerArt.h"

namespace composercontent {
namespace {

using namespace skingen::composer;
using skingen::Smooth;

// A new QImage holds undefined pixels, so the fill has to come before any drawing.
QImage Tile(QColor back) {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(back);
  return img;
}

// Leaves its ink pen and its fill set on the painter. Some callers rely on that: Frog and Robot
// draw their eyes with the pen left here. Anyone drawing bare lines or arcs afterwards in another
// colour must set a pen first.
void Outline(QPainter& p, QColor fill, const QPainterPath& path, double width = 1.2) {
  p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Ellipse(double x, double y, double w, double h) {
  QPainterPath e;
  e.addEllipse(QRectF(x, y, w, h));
  return e;
}

QPainterPath Rect(double x, double y, double w, double h, double r = 2) {
  QPainterPath e;
  e.addRoundedRect(QRectF(x, y, w, h), r, r);
  return e;
}

// Painted back to front: the pale head hides the shell's upper edge, and the sticks lie over both.
// The three drums differ only in the shell's colour.
void Drum(QPainter& p, QColor shell) {
  Outline(p, shell, Rect(5, 12, 22, 14, 3));
  Outline(p, QColor(245, 245, 240), Ellipse(5, 8, 22, 8));
  p.setPen(QPen(QColor(120, 80, 40), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 3), QPointF(15, 10));
  p.drawLine(QPointF(25, 2), QPointF(19, 10));
}

void Cymbal(QPainter& p) {
  Outline(p, QColor(240, 196, 70), Ellipse(3, 9, 26, 7));
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(16, 15), QPointF(16, 29));
  p.drawLine(QPointF(10, 29), QPointF(22, 29));
  Outline(p, QColor(250, 214, 100), Ellipse(12, 7, 8, 4));
}

void Hands(QPainter& p) {
  Outline(p, QColor(250, 200, 160), Rect(5, 8, 10, 18, 5));
  Outline(p, QColor(245, 190, 150), Rect(17, 8, 10, 18, 5));
  p.setPen(QPen(kStepOn, 1.5));
  // The three strokes fan out upwards: they start at x = 13, 16 and 19 and end at x = 11, 16 and
  // 21.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(13 + i * 3, 6), QPointF(11 + i * 5, 1));
}

// The neck comes first so that the body covers its lower end at (17, 17). With banjo set, the body
// colour is ignored and the fixed pale skin colours are used.
void Guitar(QPainter& p, QColor body, bool banjo) {
  p.setPen(QPen(QColor(110, 70, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 17), QPointF(28, 4));
  if (banjo) {
    Outline(p, QColor(240, 236, 220), Ellipse(3, 13, 17, 17));
    Outline(p, QColor(200, 200, 205), Ellipse(6, 16, 11, 11), 0.8);
  } else {
    QPainterPath b;
    b.addEllipse(QRectF(3, 16, 15, 14));
    b.addEllipse(QRectF(8, 10, 12, 11));
    // The two ellipses overlap at the waist. Under the default odd-even rule the overlap would be
    // a hole; winding fill keeps it solid, and simplified() merges both into one outline, so no
    // ink line crosses the body.
    b.setFillRule(Qt::WindingFill);
    Outline(p, body, b.simplified());
    Outline(p, kInk, Ellipse(9, 18, 5, 5), 0.5);
  }
}

void Harp(QPainter& p) {
  QPainterPath frame;
  frame.moveTo(7, 29);
  frame.lineTo(7, 4);
  frame.cubicTo(18, 4, 22, 14, 27, 14);
  frame.lineTo(27, 29);
  p.setPen(QPen(QColor(200, 150, 40), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
  p.setPen(QPen(QColor(255, 255, 255), 0.8));
  // Six strings at x = 10 to 25. Each starts 1.5 lower than the one before, from y = 8 to y =
  // 15.5, to follow the sloping top of the frame.
  for (int x = 10; x < 27; x += 3) p.drawLine(QPointF(x, 8 + (x - 10) * 0.5), QPointF(x, 28));
}

// Seven white keys, each 4 wide and starting at x = 2. Accent is the index of the marked key, 0 to
// 6: key 0 gets its mark from x = 2.5 to 5.5, key 6 from 26.5 to 29.5.
void Piano(QPainter& p, int accent) {
  Outline(p, Qt::white, Rect(2, 8, 28, 18, 1));
  p.setPen(QPen(kInk, 0.8));
  for (int x = 6; x < 30; x += 4) p.drawLine(QPointF(x, 8), QPointF(x, 26));
  p.setBrush(kInk);
  // The black keys straddle the borders between white keys. The border at x = 14 has none, like
  // the gap between E and F on a real keyboard.
  for (int x : {5, 9, 17, 21, 25}) p.drawRect(QRectF(x, 8, 2.4, 10));
  p.setBrush(kStepOn);
  p.drawRect(QRectF(2.5 + accent * 4, 20, 3, 5.5));
}

void Bell(QPainter& p, QColor c) {
  QPainterPath bell;
  bell.moveTo(6, 24);
  bell.cubicTo(8, 22, 8, 6, 16, 5);
  bell.cubicTo(24, 6, 24, 22, 26, 24);
  bell.closeSubpath();
  Outline(p, c, bell);
  Outline(p, c.darker(130), Ellipse(13, 23, 6, 6));
}

void Bars(QPainter& p, QColor wood) {
  // Each bar starts 2 lower and is 4 shorter than the last, from 22 high down to 6, so all of them
  // stay centred on y = 17 while the wood gets lighter.
  for (int i = 0; i < 5; ++i) Outline(p, wood.lighter(100 + i * 8), Rect(3 + i * 5.5, 6 + i * 2, 4.5, 22 - i * 4, 1), 0.8);
}

void Box(QPainter& p) {
  Outline(p, QColor(200, 120, 80), Rect(4, 12, 24, 15, 2));
  Outline(p, QColor(230, 150, 100), Rect(4, 7, 24, 6, 2));
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(28, 19), QPointF(31, 19));
  p.drawLine(QPointF(31, 16), QPointF(31, 22));
  GlyphNamed("note")(p, QRectF(10, 12, 14, 14), kSun);
}

void Zap(QPainter& p) {
  QPainterPath bolt;
  bolt.moveTo(19, 2);
  bolt.lineTo(8, 18);
  bolt.lineTo(15, 18);
  bolt.lineTo(11, 30);
  bolt.lineTo(25, 12);
  bolt.lineTo(17, 12);
  bolt.closeSubpath();
  Outline(p, kSun, bolt);
}

void Spring(QPainter& p) {
  QPainterPath coil;
  coil.moveTo(16, 29);
  // Each curve leaves the middle line, is pulled left to x = 4, then right to x = 28, and returns
  // to x = 16 higher up. The ends climb from y = 23 to y = 3, where the ball drawn last covers the
  // tip.
  for (int i = 0; i < 6; ++i) coil.cubicTo(4, 27 - i * 4, 28, 25 - i * 4, 16, 23 - i * 4);
  p.setPen(QPen(kGridBlue.darker(120), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(coil);
  Outline(p, kBerry, Ellipse(11, 1, 10, 8));
}

void Bubbles(QPainter& p) {
  // The first two numbers are the top left corner of the bubble's box, not its centre, and the
  // third is scaled by 1.5 to give the width: 8 makes a bubble 12 wide. The fill is mostly
  // transparent, so the background shows through.
  for (auto [x, y, r] : {std::array<double, 3>{6, 16, 8}, {18, 6, 6}, {20, 20, 5}, {10, 4, 3}}) {
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(x, y, r * 1.5, r * 1.5));
  }
}

void Whistle(QPainter& p) {
  Outline(p, QColor(230, 230, 240), Rect(3, 12, 18, 12, 6));
  Outline(p, QColor(230, 230, 240), Rect(16, 12, 13, 6, 2));
  Outline(p, kInk, Ellipse(7, 15, 6, 6), 0.5);
}

void Frog(QPainter& p) {
  Outline(p, kLeaf, Ellipse(3, 10, 26, 18));
  Outline(p, kLeaf, Ellipse(5, 5, 9, 9));
  Outline(p, kLeaf, Ellipse(18, 5, 9, 9));
  p.setBrush(kInk);
  p.drawEllipse(QRectF(8, 8, 3, 3));
  p.drawEllipse(QRectF(21, 8, 3, 3));
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. From 200°
  // over 140° is the lower part of the ellipse, which makes a smile.
  p.drawArc(QRectF(9, 14, 14, 8), 200 * 16, 140 * 16);
}

void Robot(QPainter& p) {
  Outline(p, QColor(180, 190, 200), Rect(6, 9, 20, 18, 3));
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(16, 9), QPointF(16, 4));
  Outline(p, kRed, Ellipse(14, 1, 4, 4));
  p.setBrush(kSky);
  p.drawRect(QRectF(10, 13, 4, 4));
  p.drawRect(QRectF(18, 13, 4, 4));
  p.setBrush(kInk);
  p.drawRect(QRectF(11, 21, 10, 2));
}

void Chord(QPainter& p) {
  for (int i = 0; i < 3; ++i) GlyphNamed("note")(p, QRectF(1 + i * 10, 4 + (i % 2) * 6, 14, 20), i == 1 ? kSun : Qt::white);
}

void Gong(QPainter& p) {
  p.setPen(QPen(QColor(110, 70, 30), 2));
  p.drawLine(QPointF(3, 30), QPointF(3, 4));
  p.drawLine(QPointF(29, 30), QPointF(29, 4));
  p.drawLine(QPointF(3, 4), QPointF(29, 4));
  Outline(p, QColor(222, 170, 60), Ellipse(7, 7, 18, 18));
  Outline(p, QColor(240, 200, 90), Ellipse(12, 12, 8, 8), 0.6);
}

void Shaker(QPainter& p) {
  Outline(p, kBerry, Ellipse(5, 4, 16, 16));
  p.setPen(QPen(QColor(110, 70, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 18), QPointF(27, 28));
  p.setPen(QPen(kSun, 1.5));
  // An arc from 30° to 90°, outside the upper right of the head, as a mark of movement.
  p.drawArc(QRectF(2, 1, 22, 22), 30 * 16, 60 * 16);
}

void Cowbell(QPainter& p) {
  QPainterPath bell;
  bell.moveTo(10, 6);
  bell.lineTo(22, 6);
  bell.lineTo(27, 27);
  bell.lineTo(5, 27);
  bell.closeSubpath();
  Outline(p, QColor(200, 200, 190), bell);
  Outline(p, kInk, Rect(13, 2, 6, 5, 1), 0.8);
}

void Block(QPainter& p) {
  Outline(p, QColor(200, 140, 80), Rect(4, 10, 24, 14, 2));
  p.setPen(QPen(QColor(120, 80, 40), 1));
  p.drawLine(QPointF(6, 17), QPointF(26, 17));
  p.setPen(QPen(QColor(110, 70, 30), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 4), QPointF(27, 9));
}

// The background colour of each kind of instrument: drums warm, strings green, keys blue, fun
// sounds purple.
QColor BackOf(const std::string& drawing) {
  static const std::map<std::string, QColor> backs = {
      {"drum", QColor(255, 214, 170)}, {"snare", QColor(255, 214, 170)}, {"tom", QColor(255, 214, 170)},
      {"cymbal", QColor(255, 236, 170)}, {"hands", QColor(255, 236, 170)}, {"shaker", QColor(255, 236, 170)},
      {"cowbell", QColor(255, 236, 170)}, {"block", QColor(255, 236, 170)}, {"bass", QColor(200, 236, 190)},
      {"guitar", QColor(200, 236, 190)}, {"banjo", QColor(200, 236, 190)}, {"harp", QColor(200, 236, 190)},
      {"piano", QColor(196, 220, 236)}, {"bell", QColor(196, 220, 236)}, {"marimba", QColor(196, 220, 236)},
      {"musicbox", QColor(196, 220, 236)}, {"chord", QColor(150, 190, 230)}, {"gong", QColor(255, 214, 170)},
  };
  auto it = backs.find(drawing);
  // "zap", "spring", "bubble", "whistle", "frog" and "robot" have no entry and get their purple
  // here. An unknown name gets it too, without an error.
  return it == backs.end() ? QColor(222, 206, 246) : it->second;
}

}  // namespace

// The frame is drawn last because a drawing may paint over the whole tile, as "bubble" does with
// its sky fill. An unknown name still returns a framed purple tile, so a misspelt key shows up
// only in the picture. A new drawing needs an entry in the map below, and one in BackOf unless
// purple suits it.
QImage BeatPicture(const std::string& drawing) {
  QImage img = Tile(BackOf(drawing));
  QPainter p(&img);
  Smooth(p);
  static const std::map<std::string, std::function<void(QPainter&)>> drawings = {
      {"drum", [](QPainter& q) { Drum(q, kRed); }},
      {"snare", [](QPainter& q) { Drum(q, kSky); }},
      {"tom", [](QPainter& q) { Drum(q, kGrape); }},
      {"cymbal", Cymbal},
      {"hands", Hands},
      {"shaker", Shaker},
      {"cowbell", Cowbell},
      {"block", Block},
      {"bass", [](QPainter& q) { Guitar(q, QColor(150, 60, 40), false); }},
      {"guitar", [](QPainter& q) { Guitar(q, QColor(220, 150, 70), false); }},
      {"banjo", [](QPainter& q) { Guitar(q, Qt::white, true); }},
      {"harp", Harp},
      {"piano", [](QPainter& q) { Piano(q, 0); }},
      {"bell", [](QPainter& q) { Bell(q, kSun); }},
      {"marimba", [](QPainter& q) { Bars(q, QColor(200, 120, 60)); }},
      {"musicbox", Box},
      {"zap", Zap},
      {"spring", Spring},
      {"bubble", [](QPainter& q) { q.fillRect(QRect(0, 0, 32, 32), kSky); Bubbles(q); }},
      {"whistle", Whistle},
      {"frog", Frog},
      {"robot", Robot},
      {"chord", Chord},
      {"gong", Gong},
  };
  auto it = drawings.find(drawing);
  if (it != drawings.end()) it->second(p);
  p.setPen(QPen(BackOf(drawing).darker(140), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset centres the one-pixel pen on the outermost pixels, 0 and 31, instead of
  // on the tile's edge, where half of it would be cut off.
  p.drawRect(QRectF(0.5, 0.5, 31, 31));
  return img;
}

// Six shapes in three colours give 18 pictures. The name joins both words, as in "Red Heart", so
// it is unique as long as no shape or colour is listed twice.
std::vector<StarPicture> StarPictures() {
  struct Shape {
    const char* name;
    std::function<void(QPainter&, QColor)> draw;
  };
  const std::vector<Shape> shapes = {
      {"Star", [](QPainter& p, QColor c) { Outline(p, c, StarPath(QPointF(16, 17), 14, 6)); }},
      {"Heart", [](QPainter& p, QColor c) {
         QPainterPath h;
         h.moveTo(16, 28);
         h.cubicTo(2, 18, 2, 6, 10, 5);
         h.cubicTo(14, 5, 16, 8, 16, 11);
         h.cubicTo(16, 8, 18, 5, 22, 5);
         h.cubicTo(30, 6, 30, 18, 16, 28);
         Outline(p, c, h);
       }},
      {"Sun", [](QPainter& p, QColor c) {
         p.setPen(QPen(c.darker(120), 2, Qt::SolidLine, Qt::RoundCap));
         for (int i = 0; i < 8; ++i) {
           // Eight rays, 45° apart, run from 10 to 14 pixels from the centre. The disc has a
           // radius of 8, so a gap stays between them.
           const double a = i * M_PI / 4;
           p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)), QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)));
         }
         Outline(p, c, Ellipse(8, 8, 16, 16));
       }},
      {"Moon", [](QPainter& p, QColor c) {
         // Cutting a circle shifted up and to the right out of the first one leaves a crescent at
         // the lower left.
         QPainterPath m = Ellipse(5, 4, 22, 22).subtracted(Ellipse(12, 1, 20, 20));
         Outline(p, c, m);
       }},
      {"Flower", [](QPainter& p, QColor c) {
         for (int i = 0; i < 6; ++i) {
           const double a = i * M_PI / 3;
           Outline(p, c, Ellipse(16 + 7 * std::cos(a) - 5, 16 + 7 * std::sin(a) - 5, 10, 10), 0.8);
         }
         Outline(p, kSun, Ellipse(12, 12, 8, 8));
       }},
      {"Balloon", [](QPainter& p, QColor c) {
         p.setPen(QPen(kInk, 1));
         p.drawLine(QPointF(16, 24), QPointF(14, 31));
         Outline(p, c, Ellipse(7, 2, 18, 22));
       }},
  };
  const std::vector<std::pair<const char*, QColor>> colours = {
      {"Yellow", kSun}, {"Red", kRed}, {"Blue", kSky}};
  const std::vector<QColor> backs = {QColor(26, 60, 108), Qt::white, QColor(255, 240, 200)};
  std::vector<StarPicture> out;
  for (size_t s = 0; s < shapes.size(); ++s)
    for (size_t c = 0; c < colours.size(); ++c) {
      // Adding both indexes gives the three colours of a shape three different backgrounds. Heart
      // (1) in Blue (2) gives 3 % 3 = 0, the dark blue one.
      QImage img = Tile(backs[(s + c) % backs.size()]);
      QPainter p(&img);
      Smooth(p);
      shapes[s].draw(p, colours[c].second);
      // Painting ends before the image is copied into the list, so the copy is taken from a
      // finished picture.
      p.end();
      out.push_back({std::string(colours[c].first) + " " + shapes[s].name, img});
    }
  std::sort(out.begin(), out.end(), [](const StarPicture& a, const StarPicture& b) { return a.name < b.name; });
  return out;
}

// Drops the unused fourth byte of each pixel before saving. The format is given by name, so the
// path's extension does not decide it. Failure is only returned, so the caller has to check it.
bool SaveBmp(const QImage& picture, const std::string& path) {
  return picture.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP");
}

}  // namespace composercontent
