// The tool buttons of the two bars, small (24 × 18) and big (32 × 24): a flat neutral grey tile
// (149 grey small, 158 grey big, to the corner pixel). The commands the tab menu also runs show
// its pictogram in a deep shade of their group's colour; the others a dark, clear glyph with one
// colour accent per kind of command, drawn on a 24 × 18 grid and scaled to the big size.
// Also the groups' fold arrows and the tempo panel's scales and pointers.
#include <QPolygonF>
#include <cmath>

#include "Pictograms.h"
#include "Recipes.h"
#include "editor/controls/SkinCatalog.h"

namespace skingen {
namespace {

// Files a drawing callback for each tool button, fold arrow, tempo scale and tempo pointer, once
// in each of the two size stores. For a button, ToolPicture paints the grey tile and asks
// ToolButtonPictogram for a shared pictogram; if there is none, it scales the painter to the 24 ×
// 18 grid and lets DrawGlyph choose a drawing by the key's text. DrawGlyph composes its glyphs
// from the small shapes of Pen, which works on ToolPicture's painter. The size arrives as width
// and height when a callback runs, so the same callbacks serve both stores.
const QColor kInk(28, 28, 30);
const QColor kPaperWhite(246, 246, 240);
const QColor kBlue(40, 96, 196);
const QColor kGreen(22, 140, 52);
const QColor kRed(200, 30, 30);
const QColor kOrange(232, 120, 20);
const QColor kSel(120, 180, 250);
const QColor kWaveBlue(20, 60, 170);

// The width alone decides the size class: up to 24 counts as small. ToolPicture uses the same grey
// for the tile and as the background for TileInk, so both follow a change here.
QColor TileGrey(int w) { return w <= 24 ? QColor(149, 149, 149) : QColor(158, 158, 158); }

// Painter state of one glyph: the grid's scale and small drawing words.
struct Pen {
  // Borrowed, not owned: the painter must outlive the Pen. Most helpers set the pen and brush they
  // need and leave them set, so code that draws through p directly has to set both first.
  QPainter& p;
  void Fill(const QPainterPath& path, QColor c) {
    p.setPen(QPen(kInk, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(path);
  }
  void Line(QPointF a, QPointF b, QColor c = kInk, double width = 1.4) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
  }
  void Poly(const QPolygonF& poly, QColor c, double width = 1.4) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly);
  }
  // Builds a closed path, unlike Poly, which leaves the line open and unfilled. Going through Fill
  // also gives the shape the thin dark outline the other solid shapes have.
  void Solid(const QPolygonF& poly, QColor c) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    Fill(path, c);
  }
  void Box(const QRectF& r, QColor c) {
    QPainterPath path;
    path.addRect(r);
    Fill(path, c);
  }
  // The text is drawn as a filled outline rather than with a font on the painter, so Size is in
  // grid units and grows with the painter's scale like the other shapes.
  void Text(const QString& t, const QRectF& r, double size, QColor c = kInk) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(TextPath(t, r, size));
  }
  // A sheet of paper with a folded corner.
  void Page(const QRectF& r) {
    QPainterPath path;
    // The fold is a corner cut off at 3 units, so R has to be wider and taller than that.
    const double fold = 3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    Fill(path, kPaperWhite);
  }
  void Folder(const QRectF& r) {
    QPainterPath path;
    // The left part of the top edge lies 2 units lower and rises between 40 and 50 % of the width.
    // For a folder 18 wide starting at x = 3, the slope runs from 10.2 to 12.
    path.moveTo(r.left(), r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.5, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    Fill(path, QColor(236, 186, 92));
  }
  void Disk(const QRectF& r) {
    QPainterPath path;
    path.addRoundedRect(r, 1.2, 1.2);
    Fill(path, kBlue);
    Box(QRectF(r.left() + 2, r.top(), r.width() - 4, r.height() * 0.38), kPaperWhite);
  }
  // A wave across R: Cycles periods of a sine.
  void Wave(const QRectF& r, double cycles, QColor c = kWaveBlue, double width = 1.4) {
    // 33 points make the curve, which is smooth enough for the three periods used at most here.
    // The sine is subtracted because y grows downward, so the wave starts by rising. A negative
    // height flips it: the "Transform Invert" glyph passes a height of -7 from y = 9, which gives
    // the same middle line, 5.5, as its first wave and a mirrored curve.
    QPolygonF poly;
    for (int i = 0; i <= 32; ++i) {
      const double t = i / 32.0;
      poly << QPointF(r.left() + t * r.width(), r.center().y() - std::sin(t * cycles * 6.2831853) * r.height() / 2);
    }
    Poly(poly, c, width);
  }
  // A wave whose height follows Envelope(t), t from 0 to 1.
  template <class Envelope>
  void ShapedWave(const QRectF& r, double cycles, Envelope env, QColor c = kWaveBlue) {
    // Uses 49 points instead of Wave's 33 because the shaped glyphs have up to six periods, which
    // leaves eight steps per period. Env scales the half height, so values from 0 to 1 keep the
    // curve inside R.
    QPolygonF poly;
    for (int i = 0; i <= 48; ++i) {
      const double t = i / 48.0;
      poly << QPointF(r.left() + t * r.width(), r.center().y() - std::sin(t * cycles * 6.2831853) * env(t) * r.height() / 2);
    }
    Poly(poly, c, 1.2);
  }
  void Selection(const QRectF& r) {
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    p.setBrush(kSel);
    p.drawRect(r);
  }
  void Arrow(QPointF from, QPointF to, QColor c = kInk) {
    Line(from, to, c, 1.5);
    const QPointF d = to - from;
    // The length is a divisor below, so From and To must differ.
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    // The head reaches 1.5 past To and its base lies 3 behind it, 2.5 to each side. An arrow from
    // (12, 9) to (22, 9) has its tip at x = 23.5 and its base corners at (19, 6.5) and (19, 11.5),
    // so leave room beyond To.
    Solid(QPolygonF({to + u * 1.5, to - u * 3 + n * 2.5, to - u * 3 - n * 2.5}), c);
  }
  void Play(const QRectF& r, QColor c = kGreen) { Solid(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}), c); }
  void PlayBack(const QRectF& r, QColor c = kGreen) {
    Solid(QPolygonF({r.topRight(), QPointF(r.left(), r.center().y()), r.bottomRight()}), c);
  }
  void Ribbon(const QRectF& r) {
    // The bottom edge is notched 3 units upward at its middle, which gives the swallow tail of a
    // bookmark.
    Solid(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), QPointF(r.center().x(), r.bottom() - 3), r.bottomLeft()}),
          kOrange);
  }
  void Magnifier(QPointF c, double radius, int sign) {
    // The handle goes first so that the lens, filled afterwards, covers its inner end.
    Line(c + QPointF(radius * 0.7, radius * 0.7), c + QPointF(radius * 1.9, radius * 1.9), kInk, 2.2);
    QPainterPath lens;
    lens.addEllipse(c, radius, radius);
    Fill(lens, QColor(200, 228, 250));
    // A positive sign gives a plus, a negative one a minus and zero an empty lens: the level bar
    // is shared and the upright one is added for plus.
    if (sign != 0) Line(c - QPointF(radius * 0.55, 0), c + QPointF(radius * 0.55, 0), kInk, 1.2);
    if (sign > 0) Line(c - QPointF(0, radius * 0.55), c + QPointF(0, radius * 0.55), kInk, 1.2);
  }
  void Badge(QPointF c, QColor colour, char kind) {
    QPainterPath dot;
    dot.addEllipse(c, 3.2, 3.2);
    Fill(dot, colour);
    const QColor w(255, 255, 255);
    // Plus and minus share the level stroke. A kind other than '+', '-' or 'x' leaves a plain dot.
    if (kind == '+' || kind == '-') Line(c - QPointF(1.8, 0), c + QPointF(1.8, 0), w, 1.2);
    if (kind == '+') Line(c - QPointF(0, 1.8), c + QPointF(0, 1.8), w, 1.2);
    if (kind == 'x') {
      Line(c - QPointF(1.5, 1.5), c + QPointF(1.5, 1.5), w, 1.2);
      Line(c - QPointF(1.5, -1.5), c + QPointF(1.5, -1.5), w, 1.2);
    }
  }
  void Speaker(double left, double cy) {
    QPainterPath s = SpeakerPath(left, cy, 6, 5);
    Fill(s, QColor(70, 70, 74));
  }
  void Gear(QPointF c, double r) {
    QPainterPath path;
    // Sixteen points at steps of 22.5 degrees switch between 0.72 r and r, which gives eight
    // pointed teeth. With r = 7 the radii are 5.04 and 7.
    for (int i = 0; i < 16; ++i) {
      const double a = i * 3.14159265 / 8, rr = i % 2 ? r : r * 0.72;
      const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
      if (i == 0) path.moveTo(pt);
      else path.lineTo(pt);
    }
    path.closeSubpath();
    // A QPainterPath fills by the odd-even rule unless told otherwise, so this inner circle
    // becomes a hole in the wheel.
    path.addEllipse(c, r * 0.3, r * 0.3);
    Fill(path, QColor(110, 110, 116));
  }
};

