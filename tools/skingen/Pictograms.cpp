// The pictograms: every command drawn on a 32 × 32 grid with strokes and filled shapes, in one
// colour with lighter marks, scaled to the square it is given. A family shares its base (a disk
// for the saves, a clipboard for the pastes, brackets for the selections, a lens for the views, a
// flag for the bookmarks, a loudspeaker for the volume) and its members differ by a small mark.
#include "Pictograms.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <string>

#include "editor/controls/TabMenuDesign.h"

namespace skingen {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kLine = 2.2;  // the usual stroke, in grid units
constexpr double kMark = 2.4;  // the marks' stroke
// The value is added to a pen's width, so it is shared between the two sides of the line: a mark
// clears 1.4 grid units beyond its own edge on each side.
constexpr double kCut = 2.8;   // how far a mark clears what lies under it

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                          static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                          static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// The drawing words of the pictograms, on the 32 × 32 grid.
class Sketch {
 public:
  // The painter is held by reference and must outlive the sketch; the inks are held by value. Each
  // drawing call sets its own pen and brush, so the calls leave nothing behind that the next one
  // depends on, and the composition mode is put back after every clearing.
  Sketch(QPainter& p, const PictogramInk& ink) : p_(p), ink_(ink) {}
  const PictogramInk& Ink() const { return ink_; }

