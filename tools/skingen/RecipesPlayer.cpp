// The main window's player panel: its background, the control-panel console, the ten transport
// buttons in their four looks and the pause picture, the read-out boxes' backgrounds, the
// fine-scroll strips and the editing window's scroll arrows.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "Menuresfrm";

const QColor kReplayBlue{92, 166, 240};

// The panel's background colour at row Y (of its 114): a dark brushed face, lit at the top.
QColor PanelRow(int y) {
  if (y == 0) return QColor(78, 78, 80);
  if (y == 1) return QColor(10, 10, 10);
  const double t = std::clamp((y - 2) / 111.0, 0.0, 1.0);
  // A faint brushing: rows vary by a little, the same in every column, so the face tiles.
  const int grain = static_cast<int>(std::lround(2.0 * std::sin(y * 2.7) + 1.5 * std::sin(y * 0.9 + 1.0)));
  const int v = static_cast<int>(std::lround(34 - 16 * t)) + grain;
  return QColor(v, v, v + 2);
}

// Fills Img with the panel's rows, row 0 of the image being panel row Top.
void PanelFace(QImage& img, int top) {
  for (int y = 0; y < img.height(); ++y) {
    const QRgb c = PanelRow(y + top).rgb();
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) row[x] = c;
  }
}

QImage PanelBackground(int w, int h) {
  QImage img = Canvas(w, h);
  PanelFace(img, 0);
  return img;
}

// A recess of the console: a dark well with a soft inner shadow.
void Well(QPainter& p, const QRectF& r, double radius) {
  p.save();
  Smooth(p);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(10, 10, 12));
  g.setColorAt(1, QColor(24, 24, 26));
  p.setPen(QPen(QColor(6, 6, 6), 1));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 34), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
  p.restore();
}

// The console behind the player: the panel's face, a raised plate with rounded ends, and the
// wells the buttons, the position read-out and the volume row sit in. Positions in the picture's
// pixels; the picture stands 25 twips below the panel's top.
QImage Console(int w, int h) {
  QImage img = Canvas(w, h);
  PanelFace(img, 2);
  QPainter p(&img);
  Smooth(p);
  const QRectF plate(86.5, 0.5, w - 87, h - 1);
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  g.setColorAt(0, QColor(58, 58, 62));
  g.setColorAt(0.5, QColor(42, 42, 46));
  g.setColorAt(1, QColor(30, 30, 32));
  p.setPen(QPen(QColor(12, 12, 12), 1));
  p.setBrush(g);
  p.drawRoundedRect(plate, 12, 12);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawLine(QPointF(plate.left() + 12, plate.top() + 1), QPointF(plate.right() - 12, plate.top() + 1));
  // The transport deck (buttons 0 to 6) and the round deck (7 to 9).
  Well(p, QRectF(302, 4, 262, 47), 6);
  Well(p, QRectF(612, 16, 114, 42), 21);
  // The position read-out and the volume row. The lower edge stays bare: the help line and the
  // selection table pass over it on narrow windows.
  Well(p, QRectF(156, 57, 138, 31), 5);
  Well(p, QRectF(348, 59, 178, 19), 4);
  // Engraved captions under the round buttons.
  p.setPen(QColor(132, 132, 136));
  QFont f;
  f.setFamilies({"DejaVu Sans", "Liberation Sans"});
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  const char* captions[] = {"REC", "LOOP", "TURN"};
  for (int i = 0; i < 3; ++i) p.drawText(QRectF(616 + 34 * i, 60, 34, 10), Qt::AlignCenter, captions[i]);
  return img;
}

enum class Symbol { ReverseReplay, PlaySelection, PlayView, PlayAll, Replay, Pause, Stop, Record, Loop, UTurn, Continue };

// A filled play triangle pointing right (or left), its box R.
QPainterPath Play(const QRectF& r, bool left = false) { return TrianglePath(r, left ? 2 : 0); }

