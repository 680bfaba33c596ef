// The editing window's two tool strips: the bookmark strip's eight buttons, the selection flag
// strip's six and the two folded squares.
#include "Art.h"
#include "Recipes.h"

namespace skingen {

namespace {

constexpr const char* kStore = "ToolStrips";

// The inner ellipse lies 2.5 px inside the lens and odd-even filling leaves it open, so the lens
// is a ring; winding fill would make it a solid disc. A 14 px box gives an 8.68 px lens with a
// 3.68 px hole.
QPainterPath Magnifier(const QRectF& r) {
  QPainterPath p;
  const QRectF lens(r.left(), r.top(), r.width() * 0.62, r.height() * 0.62);
  p.addEllipse(lens);
  p.addEllipse(lens.adjusted(2.5, 2.5, -2.5, -2.5));
  QPainterPath handle;
  handle.moveTo(lens.right() - 2, lens.bottom() - 2);
  handle.lineTo(r.right(), r.bottom());
  handle.lineTo(r.right() - 3, r.bottom() + 1);
  handle.lineTo(lens.right() - 4, lens.bottom());
  handle.closeSubpath();
  p.addPath(handle);
  p.setFillRule(Qt::OddEvenFill);
  return p;
}

// A 30 × 30 button: a plate with the glyph of Kind.
QImage StripButton(int w, int h, const char* kind) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  Plate(p, QRectF(1, 1, w - 2, h - 2), Look::Normal);
  // The glyph box is 8 px in from each side, 14 × 14 on a 30 × 30 button. Text kinds widen it
  // again: "123" gets 22 × 18.
  const QRectF g(8, 8, w - 16, h - 16);
  // As a string, == compares the text and not the pointers. A kind that matches no branch leaves
  // the bare plate.
  const std::string k = kind;
  if (k == "play") FillGlyph(p, TrianglePath(g, 0), kGo);
  if (k == "stop") FillGlyph(p, [&] { QPainterPath s; s.addRect(g.adjusted(1, 1, -1, -1)); return s; }(), kWarn);
  if (k == "view") FillGlyph(p, Magnifier(g), kText);
  if (k == "select") FillGlyph(p, TextPath("[ ]", g.adjusted(-3, -2, 3, 2), 13), kAccent);
  if (k == "edit") FillGlyph(p, TextPath("Ab", g.adjusted(-3, -2, 3, 2), 12), kText);
  if (k == "add") FillGlyph(p, PlusPath(g, 3.5), kAccent);
  if (k == "value") FillGlyph(p, TextPath("123", g.adjusted(-4, -2, 4, 2), 10), kText);
  if (k == "clear" || k == "delete") FillGlyph(p, CrossPath(g), kWarn);
  if (k == "active") FillGlyph(p, TickPath(g), kGo);
  // On a 14 px box starting at y = 8 the two triangles cover 8 to 14 and 16 to 22, with a 2 px
  // gap.
  if (k == "height") {
    FillGlyph(p, TrianglePath(QRectF(g.left(), g.top(), g.width(), g.height() / 2 - 1), 3), kText);
    FillGlyph(p, TrianglePath(QRectF(g.left(), g.center().y() + 1, g.width(), g.height() / 2 - 1), 1), kText);
  }
  if (k == "color") {
    const QColor hues[3] = {QColor(226, 64, 52), QColor(112, 204, 116), QColor(90, 150, 240)};
    // Only the middle swatch, i = 1, drops 3 px; on a 14 px box each is 3.67 × 11.
    for (int i = 0; i < 3; ++i) {
      p.setPen(kEdge);
      p.setBrush(hues[i]);
      p.drawRoundedRect(QRectF(g.left() + i * g.width() / 3.0, g.top() + (i % 2) * 3, g.width() / 3.0 - 1,
                               g.height() - 3),
                        1.5, 1.5);
    }
  }
  return img;
}

QImage Square(int w, int h, QColor fill) {
  QImage img = Canvas(w, h, kEdge);
  QPainter p(&img);
  p.fillRect(QRect(1, 1, w - 2, h - 2), fill);
  p.fillRect(QRect(2, 2, w - 4, 2), fill.lighter(140));
  return img;
}

}  // namespace

void AddToolStripRecipes(RecipeBook& book) {
  // By the buttons' index in the left strip.
  const char* bookmark[8] = {"play", "select", "view", "edit", "color", "height", "active", "delete"};
  // The closure keeps only the pointer, which stays valid after this array is gone because string
  // literals last for the whole run.
  for (int i = 0; i < 8; ++i)
    book.Add(kStore, "picBmTool" + std::to_string(i), [kind = bookmark[i]](int w, int h) { return StripButton(w, h, kind); });
  // The indices are written out because they are not consecutive: "stop" is picFlagTool7, and 5
  // and 6 get no recipe here.
  const std::pair<int, const char*> flags[6] = {{0, "play"}, {7, "stop"}, {1, "view"}, {2, "add"}, {3, "value"}, {4, "clear"}};
  for (const auto& [i, kind] : flags)
    book.Add(kStore, "picFlagTool" + std::to_string(i), [kind = kind](int w, int h) { return StripButton(w, h, kind); });
  book.Add(kStore, "picBmSquare", [](int w, int h) { return Square(w, h, QColor(120, 200, 255)); });
  book.Add(kStore, "picFlagSquare", [](int w, int h) { return Square(w, h, kAccent); });
}

}  // namespace skingen