  void Stroke(const QPainterPath& path, double width, QColor c, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(c, width, style, Qt::RoundCap, Qt::RoundJoin);
    // A round cap would lengthen each dash by half the pen width at both ends and eat into the
    // gaps, so broken lines get flat ends.
    if (style != Qt::SolidLine) pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
    // Without this the brush of an earlier Face or Body would fill the stroked path, open curves
    // included.
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
  }
  void Line(const QPainterPath& path, double width = kLine) { Stroke(path, width, ink_.line); }
  void Line(QPointF a, QPointF b, double width = kLine) { Line(Segment(a, b), width); }
  void Solid(const QPainterPath& path, QColor c) {
    // With no pen the shape covers exactly its path. Face and Body, which outline it as well,
    // reach half their pen width further out.
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
    p_.drawPath(path);
  }
  // A shape with its face filled and its outline drawn.
  void Face(const QPainterPath& path, double width = kLine) {
    // The outline is centred on the path, so at the usual 2.2 the shape grows by 1.1 units on
    // every side. Shapes placed near the edge of the 32 unit grid need that much room.
    p_.setPen(QPen(ink_.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(ink_.face);
    p_.drawPath(path);
  }
  // A shape filled with the line colour, outlined in it.
  void Body(const QPainterPath& path, double width = 1.0) {
    p_.setPen(QPen(ink_.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(ink_.line);
    p_.drawPath(path);
  }
  // A mark drawn as a stroke, the background cleared around it first.
  void MarkLine(const QPainterPath& path, double width = kMark) {
    // In this mode painting wipes the pixels to transparent wherever the pen passes, so the black
    // given to it never shows. It needs a target with an alpha channel, which DrawPictogram
    // provides as a separate layer. The mode has to go back to SourceOver before the mark itself
    // is painted, or the mark would be wiped too.
    p_.setCompositionMode(QPainter::CompositionMode_Clear);
    Stroke(path, width + kCut, Qt::black);
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Stroke(path, width, ink_.mark);
  }
  void MarkLine(QPointF a, QPointF b, double width = kMark) { MarkLine(Segment(a, b), width); }
  // A filled mark, the background cleared around it first.
  void MarkSolid(const QPainterPath& path) {
    p_.setCompositionMode(QPainter::CompositionMode_Clear);
    // The pen widens the wiped area past the outline of the shape by half of kCut. The mark
    // painted afterwards has no pen, so a clear rim of 1.4 units is left around it.
    p_.setPen(QPen(Qt::black, kCut, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::black);
    p_.drawPath(path);
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Solid(path, ink_.mark);
  }
  // A mark of strokes Lines (Width wide) and filled shapes Shapes, cleared around as one.
  void MarkShape(const QPainterPath& lines, double width, const QPainterPath& shapes) {
    // Both parts are wiped before either is painted. Marking them one after the other with
    // MarkLine and MarkSolid would let the rim of the second cut a gap into the first, and an
    // arrow's head would come loose from its shaft.
    p_.setCompositionMode(QPainter::CompositionMode_Clear);
    Stroke(lines, width + kCut, Qt::black);
    p_.setPen(QPen(Qt::black, kCut, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::black);
    p_.drawPath(shapes);
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Stroke(lines, width, ink_.mark);
    Solid(shapes, ink_.mark);
  }
  // Clears a region to what the pictogram stands on (a hole in a shape).
  void Clear(const QPainterPath& path) {
    // The hole goes through everything drawn so far, not just the last shape, so a hole must be
    // cut before anything that should be seen inside it is drawn.
    p_.setCompositionMode(QPainter::CompositionMode_Clear);
    Solid(path, Qt::black);
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  void Clip(const QRectF& r) { p_.setClipRect(r, Qt::IntersectClip); }
  void Save() { p_.save(); }
  void Restore() { p_.restore(); }

  static QPainterPath Segment(QPointF a, QPointF b) {
    QPainterPath path(a);
    path.lineTo(b);
    return path;
  }

 private:
  QPainter& p_;
  PictogramInk ink_;
};

// ---- Shapes ------------------------------------------------------------------------------------

QPainterPath Poly(std::initializer_list<QPointF> points, bool closed = true) {
  // Points are joined in the order given. Closed shapes suit Face, Body and the solid marks;
  // brackets, ticks and folds pass false so that no line runs back from the last point to the
  // first.
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) path.moveTo(pt);
    else path.lineTo(pt);
    first = false;
  }
  if (closed) path.closeSubpath();
  return path;
}

QPainterPath Circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A wave across R whose height at T (0 to 1) is Shape(T), from -1 to 1.
QPainterPath Curve(const QRectF& r, const std::function<double(double)>& shape, int samples = 64) {
  // Samples counts the steps, so there is one point more than that and both edges of R are
  // reached. Waves with many cycles need a higher count: six cycles over the usual 64 steps leave
  // fewer than 11 steps for each cycle.
  QPainterPath path;
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    // The grid's Y grows downwards, hence the minus: for R from Y 5 to 27 a height of 1 lands at
    // 16 - 11 = 5, the top edge, and -1 at the bottom edge. Heights beyond that range leave R.
    const QPointF pt(r.left() + t * r.width(), r.center().y() - shape(t) * r.height() / 2);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  return path;
}

QPainterPath Sine(const QRectF& r, double cycles, double phase = 0) {
  // Phase counts in whole cycles, not in radians, so 0.25 starts the wave at its crest.
  return Curve(r, [=](double t) { return std::sin((t * cycles + phase) * 2 * kPi); });
}

// A noisy line across R, the same on every machine.
QPainterPath NoiseLine(const QRectF& r) {
  // Fixed heights rather than random numbers, so repeated runs draw the same line. They swing to
  // both sides of the middle line and stay within -1 to 1, which keeps the line inside R.
  static const double kHeights[] = {0.1, 0.7, -0.5, 0.95, -0.85, 0.35, -0.7, 1.0, -0.4, 0.5, -1.0,
                                    0.75, -0.3, 0.85, -0.65, 0.25, -0.95, 0.6, -0.2, 0.45, -0.1};
  const int n = static_cast<int>(std::size(kHeights));
  QPainterPath path;
  for (int i = 0; i < n; ++i) {
    // Dividing by the number of gaps, one less than the number of heights, puts the first point on
    // the left edge and the last on the right edge.
    const QPointF pt(r.left() + r.width() * i / (n - 1), r.center().y() - kHeights[i] * r.height() / 2);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  return path;
}

QPainterPath Arrowhead(QPointF tip, QPointF direction, double size) {
  // The direction may have any length but not zero, as it is divided by its length here. Callers
  // can therefore pass the difference of two points as it is.
  const double len = std::hypot(direction.x(), direction.y());
  const QPointF u = direction / len, n(-u.y(), u.x());
  // The point lies a little past Tip and the base one Size behind it. At size 6 the head reaches
  // 0.9 units beyond Tip, starts 6 units before it and is 7.44 units wide.
  return Poly({tip + u * size * 0.15, tip - u * size + n * size * 0.62, tip - u * size - n * size * 0.62});
}

// An arrow from A to B: a shaft and a solid head.
void Arrow(Sketch& s, QPointF a, QPointF b, bool mark, double width = kMark, double head = 6) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  // The shaft stops short of B so that its round end is hidden in the head and does not blunt the
  // point. With a head of 6 it ends 4.2 units before B, which is 1.8 units inside the head. A and
  // B must differ, as the length between them is a divisor.
  const QPointF end = b - d / len * head * 0.7;
  if (mark) {
    s.MarkShape(Sketch::Segment(a, end), width, Arrowhead(b, d, head));
  } else {
    s.Line(a, end, width);
    s.Solid(Arrowhead(b, d, head), s.Ink().line);
  }
}

// An arrow with a head at both ends.
void DoubleArrow(Sketch& s, QPointF a, QPointF b, bool mark, double width = kMark, double head = 6) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = d / len;
  if (mark) {
    // The two heads go into one path so that MarkShape wipes around the shaft and both heads
    // before painting any of them. Each shaft end stops 0.7 of a head before its tip, as in Arrow.
    QPainterPath heads = Arrowhead(b, d, head);
    heads.addPath(Arrowhead(a, -d, head));
    s.MarkShape(Sketch::Segment(a + u * head * 0.7, b - u * head * 0.7), width, heads);
  } else {
    s.Line(a + u * head * 0.7, b - u * head * 0.7, width);
    s.Solid(Arrowhead(b, d, head), s.Ink().line);
    s.Solid(Arrowhead(a, -d, head), s.Ink().line);
  }
}

void Page(Sketch& s, const QRectF& r, double fold = 5) {
  // The upper right corner is cut off by Fold units both ways, and the open line drawn afterwards
  // shows the flap turned down. For a page 17 wide at (6, 3) with fold 5 the cut runs from (18, 3)
  // to (23, 8).
  s.Face(Poly({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold), r.bottomRight(),
               r.bottomLeft()}));
  s.Line(Poly({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
               QPointF(r.right(), r.top() + fold)},
              false),
         1.6);
}

void Folder(Sketch& s, const QRectF& r) {
  const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
  // The sizes are shares of R, so the folder keeps its look at any proportion: the tab takes 36 %
  // of the width, slopes down until 46 %, and the body starts 18 % below the top.
  s.Face(Poly({QPointF(l, r.bottom()), QPointF(l, t), QPointF(l + w * 0.36, t), QPointF(l + w * 0.46, t + h * 0.18),
               QPointF(r.right(), t + h * 0.18), r.bottomRight()}));
  s.Line(QPointF(l, t + h * 0.34), QPointF(r.right(), t + h * 0.34), 1.6);
}

void OpenFolder(Sketch& s, const QRectF& r) {
  const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
  s.Face(Poly({QPointF(l, r.bottom()), QPointF(l, t), QPointF(l + w * 0.36, t), QPointF(l + w * 0.46, t + h * 0.18),
               QPointF(r.right() - w * 0.1, t + h * 0.18), QPointF(r.right() - w * 0.1, t + h * 0.38)}));
  // The front panel leans to the right and is drawn last because it covers the slanting edge that
  // closes the back. It reaches 4 % of the width past R: with R from X 3 to 28 it ends at 29,
  // before its outline is counted.
  s.Body(Poly({QPointF(l, r.bottom()), QPointF(l + w * 0.2, t + h * 0.42), QPointF(r.right() + w * 0.04, t + h * 0.42),
               QPointF(r.right() - w * 0.14, r.bottom())}));
}

// A floppy disk: its body, its shutter at the top and its label at the bottom.
void Disk(Sketch& s, const QRectF& r) {
  // The order matters: the body is the ground, the shutter lies on it, and the slot is then cut
  // through both. Everything is a share of R, so SaveWith can use a smaller disk than the plain
  // save does.
  const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
  s.Face(Poly({r.topLeft(), QPointF(r.right() - w * 0.2, t), QPointF(r.right(), t + h * 0.2), r.bottomRight(),
               r.bottomLeft()}));
  s.Body(Rounded(QRectF(l + w * 0.26, t + 1, w * 0.42, h * 0.3), 0.8));
  // The slot is cut right through, so what the pictogram stands on shows in it rather than the
  // colour of the disk's face.
  s.Clear(QPainterPath([&] {
    QPainterPath slot;
    slot.addRect(QRectF(l + w * 0.52, t + h * 0.07, w * 0.09, h * 0.17));
    return slot;
  }()));
  // The unit taken off the height keeps the label's lower line apart from the disk's own bottom
  // edge.
  s.Line(Rounded(QRectF(l + w * 0.2, t + h * 0.56, w * 0.6, h * 0.44 - 1), 0.8), 1.6);
}

void Clipboard(Sketch& s, const QRectF& r) {
  s.Face(Rounded(r, 2.2));
  // The clip starts 2 units above R, so R needs free space over it: PasteWith puts the board at Y
  // 4 and the clip then begins at Y 2.
  s.Body(Rounded(QRectF(r.center().x() - r.width() * 0.22, r.top() - 2, r.width() * 0.44, 5), 1.5));
}

// Selection brackets at the left and right edges of R; Left and Right say which are marks.
void Brackets(Sketch& s, const QRectF& r, bool leftMark = false, bool rightMark = false, double width = kLine) {
  // The arms are at most 4 units and at most 30 % of the width, so the two brackets together cover
  // no more than 60 % of a narrow box and stay open in the middle.
  const double arm = std::min(4.0, r.width() * 0.3);
  const QPainterPath left = Poly({QPointF(r.left() + arm, r.top()), r.topLeft(), r.bottomLeft(),
                                  QPointF(r.left() + arm, r.bottom())},
                                 false);
  const QPainterPath right = Poly({QPointF(r.right() - arm, r.top()), r.topRight(), r.bottomRight(),
                                   QPointF(r.right() - arm, r.bottom())},
                                  false);
  // A marked bracket is drawn 0.6 wider, 2.8 instead of the usual 2.2, to stand out from an
  // unmarked one as well by weight as by colour. Its wiped rim cuts into whatever was drawn there
  // before, so the contents a marked bracket should trim come first.
  if (leftMark) s.MarkLine(left, width + 0.6);
  else s.Line(left, width);
  if (rightMark) s.MarkLine(right, width + 0.6);
  else s.Line(right, width);
}

void MarkBrackets(Sketch& s, const QRectF& r) {
  // The smaller companion of Brackets, for boxes that sit on another drawing: both sides are marks
  // with a fixed stroke of 2. A box 11 wide gets arms of 3.3 units, one 14 wide gets 3.5.
  const double arm = std::min(3.5, r.width() * 0.3);
  s.MarkLine(Poly({QPointF(r.left() + arm, r.top()), r.topLeft(), r.bottomLeft(), QPointF(r.left() + arm, r.bottom())},
                  false),
             2.0);
  s.MarkLine(Poly({QPointF(r.right() - arm, r.top()), r.topRight(), r.bottomRight(),
                   QPointF(r.right() - arm, r.bottom())},
                  false),
             2.0);
}

// The mouse pointer, its tip at Tip, Size 1 about 10 × 15 units.
void Pointer(Sketch& s, QPointF tip, double size = 1) {
  // The outline is given for size 1 with the tip at the origin, so scaling leaves the tip in place
  // and moving by Tip puts it exactly where the caller asked.
  QPolygonF shape({{0, 0}, {0, 13}, {3.2, 10}, {5.6, 15.2}, {7.8, 14.2}, {5.5, 9.2}, {9.6, 9.2}});
  QPainterPath path;
  for (QPointF& pt : shape) pt = tip + pt * size;
  path.addPolygon(shape);
  // A polygon is added to a path as an open line. Closing it gives the edge back to the tip an
  // outline too, so the cleared rim runs all the way round.
  path.closeSubpath();
  s.MarkSolid(path);
}

void Eye(Sketch& s, QPointF c, double w, bool mark = true) {
  QPainterPath lid(QPointF(c.x() - w / 2, c.y()));
  // A quadratic curve reaches half way to its control point, so the lid rises 0.31 of W above the
  // centre and falls as far below it. An eye 15 wide is 9.3 high.
  lid.quadTo(c.x(), c.y() - w * 0.62, c.x() + w / 2, c.y());
  lid.quadTo(c.x(), c.y() + w * 0.62, c.x() - w / 2, c.y());
  if (mark) {
    s.MarkLine(lid, 2.0);
    // Painted without clearing on purpose: at W 15 the pupil has radius 2.55 and its rim would
    // reach 3.95, while the inner edge of the lid is 3.65 from the centre. MarkSolid would cut the
    // lid open.
    s.Solid(Circle(c, w * 0.17), s.Ink().mark);
  } else {
    s.Line(lid, 2.0);
    s.Solid(Circle(c, w * 0.17), s.Ink().line);
  }
}

QPainterPath PlayTriangle(const QRectF& r) {
  return Poly({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()});
}

QPainterPath PlusPath(QPointF c, double a) {
  // A is half the length of each bar. This is two separate lines without an area, so it has to be
  // stroked; a fill would show nothing.
  QPainterPath path(QPointF(c.x() - a, c.y()));
  path.lineTo(c.x() + a, c.y());
  path.moveTo(c.x(), c.y() - a);
  path.lineTo(c.x(), c.y() + a);
  return path;
}

QPainterPath CrossMark(QPointF c, double a) {
  // A is the reach along each axis from the centre, so a cross with A 5 fills a box of 10 × 10
  // before its stroke is counted. Like the plus, it is made to be stroked.
  QPainterPath path(c - QPointF(a, a));
  path.lineTo(c + QPointF(a, a));
  path.moveTo(c + QPointF(a, -a));
  path.lineTo(c + QPointF(-a, a));
  return path;
}

QPainterPath CheckPath(QPointF c, double a) {
  // The low point lies left of the centre and the right end rises above it, so the tick takes 2 ×
  // A in width and 1.5 × A in height.
  return Poly({c + QPointF(-a, 0), c + QPointF(-a * 0.3, a * 0.7), c + QPointF(a, -a * 0.8)}, false);
}

// A four-pointed sparkle, the sign of something new.
QPainterPath Sparkle(QPointF c, double a) {
  QPainterPath path(QPointF(c.x(), c.y() - a));
  // The centre serves as control point for all four sides and pulls them inwards. Half way along a
  // side the curve is a quarter of A from the centre on each axis, 1.75 units for a sparkle of 7,
  // which gives the thin points.
  path.quadTo(c, QPointF(c.x() + a, c.y()));
  path.quadTo(c, QPointF(c.x(), c.y() + a));
  path.quadTo(c, QPointF(c.x() - a, c.y()));
  path.quadTo(c, QPointF(c.x(), c.y() - a));
  path.closeSubpath();
  return path;
}

// A question mark of height 2 × A around C, as a stroke and a dot.
void QuestionMark(Sketch& s, QPointF c, double a, double width) {
  QPainterPath hook(QPointF(c.x() - a * 0.55, c.y() - a * 0.45));
  hook.cubicTo(c.x() - a * 0.55, c.y() - a * 1.1, c.x() + a * 0.6, c.y() - a * 1.1, c.x() + a * 0.6, c.y() - a * 0.45);
  hook.cubicTo(c.x() + a * 0.6, c.y() - a * 0.05, c.x(), c.y() + a * 0.05, c.x(), c.y() + a * 0.4);
  s.MarkLine(hook, width);
  // The dot comes after the hook, so its rim trims the hook's lower end and keeps the two apart.
  // With A 8.5, width 3.2 and the centre at Y 15 the hook ends at about 20, the dot starts at 20.5
  // and its rim already starts at 19.1.
  s.MarkSolid(Circle(QPointF(c.x(), c.y() + a * 0.88), width * 0.62));
}

void Keyboard(Sketch& s, const QRectF& r) {
  s.MarkLine(Rounded(r, 1.5), 1.6);
  // Two units on each side are left for the frame and the rest is split into four columns. A
  // keyboard 15 wide has columns of 2.75 and keys of 1.75.
  const double kw = (r.width() - 4) / 4;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k)
      s.Solid(Rounded(QRectF(r.left() + 2 + k * kw + 0.5, r.top() + 2 + row * 2.6, kw - 1, 1.7), 0.3), s.Ink().mark);
  // The long bar spans the two middle columns and is placed from the bottom edge, unlike the rows
  // above it, which count from the top.
  s.Solid(Rounded(QRectF(r.left() + 2 + kw, r.bottom() - 2.6, kw * 2, 1.4), 0.3), s.Ink().mark);
}

// A flag on its pole: the pole at X from Top to Bottom, the cloth Width × Height.
void Flag(Sketch& s, double x, double top, double bottom, double width, double height, bool mark = false) {
  QPainterPath cloth(QPointF(x, top));
  cloth.cubicTo(x + width * 0.35, top - 2.2, x + width * 0.65, top + 2.2, x + width, top);
  cloth.lineTo(x + width, top + height);
  // The lower edge is traced back from right to left with the same bends as the upper one, so the
  // cloth waves but keeps its height everywhere.
  cloth.cubicTo(x + width * 0.65, top + height + 2.2, x + width * 0.35, top + height - 2.2, x, top + height);
  cloth.closeSubpath();
  if (mark) {
    // Pole and cloth are cleared as one shape. The cloth starts on the pole, and clearing them
    // separately would cut them apart.
    s.MarkShape(Sketch::Segment(QPointF(x, top), QPointF(x, bottom)), 1.8, cloth);
  } else {
    s.Line(QPointF(x, top), QPointF(x, bottom), 2.4);
    s.Body(cloth);
  }
}

// A magnifying lens: its glass around C and its handle to the lower right.
void Lens(Sketch& s, QPointF c = QPointF(13, 13), double r = 9.5) {
  // A unit vector to the lower right, written out as half the square root of two. The handle runs
  // 10.5 to 18 units from the centre of the usual lens, which puts its far end near (25.7, 25.7).
  const QPointF u(0.7071, 0.7071);
  s.Line(c + u * (r + 1), c + u * (r + 8.5), 4.6);
  // The glass is drawn after the handle. Marks belonging to a view go on top of it, so callers
  // draw the lens first.
  s.Face(Circle(c, r), 2.4);
}

void Speaker(Sketch& s, double left, double cy, double size) {
  s.Body(SpeakerPath(left, cy, size, size * 0.95), 1.4);
}

void SpeakerWaves(Sketch& s, QPointF c, int count, bool mark = false) {
  for (int i = 1; i <= count; ++i) {
    QPainterPath arc;
    // The arcs share a centre and stand 3.2 units apart, so four of them reach 12.8 units from it.
    const double r = 3.2 * i;
    // A new path starts at the origin and arcTo draws a line from there to the arc's beginning, so
    // the path has to be moved onto the arc first. Angles run counter-clockwise: from 45 degrees
    // back by 90 gives an arc that opens to the right.
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45, -90);
    if (mark) s.MarkLine(arc, 2.0);
    else s.Line(arc, 2.0);
  }
}

// An eighth note, its head's centre at C.
void Note(Sketch& s, QPointF c, double a, bool mark) {
  QPainterPath head;
  head.addEllipse(c, a * 0.55, a * 0.42);
  // Everything hangs on A: the stem rises 2 × A above the head and the flag ends 1.3 × A to its
  // right. For the mp3 save, A 4.8 with the head at Y 26.5 puts the top of the stem at 16.9.
  QPainterPath stem(QPointF(c.x() + a * 0.5, c.y()));
  stem.lineTo(c.x() + a * 0.5, c.y() - a * 2);
  stem.quadTo(c.x() + a * 0.7, c.y() - a * 1.2, c.x() + a * 1.3, c.y() - a * 1.1);
  if (mark) {
    s.MarkShape(stem, 1.8, head);
  } else {
    s.Line(stem, 2.0);
    s.Body(head);
  }
}

// A pencil, its point at Tip, lying towards the upper right.
void Pencil(Sketch& s, QPointF tip, double length) {
  // U points along the pencil and N across it; both are close to length 1 and stand at right
  // angles, so the distances below are in grid units. The Y of U is negative because up is towards
  // smaller values.
  const QPointF u(0.64, -0.77), n(0.77, 0.64);
  const double half = 2.1;
  const QPointF cone = tip + u * 4.5;
  const QPointF end = tip + u * length;
  s.MarkSolid(Poly({tip, cone + n * half, end + n * half, end - n * half, cone - n * half}));
  // A thin line in the line colour where the cone meets the shaft; the pencil is otherwise one
  // flat mark. It has to follow MarkSolid, which wipes the area first.
  s.Line(cone + n * half, cone - n * half, 1.0);
}

void Gear(Sketch& s, QPointF c, double outer, double inner, int teeth) {
  QPainterPath path;
  // Each tooth takes four steps, two on the outer radius and two on the inner one. With 8 teeth
  // that makes 32 steps of 11.25 degrees, so tooth and gap are equally wide.
  const int steps = teeth * 4;
  for (int i = 0; i < steps; ++i) {
    const double a = (i - 0.5) * 2 * kPi / steps;
    const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    const QPointF pt1 = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    const QPointF pt2 = c + QPointF(std::cos(a + 2 * kPi / steps) * r, std::sin(a + 2 * kPi / steps) * r);
    if (i == 0) path.moveTo(pt1);
    else path.lineTo(pt1);
    path.lineTo(pt2);
  }
  path.closeSubpath();
  s.Body(path, 1.2);
  // The hub is cut through after the body is filled, so the ground shows in it.
  s.Clear(Circle(c, inner * 0.42));
}

// A decaying wave (a plucked sound) across R; Growing plays it backwards.
QPainterPath Pluck(const QRectF& r, bool growing) {
  return Curve(r, [growing](double t) {
    const double u = growing ? 1 - t : t;
    // One and a half cycles that fade to about a fifth, exp(-1.6) = 0.2, at the far end. Running U
    // from 1 to 0 reverses both the wave and its fading, so the two directions are exact mirror
    // images.
    return std::sin(u * 1.5 * 2 * kPi) * std::exp(-u * 1.6);
  });
}

// A sound block: a wave, flat, wave across R with the flat part from A to B.
void WaveGapWave(Sketch& s, const QRectF& r, double a, double b, bool gapDashed) {
  const double amp = r.height();
  s.Line(Sine(QRectF(r.left(), r.top(), a - r.left(), amp), 1.25));
  // The first wave ends at A on a crest after 1.25 cycles; the quarter phase lets this one start
  // on a crest at B and end on the middle line. With parts of equal width the two sides mirror
  // each other around the gap.
  s.Line(Sine(QRectF(b, r.top(), r.right() - b, amp), 1.25, 0.25));
  // The flat part is stroked without clearing, so it does not wipe the ends of the waves it
  // touches. Dotted in the mark colour it stands for a gap to be removed, solid for one that
  // belongs to the sound.
  s.Stroke(Sketch::Segment(QPointF(a, r.center().y()), QPointF(b, r.center().y())), kLine,
           gapDashed ? s.Ink().mark : s.Ink().line, gapDashed ? Qt::DotLine : Qt::SolidLine);
}

// ---- The pictures ------------------------------------------------------------------------------

// Every save: the disk at the upper left and its mark at the lower right.
void SaveWith(Sketch& s, Pictogram id) {
  // The disk takes 21 units here against 24 for the plain save, which leaves the lower right
  // corner to the mark. The marks overlap the disk and clear their own rim in it, so the disk has
  // to be drawn first. A pictogram outside the list gets the bare disk.
  Disk(s, QRectF(3, 3, 21, 21));
  switch (id) {
    case Pictogram::SaveAs: Pencil(s, QPointF(17, 29), 15); break;
    case Pictogram::SaveSelected: MarkBrackets(s, QRectF(17, 18, 13, 11)); break;
    case Pictogram::SaveBookmarkParts: Flag(s, 20, 16, 30, 10, 7, true); break;
    case Pictogram::SaveMp3: Note(s, QPointF(21.5, 26.5), 4.8, true); break;
    case Pictogram::ExportWma: Arrow(s, QPointF(17, 29), QPointF(30, 16), true, 2.6, 7); break;
    default: break;
  }
}

void PasteWith(Sketch& s, Pictogram id) {
  Clipboard(s, QRectF(5, 4, 22, 26));
  // Two units below the middle of the board, to keep the marks centred in the part that the clip
  // leaves free.
  const QPointF c(16, 19);
  switch (id) {
    case Pictogram::PasteReplace:
      Arrow(s, QPointF(10, 15.5), QPointF(22.5, 15.5), true, 2.0, 4.5);
      Arrow(s, QPointF(22, 23), QPointF(9.5, 23), true, 2.0, 4.5);
      break;
    case Pictogram::PasteInsert:
      // The arrow points at the gap in the line below it: the two pieces end at X 13 and start
      // again at X 19, on either side of the arrow at 16.
      Arrow(s, QPointF(16, 10), QPointF(16, 22), true, 2.2, 5);
      s.MarkLine(QPointF(9, 26), QPointF(13, 26), 2.0);
      s.MarkLine(QPointF(19, 26), QPointF(23, 26), 2.0);
      break;
    case Pictogram::PasteMultiInsert:
      // The same picture with two arrows: the line is broken from 10 to 14 and from 18 to 22, so
      // that each arrow, at 12 and at 20, stands over the middle of a gap.
      Arrow(s, QPointF(12, 10), QPointF(12, 21), true, 2.0, 4.5);
      Arrow(s, QPointF(20, 10), QPointF(20, 21), true, 2.0, 4.5);
      s.MarkLine(QPointF(8.5, 26), QPointF(10, 26), 2.0);
      s.MarkLine(QPointF(14, 26), QPointF(18, 26), 2.0);
      s.MarkLine(QPointF(22, 26), QPointF(23.5, 26), 2.0);
      break;
    case Pictogram::PasteMix: s.MarkLine(PlusPath(c, 5.5), 2.8); break;
    case Pictogram::PasteModulate: s.MarkLine(Sine(QRectF(8.5, 14, 15, 10), 1.5), 2.2); break;
    case Pictogram::PasteCrossFade: s.MarkLine(CrossMark(c, 5), 2.6); break;
    case Pictogram::PasteNew: s.MarkSolid(Sparkle(c, 7)); break;
    default: break;
  }
}

// The hooked arrow of Undo on the circle Circle, turning back to the left.
void UndoArrow(Sketch& s, const QRectF& circle, double width, bool mark = false) {
  QPainterPath arc;
  // Starts at the lower right, 50 degrees below the horizontal, and runs 220 degrees
  // counter-clockwise over the top to 170 degrees, just before the leftmost point.
  arc.arcMoveTo(circle, -50);
  arc.arcTo(circle, -50, 220);
  const QPointF end(circle.left(), circle.center().y());
  // The head points straight down at the leftmost point of the circle and hides the end of the
  // arc. For the plain undo, circle (7, 6, 20, 20) and width 3, its tip is aimed at Y 19.3 and its
  // base is at 11.5, while the arc ends at about 14.3.
  const QPainterPath head = Arrowhead(end + QPointF(0, width * 1.1), QPointF(0, 1), width * 2.6);
  if (mark) {
    s.MarkShape(arc, width, head);
  } else {
    s.Line(arc, width);
    s.Solid(head, s.Ink().line);
  }
}

void SelectWith(Sketch& s, Pictogram id) {
  // One box for nearly all members, so that the brackets stay in place from one button to the next
  // and just the mark inside changes. The brackets come first, as the marks may reach over them.
  const QRectF box(4, 6, 24, 20);
  switch (id) {
    case Pictogram::SelectReset: Brackets(s, box); s.MarkLine(CrossMark(box.center(), 5), 2.6); break;
    case Pictogram::SelectEnterValues: Brackets(s, box); Keyboard(s, QRectF(8.5, 11, 15, 10)); break;
    case Pictogram::SelectMouse: Brackets(s, box); Pointer(s, QPointF(12, 9), 1.05); break;
    // One bracket alone is a mark here, the one this command moves; the pointer stands beside it.
    // The next case does the same for the right side.
    case Pictogram::SelectStartMouse: Brackets(s, box, true, false); Pointer(s, QPointF(9, 11), 0.9); break;
    case Pictogram::SelectEndMouse: Brackets(s, box, false, true); Pointer(s, QPointF(16, 11), 0.9); break;
    case Pictogram::SelectPrevious: {
      Brackets(s, box);
      UndoArrow(s, QRectF(10, 9.5, 13, 13), 2.6, true);
      break;
    }
    case Pictogram::SelectAll:
      s.Line(Sine(QRectF(5, 9, 22, 14), 2.5), 2.0);
      // A wider box than the shared one, so that the brackets enclose the whole wave, with both
      // sides as marks.
      Brackets(s, QRectF(2, 4, 28, 24), true, true);
      break;
    case Pictogram::SelectView: Brackets(s, box); Eye(s, box.center(), 15); break;
    case Pictogram::SelectPlay: Brackets(s, box); s.MarkSolid(PlayTriangle(QRectF(12, 10, 10, 12))); break;
    case Pictogram::SelectBookmark: Brackets(s, box); Flag(s, 12, 10, 23, 9, 6.5, true); break;
    default: break;
  }
}

void LensWith(Sketch& s, Pictogram id) {
  // The glass comes first and the marks are centred on it. The pointers of the first two cases
  // start at (19, 16) and run over the rim and the handle, where their cleared edge keeps them
  // readable.
  Lens(s);
  const QPointF c(13, 13);
  switch (id) {
    case Pictogram::ZoomMouseSelect:
      MarkBrackets(s, QRectF(8, 9, 10, 8));
      Pointer(s, QPointF(19, 16), 0.85);
      break;
    case Pictogram::ZoomInOutClick:
      s.MarkLine(PlusPath(QPointF(10, 10.5), 2.6), 2.0);
      s.MarkLine(Sketch::Segment(QPointF(13.5, 16), QPointF(18, 16)), 2.0);
      Pointer(s, QPointF(19, 16), 0.85);
      break;
    case Pictogram::ViewOneToOne:
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) s.Solid(QPainterPath([&] {
            QPainterPath sq;
            // Four squares of 3.8 units, 4.8 apart, filling 8.5 to 17.1 both ways around the
            // centre of the glass. The gap of 1 unit is narrower than a clearing rim, which is why
            // they are painted with Solid.
            sq.addRect(QRectF(8.5 + i * 4.8, 8.5 + j * 4.8, 3.8, 3.8));
            return sq;
          }()), s.Ink().mark);
      break;
    case Pictogram::ViewPlaying: s.MarkSolid(PlayTriangle(QRectF(9.5, 8, 9, 10))); break;
    case Pictogram::GoToBookmark: Flag(s, 9.5, 7.5, 19, 8, 5.5, true); break;
    case Pictogram::ViewPrevious: s.MarkSolid(Poly({QPointF(17.5, 7.5), QPointF(8, 13), QPointF(17.5, 18.5)})); break;
    case Pictogram::ZoomIn: s.MarkLine(PlusPath(c, 5), 2.8); break;
    case Pictogram::ZoomOut: s.MarkLine(Sketch::Segment(QPointF(8, 13), QPointF(18, 13)), 2.8); break;
    case Pictogram::ViewAll:
      DoubleArrow(s, QPointF(7.5, 13), QPointF(18.5, 13), true, 1.8, 4.5);
      s.MarkLine(QPointF(6.5, 9), QPointF(6.5, 17), 1.6);
      s.MarkLine(QPointF(19.5, 9), QPointF(19.5, 17), 1.6);
      break;
    case Pictogram::ViewSelection: MarkBrackets(s, QRectF(7.5, 8.5, 11, 9)); break;
    default: break;
  }
}

void BookmarkWith(Sketch& s, Pictogram id) {
  Flag(s, 6, 4, 29, 13, 9);
  // The picture has three places: the flag at the left, a large mark at the lower right for what
  // the bookmark comes from, and this small badge at the upper right for adding or deleting.
  const QPointF badge(26, 7.5);
  const QRectF source(15, 17, 15, 12);
  switch (id) {
    case Pictogram::AddSelectionBookmark: MarkBrackets(s, source.adjusted(1, 0, -1, 0)); break;
    case Pictogram::AddViewBookmark: Eye(s, source.center(), 13); break;
    case Pictogram::AddPlayedBookmark: s.MarkSolid(PlayTriangle(QRectF(18, 17, 10, 12))); break;
    case Pictogram::AddValueBookmark: Keyboard(s, QRectF(14.5, 18, 16, 10)); break;
    // The same brackets as for adding a selection; what tells the two apart is the badge drawn
    // after the switch, a cross here and a plus there.
    case Pictogram::DeleteSelectedBookmarks: MarkBrackets(s, source.adjusted(1, 0, -1, 0)); break;
    case Pictogram::DeleteBookmark: s.MarkLine(CrossMark(QPointF(23, 23), 5), 2.8); break;
    case Pictogram::ManageBookmarks:
      for (int i = 0; i < 3; ++i) {
        s.MarkSolid(Circle(QPointF(16.5, 18 + i * 5), 1.3));
        s.MarkLine(QPointF(20, 18 + i * 5), QPointF(29, 18 + i * 5), 2.0);
      }
      break;
    default: break;
  }
  // The plus is added in one place for the four commands that add, so a new command of that kind
  // must be listed here as well as in the switch.
  const bool add = id == Pictogram::AddSelectionBookmark || id == Pictogram::AddViewBookmark ||
                   id == Pictogram::AddPlayedBookmark || id == Pictogram::AddValueBookmark;
  if (add) s.MarkLine(PlusPath(badge, 4), 2.6);
  if (id == Pictogram::DeleteSelectedBookmarks) s.MarkLine(CrossMark(badge, 3.5), 2.6);
}

// How the bookmark parts show on the wave: nothing, mountains, dotted lines, with remarks.
void BookmarkShow(Sketch& s, Pictogram id) {
  switch (id) {
    case Pictogram::HideBookmarks:
      Eye(s, QPointF(16, 16), 24, false);
      // Drawn after the eye, so its cleared rim cuts the eye in two and the stroke reads as
      // crossing it out.
      s.MarkLine(QPointF(6, 27), QPointF(26, 5), 2.6);
      break;
    case Pictogram::BookmarksAsMountains:
      s.Face(Poly({QPointF(2, 27), QPointF(11, 11), QPointF(17, 20), QPointF(22, 7), QPointF(30, 27)}));
      s.MarkLine(Poly({QPointF(8.5, 15.5), QPointF(11, 11), QPointF(13.5, 15.5)}, false), 1.8);
      s.MarkLine(Poly({QPointF(19.5, 12), QPointF(22, 7), QPointF(24.5, 12)}, false), 1.8);
      break;
    case Pictogram::BookmarksAsDots:
      s.Line(Sine(QRectF(3, 9, 26, 14), 2.2), 2.0);
      for (double x : {9.0, 23.0})
        for (int i = 0; i < 7; ++i) s.MarkSolid(Circle(QPointF(x, 3.5 + i * 4.2), 1.15));
      break;
    case Pictogram::BookmarkRemarks: {
      QPainterPath bubble = Rounded(QRectF(3, 4, 26, 18), 4);
      bubble.moveTo(9, 21);
      bubble.lineTo(8, 29);
      bubble.lineTo(16, 21);
      // The tail is a second outline that overlaps the bubble. Merging the two leaves one outline
      // around both; otherwise the bubble's lower edge would be drawn across the root of the tail.
      s.Face(bubble.simplified());
      for (int i = 0; i < 3; ++i) s.MarkLine(QPointF(8, 9 + i * 4.5), QPointF(i == 2 ? 17 : 24, 9 + i * 4.5), 1.9);
      break;
    }
    default: break;
  }
}

// Chooses the drawing for an id, in grid units. Families with a shared base go to their own
// functions, the others are drawn here. Later calls paint over earlier ones, and the Mark calls
// also wipe a rim in what lies beneath, so bases come before marks and the order inside a case is
// part of the picture.
void Draw(Sketch& s, Pictogram id) {
  using P = Pictogram;
  switch (id) {
    // Home
    case P::NewFile: Page(s, QRectF(6, 3, 17, 25)); s.MarkSolid(Sparkle(QPointF(24.5, 23.5), 7)); break;
    case P::Open: OpenFolder(s, QRectF(3, 6, 25, 21)); break;
    case P::CloseFile: Page(s, QRectF(6, 3, 17, 25)); s.MarkLine(CrossMark(QPointF(24, 24), 4.5), 2.8); break;
    case P::Save: Disk(s, QRectF(4, 4, 24, 24)); break;
    case P::SaveAs:
    case P::SaveSelected:
    case P::SaveBookmarkParts:
    case P::SaveMp3:
    case P::ExportWma: SaveWith(s, id); break;
    case P::FileProperties: {
      QPainterPath tag = Poly({QPointF(2.5, 16), QPointF(10, 7), QPointF(29, 7), QPointF(29, 25), QPointF(10, 25)});
      s.Face(tag);
      // The hole is cut through the tag first and its edge drawn afterwards; the other way round,
      // half of the ring would be wiped.
      s.Clear(Circle(QPointF(10, 16), 2.1));
      s.Line(Circle(QPointF(10, 16), 2.1), 1.4);
      s.MarkLine(QPointF(16, 13), QPointF(25, 13), 2.0);
      s.MarkLine(QPointF(16, 19), QPointF(22, 19), 2.0);
      break;
    }
    case P::Format:
      // A wave taken as samples: stems from the axis to a dot each.
      s.Line(QPointF(2, 16), QPointF(30, 16), 1.4);
      for (int k = 0; k < 6; ++k) {
        // The half step places the samples at 30, 90, 150, 210, 270 and 330 degrees, so none falls
        // on the axis and each dot has a stem. The first stands at 16 - 11 × 0.5 = 10.5, the
        // second at 5.
        const double x = 4.5 + k * 4.6, y = 16 - 11 * std::sin((k + 0.5) * 2 * kPi / 6.0);
        s.Line(QPointF(x, 16), QPointF(x, y), 2.0);
        s.Solid(Circle(QPointF(x, y), 2.2), s.Ink().mark);
      }
      break;
    case P::ChangeSize:
      s.Face(QPainterPath([] {
        QPainterPath b;
        b.addRect(QRectF(3, 8, 15, 16));
        return b;
      }()));
      s.Line(Sine(QRectF(5, 11, 11, 10), 1.5), 1.6);
      Arrow(s, QPointF(20, 16), QPointF(29, 16), true, 2.6, 6.5);
      s.MarkLine(QPointF(30, 7), QPointF(30, 25), 1.4);
      break;
    case P::ConvertFileType: {
      // One file turned into another: a page, a bent arrow, a second page.
      Page(s, QRectF(2, 2, 13, 17), 4);
      Page(s, QRectF(18, 12, 12, 17), 4);
      QPainterPath bend(QPointF(8, 21.5));
      bend.quadTo(8, 27, 13, 27);
      // The bend stops at X 13 while the head, 6 long with its tip at 18, starts at 12, so the
      // stroke ends inside the head and the two join without a gap.
      s.MarkShape(bend, 2.6, Arrowhead(QPointF(18, 27), QPointF(1, 0), 6));
      break;
    }
    case P::StretchShrink: {
      QPainterPath coil;
      const int loops = 3;
      // K is chosen so that the three turns advance 11 units in all, about 0.58 for each radian.
      // As B is larger than K, X runs backwards for part of every turn, and that is what makes the
      // line loop like a spring instead of a plain wave.
      const double k = 11.0 / (2 * kPi * loops), b = 2.6;
      for (int i = 0; i <= 120; ++i) {
        // 120 steps over three turns give 40 points a turn, enough for the loops to look round.
        const double t = i * 2 * kPi * loops / 120;
        const QPointF pt(10.5 + k * t - b * std::sin(t), 16 - 10 * std::cos(t));
        if (i == 0) coil.moveTo(pt);
        else coil.lineTo(pt);
      }
      s.Line(coil, 2.2);
      Arrow(s, QPointF(6.5, 16), QPointF(0.5, 16), true, 2.4, 5);
      Arrow(s, QPointF(25.5, 16), QPointF(31.5, 16), true, 2.4, 5);
      break;
    }
    case P::Equalizer: {
      // Y positions of the knobs, so the smaller number is the higher knob. Knobs are 6.8 wide but
      // their tracks 6.7 apart, so neighbours must differ by at least 5.8 in height or the rim of
      // one cuts the other; the closest pair here, 10 and 16, differs by 6.
      const double heights[] = {21, 10, 16, 7};
      for (int i = 0; i < 4; ++i) {
        const double x = 6 + i * 6.7;
        s.Line(QPointF(x, 3), QPointF(x, 29), 1.8);
        s.MarkSolid(Rounded(QRectF(x - 3.4, heights[i] - 2.2, 6.8, 4.4), 1.2));
      }
      break;
    }
    case P::BandFilter: {
      // The response of a band filter: low outside, high across the band.
      QPainterPath curve(QPointF(2, 24));
      curve.lineTo(7, 24);
      curve.cubicTo(11, 24, 10, 6, 14, 6);
      curve.lineTo(18, 6);
      curve.cubicTo(22, 6, 21, 24, 25, 24);
      curve.lineTo(30, 24);
      QPainterPath area = curve;
      area.lineTo(30, 28);
      area.lineTo(2, 28);
      area.closeSubpath();
      // The area under the curve is filled without an outline, so that the curve stroked next is
      // the one line seen and the sides and bottom of the area have no border.
      s.Solid(area, s.Ink().face);
      s.Line(curve, 2.4);
      s.MarkLine(QPointF(2, 28.5), QPointF(30, 28.5), 1.6);
      for (double x : {11.0, 21.0}) s.MarkLine(QPointF(x, 26), QPointF(x, 31), 1.6);
      break;
    }
    // Edit
    case P::Undo: UndoArrow(s, QRectF(7, 6, 20, 20), 3.0); break;
    case P::ClearUndo:
      // The same arrow on a smaller circle, which leaves the lower right corner free for the mark.
      UndoArrow(s, QRectF(5, 4, 17, 17), 2.8);
      s.MarkLine(CrossMark(QPointF(24.5, 24.5), 4.5), 2.8);
      break;
    case P::UndoSwitch:
      UndoArrow(s, QRectF(5, 4, 17, 17), 2.8);
      s.MarkLine(Rounded(QRectF(15, 21, 15, 8), 4), 1.8);
      // The knob is painted without clearing: its rim would reach 4 units from the centre, as far
      // as the track's outline, and wipe the middle of it.
      s.Solid(Circle(QPointF(26, 25), 2.6), s.Ink().mark);
      break;
    // The second page is drawn over the first and its filled face hides the part behind it. No
    // clearing is involved, so the order alone decides which page lies in front.
    case P::Copy: Page(s, QRectF(3, 2, 16, 20)); Page(s, QRectF(13, 10, 16, 20)); break;
    case P::CopyToNew:
      Page(s, QRectF(2, 2, 14, 18), 4);
      Page(s, QRectF(10, 8, 14, 18), 4);
      s.MarkSolid(Sparkle(QPointF(25, 25), 6.5));
      break;
    case P::CopyAnotherFile:
      Page(s, QRectF(14, 2, 15, 19), 4);
      // The folder covers the lower left of the page, and the arrow then crosses out of the folder
      // to the right.
      Folder(s, QRectF(2, 13, 20, 16));
      Arrow(s, QPointF(20, 25), QPointF(29, 25), true, 2.2, 5);
      break;
    case P::PasteReplace:
    case P::PasteInsert:
    case P::PasteMultiInsert:
    case P::PasteMix:
    case P::PasteModulate:
    case P::PasteCrossFade:
    case P::PasteNew: PasteWith(s, id); break;
    case P::Cut:
      // Each blade runs from its tip to the ring on the other side, and they cross at X 16, just
      // under the dot that stands for the rivet.
      s.Line(QPointF(13, 20), QPointF(23, 3), 2.6);
      s.Line(QPointF(19, 20), QPointF(9, 3), 2.6);
      s.Line(Circle(QPointF(10.5, 24.5), 4), 2.4);
      s.Line(Circle(QPointF(21.5, 24.5), 4), 2.4);
      s.Solid(Circle(QPointF(16, 14.2), 1.3), s.Ink().mark);
      break;
    case P::Delete:
      s.Line(QPointF(5, 8), QPointF(27, 8), 2.4);
      s.Line(Poly({QPointF(12.5, 8), QPointF(12.5, 4.5), QPointF(19.5, 4.5), QPointF(19.5, 8)}, false), 2.0);
      s.Face(Poly({QPointF(7.5, 11), QPointF(24.5, 11), QPointF(22.5, 29), QPointF(9.5, 29)}));
      for (double x : {12.5, 16.0, 19.5}) s.MarkLine(QPointF(x, 14.5), QPointF(x, 25.5), 1.6);
      break;
    case P::Trim:
      s.Line(Sine(QRectF(11.5, 9, 9, 14), 1.5), 2.2);
      // The brackets are marks, so drawing them after the wave trims its ends and leaves a clear
      // gap before the arrows push in from both sides.
      Brackets(s, QRectF(9, 4, 14, 24), true, true, 1.8);
      Arrow(s, QPointF(0.5, 16), QPointF(7.5, 16), true, 2.4, 5.5);
      Arrow(s, QPointF(31.5, 16), QPointF(24.5, 16), true, 2.4, 5.5);
      break;
    case P::Overlap:
      s.Face(Rounded(QRectF(2, 6, 18, 13), 2));
      s.Line(Sine(QRectF(4, 9, 13, 7), 1.5), 1.6);
      s.Face(Rounded(QRectF(12, 14, 18, 13), 2));
      s.Line(Sine(QRectF(14, 17, 13, 7), 1.5), 1.6);
      // Exactly the area that the two cards share: the first reaches to (20, 19) and the second
      // starts at (12, 14), which leaves 8 × 5. If a card moves, this rectangle must follow. It is
      // stroked without clearing, to leave the outlines under it whole.
      s.Stroke(Rounded(QRectF(12, 14, 8, 5), 0.5), 1.6, s.Ink().mark);
      break;
    // Select
    case P::SelectReset:
    case P::SelectEnterValues:
    case P::SelectMouse:
    case P::SelectStartMouse:
    case P::SelectEndMouse:
    case P::SelectPrevious:
    case P::SelectAll:
    case P::SelectView:
    case P::SelectPlay:
    case P::SelectBookmark: SelectWith(s, id); break;
    case P::LeftChannel:
      Arrow(s, QPointF(29, 16), QPointF(3, 16), true, 4.2, 11);
      // The bar stands where the arrow starts, so the arrow reads as leaving it. The right channel
      // is the same picture mirrored.
      s.Line(QPointF(29, 9), QPointF(29, 23), 2.0);
      break;
    case P::BothChannels: DoubleArrow(s, QPointF(3, 16), QPointF(29, 16), true, 4.2, 10); break;
    case P::RightChannel:
      Arrow(s, QPointF(3, 16), QPointF(29, 16), true, 4.2, 11);
      s.Line(QPointF(3, 9), QPointF(3, 23), 2.0);
      break;
    // View and the quick-view panel
    case P::ZoomMouseSelect:
    case P::ZoomInOutClick:
    case P::ViewOneToOne:
    case P::ViewPlaying:
    case P::GoToBookmark:
    case P::ViewPrevious:
    case P::ZoomIn:
    case P::ZoomOut:
    case P::ViewAll:
    case P::ViewSelection: LensWith(s, id); break;
    case P::Grid:
      s.Face(QPainterPath([] {
        QPainterPath b;
        b.addRect(QRectF(3, 5, 26, 22));
        return b;
      }()));
      // Two lines each way at the thirds of the frame; the edges themselves are already drawn by
      // Face.
      for (int i = 1; i < 3; ++i) {
        s.Line(QPointF(3 + i * 26 / 3.0, 5), QPointF(3 + i * 26 / 3.0, 27), 1.5);
        s.Line(QPointF(3, 5 + i * 22 / 3.0), QPointF(29, 5 + i * 22 / 3.0), 1.5);
      }
      break;
    case P::FrequencyGraph: {
      const double heights[] = {14, 20, 23, 17, 12, 15, 8};
      for (int i = 0; i < 7; ++i)
        s.Body(QPainterPath([&] {
          QPainterPath b;
          // Bars stand on Y 28 and grow upwards, so the top is 28 less the height: the tallest,
          // 23, starts at Y 5.
          b.addRect(QRectF(3.5 + i * 3.7, 28 - heights[i], 2.4, heights[i]));
          return b;
        }()), 0.6);
      s.MarkLine(Curve(QRectF(3, 4, 26, 14), [](double t) { return 0.2 + 0.7 * std::sin(t * kPi * 1.3) - 0.4 * t; }), 1.8);
      break;
    }
    case P::Pan:
      for (const QPointF& d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        Arrow(s, QPointF(16, 16) + d * 3, QPointF(16, 16) + d * 14, true, 2.6, 6);
      // The dot comes last: its rim wipes everything within 4 units of the centre, which cuts the
      // four shafts, starting 3 units out, to the same clean end.
      s.MarkSolid(Circle(QPointF(16, 16), 2.6));
      break;
    // Bookmark
    case P::AddSelectionBookmark:
    case P::AddViewBookmark:
    case P::AddPlayedBookmark:
    case P::AddValueBookmark:
    case P::DeleteSelectedBookmarks:
    case P::DeleteBookmark:
    case P::ManageBookmarks: BookmarkWith(s, id); break;
    case P::HideBookmarks:
    case P::BookmarksAsMountains:
    case P::BookmarksAsDots:
    case P::BookmarkRemarks: BookmarkShow(s, id); break;
    // Volume
    case P::Maximize:
      s.Line(Sine(QRectF(3, 6, 26, 20), 2), 2.2);
      // The limit lines follow the wave. Its crests reach Y 4.9 with their stroke and the rim of
      // the upper line goes down to 5.8, so the crests are cut flat just short of the line, and
      // likewise at the bottom.
      s.MarkLine(QPointF(2, 3.5), QPointF(30, 3.5), 1.8);
      s.MarkLine(QPointF(2, 28.5), QPointF(30, 28.5), 1.8);
      break;
    case P::MakeSilent:
      Speaker(s, 3, 16, 13);
      s.MarkLine(CrossMark(QPointF(24, 16), 4.5), 2.8);
      break;
    case P::FadeOut:
    case P::FadeIn: {
      const bool in = id == P::FadeIn;
      // The wave is multiplied by a straight ramp, rising for the fade in and falling for the fade
      // out. 96 steps give each of its six cycles 16 steps.
      s.Line(Curve(QRectF(3, 4, 26, 24), [in](double t) { return std::sin(t * 6 * 2 * kPi) * (in ? t : 1 - t); }, 96),
             1.8);
      // The wedge has its point on the quiet side: at X 3 for the fade in, at X 29 for the fade
      // out. It must turn together with the ramp above.
      s.MarkLine(Poly({QPointF(in ? 29 : 3, 3.5), QPointF(in ? 3 : 29, 16), QPointF(in ? 29 : 3, 28.5)}, false), 1.6);
      break;
    }
    case P::ChangeVolume:
      Speaker(s, 2, 16, 13);
      Arrow(s, QPointF(22, 14), QPointF(22, 3), true, 2.4, 5.5);
      Arrow(s, QPointF(27.5, 18), QPointF(27.5, 29), true, 2.4, 5.5);
      break;
    case P::SimpleCompress:
      s.Line(Sine(QRectF(3, 11, 26, 10), 2.5), 2.0);
      for (double x : {8.0, 24.0}) {
        Arrow(s, QPointF(x, 1.5), QPointF(x, 9), true, 2.2, 4.5);
        Arrow(s, QPointF(x, 30.5), QPointF(x, 23), true, 2.2, 4.5);
      }
      break;
    case P::DynamicCompress:
      s.Line(Poly({QPointF(4, 3), QPointF(4, 28), QPointF(29, 28)}, false), 2.2);
      s.MarkLine(Poly({QPointF(4, 28), QPointF(15, 17)}, false), 2.6);
      {
        QPainterPath knee(QPointF(15, 17));
        // The control point lies on the continuation of the straight part, which rises one unit
        // per unit, so the curve leaves (15, 17) without a kink and then flattens: 6 units up over
        // the remaining 14.
        knee.quadTo(18, 14, 29, 11);
        s.MarkLine(knee, 2.6);
      }
      break;
    // Generate
    case P::Draw:
    case P::DrawDone:
      // Both commands share the wave at the lower left; a pencil or a tick tells them apart.
      s.Line(Sine(QRectF(3, 15, 17, 12), 1.25), 2.2);
      if (id == P::Draw) Pencil(s, QPointF(19.5, 20), 15);
      else s.MarkLine(CheckPath(QPointF(23, 9), 6), 3.0);
      break;
    case P::Silence:
      s.Line(QPointF(3, 16), QPointF(29, 16), 3.0);
      s.MarkLine(QPointF(3, 9), QPointF(3, 23), 1.8);
      s.MarkLine(QPointF(29, 9), QPointF(29, 23), 1.8);
      break;
    case P::InsertSilence:
      // The flat part from 11 to 21 has its middle at 16, where the arrow comes down. Moving one
      // means moving the other.
      WaveGapWave(s, QRectF(2, 14, 28, 12), 11, 21, false);
      Arrow(s, QPointF(16, 2), QPointF(16, 14), true, 2.4, 5.5);
      break;
    case P::SineWave: s.Line(Sine(QRectF(3, 5, 26, 22), 2), 2.8); break;
    case P::Noise: s.Line(NoiseLine(QRectF(2, 5, 28, 22)), 1.8); break;
    // Effects
    case P::Echo:
      // The sound and two fainter repeats of it, apart in time.
      for (int k = 0; k < 3; ++k) {
        // Heights of 26, 16.1 and 9.4 units, each burst centred on the same line.
        const double height = 26.0 * (k == 0 ? 1.0 : k == 1 ? 0.62 : 0.36);
        const QPainterPath burst = Curve(QRectF(1.5 + k * 10.5, 16 - height / 2, 8, height), [](double t) {
          // The second factor is zero at both ends, so each burst swells from nothing and dies
          // away instead of breaking off.
          return std::sin(t * 1.5 * 2 * kPi) * std::sin(t * kPi);
        });
        // The first burst has the line colour and the repeats the mark colour, which sets the
        // sound apart from its echoes.
        if (k == 0) s.Line(burst, 2.4);
        else s.MarkLine(burst, k == 1 ? 2.2 : 2.0);
      }
      break;
    case P::Reverb:
      s.Face(Poly({QPointF(3, 11), QPointF(16, 3.5), QPointF(29, 11)}));
      s.Line(QPointF(4, 13), QPointF(28, 13), 2.0);
      // Four columns of equal spacing from X 7.5 to 24.5, under the roof and on the steps drawn
      // around them.
      for (int i = 0; i < 4; ++i) s.Line(QPointF(7.5 + i * 5.67, 15.5), QPointF(7.5 + i * 5.67, 24.5), 2.6);
      s.Line(QPointF(4, 26.5), QPointF(28, 26.5), 2.0);
      s.Line(QPointF(2.5, 29.5), QPointF(29.5, 29.5), 2.0);
      break;
    case P::Modulate:
      // Six fast cycles whose height follows one slow cycle, which is zero at both ends and in the
      // middle. 160 steps keep about 26 for each fast cycle.
      s.Line(Curve(QRectF(2, 4, 28, 24), [](double t) { return std::sin(t * 6 * 2 * kPi) * std::sin(t * kPi * 2); }, 160),
             1.7);
      // The slow wave by itself, one unit higher and lower than the fast one so that it runs along
      // its crests. It is stroked plainly, because the rim of a mark would wipe the wave it
      // describes.
      s.Stroke(Curve(QRectF(2, 3, 28, 26), [](double t) { return std::sin(t * kPi * 2); }), 1.3, s.Ink().mark);
      break;
    case P::DeleteSilence:
      // The dotted gap is the part to go, and the two arrows above point at each other over it.
      WaveGapWave(s, QRectF(2, 16, 28, 13), 11, 21, true);
      Arrow(s, QPointF(3, 6), QPointF(14.5, 6), true, 2.4, 5);
      Arrow(s, QPointF(29, 6), QPointF(17.5, 6), true, 2.4, 5);
      break;
    case P::PitchShift:
      Note(s, QPointF(9, 23), 8, false);
      DoubleArrow(s, QPointF(25, 2.5), QPointF(25, 29.5), true, 2.4, 6);
      break;
    case P::TimeStretch:
      s.Face(Circle(QPointF(16, 12), 9.5));
      s.Line(Poly({QPointF(16, 6), QPointF(16, 12), QPointF(20.5, 14.5)}, false), 2.2);
      DoubleArrow(s, QPointF(2, 27.5), QPointF(30, 27.5), true, 2.4, 5.5);
      break;
    case P::ChangeSpeed: {
      QPainterPath arc;
      const QRectF c(3, 6, 26, 26);
      // The dial starts at 200 degrees, low on the left, and runs clockwise over the top to -20
      // degrees. It leaves the bottom open like a speedometer.
      arc.arcMoveTo(c, 200);
      arc.arcTo(c, 200, -220);
      s.Line(arc, 2.4);
      for (int i = 0; i <= 4; ++i) {
        // Five ticks in steps of 55 degrees, 200, 145, 90, 35 and -20, so the first and last stand
        // at the ends of the arc.
        const double a = (200 - i * 55) * kPi / 180;
        // The sine is negated because the angles count upwards while the grid's Y grows downwards.
        // The needle below needs the same.
        const QPointF u(std::cos(a), -std::sin(a));
        s.Line(QPointF(16, 19) + u * 9.5, QPointF(16, 19) + u * 7, 1.6);
      }
      const QPointF needle(std::cos(40 * kPi / 180), -std::sin(40 * kPi / 180));
      s.MarkLine(QPointF(16, 19), QPointF(16, 19) + needle * 9, 2.4);
      s.MarkSolid(Circle(QPointF(16, 19), 2.6));
      break;
    }
    case P::ChooseNoise:
      Brackets(s, QRectF(3, 5, 26, 22));
      s.MarkLine(NoiseLine(QRectF(7, 9, 18, 14)), 1.3);
      break;
    case P::NoiseFilter:
      // The noise is stroked without clearing; the funnel below it is a separate shape and nothing
      // has to be cut out.
      s.Stroke(NoiseLine(QRectF(4, 1, 24, 9)), 1.5, s.Ink().mark);
      s.Face(Poly({QPointF(4, 12), QPointF(28, 12), QPointF(19, 21), QPointF(19, 29), QPointF(13, 29), QPointF(13, 21)}));
      break;
    case P::NoiseSampleSize:
      s.Line(NoiseLine(QRectF(2, 14, 28, 16)), 1.6);
      // Works as a dimension line: the double arrow lies between two end bars and measures a
      // stretch of the noise underneath.
      DoubleArrow(s, QPointF(7, 6), QPointF(25, 6), true, 2.0, 4.5);
      s.MarkLine(QPointF(5, 2), QPointF(5, 10), 1.6);
      s.MarkLine(QPointF(27, 2), QPointF(27, 10), 1.6);
      break;
    // Transform
    case P::Reverse:
      // A plucked sound and, mirrored across the middle, the same sound played backwards.
      s.Line(Pluck(QRectF(1.5, 4, 13, 24), false), 2.4);
      s.MarkLine(Pluck(QRectF(17.5, 4, 13, 24), true), 2.2);
      s.Line(QPointF(16, 3), QPointF(16, 29), 1.2);
      break;
    case P::Invert: {
      // The second half is lower than the first. A plain sine turned upside down looks like the
      // same wave moved by half a cycle; the uneven halves make it visible that this one is
      // inverted.
      auto shape = [](double t) { return std::sin(t * 2 * kPi) * (t < 0.5 ? 1.0 : 0.45); };
      s.Line(Curve(QRectF(3, 2, 26, 14), shape), 2.0);
      s.MarkLine(Curve(QRectF(3, 16, 26, 14), [shape](double t) { return -shape(t); }), 2.0);
      // The dashed line at Y 16 is where the two boxes meet, so it serves as the mirror between
      // the wave and its inverse.
      s.Stroke(Sketch::Segment(QPointF(2, 16), QPointF(30, 16)), 1.2, s.Ink().line, Qt::DashLine);
      break;
    }
    case P::MoveUpDown:
      s.Line(Sine(QRectF(2, 10, 18, 12), 1.5), 2.0);
      DoubleArrow(s, QPointF(26, 2), QPointF(26, 30), true, 2.4, 6);
      break;
    case P::MoveForwardBack:
      s.Line(Sine(QRectF(4, 3, 24, 14), 2), 2.0);
      DoubleArrow(s, QPointF(2, 25), QPointF(30, 25), true, 2.4, 6);
      break;
    case P::InterchangeChannels:
      // One arrow in the line colour and one in the mark colour, so that the two channels can be
      // told apart as they swap.
      Arrow(s, QPointF(3, 10), QPointF(29, 10), false, 3.0, 8);
      Arrow(s, QPointF(29, 22), QPointF(3, 22), true, 3.0, 8);
      break;
    case P::ChannelMix: {
      QPainterPath join(QPointF(3, 6));
      join.cubicTo(10, 6, 10, 16, 16, 16);
      // Both curves are in one path and end at the same point (16, 16). The arrow starts one unit
      // before it, so its shaft covers the joint.
      join.moveTo(3, 26);
      join.cubicTo(10, 26, 10, 16, 16, 16);
      s.Line(join, 2.6);
      Arrow(s, QPointF(15, 16), QPointF(30, 16), true, 3.0, 7);
      break;
    }
    // Tools
    case P::ForwardTempo:
    case P::ReverseTempo: {
      // A metronome: its body, its scale, its rod swung to the right with the weight on it.
      s.Face(Poly({QPointF(2, 29), QPointF(19, 29), QPointF(14, 3), QPointF(7, 3)}));
      s.Line(QPointF(5.5, 22), QPointF(15.5, 22), 1.6);
      s.Line(QPointF(10.5, 26), QPointF(19, 5), 2.2);
      s.Body(Rounded(QRectF(13.2, 10.5, 5, 4), 1));
      const bool forward = id == P::ForwardTempo;
      // The reverse triangle has the corners of the forward one mirrored: the same height from 10
      // to 23 and the same reach from 21 to 30. Changes to one should be made to both.
      s.MarkSolid(forward ? PlayTriangle(QRectF(21, 10, 9, 13))
                          : Poly({QPointF(30, 10), QPointF(21, 16.5), QPointF(30, 23)}));
      break;
    }
    case P::Record: {
      s.Face(Rounded(QRectF(11, 2, 10, 17), 5));
      for (int i = 0; i < 3; ++i) s.MarkLine(QPointF(13.5, 7 + i * 3.5), QPointF(18.5, 7 + i * 3.5), 1.4);
      QPainterPath holder(QPointF(7, 13));
      // The lowest point of this curve is a quarter of 13 plus three quarters of 25, that is Y 22,
      // exactly where the stand below begins.
      holder.cubicTo(7, 25, 25, 25, 25, 13);
      s.Line(holder, 2.2);
      s.Line(QPointF(16, 22), QPointF(16, 28), 2.2);
      s.Line(QPointF(10, 29), QPointF(22, 29), 2.4);
      break;
    }
    case P::VolumeControls:
      Speaker(s, 2, 16, 12);
      SpeakerWaves(s, QPointF(16, 16), 4, true);
      break;
    case P::CdRipper:
      s.Face(Circle(QPointF(14, 14), 11.5));
      // The centre hole is cut through the disc before its edge is drawn, or the edge would lose
      // its inner half.
      s.Clear(Circle(QPointF(14, 14), 3));
      s.Line(Circle(QPointF(14, 14), 3), 1.4);
      {
        QPainterPath shine;
        shine.arcMoveTo(QRectF(6, 6, 16, 16), 100);
        shine.arcTo(QRectF(6, 6, 16, 16), 100, 60);
        s.Stroke(shine, 1.8, s.Ink().mark);
      }
      // Starts on the disc and leaves it at the lower right; the cleared rim cuts the disc's edge
      // where the arrow crosses.
      Arrow(s, QPointF(19, 19), QPointF(30, 30), true, 2.8, 7);
      break;
    case P::Options: Gear(s, QPointF(16, 16), 13.5, 9.5, 8); break;
    // Help
    case P::Help:
      s.Face(Circle(QPointF(16, 16), 13.5), 2.4);
      QuestionMark(s, QPointF(16, 15), 8.5, 3.2);
      break;
    case P::Faq:
      // Two pages that share the spine at X 16 from Y 17 to 31. They start below the question
      // mark, which needs the upper part of the grid.
      s.Face(Poly({QPointF(16, 17), QPointF(2, 14), QPointF(2, 28), QPointF(16, 31)}), 2.0);
      s.Face(Poly({QPointF(16, 17), QPointF(30, 14), QPointF(30, 28), QPointF(16, 31)}), 2.0);
      QuestionMark(s, QPointF(16, 6.5), 5.2, 2.4);
      break;
    case P::Features:
      for (int i = 0; i < 3; ++i) {
        s.MarkLine(CheckPath(QPointF(7, 6.5 + i * 9.5), 3.6), 2.4);
        s.Line(QPointF(14, 6.5 + i * 9.5), QPointF(29, 6.5 + i * 9.5), 2.4);
      }
      break;
    case P::License:
      Page(s, QRectF(4, 2, 19, 26));
      for (int i = 0; i < 3; ++i) s.Line(QPointF(8, 9 + i * 4), QPointF(i == 2 ? 13 : 18, 9 + i * 4), 1.6);
      // The ribbons are drawn before the seal, so the seal's rim trims their upper ends and they
      // seem to hang from behind it.
      s.MarkSolid(Poly({QPointF(19.5, 25), QPointF(18, 31), QPointF(21.5, 29.5), QPointF(23, 31), QPointF(24, 25)}));
      s.MarkSolid(Circle(QPointF(22, 22), 5.2));
      // Cuts the seal down to a ring between radius 2.6 and 5.2, with a dot of 1.8 left standing
      // in the middle. The page is cut through there as well.
      s.Clear(Circle(QPointF(22, 22), 2.6));
      s.Solid(Circle(QPointF(22, 22), 1.8), s.Ink().mark);
      break;
    case P::Website:
      s.Face(Circle(QPointF(16, 16), 13), 2.2);
      s.Line(QPainterPath([] {
        QPainterPath m;
        m.addEllipse(QPointF(16, 16), 5.5, 13);
        return m;
      }()), 1.6);
      s.Line(QPointF(3, 16), QPointF(29, 16), 1.6);
      // These two lines lie 7 units above and below the middle, where the circle of radius 13 is
      // 10.95 wide to each side, so they stop at 10.5 to stay within it.
      s.Line(QPointF(5.5, 9), QPointF(26.5, 9), 1.4);
      s.Line(QPointF(5.5, 23), QPointF(26.5, 23), 1.4);
      break;
    case P::AskQuestion: {
      QPainterPath bubble = Rounded(QRectF(3, 3, 26, 20), 6);
      bubble.moveTo(8, 21);
      bubble.lineTo(6, 30);
      bubble.lineTo(15, 22);
      // Merged for the same reason as the bubble of the bookmark remarks: one outline around
      // bubble and tail.
      s.Face(bubble.simplified());
      QuestionMark(s, QPointF(16, 12), 6.2, 2.8);
      break;
    }
    case P::WhatsNew:
      s.Body(Sparkle(QPointF(13, 17), 12));
      s.MarkSolid(Sparkle(QPointF(25, 7), 5.5));
      s.MarkSolid(Sparkle(QPointF(26.5, 25), 3.5));
      break;
    case P::About:
      s.Face(Circle(QPointF(16, 16), 13.5), 2.4);
      s.MarkSolid(Circle(QPointF(16, 9.5), 2.3));
      s.MarkLine(QPointF(16, 14.5), QPointF(16, 23.5), 3.6);
      break;
    // Neither is a picture: nothing is drawn, and the caller's layer stays transparent.
    case P::None:
    case P::Count: break;
  }
}

// Ties an item of the tab menu to its picture. Group and caption form the key together, because a
// caption can return in another group: "Silence" is MakeSilent in group 5 and Silence in group 6.
struct Row {
  int group;
  // Compared letter for letter with the caption in the menu's design, so spelling, case and spaces
  // have to be the same there and here, odd ones like "Revese" included.
  const char* caption;
  Pictogram id;
};

// Each item by its caption in its group.
const Row kItems[] = {
    {0, "New", Pictogram::NewFile},
    {0, "Open", Pictogram::Open},
    {0, "Close", Pictogram::CloseFile},
    {0, "Save", Pictogram::Save},
    {0, "SaveAs", Pictogram::SaveAs},
    {0, "Save Selected", Pictogram::SaveSelected},
    {0, "Save Bookmark Parts", Pictogram::SaveBookmarkParts},
    {0, "Save As mp3", Pictogram::SaveMp3},
    {0, "Export to wma", Pictogram::ExportWma},
    {0, "File Properties(ID3 Tags)", Pictogram::FileProperties},
    {0, "Format", Pictogram::Format},
    {0, "Change Size", Pictogram::ChangeSize},
    {0, "Convert File Type", Pictogram::ConvertFileType},
    {0, "Stretch/Shrink", Pictogram::StretchShrink},
    {0, "Equalizer", Pictogram::Equalizer},
    {0, "Band Pass/Stop Filter", Pictogram::BandFilter},
    {1, "Undo", Pictogram::Undo},
    {1, "Clear Undo Backup Data", Pictogram::ClearUndo},
    {1, "Undo On/Off", Pictogram::UndoSwitch},
    {1, "Copy", Pictogram::Copy},
    {1, "Copy to New", Pictogram::CopyToNew},
    {1, "Copy Another File", Pictogram::CopyAnotherFile},
    {1, "Paste RePlace", Pictogram::PasteReplace},
    {1, "Paste Insert", Pictogram::PasteInsert},
    {1, "Paste Multi Insert", Pictogram::PasteMultiInsert},
    {1, "Paste Mix", Pictogram::PasteMix},
    {1, "Paste Modulate", Pictogram::PasteModulate},
    {1, "Paste Cross Fade", Pictogram::PasteCrossFade},
    {1, "Paste New", Pictogram::PasteNew},
    {1, "Cut", Pictogram::Cut},
    {1, "Delete", Pictogram::Delete},
    {1, "Trim", Pictogram::Trim},
    {1, "Overlap", Pictogram::Overlap},
    {2, "Reset", Pictogram::SelectReset},
    {2, "Enter Start/End Position", Pictogram::SelectEnterValues},
    {2, "Select Use Mouse", Pictogram::SelectMouse},
    {2, "Select Start With Mouse", Pictogram::SelectStartMouse},
    {2, "Select End With Mouse", Pictogram::SelectEndMouse},
    {2, "Select Previous", Pictogram::SelectPrevious},
    {2, "Select All", Pictogram::SelectAll},
    {2, "Select View", Pictogram::SelectView},
    {2, "Select Play", Pictogram::SelectPlay},
    {2, "Select BookMark", Pictogram::SelectBookmark},
    {2, "Left Channel", Pictogram::LeftChannel},
    {2, "Both Channel", Pictogram::BothChannels},
    {2, "Right Channel", Pictogram::RightChannel},
    {3, "Zoom Mouse Select", Pictogram::ZoomMouseSelect},
    {3, "Zoom In/Out at Mouse Click", Pictogram::ZoomInOutClick},
    {3, "View 1:1", Pictogram::ViewOneToOne},
    {3, "View Playing", Pictogram::ViewPlaying},
    {3, "View Bookmark", Pictogram::GoToBookmark},
    {3, "Grid On/Off", Pictogram::Grid},
    {3, "Frquency Graph On/Off", Pictogram::FrequencyGraph},
    {4, "Add Selection to Bookmark", Pictogram::AddSelectionBookmark},
    {4, "Add View to Bookmark", Pictogram::AddViewBookmark},
    {4, "Add Played to Bookmark", Pictogram::AddPlayedBookmark},
    {4, "Add Bookmark by EnterValue", Pictogram::AddValueBookmark},
    {4, "Delete Selected Bookmarks", Pictogram::DeleteSelectedBookmarks},
    {4, "Delete Bookmark", Pictogram::DeleteBookmark},
    {4, "Go to Bookmark", Pictogram::GoToBookmark},
    {4, "Manage Bookmark", Pictogram::ManageBookmarks},
    {4, "Do not Show", Pictogram::HideBookmarks},
    {4, "Show as mountains", Pictogram::BookmarksAsMountains},
    {4, "Show as Dotted lines", Pictogram::BookmarksAsDots},
    {4, "Also Show bookmark Remarks", Pictogram::BookmarkRemarks},
    {5, "Maximize", Pictogram::Maximize},
    {5, "Silence", Pictogram::MakeSilent},
    {5, "Fade Out", Pictogram::FadeOut},
    {5, "Fade In", Pictogram::FadeIn},
    {5, "Change Volume", Pictogram::ChangeVolume},
    {5, "Simple Compress/Expand", Pictogram::SimpleCompress},
    {5, "Dynamic Compress/Expand", Pictogram::DynamicCompress},
    {6, "Draw with mouse", Pictogram::Draw},
    {6, "Done - Draw with mouse", Pictogram::DrawDone},
    {6, "Silence", Pictogram::Silence},
    {6, "Insert silence", Pictogram::InsertSilence},
    {6, "Sine wave", Pictogram::SineWave},
    {6, "Noise", Pictogram::Noise},
    {7, "Equaliser", Pictogram::Equalizer},
    {7, "Band Pass/Stop filter", Pictogram::BandFilter},
    {7, "Echo", Pictogram::Echo},
    {7, "Reverb", Pictogram::Reverb},
    {7, "Modulate", Pictogram::Modulate},
    {7, "Delete Silence", Pictogram::DeleteSilence},
    {7, "Pitch Shift", Pictogram::PitchShift},
    {7, "Time Stretch", Pictogram::TimeStretch},
    {7, "Stretch / Shrink", Pictogram::StretchShrink},
    {7, "Change Speed", Pictogram::ChangeSpeed},
    {7, "Choose pure noise", Pictogram::ChooseNoise},
    {7, "Apply noise filter", Pictogram::NoiseFilter},
    {7, "Sample Size", Pictogram::NoiseSampleSize},
    {8, "Revese", Pictogram::Reverse},
    {8, "Invert", Pictogram::Invert},
    {8, "Move Up/Down", Pictogram::MoveUpDown},
    {8, "Move Forward/Back", Pictogram::MoveForwardBack},
    {8, "Interchange Left-Right", Pictogram::InterchangeChannels},
    {8, "Channel Mix", Pictogram::ChannelMix},
    {9, "Forward Tempo", Pictogram::ForwardTempo},
    {9, "Reverse Tempo", Pictogram::ReverseTempo},
    {9, "Record", Pictogram::Record},
    {9, "Volume Controls", Pictogram::VolumeControls},
    {9, "CD Ripper/Extractor", Pictogram::CdRipper},
    {9, "Options", Pictogram::Options},
    {10, "Main help page", Pictogram::Help},
    {10, "How to ..?(FAQ)", Pictogram::Faq},
    {10, "Program features", Pictogram::Features},
    {10, "End Users License Agreement", Pictogram::License},
    {10, "Visit quilvatone Website", Pictogram::Website},
    {10, "Ask a Question", Pictogram::AskQuestion},
    {10, "What is New", Pictogram::WhatsNew},
    {10, "About", Pictogram::About},
};

// The tool buttons' keys that run a command of the tab menu or of the quick-view panel.
struct ToolRow {
  // Compared whole and with case, so it must be exactly the key the button is looked up by.
  const char* key;
  // The group the button belongs to, in the same numbers as the tab menu rows above. It is kept
  // apart from the picture because one picture can serve two groups: GoToBookmark stands under 3
  // and under 4.
  int group;
  Pictogram id;
};
const ToolRow kTools[] = {
    {"File New", 0, Pictogram::NewFile},
    {"File Open", 0, Pictogram::Open},
    {"File Close", 0, Pictogram::CloseFile},
    {"File Save", 0, Pictogram::Save},
    {"File Save As", 0, Pictogram::SaveAs},
    {"File Save As MP3", 0, Pictogram::SaveMp3},
    {"File Save Selected", 0, Pictogram::SaveSelected},
    {"File Change Size", 0, Pictogram::ChangeSize},
    {"File Format", 0, Pictogram::Format},
    {"Edit Undo", 1, Pictogram::Undo},
    {"Edit Copy", 1, Pictogram::Copy},
    {"Edit Copy to New", 1, Pictogram::CopyToNew},
    {"Edit Copy Another File", 1, Pictogram::CopyAnotherFile},
    {"Edit Cut", 1, Pictogram::Cut},
    {"Edit Delete", 1, Pictogram::Delete},
    {"Edit Trim", 1, Pictogram::Trim},
    {"Edit Overlap", 1, Pictogram::Overlap},
    {"Edit Paste Replace", 1, Pictogram::PasteReplace},
    {"Edit Paste Insert", 1, Pictogram::PasteInsert},
    {"Edit Paste Multi Insert", 1, Pictogram::PasteMultiInsert},
    {"Edit Paste Mix", 1, Pictogram::PasteMix},
    {"Edit Paste Modulate", 1, Pictogram::PasteModulate},
    {"Edit Paste Cross Fade", 1, Pictogram::PasteCrossFade},
    {"Edit Paste New", 1, Pictogram::PasteNew},
    {"Volume Maximize", 5, Pictogram::Maximize},
    {"Volume Fade Out", 5, Pictogram::FadeOut},
    {"Volume Fade In", 5, Pictogram::FadeIn},
    {"Volume Change", 5, Pictogram::ChangeVolume},
    {"Volume Compress Simple", 5, Pictogram::SimpleCompress},
    {"Volume Compress Dynamic", 5, Pictogram::DynamicCompress},
    {"Volume Silence", 5, Pictogram::MakeSilent},
    {"Draw with Pencil", 6, Pictogram::Draw},
    {"Draw Done", 6, Pictogram::DrawDone},
    {"Generate Insert Silence", 6, Pictogram::InsertSilence},
    {"Generate Sine Wave", 6, Pictogram::SineWave},
    {"Generate Noise", 6, Pictogram::Noise},
    {"Effects Equalizer", 7, Pictogram::Equalizer},
    {"Effects Band pass", 7, Pictogram::BandFilter},
    {"Effects Noise Choose", 7, Pictogram::ChooseNoise},
    {"Effects Noise Filter", 7, Pictogram::NoiseFilter},
    {"Effects Echo", 7, Pictogram::Echo},
    {"Effects Reverb", 7, Pictogram::Reverb},
    {"Effects Modulate", 7, Pictogram::Modulate},
    {"Effects Strech Shrink", 7, Pictogram::StretchShrink},
    {"Effects Delete Silence", 7, Pictogram::DeleteSilence},
    {"Transform Reverse", 8, Pictogram::Reverse},
    {"Transform Invert", 8, Pictogram::Invert},
    {"Transform Move Up Down", 8, Pictogram::MoveUpDown},
    {"Transform Forward Back", 8, Pictogram::MoveForwardBack},
    {"Transform Interchange", 8, Pictogram::InterchangeChannels},
    {"Transform Channel Mix", 8, Pictogram::ChannelMix},
    {"Bookmark Add Selection", 4, Pictogram::AddSelectionBookmark},
    {"Bookmark Add View", 4, Pictogram::AddViewBookmark},
    {"Bookmark Add Play", 4, Pictogram::AddPlayedBookmark},
    {"Bookmark Add Enter Value", 4, Pictogram::AddValueBookmark},
    {"Bookmark Delete Selected", 4, Pictogram::DeleteSelectedBookmarks},
    {"Bookmark Delete One", 4, Pictogram::DeleteBookmark},
    {"Bookmark Go To", 4, Pictogram::GoToBookmark},
    {"Bookmark Manage", 4, Pictogram::ManageBookmarks},
    {"Tools Cd Ripper", 9, Pictogram::CdRipper},
    {"Tools Options", 9, Pictogram::Options},
    {"Help", 10, Pictogram::Help},
    {"View Zoom Mouse", 3, Pictogram::ZoomMouseSelect},
    {"View Zoom InOut", 3, Pictogram::ZoomInOutClick},
    {"View Zoom In", 3, Pictogram::ZoomIn},
    {"View Zoom Out", 3, Pictogram::ZoomOut},
    {"View Previous", 3, Pictogram::ViewPrevious},
    {"View 1", 3, Pictogram::ViewOneToOne},
    {"View All", 3, Pictogram::ViewAll},
    {"View Selected", 3, Pictogram::ViewSelection},
    {"View Play", 3, Pictogram::ViewPlaying},
    {"View Bookmark", 3, Pictogram::GoToBookmark},
    {"View Pan", 3, Pictogram::Pan},
    {"Select Reset", 2, Pictogram::SelectReset},
    {"Select With Mouse", 2, Pictogram::SelectMouse},
    {"Select Start With Mouse", 2, Pictogram::SelectStartMouse},
    {"Select End With Mouse", 2, Pictogram::SelectEndMouse},
    {"Select Previous", 2, Pictogram::SelectPrevious},
    {"Select All", 2, Pictogram::SelectAll},
    {"Select Viewing Area", 2, Pictogram::SelectView},
    {"Select Playing Area", 2, Pictogram::SelectPlay},
    {"Select Bookmark", 2, Pictogram::SelectBookmark},
};

}  // namespace

// One colour for each of the groups 0 to 10. Any other number, negative ones included, falls back
// to the accent colour, so callers need not check the range.
QColor TabMenuGroupColour(int group) {
  static const QColor kColours[11] = {{236, 186, 92},  {120, 180, 250}, {112, 204, 116}, {180, 150, 240},
                                      {255, 153, 51},  {240, 110, 110}, {90, 200, 200},  {250, 210, 90},
                                      {200, 160, 120}, {160, 200, 120}, {150, 190, 255}};
  return group >= 0 && group < 11 ? kColours[group] : kAccent;
}

// The inks for a dark ground. The face is 28 % line colour over the ground, so it stays a quiet
// shade of it. The marks are an almost white tone that follows the look like the line does, except
// in the Dis look, where they become a plain grey.
PictogramInk DarkInk(QColor colour, QColor back, Look look) {
  const QColor line = Tint(colour, look);
  const QColor mark = look == Look::Dis ? QColor(150, 150, 150) : Tint(QColor(246, 244, 236), look);
  return {line, Mix(back, line, 0.28), mark, back};
}

// The inks for a coloured tile, with dark lines instead of light ones. darker(340) divides the
// colour's brightness by 3.4, so 204 becomes 60; the face is three quarters of the colour itself,
// made 12 % brighter, and the marks are nearly black.
PictogramInk TileInk(QColor colour, QColor back) {
  const QColor line = colour.darker(340);
  return {line, Mix(back, colour, 0.75).lighter(112), QColor(24, 24, 28), back};
}

// Looks an item up by its place in the menu's design, then finds the picture by the caption
// standing there. Items can therefore be moved within a group without touching kItems, but a
// renamed caption or a move to another group needs its row changed.
Pictogram TabMenuPictogram(int group, int item) {
  const auto& design = editor::controls::TabMenuDesign();
  // Both positions are checked before they are used as an index, so a group or item that does not
  // exist gives None.
  if (group < 0 || group >= static_cast<int>(design.size())) return Pictogram::None;
  const auto& items = design[static_cast<size_t>(group)].Items;
  if (item < 0 || item >= static_cast<int>(items.size())) return Pictogram::None;
  const std::string& caption = items[static_cast<size_t>(item)].Caption;
  // The first matching row wins, which is why a pair of group and caption should stand in the
  // table once.
  for (const Row& r : kItems)
    if (r.group == group && caption == r.caption) return r.id;
  // A caption without a row is no error: the item simply has no picture, and DrawPictogram paints
  // nothing for None.
  return Pictogram::None;
}

Pictogram QuickViewPictogram(int k) {
  // The order is that of the panel's buttons, counted by K from 0. Adding one means changing the
  // array size and the limit in the test below together.
  static const Pictogram kQuick[6] = {Pictogram::ViewPrevious, Pictogram::ZoomIn,        Pictogram::ZoomOut,
                                      Pictogram::ViewAll,      Pictogram::ViewSelection, Pictogram::Pan};
  return k >= 0 && k < 6 ? kQuick[k] : Pictogram::None;
}

// Finds the picture of a tool button by its key, and through Group the number that
// TabMenuGroupColour takes. The caller may pass null if the group is of no interest.
Pictogram ToolButtonPictogram(std::string_view key, int* group) {
  for (const ToolRow& r : kTools)
    if (key == r.key) {
      if (group) *group = r.group;
      return r.id;
    }
  // For an unknown key Group is left as it was, so a caller that reads it should set it beforehand
  // or check for None first.
  return Pictogram::None;
}

void DrawPictogram(QPainter& p, const QRectF& r, Pictogram id, const PictogramInk& ink) {
  // Drawn on a layer of its own, so that the space cleared around the marks shows what lies under
  // the pictogram.
  const QRect area = r.toAlignedRect();
  // An area without size would give a null image, which cannot be painted on.
  if (area.isEmpty()) return;
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  // A new image holds undefined pixels, and everything the drawing does not touch has to stay
  // see-through.
  layer.fill(Qt::transparent);
  {
    // The inner block ends this painter before the layer is drawn below, so that its work is
    // finished and the image is free to be read.
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing, true);
    // Puts back the fraction that rounding outwards took off: R starting at 10.3 gives an area
    // from 10, and the drawing moves 0.3 into the layer. The shift stands before the scaling, so
    // it counts in pixels, not in grid units.
    lp.translate(r.topLeft() - QPointF(area.topLeft()));
    // One grid unit becomes a 32nd of R in each direction. At 64 × 64 that is 2 pixels, so the
    // usual stroke is 4.4 pixels wide. A rectangle that is not square stretches the picture and
    // its strokes.
    lp.scale(r.width() / 32.0, r.height() / 32.0);
    Sketch s(lp, ink);
    Draw(s, id);
  }
  // Laid over what P already holds: the wiped rims are transparent in the layer, so the ground
  // shows through them unchanged.
  p.drawImage(area.topLeft(), layer);
}

}  // namespace skingen