void DrawSymbol(QPainter& p, Symbol s, const QRectF& box, Look look) {
  const QPointF c = box.center();
  const QColor neutral = GlyphColour(look);
  const QColor go = Tint(kGo, look);
  const QColor blue = Tint(kReplayBlue, look);
  switch (s) {
    case Symbol::ReverseReplay: {
      FillGlyph(p, Play(QRectF(c.x() - 8, c.y() - 7, 12, 14), true), blue);
      QPainterPath bar;
      bar.addRoundedRect(QRectF(c.x() + 5, c.y() - 7, 3, 14), 1, 1);
      FillGlyph(p, bar, blue);
      break;
    }
    case Symbol::Replay: {
      QPainterPath bar;
      bar.addRoundedRect(QRectF(c.x() - 8, c.y() - 7, 3, 14), 1, 1);
      FillGlyph(p, bar, blue);
      FillGlyph(p, Play(QRectF(c.x() - 4, c.y() - 7, 12, 14)), blue);
      break;
    }
    case Symbol::PlaySelection: {
      // The play triangle between the brackets of a selection.
      QPainterPath brackets;
      for (int side : {-1, 1}) {
        const double x = c.x() + side * 10;
        brackets.moveTo(x - side * 3, c.y() - 8);
        brackets.lineTo(x, c.y() - 8);
        brackets.lineTo(x, c.y() + 8);
        brackets.lineTo(x - side * 3, c.y() + 8);
      }
      StrokeGlyph(p, brackets, neutral, 1.6);
      FillGlyph(p, Play(QRectF(c.x() - 5, c.y() - 6, 11, 12)), go);
      break;
    }
    case Symbol::PlayView: {
      // The play triangle in a window: the range shown on the screen.
      QPainterPath frame;
      frame.addRoundedRect(QRectF(c.x() - 11, c.y() - 8, 22, 16), 2, 2);
      StrokeGlyph(p, frame, neutral, 1.4);
      FillGlyph(p, Play(QRectF(c.x() - 4, c.y() - 5, 9, 10)), go);
      break;
    }
    case Symbol::PlayAll: {
      // The play triangle over the whole file, end to end.
      FillGlyph(p, Play(QRectF(c.x() - 5, c.y() - 9, 11, 12)), go);
      QPainterPath span;
      span.moveTo(c.x() - 11, c.y() + 4);
      span.lineTo(c.x() - 11, c.y() + 9);
      span.moveTo(c.x() - 11, c.y() + 6.5);
      span.lineTo(c.x() + 11, c.y() + 6.5);
      span.moveTo(c.x() + 11, c.y() + 4);
      span.lineTo(c.x() + 11, c.y() + 9);
      StrokeGlyph(p, span, neutral, 1.6);
      break;
    }
    case Symbol::Pause: {
      QPainterPath bars;
      bars.addRoundedRect(QRectF(c.x() - 6, c.y() - 7, 4.5, 14), 1, 1);
      bars.addRoundedRect(QRectF(c.x() + 1.5, c.y() - 7, 4.5, 14), 1, 1);
      FillGlyph(p, bars, neutral);
      break;
    }
    case Symbol::Continue: {
      // Paused: the bars lit amber, with the way on beside them.
      QPainterPath bars;
      bars.addRoundedRect(QRectF(c.x() - 9, c.y() - 7, 4, 14), 1, 1);
      bars.addRoundedRect(QRectF(c.x() - 3, c.y() - 7, 4, 14), 1, 1);
      FillGlyph(p, bars, Tint(kAccent, look));
      FillGlyph(p, Play(QRectF(c.x() + 3, c.y() - 6, 8, 12)), go);
      break;
    }
    case Symbol::Stop: {
      QPainterPath sq;
      sq.addRoundedRect(QRectF(c.x() - 6.5, c.y() - 6.5, 13, 13), 2, 2);
      FillGlyph(p, sq, neutral);
      break;
    }
    case Symbol::Record: {
      QPainterPath dot;
      dot.addEllipse(c, 7, 7);
      FillGlyph(p, dot, Tint(kRecordRed, look));
      if (look != Look::Dis) {
        Smooth(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, look == Look::Down ? 40 : 90));
        p.drawEllipse(QPointF(c.x() - 2.5, c.y() - 3), 2.6, 1.8);
      }
      break;
    }
    case Symbol::Loop: {
      // Two arrows chasing each other round a ring.
      const QColor colour = look == Look::Dis ? neutral : Tint(kGo, look);
      const QRectF ring(c.x() - 8, c.y() - 6, 16, 12);
      QPainterPath arcs;
      arcs.arcMoveTo(ring, 20);
      arcs.arcTo(ring, 20, 150);
      arcs.arcMoveTo(ring, 200);
      arcs.arcTo(ring, 200, 150);
      StrokeGlyph(p, arcs, colour, 2.0);
      for (double angle : {170.0, 350.0}) {
        const double a = angle * M_PI / 180;
        const QPointF tip(c.x() + 8 * std::cos(a), c.y() - 6 * std::sin(a));
        const double dir = angle < 180 ? 1 : -1;  // the top arrow runs left, the bottom one right
        QPainterPath head;
        head.moveTo(tip + QPointF(0, dir * 4));
        head.lineTo(tip + QPointF(-3.5, -dir * 1.0));
        head.lineTo(tip + QPointF(3.5, -dir * 1.0));
        head.closeSubpath();
        FillGlyph(p, head, colour);
      }
      break;
    }
    case Symbol::UTurn: {
      // Down the left, round the bottom and back up: the direction turns.
      QPainterPath u;
      u.moveTo(c.x() - 6, c.y() - 7);
      u.lineTo(c.x() - 6, c.y() + 1);
      u.arcTo(QRectF(c.x() - 6, c.y() - 5, 12, 12), 180, 180);
      u.lineTo(c.x() + 6, c.y() - 3);
      StrokeGlyph(p, u, neutral, 2.0);
      QPainterPath head;
      head.moveTo(c.x() + 6, c.y() - 9);
      head.lineTo(c.x() + 10.5, c.y() - 2.5);
      head.lineTo(c.x() + 1.5, c.y() - 2.5);
      head.closeSubpath();
      FillGlyph(p, head, neutral);
      break;
    }
  }
}