// The glyph of each picture key, on the 24 × 18 grid.
void DrawGlyph(Pen& g, std::string_view key) {
  // A chain of tests where the first match wins. Most keys must match in full, spelling included;
  // the "Edit Paste", "Bookmark" and "Play Gear" families match by prefix. A key that nothing
  // matches ends as a red question mark, so a mistyped or new key shows up in the picture instead
  // of failing.
  const QRectF wave(3, 4, 18, 10);
  auto is = [&](const char* k) { return key == k; };
  // File
  if (is("File New")) { g.Page(QRectF(6, 2, 10, 14)); g.Badge(QPointF(17, 12), kGreen, '+'); }
  else if (is("File Open")) { g.Folder(QRectF(3, 4, 18, 11)); g.Arrow(QPointF(12, 12), QPointF(16, 5), kGreen); }
  else if (is("File Close")) { g.Page(QRectF(6, 2, 10, 14)); g.Badge(QPointF(17, 12), kRed, 'x'); }
  else if (is("File Save")) g.Disk(QRectF(6, 3, 12, 12));
  else if (is("File Save As")) { g.Disk(QRectF(4, 3, 12, 12)); g.Text("..", QRectF(15, 8, 8, 8), 9); }
  else if (is("File Save As MP3")) { g.Disk(QRectF(2, 4, 9, 10)); g.Text("MP3", QRectF(11, 4, 12, 10), 7); }
  else if (is("File Save Selected")) { g.Selection(QRectF(2, 3, 10, 12)); g.Disk(QRectF(11, 6, 10, 10)); }
  else if (is("File Change Size")) { g.Box(QRectF(6, 5, 12, 8), kPaperWhite); g.Arrow(QPointF(9, 9), QPointF(2, 9)); g.Arrow(QPointF(15, 9), QPointF(22, 9)); }
  else if (is("File Format")) { g.Wave(QRectF(2, 3, 20, 5), 2); g.Text("Hz", QRectF(4, 9, 16, 8), 8); }
  // Edit
  else if (is("Edit Undo")) { QPainterPath a; a.arcMoveTo(QRectF(6, 4, 12, 10), 180); a.arcTo(QRectF(6, 4, 12, 10), 180, -240); g.p.setPen(QPen(kInk, 1.8)); g.p.setBrush(Qt::NoBrush); g.p.drawPath(a); g.Solid(QPolygonF({QPointF(3, 8), QPointF(9, 8), QPointF(6, 12)}), kInk); }
  else if (is("Edit Copy")) { g.Page(QRectF(4, 2, 9, 11)); g.Page(QRectF(10, 5, 9, 11)); }
  else if (is("Edit Copy to New")) { g.Page(QRectF(3, 2, 9, 11)); g.Page(QRectF(9, 5, 9, 11)); g.Badge(QPointF(19, 13), kGreen, '+'); }
  else if (is("Edit Copy Another File")) { g.Folder(QRectF(2, 5, 11, 9)); g.Page(QRectF(12, 3, 9, 12)); }
  else if (is("Edit Cut")) { QPainterPath a, b; a.addEllipse(QPointF(8, 13), 2.5, 2.5); b.addEllipse(QPointF(16, 13), 2.5, 2.5); g.Line(QPointF(9, 11), QPointF(16, 2)); g.Line(QPointF(15, 11), QPointF(8, 2)); g.Fill(a, kRed); g.Fill(b, kRed); }
  else if (is("Edit Delete")) { g.Wave(wave, 2); g.Line(QPointF(6, 3), QPointF(18, 15), kRed, 2.2); g.Line(QPointF(18, 3), QPointF(6, 15), kRed, 2.2); }
  else if (is("Edit Trim")) { g.Selection(QRectF(8, 2, 8, 14)); g.Wave(QRectF(8, 5, 8, 8), 1); g.Line(QPointF(2, 9), QPointF(6, 9), kRed, 1.6); g.Line(QPointF(18, 9), QPointF(22, 9), kRed, 1.6); }
  else if (is("Edit Overlap")) { g.Wave(QRectF(2, 4, 13, 7), 1.5); g.Wave(QRectF(9, 8, 13, 7), 1.5, kGreen); }
  else if (key.substr(0, 10) == "Edit Paste") {
    // The paste keys share this clipboard with its clip and sheet; the letter set on the sheet
    // tells them apart. Draw order matters, since each shape is filled over the one before.
    g.Box(QRectF(5, 2, 14, 15), QColor(180, 130, 70));
    g.Box(QRectF(9, 1, 6, 3), QColor(90, 90, 96));
    g.Page(QRectF(8, 5, 8, 10));
    // Modulate has a small x and Cross Fade a capital X. Any other key that begins with "Edit
    // Paste" gets N.
    const char* mark = is("Edit Paste Replace") ? "R" : is("Edit Paste Insert") ? "I" : is("Edit Paste Multi Insert") ? "M" :
                       is("Edit Paste Mix") ? "+" : is("Edit Paste Modulate") ? "x" : is("Edit Paste Cross Fade") ? "X" : "N";
    g.Text(mark, QRectF(8, 6, 8, 9), 8, kBlue);
  }
  // Volume
  else if (is("Volume Maximize")) { g.Wave(QRectF(3, 2, 15, 14), 2); g.Arrow(QPointF(20, 14), QPointF(20, 3), kGreen); }
  else if (is("Volume Fade Out")) g.ShapedWave(QRectF(2, 2, 20, 14), 5, [](double t) { return 1 - t; });
  else if (is("Volume Fade In")) g.ShapedWave(QRectF(2, 2, 20, 14), 5, [](double t) { return t; });
  else if (is("Volume Change")) { g.Speaker(3, 9); g.Arrow(QPointF(16, 14), QPointF(16, 3), kGreen); g.Arrow(QPointF(20, 3), QPointF(20, 14), kRed); }
  else if (is("Volume Compress Simple")) { g.Wave(QRectF(2, 5, 20, 8), 2.5); g.Arrow(QPointF(12, 1), QPointF(12, 5)); g.Arrow(QPointF(12, 17), QPointF(12, 13)); }
  else if (is("Volume Compress Dynamic")) { g.ShapedWave(QRectF(2, 3, 20, 12), 4, [](double t) { return 0.4 + 0.6 * std::fabs(std::sin(t * 6)); }); g.Text("D", QRectF(15, 0, 8, 8), 7, kRed); }
  else if (is("Volume Silence")) { g.Line(QPointF(2, 9), QPointF(22, 9), kWaveBlue, 1.6); g.Speaker(6, 9); g.Line(QPointF(15, 4), QPointF(21, 14), kRed, 1.8); }
  // Generate
  else if (is("Draw with Pencil")) { g.Wave(QRectF(2, 8, 12, 8), 1); g.Solid(QPolygonF({QPointF(12, 13), QPointF(13, 10), QPointF(20, 2), QPointF(22, 4), QPointF(15, 12)}), QColor(236, 200, 80)); }
  else if (is("Draw Done")) { g.Wave(QRectF(2, 8, 12, 8), 1); g.Poly(QPolygonF({QPointF(13, 9), QPointF(16, 13), QPointF(22, 3)}), kGreen, 2.2); }
  else if (is("Generate Insert Silence")) { g.Wave(QRectF(2, 4, 6, 10), 1); g.Line(QPointF(9, 9), QPointF(15, 9), kWaveBlue, 1.4); g.Wave(QRectF(16, 4, 6, 10), 1); g.Arrow(QPointF(12, 1), QPointF(12, 6), kGreen); }
  else if (is("Generate Sine Wave")) g.Wave(QRectF(2, 3, 20, 12), 2, kWaveBlue, 1.8);
  else if (is("Generate Noise")) { QPolygonF poly; const double h[] = {0, 5, -4, 6, -6, 2, -3, 6, -5, 4, -2, 5, -6, 3, 0}; for (int i = 0; i < 15; ++i) poly << QPointF(2 + i * 1.43, 9 - h[i]); g.Poly(poly, kWaveBlue, 1.1); }
  // Effects
  else if (is("Effects Equalizer")) { const double hs[] = {6, 10, 4, 12, 8}; for (int i = 0; i < 5; ++i) g.Box(QRectF(3 + i * 4, 16 - hs[i], 3, hs[i]), i % 2 ? kGreen : kBlue); }
  else if (is("Effects Band pass")) { for (int i = 0; i < 5; ++i) g.Box(QRectF(3 + i * 4, i == 2 ? 3 : 11, 3, i == 2 ? 13 : 5), i == 2 ? kGreen : kRed); }
  else if (is("Effects Noise Choose")) { g.Selection(QRectF(2, 3, 14, 12)); QPolygonF n; for (int i = 0; i < 9; ++i) n << QPointF(4 + i * 1.3, 9 + ((i * 5) % 7 - 3)); g.Poly(n, kInk, 1); g.Text("?", QRectF(15, 4, 8, 10), 10, kRed); }
  else if (is("Effects Noise Filter")) { g.Solid(QPolygonF({QPointF(3, 3), QPointF(21, 3), QPointF(14, 10), QPointF(14, 16), QPointF(10, 16), QPointF(10, 10)}), QColor(200, 200, 210)); g.Line(QPointF(5, 4.5), QPointF(19, 4.5), kRed, 1); }
  else if (is("Effects Echo")) { for (int i = 0; i < 3; ++i) g.Box(QRectF(3 + i * 7, 4 + i * 3, 3, 12 - i * 3), QColor(40 + i * 50, 96 + i * 40, 196)); }
  else if (is("Effects Reverb")) { g.Speaker(2, 9); g.p.setBrush(Qt::NoBrush); for (int i = 1; i <= 3; ++i) { g.p.setPen(QPen(kInk, 1.1)); g.p.drawArc(QRectF(8 - i * 2.5, 9 - i * 2.5, 6 + i * 5, i * 5), -50 * 16, 100 * 16); } }
  else if (is("Effects Modulate")) g.ShapedWave(QRectF(2, 2, 20, 14), 6, [](double t) { return std::fabs(std::sin(t * 3.14159 * 2)); });
  else if (is("Effects Strech Shrink")) { g.Wave(QRectF(7, 4, 10, 10), 2); g.Arrow(QPointF(6, 9), QPointF(1, 9), kRed); g.Arrow(QPointF(18, 9), QPointF(23, 9), kRed); }
  else if (is("Effects Delete Silence")) { g.Wave(QRectF(2, 4, 7, 10), 1); g.Line(QPointF(9, 9), QPointF(15, 9), kRed, 2.2); g.Wave(QRectF(15, 4, 7, 10), 1); }
  // Transform
  else if (is("Transform Reverse")) { g.Wave(QRectF(2, 2, 20, 8), 1.5); g.Arrow(QPointF(20, 14), QPointF(4, 14), kRed); }
  else if (is("Transform Invert")) { g.Wave(QRectF(2, 2, 20, 7), 1); g.Wave(QRectF(2, 9, 20, -7), 1, kRed); }
  else if (is("Transform Move Up Down")) { g.Wave(QRectF(2, 6, 14, 7), 1.5); g.Arrow(QPointF(19, 10), QPointF(19, 2), kGreen); g.Arrow(QPointF(19, 9), QPointF(19, 17), kRed); }
  else if (is("Transform Forward Back")) { g.Wave(QRectF(5, 2, 14, 8), 1.5); g.Arrow(QPointF(12, 14), QPointF(3, 14), kRed); g.Arrow(QPointF(12, 14), QPointF(21, 14), kGreen); }
  else if (is("Transform Interchange")) { g.Text("L", QRectF(2, 1, 8, 9), 8); g.Text("R", QRectF(14, 1, 8, 9), 8); g.Arrow(QPointF(5, 13), QPointF(20, 13), kGreen); g.Arrow(QPointF(19, 15.5), QPointF(4, 15.5), kRed); }
  else if (is("Transform Channel Mix")) { g.Text("L", QRectF(1, 1, 7, 8), 8); g.Text("R", QRectF(1, 9, 7, 8), 8); g.Arrow(QPointF(8, 5), QPointF(16, 9)); g.Arrow(QPointF(8, 13), QPointF(16, 9)); g.Box(QRectF(17, 6, 5, 6), kGreen); }
  // Bookmark
  else if (key.substr(0, 8) == "Bookmark") {
    // The ribbon is common to the family, and the tests below add what sets each command apart. A
    // bookmark key they do not name gets three bars, like a list.
    g.Ribbon(QRectF(4, 2, 8, 14));
    if (is("Bookmark Add Selection")) { g.Selection(QRectF(13, 3, 8, 8)); g.Badge(QPointF(18, 13), kGreen, '+'); }
    else if (is("Bookmark Add View")) { g.Magnifier(QPointF(16, 7), 3.5, 0); g.Badge(QPointF(20, 14), kGreen, '+'); }
    else if (is("Bookmark Add Play")) { g.Play(QRectF(13, 3, 7, 8)); g.Badge(QPointF(19, 14), kGreen, '+'); }
    else if (is("Bookmark Add Enter Value")) { g.Text("12", QRectF(12, 2, 11, 9), 8); g.Badge(QPointF(18, 14), kGreen, '+'); }
    else if (is("Bookmark Delete Selected")) { g.Selection(QRectF(13, 3, 8, 8)); g.Badge(QPointF(18, 13), kRed, 'x'); }
    else if (is("Bookmark Delete One")) g.Badge(QPointF(17, 12), kRed, 'x');
    else if (is("Bookmark Go To")) g.Arrow(QPointF(22, 9), QPointF(13, 9), kGreen);
    else { g.Box(QRectF(13, 3, 8, 2), kInk); g.Box(QRectF(13, 8, 8, 2), kInk); g.Box(QRectF(13, 13, 8, 2), kInk); }
  }
  // Tools
  else if (is("Tools Cd Ripper")) { QPainterPath cd; cd.addEllipse(QPointF(10, 9), 7, 7); cd.addEllipse(QPointF(10, 9), 1.8, 1.8); g.Fill(cd, QColor(210, 214, 226)); g.Arrow(QPointF(17, 4), QPointF(21, 15), kGreen); }
  else if (is("Tools Options")) g.Gear(QPointF(12, 9), 7);
  else if (is("Help")) { QPainterPath b; b.addEllipse(QPointF(12, 9), 7.5, 7.5); g.Fill(b, kBlue); g.Text("?", QRectF(6, 3, 12, 12), 11, QColor(255, 255, 255)); }
  // Play
  else if (is("Play Main Selection")) { g.Selection(QRectF(2, 2, 20, 14)); g.Play(QRectF(8, 4, 8, 10)); }
  else if (is("Play All")) { g.Play(QRectF(6, 3, 11, 12)); g.Text("A", QRectF(16, 9, 8, 8), 7); }
  else if (is("Play Viewing Area")) { g.Magnifier(QPointF(7, 7), 4, 0); g.Play(QRectF(13, 5, 8, 10)); }
  else if (is("Play Replay")) { g.Play(QRectF(9, 3, 10, 12)); g.Box(QRectF(5, 3, 2.5, 12), kGreen); }
  else if (is("Play Replay Reverse")) { g.PlayBack(QRectF(5, 3, 10, 12)); g.Box(QRectF(16.5, 3, 2.5, 12), kGreen); }
  else if (is("Play Pause")) { g.Box(QRectF(7, 3, 3.5, 12), kBlue); g.Box(QRectF(13.5, 3, 3.5, 12), kBlue); }
  else if (is("Play Continue")) { g.Box(QRectF(4, 3, 3, 12), kBlue); g.Play(QRectF(10, 3, 10, 12)); }
  else if (is("Play Stop")) g.Box(QRectF(7, 4, 10, 10), kInk);
  else if (is("Play Record")) { QPainterPath r; r.addEllipse(QPointF(12, 9), 5.5, 5.5); g.Fill(r, kRed); }
  // Play controls
  else if (is("Play U - Turn")) { QPainterPath u; u.moveTo(6, 15); u.lineTo(6, 8); u.arcTo(QRectF(6, 3, 11, 10), 180, -180); u.lineTo(17, 11); g.p.setPen(QPen(kInk, 1.8)); g.p.setBrush(Qt::NoBrush); g.p.drawPath(u); g.Solid(QPolygonF({QPointF(14, 11), QPointF(20, 11), QPointF(17, 15.5)}), kInk); }
  else if (is("Play Loop") || is("Play Loop On") || is("Play Loop Off")) {
    // The plain "Play Loop" key is drawn like the "On" one; only "Play Loop Off" gives the grey
    // ring and the red OFF.
    const bool on = !is("Play Loop Off");
    g.p.setPen(QPen(on ? kGreen : QColor(90, 90, 90), 2));
    // The brush has to be cleared here because the ring is drawn through the painter directly, and
    // a leftover brush would fill it.
    g.p.setBrush(Qt::NoBrush);
    g.p.drawEllipse(QRectF(4, 3, 12, 12));
    g.Solid(QPolygonF({QPointF(12.5, 1), QPointF(16.5, 4), QPointF(12.5, 6.5)}), on ? kGreen : QColor(90, 90, 90));
    g.Text(on ? "ON" : "OFF", QRectF(13, 9, 11, 8), 6, on ? kGreen : kRed);
  }
  else if (is("Play Gear Normal")) { g.Gear(QPointF(8, 9), 6); g.Text("N", QRectF(14, 3, 9, 12), 10); }
  else if (key.substr(0, 9) == "Play Gear") {
    // The gear buttons show the speed they play at: "Play Gear Change" x1 by default, fine 100%.
    std::string_view n = key.substr(9);
    // The rest of the key after the nine letters of "Play Gear" becomes the label. " Change" gives
    // x1, " FineChange" 100, "5" a half, another single character such as "2" gives x2, and longer
    // text is shown as it is. "Play Gear Normal" has to be tested before this branch, since it has
    // the same prefix. The length is passed to fromUtf8 because a string_view need not end in a
    // zero.
    QString label = n == " Change" ? "x1" : n == " FineChange" ? "100" : n == "5" ? "½" : n.size() == 1 ? "x" + QString::fromUtf8(n.data(), 1) : QString::fromUtf8(n.data(), static_cast<int>(n.size()));
    g.Gear(QPointF(6, 9), 5);
    // Labels of three characters or more, such as 100, get the smaller size to fit beside the
    // gear; x1 keeps the larger one.
    g.Text(label, QRectF(10, 3, 14, 12), label.size() > 2 ? 7 : 9);
  }
  else if (is("Play Speed")) { g.Line(QPointF(3, 12), QPointF(21, 12), kInk, 1.2); g.Solid(QPolygonF({QPointF(11, 4), QPointF(15, 4), QPointF(13, 10)}), kRed); g.Text("%", QRectF(16, 1, 7, 8), 7); }
  // View
  else if (is("View Zoom Mouse")) { g.Selection(QRectF(2, 2, 12, 10)); g.Magnifier(QPointF(15, 8), 3.5, 1); }
  else if (is("View Zoom InOut")) { g.Magnifier(QPointF(8, 7), 4.5, 1); g.Text("±", QRectF(14, 1, 9, 9), 9); }
  else if (is("View Zoom In")) g.Magnifier(QPointF(10, 7), 5.5, 1);
  else if (is("View Zoom Out")) g.Magnifier(QPointF(10, 7), 5.5, -1);
  else if (is("View Previous")) { g.Magnifier(QPointF(13, 7), 4.5, 0); g.Arrow(QPointF(10, 15), QPointF(2, 15), kRed); }
  else if (is("View 1")) g.Text("1:1", QRectF(1, 2, 22, 14), 10);
  else if (is("View All")) { g.Wave(QRectF(2, 3, 20, 12), 3); g.Line(QPointF(1.5, 2), QPointF(1.5, 16), kGreen, 1.5); g.Line(QPointF(22.5, 2), QPointF(22.5, 16), kGreen, 1.5); }
  else if (is("View Selected")) { g.Selection(QRectF(2, 2, 12, 14)); g.Magnifier(QPointF(15, 7), 4, 0); }
  else if (is("View Play")) { g.Play(QRectF(2, 3, 8, 10)); g.Magnifier(QPointF(15, 7), 4, 0); }
  else if (is("View Bookmark")) { g.Ribbon(QRectF(2, 2, 7, 13)); g.Magnifier(QPointF(15, 7), 4, 0); }
  else if (is("View Pan")) { g.Arrow(QPointF(12, 9), QPointF(2, 9)); g.Arrow(QPointF(12, 9), QPointF(22, 9)); g.Arrow(QPointF(12, 9), QPointF(12, 1)); g.Arrow(QPointF(12, 9), QPointF(12, 17)); }
  // Select
  else if (is("Select Reset")) { g.Selection(QRectF(3, 3, 14, 12)); g.Badge(QPointF(18, 13), kRed, 'x'); }
  else if (is("Select With Mouse")) { g.Selection(QRectF(3, 3, 14, 12)); g.Solid(QPolygonF({QPointF(14, 8), QPointF(14, 17), QPointF(16.5, 14.5), QPointF(20, 17), QPointF(20, 14), QPointF(18, 12.5), QPointF(21, 11)}), kPaperWhite); }
  else if (is("Select Start With Mouse")) { g.Selection(QRectF(8, 3, 13, 12)); g.Line(QPointF(8, 1), QPointF(8, 17), kRed, 2); g.Arrow(QPointF(6, 9), QPointF(1, 9)); }
  else if (is("Select End With Mouse")) { g.Selection(QRectF(3, 3, 13, 12)); g.Line(QPointF(16, 1), QPointF(16, 17), kRed, 2); g.Arrow(QPointF(18, 9), QPointF(23, 9)); }
  else if (is("Select Previous")) { g.Selection(QRectF(8, 3, 13, 12)); g.Arrow(QPointF(10, 9), QPointF(2, 9), kRed); }
  else if (is("Select All")) { g.Selection(QRectF(2, 2, 20, 14)); g.Wave(QRectF(3, 4, 18, 10), 3); }
  else if (is("Select Viewing Area")) { g.Selection(QRectF(2, 2, 14, 14)); g.Magnifier(QPointF(16, 7), 3.5, 0); }
  else if (is("Select Playing Area")) { g.Selection(QRectF(2, 2, 14, 14)); g.Play(QRectF(14, 5, 8, 9)); }
  else if (is("Select Bookmark")) { g.Selection(QRectF(2, 2, 14, 14)); g.Ribbon(QRectF(14, 3, 7, 12)); }
  else g.Text("?", QRectF(2, 2, 20, 14), 12, kRed);
}

