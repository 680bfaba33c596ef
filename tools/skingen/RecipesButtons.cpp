// Push-button faces, the window buttons, the numeric up-down arrows and the bookmark player.
#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "ResourceFrm";

// A cut of the 9-pixel plate: 0 the left cap, 1 the centre tile, 2 the right cap.
QImage FaceSlice(Look look, int piece, int w, int h) {
  // Draws the whole face three slices wide and copies one third, so the caps and the centre are
  // cut from the same drawing. With w = 9, piece 2 is columns 18 to 26 of a 27-pixel face.
  const QImage face = ButtonFace(look, 3 * w, h);
  return face.copy(piece * w, 0, w, h);
}

// Glyph 0 is the cross, 1 the minus sign; any other value gives the question mark.
QImage WindowButton(int w, int h, Look look, int glyph) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 3);
  QColor colour = GlyphColour(look);
  if (glyph == 0 && (look == Look::Up || look == Look::Down)) {
    // The close box turns red under the pointer, as close boxes do.
    Smooth(p);
    p.setPen(Qt::NoPen);
    // Both reds are partly transparent, so the plate's shading still shows through them.
    p.setBrush(look == Look::Up ? QColor(214, 64, 52, 200) : QColor(150, 36, 28, 220));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 2.5, 2.5);
    colour = QColor(250, 250, 250);
  }
  // Shifted only after the plate and the red face are painted, so the glyph moves under the look
  // while the button's outline stays put.
  p.translate(GlyphShift(look));
  const QPointF c(w / 2.0, h / 2.0);
  switch (glyph) {
    case 0: StrokeGlyph(p, CrossPath(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9)), colour, 2.0); break;
    case 1: FillGlyph(p, MinusPath(QRectF(c.x() - 5, c.y() + 2, 10, 0), 2.4), colour); break;
    default: FillGlyph(p, TextPath("?", QRectF(0, 0, w, h), 15), colour); break;
  }
  return img;
}

// The direction goes straight to TrianglePath: 0 points right and 2 left, as the registrations
// below use it.
QImage ArrowButton(int w, int h, Look look, int direction) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 3);
  p.translate(GlyphShift(look));
  FillGlyph(p, TrianglePath(QRectF(w / 2.0 - 4, h / 2.0 - 5, 8, 10), direction), GlyphColour(look));
  return img;
}

QImage BookmarkPlayer(int w, int h, Look look, bool play) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(1, 1, w - 2, h - 2), look, 6);
  p.translate(GlyphShift(look));
  const QColor colour = play ? Tint(kGo, look) : GlyphColour(look);
  const QPointF c(w / 2.0, h / 2.0);
  // The triangle's box runs from 8 left to 10 right of the centre. The extra pixel to the right
  // balances its broad left side, whereas the stop square sits exactly centred.
  if (play)
    FillGlyph(p, TrianglePath(QRectF(c.x() - 8, c.y() - 11, 18, 22), 0), look == Look::Up ? colour.lighter(110) : colour);
  else {
    QPainterPath sq;
    sq.addRoundedRect(QRectF(c.x() - 9, c.y() - 9, 18, 18), 2, 2);
    FillGlyph(p, sq, colour);
  }
  return img;
}

}  // namespace

void AddButtonRecipes(RecipeBook& book) {
  const std::pair<std::string_view, Look> faceLooks[] = {{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  const std::string_view pieces[] = {"Left", "Center", "Right"};
  for (const auto& [state, look] : faceLooks)
    for (int piece = 0; piece < 3; ++piece) {
      // A structured binding cannot be captured portably by a lambda before C++20, hence the plain
      // copy. The names come out as "picButtonUpCenter", with nothing between "picButton" and the
      // piece for the normal look.
      const Look l = look;
      book.Add(kStore, "picButton" + std::string(state) + std::string(pieces[piece]),
               [l, piece](int w, int h) { return FaceSlice(l, piece, w, h); });
    }

  // The first pair spells out its type because auto deduces the list's element type from it; the
  // bare braces after it have none. There is no "Dis" entry, so these buttons get no disabled
  // picture, unlike those made with AllLooks.
  const auto threeLooks = {std::pair<std::string_view, Look>{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  book.AddLooks(kStore, "picClose", threeLooks, [](int w, int h, Look l) { return WindowButton(w, h, l, 0); });
  book.AddLooks(kStore, "picMinimize", threeLooks, [](int w, int h, Look l) { return WindowButton(w, h, l, 1); });
  book.AddLooks(kStore, "picHelp", threeLooks, [](int w, int h, Look l) { return WindowButton(w, h, l, 2); });

  book.AddLooks(kStore, "picNumLeft", threeLooks, [](int w, int h, Look l) { return ArrowButton(w, h, l, 2); });
  book.AddLooks(kStore, "picNumRight", threeLooks, [](int w, int h, Look l) { return ArrowButton(w, h, l, 0); });

  book.AddLooks(kStore, "picBookmrkPlay", threeLooks, [](int w, int h, Look l) { return BookmarkPlayer(w, h, l, true); });
  book.AddLooks(kStore, "picBookmrkStop", threeLooks, [](int w, int h, Look l) { return BookmarkPlayer(w, h, l, false); });
}

}  // namespace skingen