// A transport button in a look: square keys for 0 to 6, round ones for 7 to 9.
QImage PlayerButton(int w, int h, Look look, Symbol s, bool round) {
  QImage img = Canvas(w, h, QColor(14, 14, 16));
  QPainter p(&img);
  Smooth(p);
  if (round) {
    const double d = std::min(w, h) - 2;
    Plate(p, QRectF((w - d) / 2, (h - d) / 2, d, d), look, d / 2);
  } else {
    Plate(p, QRectF(1, 1, w - 2, h - 2), look, 4);
  }
  p.translate(GlyphShift(look));
  DrawSymbol(p, s, QRectF(0, 0, w, h), look);
  return img;
}

constexpr Symbol kSymbols[10] = {Symbol::ReverseReplay, Symbol::PlaySelection, Symbol::PlayView, Symbol::PlayAll,
                                 Symbol::Replay,        Symbol::Pause,         Symbol::Stop,     Symbol::Record,
                                 Symbol::Loop,          Symbol::UTurn};

// A fine-scroll strip: upright lines that grow towards the inner end (a press there moves
// further), and an arrow head at the outer end. Forward points right.
QImage FineScroll(int w, int h, bool forward) {
  QImage img = Canvas(w, h);
  PanelFace(img, 2);
  QPainter p(&img);
  Smooth(p);
  const QColor line(150, 150, 154);
  for (int k = 0; k < 11; ++k) {
    const double x = 4 + k * 3.5;
    const double reach = (11 - k) / 11.0;  // the first line stands at the inner end
    const double len = 3 + reach * (h - 7);
    p.fillRect(QRectF(forward ? x : w - 1 - x - 1, h - 2 - len, 1, len), line);
  }
  const double tipX = forward ? w - 2 : 2;
  const double s = forward ? -1 : 1;
  QPainterPath head;
  head.moveTo(tipX, h / 2.0);
  head.lineTo(tipX + s * 6, h / 2.0 - 5);
  head.lineTo(tipX + s * 6, h / 2.0 + 5);
  head.closeSubpath();
  FillGlyph(p, head, kAccent);
  return img;
}

