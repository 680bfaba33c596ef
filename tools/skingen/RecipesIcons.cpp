// Icons of the image buttons: file list (add file, add folder, remove, remove all), bookmark
// manager (add, edit, delete, save, load) and the short-preview speaker. An icon sits one pixel in
// from the button's top-left corner, so its background is that part of the button face in the
// same look: icon and face read as one button.
#include "Recipes.h"

namespace skingen {
namespace {

// Builds each icon in two layers: a crop of the button face in the given look, then vector shapes
// placed around the picture's middle height. DrawIcon picks the shapes for one Icon value from the
// page, folder, ribbon and badge helpers, and what it draws later covers what came before.
// IconRecipe binds an Icon value into a function of size and look, and AddIconRecipes hands these
// to the book with one shared set of looks. Horizontal positions are fixed pixels and only the
// vertical centre follows the height, so the shapes do not scale with the requested size.
constexpr std::string_view kStore = "ResourceFrm";

// The face is asked for 12 pixels wider than the icon and always 26 high, then cut from (1, 1), so
// its right end stays out of the icon. The cut lies within those 26 rows only while h is at most
// 25; beyond the face copy() yields zero pixels, which show as black in RGB32.
QImage IconCanvas(int w, int h, Look look) {
  const QImage face = ButtonFace(look, w + 12, 26);
  return face.copy(1, 1, w, h).convertToFormat(QImage::Format_RGB32);
}

// Runs clockwise and cuts the top right corner at 45 degrees. The fold is 35% of the width, so a
// page 13 wide loses 4.55 pixels on each side of the corner. Page computes the same fraction for
// its flap, so change both together.
QPainterPath PagePath(const QRectF& r) {
  const double fold = r.width() * 0.35;
  QPainterPath p;
  p.moveTo(r.topLeft());
  p.lineTo(r.right() - fold, r.top());
  p.lineTo(r.right(), r.top() + fold);
  p.lineTo(r.bottomRight());
  p.lineTo(r.bottomLeft());
  p.closeSubpath();
  return p;
}

void Page(QPainter& p, const QRectF& r, Look look) {
  FillGlyph(p, PagePath(r), Tint(kPaper, look));
  // the folded corner and two text lines
  const double fold = r.width() * 0.35;
  Smooth(p);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Tint(QColor(170, 170, 166), look));
  QPainterPath corner;
  // The flap's long side lies exactly on the cut made by PagePath, so it looks like the missing
  // corner bent inwards.
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  corner.closeSubpath();
  p.drawPath(corner);
  p.setPen(QPen(Tint(QColor(120, 120, 120), look), 1));
  for (int i = 0; i < 3; ++i) {
    // The strokes sit at 50, 65 and 80% of the height: on a page 17 high that is 8.5, 11.05 and
    // 13.6 below the top, which keeps them clear of the flap.
    const double y = r.top() + r.height() * (0.5 + i * 0.15);
    p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
  }
}

// Draws the darker back first, with a tab over the left 40% that stands 2.5 pixels above the rest,
// then the front panel over everything from 7 pixels down. These offsets are fixed, so r must be
// clearly higher than 7; the icons here pass 15.
void Folder(QPainter& p, const QRectF& r, Look look) {
  QPainterPath back;
  back.moveTo(r.left(), r.top() + 2);
  back.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
  back.lineTo(r.left() + r.width() * 0.5, r.top() + 4.5);
  back.lineTo(r.right(), r.top() + 4.5);
  back.lineTo(r.right(), r.bottom());
  back.lineTo(r.left(), r.bottom());
  back.closeSubpath();
  FillGlyph(p, back, Tint(kFolder.darker(125), look));
  QPainterPath front;
  front.moveTo(r.left(), r.top() + 7);
  front.lineTo(r.right(), r.top() + 7);
  front.lineTo(r.right() - 1, r.bottom());
  front.lineTo(r.left() + 1, r.bottom());
  front.closeSubpath();
  FillGlyph(p, front, Tint(kFolder, look));
}

QPainterPath RibbonPath(const QRectF& r) {
  QPainterPath p;
  p.moveTo(r.topLeft());
  p.lineTo(r.topRight());
  p.lineTo(r.bottomRight());
  // The notch rises by 45% of the width: a ribbon 10 wide and 16 high has its lower corners at 16
  // and the notch point at 11.5 below its top.
  p.lineTo(r.center().x(), r.bottom() - r.width() * 0.45);
  p.lineTo(r.bottomLeft());
  p.closeSubpath();
  return p;
}

void Ribbon(QPainter& p, const QRectF& r, Look look) { FillGlyph(p, RibbonPath(r), Tint(kAccent, look)); }

// A round badge (plus, minus or cross) at the lower right of an icon.
void Badge(QPainter& p, QPointF c, double radius, QColor colour, int kind) {
  Smooth(p);
  p.setPen(QPen(QColor(0, 0, 0, 140), 1));
  p.setBrush(colour);
  p.drawEllipse(c, radius, radius);
  // Half the side of the square that holds the sign. With radius 5 it is 2.75, and the round pen
  // caps add 0.9, so a bar ends 3.65 from the centre and stays on the disc.
  const double a = radius * 0.55;
  const QRectF g(c.x() - a, c.y() - a, 2 * a, 2 * a);
  p.setPen(QPen(QColor(255, 255, 255), 1.8, Qt::SolidLine, Qt::RoundCap));
  // 0 gives a plus, 1 a minus, and any other value the cross.
  if (kind == 0) {
    p.drawLine(QPointF(g.left(), c.y()), QPointF(g.right(), c.y()));
    p.drawLine(QPointF(c.x(), g.top()), QPointF(c.x(), g.bottom()));
  } else if (kind == 1) {
    p.drawLine(QPointF(g.left(), c.y()), QPointF(g.right(), c.y()));
  } else {
    p.drawPath(CrossPath(g.adjusted(0.5, 0.5, -0.5, -0.5)));
  }
}

// DrawIcon's switch has no default, so a value added here without a case there would come out as
// the bare button face. It also needs its own AddLooks line in AddIconRecipes.
enum class Icon { AddFile, AddFolder, Remove, RemoveAll, AddBookmark, EditBookmark, DelBookmark, SaveBookmark,
                  LoadBookmark, Preview };

QImage DrawIcon(int w, int h, Look look, Icon icon) {
  QImage img = IconCanvas(w, h, look);
  QPainter p(&img);
  // The face is already in the image, so the shift moves only the shapes drawn from here on.
  p.translate(GlyphShift(look));
  const QColor plus = Tint(kGo.darker(115), look), minus = Tint(kWarn, look);
  const double cy = h / 2.0;
  switch (icon) {
    case Icon::AddFile:
      Page(p, QRectF(9.5, cy - 8.5, 13, 17), look);
      // The badge's centre lies on the page's right edge (9.5 + 13 = 22.5). It must be drawn after
      // the page, or the page would cover its left half.
      Badge(p, QPointF(22.5, cy + 4.5), 5, plus, 0);
      break;
    case Icon::AddFolder:
      Folder(p, QRectF(7.5, cy - 7.5, 19, 15), look);
      Badge(p, QPointF(25, cy + 4.5), 5, plus, 0);
      break;
    case Icon::Remove:
      Page(p, QRectF(9.5, cy - 8.5, 13, 17), look);
      Badge(p, QPointF(22.5, cy + 4.5), 5, minus, 1);
      break;
    case Icon::RemoveAll:
      Page(p, QRectF(6.5, cy - 9.5, 12, 15), look);
      // The second page lies 4 pixels right of and 3 below the first and covers it, leaving a
      // strip of the first visible at the left and top.
      Page(p, QRectF(10.5, cy - 6.5, 12, 15), look);
      Badge(p, QPointF(23.5, cy + 4.5), 5, minus, 2);
      break;
    case Icon::AddBookmark:
      Ribbon(p, QRectF(7.5, cy - 8.5, 10, 16), look);
      Badge(p, QPointF(19.5, cy + 4.5), 5, plus, 0);
      break;
    case Icon::EditBookmark: {
      Ribbon(p, QRectF(6.5, cy - 8.5, 10, 16), look);
      // a pencil across the ribbon's lower right
      QPainterPath pencil;
      pencil.moveTo(13, cy + 8);
      pencil.lineTo(14, cy + 4);
      pencil.lineTo(22, cy - 4);
      pencil.lineTo(25, cy - 1);
      pencil.lineTo(17, cy + 7);
      pencil.closeSubpath();
      FillGlyph(p, pencil, Tint(QColor(236, 214, 120), look));
      break;
    }
    case Icon::DelBookmark:
      Ribbon(p, QRectF(5.5, cy - 8.5, 10, 16), look);
      Badge(p, QPointF(17.5, cy + 4.5), 5, minus, 2);
      break;
    case Icon::SaveBookmark: {
      QPainterPath disk;
      disk.addRoundedRect(QRectF(5.5, cy - 8.5, 17, 17), 2, 2);
      FillGlyph(p, disk, Tint(QColor(110, 150, 205), look));
      Smooth(p);
      p.setPen(Qt::NoPen);
      p.setBrush(Tint(kPaper, look));
      p.drawRect(QRectF(8.5, cy - 8, 11, 6));
      // Drawn last so that it covers the disk's lower right; it sticks out 2 pixels beyond the
      // disk's right edge at 22.5.
      Ribbon(p, QRectF(17.5, cy - 2.5, 7, 11), look);
      break;
    }
    case Icon::LoadBookmark:
      Folder(p, QRectF(4.5, cy - 7.5, 18, 15), look);
      Ribbon(p, QRectF(18.5, cy - 9.5, 7, 11), look);
      break;
    case Icon::Preview: {
      FillGlyph(p, SpeakerPath(5, cy, 8, 7.5), GlyphColour(look));
      Smooth(p);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(GlyphColour(look), 1.6, Qt::SolidLine, Qt::RoundCap));
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
      // both arcs run from -50 to +50 degrees and bulge to the right, away from the speaker.
      p.drawArc(QRectF(11, cy - 4, 6, 8), -50 * 16, 100 * 16);
      p.drawArc(QRectF(10, cy - 7.5, 10, 15), -50 * 16, 100 * 16);
      break;
    }
  }
  return img;
}