QImage ToolPicture(int w, int h, std::string_view key) {
  QImage img = Canvas(w, h, TileGrey(w));
  QPainter p(&img);
  Smooth(p);
  // The glyph stays off the tile's edge row and column, so the corner pixels keep the tile grey.
  p.setClipRect(QRect(1, 1, w - 2, h - 2));
  // The commands the tab menu (or the quick-view panel) also runs show its pictogram.
  int group = 0;
  // The call fills in group, which is used only when a pictogram was found; for None the key goes
  // on to DrawGlyph.
  const Pictogram id = ToolButtonPictogram(key, &group);
  if (id != Pictogram::None) {
    // The pictogram is laid out in picture pixels, before any scaling, as a centred square one
    // pixel from the top and bottom. At 32 × 24 the side is 22 and the square starts at x = 5; at
    // 24 × 18 they are 16 and 4.
    const double side = h - 2;
    DrawPictogram(p, QRectF((w - side) / 2, 1, side, side), id, TileInk(TabMenuGroupColour(group), TileGrey(w)));
    return img;
  }
  // The scale has to come after the clip, which is given in picture pixels and would otherwise be
  // stretched with the grid. Both sizes scale evenly: 32 / 24 and 24 / 18 are both 4/3, and the
  // small one is drawn at 1.
  p.scale(w / 24.0, h / 18.0);
  Pen pen{p};
  DrawGlyph(pen, key);
  return img;
}