// An arrow of the editing window's scroll strip, normal or lit.
QImage ScrollArrow(int w, int h, bool left, bool hover) {
  QImage img = Canvas(w, h, QColor(30, 30, 32));
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), hover ? Look::Up : Look::Normal, 2);
  const QRectF glyph(w / 2.0 - 3.5, h / 2.0 - 5, 7, 10);
  FillGlyph(p, TrianglePath(glyph, left ? 2 : 0), hover ? GlyphColour(Look::Up) : GlyphColour(Look::Normal));
  return img;
}

// The selection and view table: two rows (selection, view) of three cells (from, to, total)
// right of the row titles, on a dark field.
QImage SelViewTable(int w, int h) {
  QImage img = Canvas(w, h);
  PanelFace(img, 78);
  QPainter p(&img);
  Field(p, QRectF(0, 0, w, h), 3, QColor(18, 18, 20));
  p.setPen(QColor(64, 64, 68));
  // Cell bounds in twips: 930 | 1800–1830 | 2760–2775 | 3705; the rows meet at 210–215.
  for (double twips : {930.0, 1815.0, 2767.0}) {
    const double x = std::floor(twips / 15) + 0.5;
    p.drawLine(QPointF(x, 2), QPointF(x, h - 3));
  }
  p.drawLine(QPointF(2, 14.5), QPointF(w - 3, 14.5));
  return img;
}

}  // namespace

void AddPlayerRecipes(RecipeBook& book) {
  book.Add("MotherFrm", "PicBottomPanel", PanelBackground);
  book.Add("MotherFrm", "picSelViewTbl", SelViewTable);
  book.Add(kStore, "picPlayCtrlPnl", Console);
  const std::pair<const char*, Look> looks[] = {
      {"picPlayCtrl ", Look::Normal}, {"picPlayCtrlO ", Look::Up}, {"picPlayCtrlD ", Look::Down}, {"picPlayCtrlDis ", Look::Dis}};
  for (const auto& [stem, look] : looks)
    for (int i = 0; i < 10; ++i) {
      const Look l = look;
      const Symbol s = kSymbols[i];
      const bool round = i >= 7;
      book.Add(kStore, stem + std::to_string(i), [l, s, round](int w, int h) { return PlayerButton(w, h, l, s, round); });
    }
  book.Add(kStore, "picPauseContinue", [](int w, int h) { return PlayerButton(w, h, Look::Normal, Symbol::Continue, false); });
  // The read-out boxes' backgrounds: the panel's face at their rows.
  book.Add(kStore, "picDispPosBG", [](int w, int h) {
    QImage img = Canvas(w, h);
    PanelFace(img, 82);
    return img;
  });
  book.Add(kStore, "picFileInfo", [](int w, int h) {
    QImage img = Canvas(w, h);
    PanelFace(img, 57);
    return img;
  });
  book.Add(kStore, "picFineScroll(0)", [](int w, int h) { return FineScroll(w, h, true); });
  book.Add(kStore, "picFineScroll(1)", [](int w, int h) { return FineScroll(w, h, false); });
  book.Add(kStore, "picScrollLeftArrow", [](int w, int h) { return ScrollArrow(w, h, true, false); });
  book.Add(kStore, "picScrollLeftArrowO", [](int w, int h) { return ScrollArrow(w, h, true, true); });
  book.Add(kStore, "picScrollRightArrow", [](int w, int h) { return ScrollArrow(w, h, false, false); });
  book.Add(kStore, "picScrollRightArrowO", [](int w, int h) { return ScrollArrow(w, h, false, true); });
}

}  // namespace skingen
