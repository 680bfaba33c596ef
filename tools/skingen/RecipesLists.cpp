// Lists, combo boxes, time boxes and the scroll bars of the lists and the file list view.
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "ResourceFrm";
const QColor kGroove{44, 44, 46};
const QColor kThumbEdge{24, 24, 24};
const QColor kListFill{30, 30, 32};
const QColor kValueBox{97, 97, 97};

QImage Panel(int w, int h, QColor fill) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Field(p, QRectF(0, 0, w, h), 2, fill);
  return img;
}

// A flat panel with a one-pixel Edge: a value box's face (the grey of the dialogs' text boxes
// behind a dark edge) or an open list (an edge lighter than anything it may cover).
QImage EdgedPanel(int w, int h, QColor fill, QColor edge) {
  QImage img = Canvas(w, h, fill);
  QPainter p(&img);
  p.setPen(edge);
  p.drawRect(QRectF(0, 0, w - 1, h - 1));
  return img;
}

QImage Groove(int w, int h, bool vertical) {
  QImage img = Canvas(w, h, kGroove);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(32, 32, 34));
  if (vertical)
    p.drawRoundedRect(QRectF(w / 2.0 - 2, 2, 4, h - 4), 2, 2);
  else
    p.drawRoundedRect(QRectF(2, h / 2.0 - 2, w - 4, 4), 2, 2);
  return img;
}

// The thumb of a scroll bar cut in pieces: 0 the start cap, 1 the body, 2 the end cap, 3 the
// grip. Across the bar the thumb leaves two pixels of groove on either side.
QImage ThumbPiece(int w, int h, bool vertical, int piece) {
  QImage img = Canvas(w, h, kGroove);
  const int across = vertical ? w : h;
  const int along = vertical ? h : w;
  auto put = [&](int a, int b, QColor c) {  // a across, b along
    if (vertical)
      img.setPixelColor(a, b, c);
    else
      img.setPixelColor(b, a, c);
  };
  auto body = [&](int a) {  // lit on its left (top), shaded on its right (bottom)
    const double t = double(a - 3) / std::max(1, across - 6);
    const int v = static_cast<int>(138 - 40 * t);
    return QColor(v, v, v + 2);
  };
  for (int b = 0; b < along; ++b)
    for (int a = 2; a < across - 2; ++a) {
      const bool edge = a == 2 || a == across - 3;
      QColor c = edge ? kThumbEdge : body(a);
      if (piece == 0 && b == 0) c = (a > 3 && a < across - 4) ? kThumbEdge : kGroove;
      if (piece == 0 && b == 1 && !edge) c = QColor(168, 168, 170);
      if (piece == 2 && b == along - 1) c = (a > 3 && a < across - 4) ? kThumbEdge : kGroove;
      if (piece == 3 && !edge && a > 4 && a < across - 5 && (b == 2 || b == 5 || b == 8) && b < along - 1)
        c = QColor(70, 70, 72);
      if (piece == 3 && !edge && a > 4 && a < across - 5 && (b == 3 || b == 6 || b == 9) && b < along)
        c = QColor(176, 176, 178);
      put(a, b, c);
    }
  return img;
}

QImage Row(int w, int h, bool selected) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, selected ? QColor(74, 60, 46) : QColor(60, 60, 64));
  g.setColorAt(1, selected ? QColor(56, 46, 38) : QColor(48, 48, 52));
  p.fillRect(QRectF(0, 0, w, h), g);
  if (selected) p.fillRect(QRectF(0, 0, 3, h), kAccent);
  p.setPen(QColor(255, 255, 255, selected ? 30 : 18));
  p.drawLine(0, 0, w, 0);
  p.setPen(QColor(0, 0, 0, 80));
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

QImage PlateGlyph(int w, int h, Look look, int direction, double size) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 2.5);
  p.translate(GlyphShift(look));
  const QRectF g(w / 2.0 - size / 2, h / 2.0 - size * 0.35, size, size * 0.7);
  FillGlyph(p, TrianglePath(g, direction), GlyphColour(look));
  return img;
}

}  // namespace

