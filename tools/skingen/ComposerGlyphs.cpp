// The glyphs of the composer's buttons, each drawn to fill its box in the ink colour with a thin
// dark outline so it reads on every face.
#include <QPainterPath>
#include <cmath>
#include <map>
#include <string>

#include "Art.h"
#include "ComposerArt.h"

namespace skingen::composer {
namespace {

// Translucent, so it darkens the colour beneath it instead of covering it.
QColor Outline() { return QColor(10, 30, 60, 170); }

// The pen is painted over the fill and centred on the path, so the shape grows by 0.6 pixel on
// each side. An open subpath is closed for the fill but not for the outline.
void Fill(QPainter& p, const QPainterPath& path, QColor ink) {
  p.save();
  Smooth(p);
  p.setPen(QPen(Outline(), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(path);
  p.restore();
}

// The dark pass is 1.6 wider and must go first, or it would cover the ink. With a width of 2 the
// pens are 3.6 and 2, which leaves 0.8 of edge on either side. There is no brush, so enclosed
// areas stay clear.
void Line(QPainter& p, const QPainterPath& path, QColor ink, double width) {
  p.save();
  Smooth(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline(), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

// The numbers are fractions of b, so glyphs scale with their box: Part(b, 0.2, 0.12, 0.68, 0.76)
// in a 20 × 20 box at the origin is 13.6 × 15.2 at (4, 2.4). Handing a Part on as the box places
// one glyph inside another.
QRectF Part(const QRectF& b, double x, double y, double w, double h) {
  return QRectF(b.left() + b.width() * x, b.top() + b.height() * y, b.width() * w, b.height() * h);
}
// The same fractions for a single point, with (0, 0) at the top left and y growing downwards.
QPointF At(const QRectF& b, double x, double y) { return {b.left() + b.width() * x, b.top() + b.height() * y}; }
// A box 22 wide gives 2. Below a width of 15.4 the minimum of 1.4 takes over and keeps lines in
// small glyphs visible.
double Stroke(const QRectF& b) { return std::max(1.4, b.width() / 11); }

void Play(QPainter& p, const QRectF& b, QColor ink) { Fill(p, TrianglePath(Part(b, 0.2, 0.12, 0.68, 0.76), 0), ink); }

void Stop(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath s;
  // Both radii come from the width, so the corners stay circular in a box that is not square.
  s.addRoundedRect(Part(b, 0.2, 0.2, 0.6, 0.6), b.width() * 0.06, b.width() * 0.06);
  Fill(p, s, ink);
}

// The ink is ignored because the parts have colours of their own; the unnamed parameter keeps the
// Glyph signature. The handle goes first, since its lower end at (0.48, 0.52) has to vanish under
// the bristles.
void Brush(QPainter& p, const QRectF& b, QColor) {
  QPainterPath handle;
  handle.moveTo(At(b, 0.86, 0.1));
  handle.lineTo(At(b, 0.48, 0.52));
  Line(p, handle, QColor(196, 130, 70), Stroke(b) * 1.3);
  QPainterPath tip;
  tip.moveTo(At(b, 0.5, 0.44));
  tip.cubicTo(At(b, 0.62, 0.58), At(b, 0.5, 0.7), At(b, 0.36, 0.74));
  tip.cubicTo(At(b, 0.22, 0.8), At(b, 0.14, 0.9), At(b, 0.1, 0.92));
  tip.cubicTo(At(b, 0.12, 0.74), At(b, 0.2, 0.6), At(b, 0.4, 0.5));
  tip.closeSubpath();
  Fill(p, tip, kStepOn);
}

void Eraser(QPainter& p, const QRectF& b, QColor) {
  QPainterPath body;
  body.moveTo(At(b, 0.12, 0.62));
  body.lineTo(At(b, 0.52, 0.2));
  body.lineTo(At(b, 0.9, 0.52));
  body.lineTo(At(b, 0.52, 0.92));
  body.closeSubpath();
  Fill(p, body, QColor(250, 150, 170));
  QPainterPath band;
  // The band runs from the middle of the upper left edge, halfway between (0.12, 0.62) and (0.52,
  // 0.2), to about the middle of the edge opposite.
  band.moveTo(At(b, 0.32, 0.41));
  band.lineTo(At(b, 0.71, 0.74));
  Line(p, band, QColor(70, 120, 210), Stroke(b));
}

void Note(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath n;
  n.addEllipse(Part(b, 0.18, 0.62, 0.32, 0.24));
  n.addRect(Part(b, 0.44, 0.14, 0.08, 0.62));
  QPainterPath flag;
  flag.moveTo(At(b, 0.48, 0.14));
  flag.cubicTo(At(b, 0.72, 0.2), At(b, 0.8, 0.34), At(b, 0.74, 0.5));
  flag.cubicTo(At(b, 0.7, 0.38), At(b, 0.62, 0.32), At(b, 0.5, 0.3));
  n.addPath(flag);
  // Head, stem and flag run clockwise, so the winding rule keeps their overlaps filled where
  // odd-even would cut holes. simplified() then drops the inner edges, which Fill would otherwise
  // outline.
  n.setFillRule(Qt::WindingFill);
  Fill(p, n.simplified(), ink);
}

// The note works in the upper left 70% of the box, and the triangle, in a green of its own, sits
// at the lower right where the note leaves room.
void PlayTool(QPainter& p, const QRectF& b, QColor ink) {
  Note(p, Part(b, 0.0, 0.0, 0.7, 0.7), ink);
  Fill(p, TrianglePath(Part(b, 0.5, 0.5, 0.45, 0.45), 0), kLeaf.lighter(120));
}

// The top right corner is cut off between (0.62, 0.1) and (0.8, 0.28). New and Copy draw this same
// shape, so a change here shows in both.
void Page(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath page;
  page.moveTo(At(b, 0.22, 0.1));
  page.lineTo(At(b, 0.62, 0.1));
  page.lineTo(At(b, 0.8, 0.28));
  page.lineTo(At(b, 0.8, 0.9));
  page.lineTo(At(b, 0.22, 0.9));
  page.closeSubpath();
  Fill(p, page, ink);
}

void New(QPainter& p, const QRectF& b, QColor ink) {
  Page(p, b, ink);
  // Painted after the page so that it lies on top. Both radii come from the width, which keeps the
  // star's proportions.
  Fill(p, StarPath(At(b, 0.5, 0.56), b.width() * 0.22, b.width() * 0.09), kSun);
}

void Open(QPainter& p, const QRectF& b, QColor) {
  QPainterPath back;
  // The corner radii of 2 are pixels, not fractions of b, so they look rounder in a small box.
  back.addRoundedRect(Part(b, 0.1, 0.22, 0.8, 0.62), 2, 2);
  Fill(p, back, QColor(236, 176, 70));
  QPainterPath front;
  // The front shares the back's lower edge at 0.22 + 0.62 = 0.84 and starts at 0.42, so a strip of
  // the darker back stays visible above it.
  front.moveTo(At(b, 0.18, 0.42));
  front.lineTo(At(b, 0.96, 0.42));
  front.lineTo(At(b, 0.84, 0.84));
  front.lineTo(At(b, 0.1, 0.84));
  front.closeSubpath();
  Fill(p, front, kSun);
}

void Save(QPainter& p, const QRectF& b, QColor) {
  QPainterPath disk;
  disk.addRoundedRect(Part(b, 0.14, 0.14, 0.72, 0.72), 2, 2);
  Fill(p, disk, kGrape);
  QPainterPath label;
  label.addRect(Part(b, 0.26, 0.5, 0.48, 0.3));
  Fill(p, label, Qt::white);
  QPainterPath slot;
  // The slot's top is the disk's own, 0.14, so it sits flush with the edge.
  slot.addRect(Part(b, 0.3, 0.14, 0.38, 0.2));
  Fill(p, slot, QColor(220, 220, 230));
}

void Pencil(QPainter& p, const QRectF& b, QColor) {
  QPainterPath body;
  body.moveTo(At(b, 0.16, 0.84));
  body.lineTo(At(b, 0.22, 0.64));
  body.lineTo(At(b, 0.68, 0.18));
  body.lineTo(At(b, 0.82, 0.32));
  body.lineTo(At(b, 0.36, 0.78));
  body.closeSubpath();
  Fill(p, body, kSun);
  QPainterPath tip;
  // The tip reuses three corners of the body and so covers its end exactly; moving one of them
  // means moving it in both paths.
  tip.moveTo(At(b, 0.16, 0.84));
  tip.lineTo(At(b, 0.22, 0.64));
  tip.lineTo(At(b, 0.36, 0.78));
  tip.closeSubpath();
  Fill(p, tip, QColor(240, 200, 160));
}

void Email(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath env;
  env.addRoundedRect(Part(b, 0.1, 0.24, 0.8, 0.54), 2, 2);
  Fill(p, env, ink);
  QPainterPath flap;
  flap.moveTo(At(b, 0.12, 0.28));
  flap.lineTo(At(b, 0.5, 0.56));
  flap.lineTo(At(b, 0.88, 0.28));
  // The flap is an open line and takes a fixed colour, because the ink is already used for the
  // envelope behind it.
  Line(p, flap, kBerry, Stroke(b) * 0.8);
}

// The disc takes the ink, so the text needs a colour of its own to show on it. ComicText centres
// the letter by its drawn outline.
void Letter(QPainter& p, const QRectF& b, QColor ink, const QString& text) {
  QPainterPath circle;
  circle.addEllipse(Part(b, 0.08, 0.08, 0.84, 0.84));
  Fill(p, circle, ink);
  QPainterPath t = ComicText(text, b, b.height() * 0.66);
  Fill(p, t, kSky.darker(140));
}

void Help(QPainter& p, const QRectF& b, QColor ink) { Letter(p, b, ink, "?"); }
void About(QPainter& p, const QRectF& b, QColor ink) { Letter(p, b, ink, "i"); }

void Demo(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath screen;
  screen.addRoundedRect(Part(b, 0.08, 0.14, 0.84, 0.6), 3, 3);
  Fill(p, screen, ink);
  Fill(p, TrianglePath(Part(b, 0.38, 0.28, 0.26, 0.32), 0), kBerry);
  QPainterPath stand;
  // The post starts at the screen's lower edge, 0.14 + 0.6 = 0.74, and the next moveTo begins the
  // foot as a separate line.
  stand.moveTo(At(b, 0.5, 0.74));
  stand.lineTo(At(b, 0.5, 0.88));
  stand.moveTo(At(b, 0.3, 0.9));
  stand.lineTo(At(b, 0.7, 0.9));
  Line(p, stand, ink, Stroke(b));
}

// CrossPath gives two open lines without any area to fill, so they are stroked.
void Cross(QPainter& p, const QRectF& b, QColor ink) { Line(p, CrossPath(Part(b, 0.24, 0.24, 0.52, 0.52)), ink, Stroke(b) * 1.4); }

void Maximize(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath s;
  s.addRect(Part(b, 0.22, 0.24, 0.56, 0.5));
  Line(p, s, ink, Stroke(b));
}

void Minimize(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath s;
  s.moveTo(At(b, 0.24, 0.74));
  s.lineTo(At(b, 0.76, 0.74));
  Line(p, s, ink, Stroke(b) * 1.4);
}

// Neither frame is filled, so the back one's lines remain visible where the front one overlaps
// them.
void Restore(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath back;
  back.addRect(Part(b, 0.34, 0.18, 0.46, 0.42));
  Line(p, back, ink, Stroke(b) * 0.8);
  QPainterPath front;
  front.addRect(Part(b, 0.2, 0.38, 0.46, 0.42));
  Line(p, front, ink, Stroke(b) * 0.8);
}

void Mic(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath head;
  head.addRoundedRect(Part(b, 0.36, 0.08, 0.28, 0.5), b.width() * 0.14, b.width() * 0.14);
  Fill(p, head, kRed);
  QPainterPath cup;
  cup.moveTo(At(b, 0.24, 0.42));
  // The control points lie at 0.78, but the curve's lowest point is 0.25 × 0.42 + 0.75 × 0.78 =
  // 0.69. The stem starts at 0.72, and the thickness of the lines bridges the gap.
  cup.cubicTo(At(b, 0.24, 0.78), At(b, 0.76, 0.78), At(b, 0.76, 0.42));
  cup.moveTo(At(b, 0.5, 0.72));
  cup.lineTo(At(b, 0.5, 0.9));
  cup.moveTo(At(b, 0.34, 0.9));
  cup.lineTo(At(b, 0.66, 0.9));
  Line(p, cup, ink, Stroke(b) * 0.8);
}

void Trash(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath can;
  can.moveTo(At(b, 0.26, 0.3));
  can.lineTo(At(b, 0.74, 0.3));
  can.lineTo(At(b, 0.68, 0.9));
  can.lineTo(At(b, 0.32, 0.9));
  can.closeSubpath();
  Fill(p, can, ink);
  QPainterPath lid;
  // The first line is the lid, set at 0.22 to leave a gap above the can at 0.3; the short one
  // above it is the grip.
  lid.moveTo(At(b, 0.18, 0.22));
  lid.lineTo(At(b, 0.82, 0.22));
  lid.moveTo(At(b, 0.42, 0.12));
  lid.lineTo(At(b, 0.58, 0.12));
  Line(p, lid, ink, Stroke(b));
}

// The handle goes first, so the ring is painted over its upper end. The sign sits in the middle of
// the lens: both centres are at 0.38, from 0.1 + 0.28 and 0.24 + 0.14.
void Magnifier(QPainter& p, const QRectF& b, QColor ink, bool plus) {
  QPainterPath glass;
  glass.addEllipse(Part(b, 0.1, 0.1, 0.56, 0.56));
  QPainterPath handle;
  handle.moveTo(At(b, 0.6, 0.6));
  handle.lineTo(At(b, 0.88, 0.88));
  Line(p, handle, ink, Stroke(b) * 1.6);
  Line(p, glass, ink, Stroke(b));
  const QRectF in = Part(b, 0.24, 0.24, 0.28, 0.28);
  Fill(p, plus ? PlusPath(in, Stroke(b)) : MinusPath(in, Stroke(b)), kSun);
}

void Speaker(QPainter& p, const QRectF& b, QColor ink, bool up) {
  // SpeakerPath takes positions in pixels, so the fractions are worked out here. The speaker ends
  // at 0.08 + 0.42 = 0.5 and the sign's box starts at 0.56, which leaves a gap between them.
  Fill(p, SpeakerPath(b.left() + b.width() * 0.08, b.center().y(), b.width() * 0.42, b.height() * 0.32), ink);
  const QRectF sign = Part(b, 0.56, 0.3, 0.38, 0.38);
  Fill(p, up ? PlusPath(sign, Stroke(b)) : MinusPath(sign, Stroke(b)), kSun);
}

void Scissors(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath blades;
  // The blades cross at about (0.5, 0.45), and each ends at the ring on the side opposite its tip.
  blades.moveTo(At(b, 0.2, 0.14));
  blades.lineTo(At(b, 0.7, 0.66));
  blades.moveTo(At(b, 0.8, 0.14));
  blades.lineTo(At(b, 0.3, 0.66));
  Line(p, blades, ink, Stroke(b));
  QPainterPath rings;
  rings.addEllipse(Part(b, 0.12, 0.64, 0.26, 0.26));
  rings.addEllipse(Part(b, 0.62, 0.64, 0.26, 0.26));
  Line(p, rings, kRed, Stroke(b) * 0.9);
}

void Wave(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath w;
  for (int i = 0; i <= 40; ++i) {
    const double x = i / 40.0;
    // Two full swings, faded to nothing at both ends by the second sine: y is 0.62 at x = 0.125
    // but swings out to 0.20 at x = 0.375, nearer the middle.
    const double y = 0.5 + 0.32 * std::sin(x * 4 * M_PI) * std::sin(x * M_PI);
    if (i == 0) w.moveTo(At(b, x, y)); else w.lineTo(At(b, x, y));
  }
  Line(p, w, ink, Stroke(b) * 0.8);
}

void Copy(QPainter& p, const QRectF& b, QColor ink) {
  // The rear page goes first and a little darker, so the front one stands out. Offset 0.16 and
  // size 0.84 add up to 1, so both pages' boxes stay within b.
  Page(p, Part(b, 0.16, 0.0, 0.84, 0.84), ink.darker(115));
  Page(p, Part(b, 0.0, 0.16, 0.84, 0.84), ink);
}

void All(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath arrows;
  arrows.moveTo(At(b, 0.1, 0.5));
  // The line ends inside the arrowheads, whose boxes span 0 to 0.22 and 0.78 to 1; painted
  // afterwards, they cover its ends.
  arrows.lineTo(At(b, 0.9, 0.5));
  Line(p, arrows, ink, Stroke(b));
  Fill(p, TrianglePath(Part(b, 0.0, 0.3, 0.22, 0.4), 2), ink);
  Fill(p, TrianglePath(Part(b, 0.78, 0.3, 0.22, 0.4), 0), ink);
}

void Picture(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath frame;
  frame.addRect(Part(b, 0.1, 0.16, 0.8, 0.68));
  Fill(p, frame, ink);
  QPainterPath hill;
  // The hills stand at 0.82, just above the frame's lower edge at 0.84, so a strip of the frame
  // shows beneath them.
  hill.moveTo(At(b, 0.12, 0.82));
  hill.lineTo(At(b, 0.4, 0.46));
  hill.lineTo(At(b, 0.6, 0.68));
  hill.lineTo(At(b, 0.72, 0.56));
  hill.lineTo(At(b, 0.88, 0.82));
  hill.closeSubpath();
  Fill(p, hill, kLeaf);
  QPainterPath sun;
  sun.addEllipse(Part(b, 0.62, 0.22, 0.16, 0.16));
  Fill(p, sun, kSun);
}

void DiceFace(QPainter& p, const QRectF& b, QColor ink) {
  QPainterPath cube;
  cube.addRoundedRect(Part(b, 0.12, 0.12, 0.76, 0.76), 3, 3);
  Fill(p, cube, ink);
  QPainterPath dots;
  // The element type is deduced from the first entry, which spells out std::pair; the other braces
  // convert to it.
  for (auto [x, y] : {std::pair{0.3, 0.3}, {0.5, 0.5}, {0.7, 0.7}, {0.7, 0.3}, {0.3, 0.7}})
    dots.addEllipse(At(b, x, y), b.width() * 0.06, b.width() * 0.06);
  Fill(p, dots, kBerry);
}

void Star(QPainter& p, const QRectF& b, QColor) {
  Fill(p, StarPath(b.center(), b.width() * 0.46, b.width() * 0.2), kSun);
}

void Tick(QPainter& p, const QRectF& b, QColor ink) { Line(p, TickPath(Part(b, 0.18, 0.24, 0.64, 0.52)), ink, Stroke(b) * 1.3); }

void Record(QPainter& p, const QRectF& b, QColor) {
  QPainterPath dot;
  dot.addEllipse(Part(b, 0.18, 0.18, 0.64, 0.64));
  Fill(p, dot, kRed);
}

// One and a half strokes thick, so 3 pixels in a box 22 wide.
void Plus(QPainter& p, const QRectF& b, QColor ink) { Fill(p, PlusPath(Part(b, 0.2, 0.2, 0.6, 0.6), Stroke(b) * 1.5), ink); }

}  // namespace

// Matches the exact lower-case spelling and returns a copy of the drawing function. Test the
// result before using it, as CandyButton does: calling an empty std::function throws
// std::bad_function_call.
Glyph GlyphNamed(std::string_view name) {
  // Built once, on the first call. std::less<> lets find take the string_view without making a
  // std::string. Magnifier and Speaker need a fourth argument, so lambdas fix it and give them the
  // Glyph signature.
  static const std::map<std::string, Glyph, std::less<>> glyphs = {
      {"play", Play},         {"stop", Stop},       {"brush", Brush},     {"eraser", Eraser},
      {"playtool", PlayTool}, {"note", Note},       {"new", New},         {"open", Open},
      {"save", Save},         {"pencil", Pencil},   {"email", Email},     {"help", Help},
      {"about", About},       {"demo", Demo},       {"cross", Cross},     {"maximize", Maximize},
      {"minimize", Minimize}, {"restore", Restore}, {"mic", Mic},         {"trash", Trash},
      {"zoomin", [](QPainter& p, const QRectF& b, QColor c) { Magnifier(p, b, c, true); }},
      {"zoomout", [](QPainter& p, const QRectF& b, QColor c) { Magnifier(p, b, c, false); }},
      {"volup", [](QPainter& p, const QRectF& b, QColor c) { Speaker(p, b, c, true); }},
      {"voldown", [](QPainter& p, const QRectF& b, QColor c) { Speaker(p, b, c, false); }},
      {"scissors", Scissors}, {"wave", Wave},       {"copy", Copy},       {"all", All},
      {"picture", Picture},   {"dice", DiceFace},       {"star", Star},       {"tick", Tick},
      {"record", Record},     {"plus", Plus},
  };
  auto it = glyphs.find(name);
  return it == glyphs.end() ? Glyph() : it->second;
}

}  // namespace skingen::composer
