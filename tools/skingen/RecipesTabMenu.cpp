// The tab menu's pictures: each group's dark panel background, every item as its pictogram over
// its caption in three looks (normal, hover lit, pressed inset), the state pictures (dimmed or
// switched off), the 240 × 160 tip pictures with the pictogram large and the caption, the caption
// row, the item panel's base and the selected-tab picture.
#include <QFont>
#include <QFontMetricsF>

#include "Pictograms.h"
#include "Recipes.h"
#include "editor/controls/TabMenuDesign.h"

namespace skingen {
namespace {

using editor::controls::Element;
using editor::controls::GroupPictures;
using editor::controls::TabMenuDesign;

// Registers one drawing callback per picture in a RecipeBook, filed under a form name and an
// element name; each callback takes a width and height and returns a finished QImage.
// AddTabMenuRecipes walks the tab menu design and binds group, item, caption and look into the
// callbacks. ItemPicture draws an item, StatePicture builds on that result and may add a bar, and
// TipPicture has its own larger layout. The icon's box is worked out in both ItemPicture and
// StatePicture, so the two must change together.
const QColor kPanelTop(46, 48, 54), kPanelBottom(30, 31, 35);

// The item's pictogram in its group's colour and in Look (pressed ones sit a pixel lower), over
// the dark panel or the tip's band Back.
void Icon(QPainter& p, const QRectF& r, int group, Pictogram id, Look look, QColor back) {
  DrawPictogram(p, r.translated(GlyphShift(look)), id, DarkInk(TabMenuGroupColour(group), back, look));
}

// Lines of the caption that fit Width pixels at Size pixels, at most three.
QStringList Wrap(const QString& text, double width, const QFont& f) {
  const QFontMetricsF m(f);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QString next = line.isEmpty() ? word : line + ' ' + word;
    // The isEmpty test keeps a first word that is wider than the item from pushing out an empty
    // line. Such a word stays whole on its own line, and its excess width is what makes
    // ItemPicture try a smaller font.
    if (!line.isEmpty() && m.horizontalAdvance(next) > width) {
      lines << line;
      line = word;
    } else {
      line = next;
    }
  }
  if (!line.isEmpty()) lines << line;
  while (lines.size() > 3) lines.removeLast();
  return lines;
}

QImage ItemPicture(int w, int h, int group, int item, const std::string& caption, Look look) {
  QImage img = Canvas(w, h, kPanelBottom);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient bg(0, 0, 0, h);
  // Normal and Dis share the plain panel gradient and get no frame; Dis differs in its caption
  // colour and in the look handed to Icon.
  const bool lit = look == Look::Up, down = look == Look::Down;
  bg.setColorAt(0, lit ? QColor(72, 76, 86) : down ? QColor(24, 25, 28) : kPanelTop);
  bg.setColorAt(1, lit ? QColor(52, 55, 62) : down ? QColor(36, 38, 42) : kPanelBottom);
  p.fillRect(img.rect(), bg);
  if (lit || down) {
    p.setPen(QPen(lit ? kAccent : QColor(10, 10, 12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
  }
  QFont f;
  f.setFamilies({"DejaVu Sans", "Liberation Sans"});
  f.setPixelSize(9);
  const bool wide = w > h * 1.6;  // the short items of the Edit group: icon left, caption right
  // The height limits the icon in wide items, the width in the others. An 80 × 30 item is wide (80
  // > 48) and gets min(24, 22) = 22; a 50 × 70 one gets min(42, 34) = 34.
  const double iconSide = wide ? std::min(h - 6.0, 22.0) : std::min(w - 8.0, 34.0);
  const QRectF icon = wide ? QRectF(4, (h - iconSide) / 2, iconSide, iconSide)
                           : QRectF((w - iconSide) / 2, 8, iconSide, iconSide);
  // DarkInk takes a single background colour, so a flat tone stands in for the gradient behind the
  // icon.
  Icon(p, icon, group, TabMenuPictogram(group, item), look, lit ? QColor(64, 67, 76) : down ? QColor(28, 29, 32) : kPanelTop);
  const QRectF textBox = wide ? QRectF(icon.right() + 4, 2, w - icon.right() - 6, h - 4)
                              : QRectF(2, icon.bottom() + 6, w - 4, h - icon.bottom() - 8);
  // The caption at 9 pixels, smaller when a word does not fit the item.
  QStringList lines = Wrap(QString::fromStdString(caption), textBox.width(), f);
  // Each pass tests the lines at the current font size and, if one is too wide, wraps again one
  // size smaller, since smaller letters can move the line breaks. The wrap at 6 pixels is used
  // without a further test. Widths are tested, the total height is not.
  for (int size = 8; size >= 6; --size) {
    bool fits = true;
    for (const QString& l : lines) fits = fits && QFontMetricsF(f).horizontalAdvance(l) <= textBox.width();
    if (fits) break;
    f.setPixelSize(size);
    lines = Wrap(QString::fromStdString(caption), textBox.width(), f);
  }
  p.setFont(f);
  p.setPen(look == Look::Dis ? QColor(110, 110, 110) : lit ? QColor(255, 236, 200) : kText);
  const double lh = QFontMetricsF(f).height();
  // Wide items centre the block of lines beside the icon: two 10-pixel lines in a 26-pixel box
  // start 3 pixels down. The others start at the top of the box, under the icon.
  double y = textBox.top() + (wide ? (textBox.height() - lh * lines.size()) / 2 : 0);
  for (const QString& l : lines) {
    p.drawText(QRectF(textBox.left(), y, textBox.width(), lh), Qt::AlignCenter, l);
    y += lh;
  }
  return img;
}

// A state picture: the item dimmed, or switched off (its picture with a red bar across the icon).
QImage StatePicture(int w, int h, int group, int item, const std::string& caption, Look look, bool off) {
  // Look matters for a switched-off picture; a dimmed one is drawn as Dis whatever Look says.
  QImage img = ItemPicture(w, h, group, item, caption, off ? look : Look::Dis);
  if (off) {
    QPainter p(&img);
    Smooth(p);
    p.setPen(QPen(kWarn, 3, Qt::SolidLine, Qt::RoundCap));
    const bool wide = w > h * 1.6;
    const double side = wide ? std::min(h - 6.0, 22.0) : std::min(w - 8.0, 34.0);
    const QRectF icon = wide ? QRectF(4, (h - side) / 2, side, side) : QRectF((w - side) / 2, 8, side, side);
    // The round caps of the 3-pixel pen reach 1.5 pixels past the line's ends, so the inset of 2
    // keeps the bar within the icon's box.
    p.drawLine(icon.topLeft() + QPointF(2, 2), icon.bottomRight() - QPointF(2, 2));
  }
  return img;
}

QImage TipPicture(int w, int h, int group, Pictogram id, const std::string& caption) {
  QImage img = Canvas(w, h, kGuideBand);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kAccent, 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  // The icon is centred across the width, but its rows are fixed: 16 to 104, with the caption box
  // at 112 to 152. That suits a height of 160; another height needs new numbers here.
  Icon(p, QRectF((w - 88) / 2.0, 16, 88, 88), group, id, Look::Normal, kGuideBand);
  QFont f;
  f.setFamilies({"DejaVu Sans", "Liberation Sans"});
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kPaper);
  p.drawText(QRectF(6, 112, w - 12, 40), Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(caption));
  return img;
}

QImage Background(int w, int h) {
  QImage img = Canvas(w, h, kPanelBottom);
  QPainter p(&img);
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0, kPanelTop);
  bg.setColorAt(1, kPanelBottom);
  p.fillRect(img.rect(), bg);
  p.setPen(QColor(70, 72, 80));
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

}  // namespace

void AddTabMenuRecipes(RecipeBook& book) {
  const auto& design = TabMenuDesign();
  for (int g = 0; g < 11; ++g) {
    book.Add("Menuresfrm", Element("picMenuBG", g), Background);
    const std::string array = GroupPictures(g);
    for (int k = 0; k < design[static_cast<size_t>(g)].ItemCount; ++k) {
      const std::string caption = design[static_cast<size_t>(g)].Items[static_cast<size_t>(k)].Caption;
      // The bare element name holds the normal look, "O" the lit one and "D" the pressed one. The
      // callback copies look through an init-capture because C++17 lambdas cannot capture a
      // structured binding directly.
      for (const auto& [suffix, look] : {std::pair<const char*, Look>{"", Look::Normal}, {"O", Look::Up}, {"D", Look::Down}})
        book.Add("Menuresfrm", Element(array + suffix, k),
                 [g, k, caption, look = look](int w, int h) { return ItemPicture(w, h, g, k, caption, look); });
      // Tip elements count from 1 while the item pictures count from 0, so item 0 has its tip at
      // element 1.
      book.Add("Menuresfrm", Element(editor::controls::TipImageList(g), k + 1),
               [g, k, caption](int w, int h) { return TipPicture(w, h, g, TabMenuPictogram(g, k), caption); });
    }
  }
  // The captions pair with QuickViewPictogram by position, so their order must follow its
  // numbering.
  static const char* const kQuickView[] = {"View Previous", "Zoom In", "Zoom Out", "View All", "View Selection", "Pan"};
  for (int k = 0; k < 6; ++k) {
    const std::string caption = kQuickView[k];
    book.Add("Menuresfrm", Element("ChannelSelImgList", k + 1),
             [k, caption](int w, int h) { return TipPicture(w, h, 3, QuickViewPictogram(k), caption); });
  }
  for (const auto& s : editor::controls::TabMenuStatePictures()) {
    const std::string name = s.name;
    const std::string caption = design[static_cast<size_t>(s.group)].Items[static_cast<size_t>(s.item)].Caption;
    const bool off = name.find("Off") != std::string::npos;
    // The look is read from the element's name, which must not be empty because of back(). A name
    // ending in "OffUp" gives off and hover, so the lit item with the bar. Without "Off" the
    // picture is dimmed and the look found here has no effect.
    const bool hover = name.back() == 'O' || name.find("OffUp") != std::string::npos;
    const bool pressed = name.back() == 'D' || name.find("Down") != std::string::npos;
    const Look look = hover ? Look::Up : pressed ? Look::Down : Look::Normal;
    const int group = s.group, item = s.item;
    book.Add("Menuresfrm", name, [group, item, caption, look, off](int w, int h) {
      return StatePicture(w, h, group, item, caption, look, off);
    });
  }
  book.Add("MotherFrm", "picMenu", [](int w, int h) {
    QImage img = Canvas(w, h, QColor(22, 23, 26));
    QPainter p(&img);
    p.setPen(QColor(60, 62, 70));
    p.drawLine(0, h - 1, w, h - 1);
    return img;
  });
  book.Add("MotherFrm", "picMenuItem", [](int w, int h) { return Background(w, h); });
  book.Add("MotherFrm", "picSelMenu", [](int w, int h) {
    QImage img = Canvas(w, h, QColor(22, 23, 26));
    QPainter p(&img);
    Smooth(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 190, 110));
    g.setColorAt(1, QColor(224, 140, 50));
    p.setPen(QPen(QColor(120, 70, 20), 1));
    p.setBrush(g);
    // The shape runs past the bottom edge on purpose: it ends at h + 7.5, so its lower 6-pixel
    // corners start below the picture. Only the top corners show round and the sides run straight
    // down.
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h + 6), 6, 6);
    return img;
  });
}

}  // namespace skingen
