// The quick-view panel: its background and its six buttons (Selected, In, Out, Previous, All,
// Pan) in their normal, hover and pressed looks, and the pan button's mouse pictures.
#include <QFont>

#include "Art.h"
#include "Recipes.h"

namespace skingen {

namespace {

// Draws the quick-view panel and its buttons and enters them in the recipe book under this store
// name. Button paints every button picture from an index, a look and a mouse flag, and the recipes
// differ only in those arguments.
constexpr const char* kStore = "QuickView";
// The position here is the button's index: it also picks the glyph in Button and ends the
// picture's name, so all three must change together.
const char* const kLabels[6] = {"Previous", "In", "Out", "All", "Selected", "Pan"};

QImage Panel(int w, int h) {
  QImage img = Canvas(w, h, QColor(44, 44, 46));
  QPainter p(&img);
  Smooth(p);
  Field(p, QRectF(3, 3, w - 6, h - 6), 4, QColor(52, 52, 55));
  return img;
}

// A button: a plate with a small glyph over its label.
QImage Button(int w, int h, int index, Look look, bool mouse) {
  // The same colour as the panel's inner field, so the margin around the plate blends into it.
  QImage img = Canvas(w, h, QColor(52, 52, 55));
  QPainter p(&img);
  Smooth(p);
  Plate(p, QRectF(2, 2, w - 4, h - 4), look, 4);
  const QPointF shift = GlyphShift(look);
  const QRectF g = QRectF(w / 2.0 - 7, 7, 14, 14).translated(shift);
  const QColor colour = mouse ? Tint(kAccent, look) : GlyphColour(look);
  // The mouse pictures share the pan shape and differ by their accent colour. The label still
  // comes from index, which is 5 for them.
  switch (mouse ? 6 : index) {
    case 0: FillGlyph(p, TrianglePath(g, 2), colour); break;
    case 1: FillGlyph(p, PlusPath(g, 3.5), colour); break;
    case 2: FillGlyph(p, MinusPath(g, 3.5), colour); break;
    case 3: FillGlyph(p, TextPath("[ ]", g.adjusted(-4, 0, 4, 0), 13), colour); break;
    case 4: FillGlyph(p, TextPath("[=]", g.adjusted(-5, 0, 5, 0), 12), colour); break;
    case 5:
    case 6: {
      QPainterPath hand;
      hand.addRoundedRect(g.adjusted(3, 0, -3, 0), 4, 4);
      FillGlyph(p, hand, colour);
      break;
    }
  }
  // Moves by the same shift as the glyph, so both follow the look together.
  const QRectF label = QRectF(2, h - 21, w - 4, 16).translated(shift);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(mouse || look == Look::Up ? Tint(kAccent, look) : kText);
  p.drawText(label, Qt::AlignCenter, QString::fromUtf8(kLabels[index]));
  return img;
}

}  // namespace

void AddQuickViewRecipes(RecipeBook& book) {
  book.Add(kStore, "picRightMenu", Panel);
  for (int i = 0; i < 6; ++i) {
    // Captures i by value, so each recipe keeps its own index after the loop has moved on.
    book.Add(kStore, "picRightMenuItem " + std::to_string(i), [i](int w, int h) { return Button(w, h, i, Look::Normal, false); });
    book.Add(kStore, "picRightMenuItemO " + std::to_string(i), [i](int w, int h) { return Button(w, h, i, Look::Up, false); });
    book.Add(kStore, "picRightMenuItemD " + std::to_string(i), [i](int w, int h) { return Button(w, h, i, Look::Down, false); });
  }
  book.Add(kStore, "picMouse", [](int w, int h) { return Button(w, h, 5, Look::Normal, true); });
  book.Add(kStore, "picMouseUp", [](int w, int h) { return Button(w, h, 5, Look::Up, true); });
  book.Add(kStore, "picMouseDown", [](int w, int h) { return Button(w, h, 5, Look::Down, true); });
}

}  // namespace skingen