// The icon is captured by value because the returned function is called after this parameter is
// gone.
LookRecipe IconRecipe(Icon icon) {
  return [icon](int w, int h, Look l) { return DrawIcon(w, h, l, icon); };
}

}  // namespace

void AddIconRecipes(RecipeBook& book) {
  // Only the first entry spells out its type; it fixes the element type of the initializer list
  // for the braced entries after it. The icons get no disabled look.
  const auto looks = {std::pair<std::string_view, Look>{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  book.AddLooks(kStore, "picAddFile", looks, IconRecipe(Icon::AddFile));
  book.AddLooks(kStore, "picAddFolder", looks, IconRecipe(Icon::AddFolder));
  book.AddLooks(kStore, "picRemove", looks, IconRecipe(Icon::Remove));
  book.AddLooks(kStore, "picRemoveAll", looks, IconRecipe(Icon::RemoveAll));
  book.AddLooks(kStore, "picAddBookmrk", looks, IconRecipe(Icon::AddBookmark));
  book.AddLooks(kStore, "picEditBookMrk", looks, IconRecipe(Icon::EditBookmark));
  book.AddLooks(kStore, "picDelBookMrk", looks, IconRecipe(Icon::DelBookmark));
  book.AddLooks(kStore, "picSaveBookMrk", looks, IconRecipe(Icon::SaveBookmark));
  book.AddLooks(kStore, "picLoadBookMrk", looks, IconRecipe(Icon::LoadBookmark));
  book.AddLooks(kStore, "picEQPreview", looks, IconRecipe(Icon::Preview));
}

}  // namespace skingen