void AddListRecipes(RecipeBook& book) {
  book.Add(kStore, "picListBG", [](int w, int h) { return Panel(w, h, kListFill); });
  book.Add(kStore, "picComboListBG", [](int w, int h) { return EdgedPanel(w, h, kListFill, QColor(150, 150, 152)); });
  book.Add(kStore, "picFileProcessBG", [](int w, int h) { return Panel(w, h, kListFill); });
  book.Add(kStore, "picScrollBG", [](int w, int h) { return Groove(w, h, true); });
  book.Add(kStore, "picVScrollBarBG", [](int w, int h) { return Groove(w, h, true); });
  book.Add(kStore, "picHScrollBarBG", [](int w, int h) { return Groove(w, h, false); });

  struct Pieces {
    std::string_view prefix, start, body, end;
    bool vertical;
  };
  for (const Pieces& s : {Pieces{"picScrollBar", "Top", "Middle", "Bottom", true},
                          Pieces{"picVScrollBar", "Top", "Center", "Bottom", true},
                          Pieces{"picHScrollBar", "Left", "Center", "Right", false}}) {
    const bool v = s.vertical;
    const std::string prefix(s.prefix);
    book.Add(kStore, prefix + std::string(s.start), [v](int w, int h) { return ThumbPiece(w, h, v, 0); });
    book.Add(kStore, prefix + std::string(s.body), [v](int w, int h) { return ThumbPiece(w, h, v, 1); });
    book.Add(kStore, prefix + std::string(s.end), [v](int w, int h) { return ThumbPiece(w, h, v, 2); });
    book.Add(kStore, prefix + "Grip", [v](int w, int h) { return ThumbPiece(w, h, v, 3); });
  }

  book.Add(kStore, "picSelectedItemBG", [](int w, int h) { return Row(w, h, true); });
  book.Add(kStore, "picUpItemBG", [](int w, int h) { return Row(w, h, false); });

  book.Add(kStore, "picComboBg", [](int w, int h) { return EdgedPanel(w, h, kValueBox, QColor(40, 40, 42)); });
  book.Add(kStore, "picComboSelBg", [](int w, int h) { return Panel(w, h, QColor(66, 52, 40)); });
  book.Add(kStore, "picArrow", [](int w, int h) { return PlateGlyph(w, h, Look::Normal, 1, 9); });

  book.Add(kStore, "picTimerBG", [](int w, int h) { return Panel(w, h, kField); });
  book.Add(kStore, "picTimeBG", [](int w, int h) { return Panel(w, h, kField); });
  // The spin picture at rest: both arrows on one plate.
  book.Add(kStore, "picTimeArrow", [](int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Plate(p, QRectF(0, 0, w, h), Look::Normal, 2.5);
    const double size = 8;
    for (int half = 0; half < 2; ++half) {
      const double cy = h / 4.0 + half * h / 2.0;
      const QRectF g(w / 2.0 - size / 2, cy - size * 0.35, size, size * 0.7);
      FillGlyph(p, TrianglePath(g, half == 0 ? 3 : 1), GlyphColour(Look::Normal));
    }
    return img;
  });
  book.Add(kStore, "picSelBG", [](int w, int h) {
    QImage img = Canvas(w, h, kField);
    QPainter p(&img);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 92, 28));
    p.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
    return img;
  });
  // The strip arrows of the list box and the combo list, and the file list view's bar arrows with
  // the corner box between its bars.
  book.Add("ListBox", "picUpScroll", [](int w, int h) { return PlateGlyph(w, h, Look::Normal, 3, 7); });
  book.Add("ListBox", "picDownScroll", [](int w, int h) { return PlateGlyph(w, h, Look::Normal, 1, 7); });
  const std::pair<const char*, int> barArrows[] = {
      {"picUpScroll", 3}, {"picDownScroll", 1}, {"picLeftScroll", 2}, {"picRightScroll", 0}};
  for (const auto& [name, direction] : barArrows)
    book.Add("FileListView", name, [d = direction](int w, int h) { return PlateGlyph(w, h, Look::Normal, d, 8); });
  book.Add("FileListView", "picScrollBox", [](int w, int h) { return Canvas(w, h, kGroove); });
  const auto looks = {std::pair<std::string_view, Look>{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  book.AddLooks(kStore, "picUpArrow", looks, [](int w, int h, Look l) { return PlateGlyph(w, h, l, 3, 8); });
  book.AddLooks(kStore, "picDownArrow", looks, [](int w, int h, Look l) { return PlateGlyph(w, h, l, 1, 8); });
}

}  // namespace skingen