QImage FoldArrow(int w, int h, bool left) {
  QImage img = Canvas(w, h, QColor(68, 70, 76));
  QPainter p(&img);
  Smooth(p);
  const double mid = h / 2.0;
  // The x positions are fixed and do not follow the width; the two arrows mirror each other about
  // x = 4, and a picture narrower than 7 would cut the right one's tip. The height only moves the
  // middle, and the arrow reaches 4 pixels up and down from it.
  const QPolygonF arrow = left ? QPolygonF({QPointF(5.5, mid - 4), QPointF(1.5, mid), QPointF(5.5, mid + 4)})
                               : QPolygonF({QPointF(2.5, mid - 4), QPointF(6.5, mid), QPointF(2.5, mid + 4)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(206, 210, 216));
  p.drawPolygon(arrow);
  return img;
}

// Scale 0: the track; scales 1 and 2: the tick rows above and below it, the middle tick long.
QImage TempoScale(int w, int h, int index) {
  QImage img = Canvas(w, h, QColor(40, 42, 46));
  QPainter p(&img);
  // The track leaves 4 pixels free at each side, so it covers columns 4 to w - 5. The ticks below
  // use the same span and have to change with it.
  if (index == 0) {
    p.fillRect(QRect(4, 0, w - 8, h), QColor(20, 20, 22));
    p.fillRect(QRect(4, h / 2, w - 8, 1), QColor(120, 124, 130));
    return img;
  }
  p.setPen(QColor(190, 194, 200));
  for (int i = 0; i <= 10; ++i) {
    // Multiplying before the whole-number division keeps rounding from adding up, and the ends
    // fall exactly on the track's first and last columns. At w = 109 the ticks stand at 4, 14, 24
    // and so on to 104.
    const int x = 4 + i * (w - 9) / 10;
    // The middle tick takes the full height, the two end ticks three quarters and the rest half:
    // 8, 6 and 4 pixels at h = 8.
    const int len = i == 5 ? h : (i % 5 == 0 ? h * 3 / 4 : h / 2);
    // Scale 1 stands on the bottom edge and scale 2 hangs from the top one, so both rows touch the
    // side where the track lies. The - 1 is needed because whole-number lines include their end
    // pixel.
    if (index == 1) p.drawLine(x, h - len, x, h - 1);
    else p.drawLine(x, 0, x, len - 1);
  }
  return img;
}

// Pointer 1 points down at the forward scale, pointer 2 up at the reverse one.
QImage TempoPointer(int w, int h, int index) {
  QImage img = Canvas(w, h, QColor(40, 42, 46));
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(90, 0, 0), 1));
  p.setBrush(QColor(230, 40, 40));
  // A plate with a flat top and straight sides down to 55 % of the height, then narrowing to a tip
  // at the middle of the bottom. The half-pixel inset keeps the one-pixel outline inside the
  // picture.
  const QPolygonF down({QPointF(0.5, 0.5), QPointF(w - 0.5, 0.5), QPointF(w - 0.5, h * 0.55), QPointF(w / 2.0, h - 0.5),
                        QPointF(0.5, h * 0.55)});
  // Pointer 2 is the same shape with each y replaced by h - y. At h = 10 the tip moves from 9.5 to
  // 0.5 and the flat edge from 0.5 to 9.5, so a change to the first shape carries over to both.
  QPolygonF shape = down;
  if (index == 2)
    for (QPointF& pt : shape) pt.setY(h - pt.y());
  p.drawPolygon(shape);
  return img;
}

}  // namespace

void AddToolButtonRecipes(RecipeBook& book) {
  using editor::controls::ToolListRowName;
  // Sizes 1 and 2 each have a store of their own, and both get the full set of elements under the
  // same names.
  for (int size : {1, 2}) {
    const std::string_view store = editor::controls::ToolButtonStoreName(size);
    for (const auto* list : {&editor::controls::ToolButtonMainImages(), &editor::controls::ToolButtonSwitchImages()}) {
      // The list is recognised by its address, which works because the accessors return
      // references; it would break if one handed back a fresh object on each call.
      const char* listName = list == &editor::controls::ToolButtonMainImages() ? "MainImageList" : "SwitchImageList";
      for (const auto& k : *list) {
        // The key is copied into a string that the callback owns, so the text is still there when
        // the picture is drawn, and ToolPicture can view it without copying.
        const std::string key(k.key);
        book.Add(store, ToolListRowName(listName, k.key), [key](int w, int h) { return ToolPicture(w, h, key); });
      }
    }
    book.Add(store, "BtnFrmFoldLeftImg", [](int w, int h) { return FoldArrow(w, h, true); });
    book.Add(store, "BtnFrmFoldRightImg", [](int w, int h) { return FoldArrow(w, h, false); });
    for (int i = 0; i < 3; ++i)
      book.Add(store, "TempoScaleImg(" + std::to_string(i) + ")", [i](int w, int h) { return TempoScale(w, h, i); });
    // Pointers count from 1, to match scales 1 and 2; scale 0 is the track and has no pointer.
    for (int i = 1; i <= 2; ++i)
      book.Add(store, "TempoPointerImg(" + std::to_string(i) + ")", [i](int w, int h) { return TempoPointer(w, h, i); });
  }
}

}  // namespace skingen
