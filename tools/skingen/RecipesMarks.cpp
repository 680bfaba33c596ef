// Check marks, option marks and tabs.
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

// Draws check boxes, option circles and tab faces that take their outer size from the requested
// picture. MarkOf turns a look into the border, field and mark colours, and CheckMark and
// OptionMark both use it, so a colour changed there changes both kinds of mark. TabFace goes by
// its own kind number instead of a look. AddMarkRecipes registers the three ordinary looks
// together and the disabled pictures one by one, with the unchecked state.
constexpr std::string_view kStore = "ResourceFrm";

struct MarkColours {
  QColor border, field, mark;
};

MarkColours MarkOf(Look look) {
  switch (look) {
    case Look::Up: return {kAccent, QColor(48, 48, 50), QColor(255, 182, 110)};
    case Look::Down: return {QColor(150, 96, 40), QColor(20, 20, 22), QColor(232, 132, 36)};
    // Disabled: no colour and a dash, but the mark still reads (at least 3:1 on its field and the grey).
    case Look::Dis: return {QColor(118, 118, 118), QColor(50, 50, 50), QColor(150, 150, 150)};
    // Look::Normal has no case of its own and lands here, as would any look added later.
    default: return {QColor(132, 132, 132), kField, kAccent};
  }
}

QImage CheckMark(int w, int h, Look look, bool checked) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  const MarkColours c = MarkOf(look);
  p.setPen(QPen(c.border, 1));
  p.setBrush(c.field);
  // The half-pixel inset keeps the one-pixel border whole: the pen is centred on the path, so it
  // fills exactly the outermost pixels and is not clipped.
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2, 2);
  if (look == Look::Down) {  // inset: a shadow along the top inside edge
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.drawLine(QPointF(2, 2), QPointF(w - 2, 2));
  }
  if (checked) {
    p.setPen(QPen(c.mark, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(TickPath(QRectF(3, 3.5, w - 6, h - 7)));
  } else if (look == Look::Dis) {
    // Reached only when the box is not checked; a checked box in the disabled look would get the
    // tick in the disabled mark colour instead.
    p.setPen(QPen(c.mark, 1.2));
    p.drawLine(QPointF(4, h / 2.0), QPointF(w - 4, h / 2.0));
  }
  return img;
}

QImage OptionMark(int w, int h, Look look, bool checked) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  const MarkColours c = MarkOf(look);
  const QPointF centre(w / 2.0, h / 2.0);
  p.setPen(QPen(c.border, 1));
  p.setBrush(c.field);
  // At a width of 13 the centre is 6.5 and the radius 6, so the outer side of the pen ends at 13,
  // just inside the picture.
  p.drawEllipse(centre, w / 2.0 - 0.5, h / 2.0 - 0.5);
  if (checked || look == Look::Dis) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.mark);
    // The disabled look shows a smaller dot even when unchecked, so it differs from an empty
    // circle by more than its colours.
    const double r = checked ? 2.6 : 1.6;
    p.drawEllipse(centre, r, r);
  }
  return img;
}

QImage TabFace(int w, int h, int kind) {  // 0 normal, 1 hover, 2 selected
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 3, 0, h);
  if (kind == 0) {
    g.setColorAt(0, QColor(78, 78, 80));
    g.setColorAt(1, QColor(56, 56, 58));
  } else if (kind == 1) {
    g.setColorAt(0, QColor(104, 104, 106));
    g.setColorAt(1, QColor(72, 72, 74));
  } else {
    g.setColorAt(0, QColor(96, 96, 98));
    g.setColorAt(1, kBack);
  }
  QPainterPath shape;
  // The selected tab starts 3 pixels higher than the others, so with pictures of equal height it
  // stands out of the row.
  const double top = kind == 2 ? 0.5 : 3.5;
  shape.moveTo(0.5, h);
  shape.lineTo(0.5, top + 4);
  shape.quadTo(0.5, top, 4.5, top);
  shape.lineTo(w - 4.5, top);
  shape.quadTo(w - 0.5, top, w - 0.5, top + 4);
  // The path is left open on purpose: the brush fills it as if it were closed, but the pen draws
  // no line along the foot. The selected tab therefore runs into its page, while the other kinds
  // get a separate foot line below.
  shape.lineTo(w - 0.5, h);
  p.setPen(QPen(QColor(26, 26, 26), 1));
  p.setBrush(g);
  p.drawPath(shape);
  if (kind == 2) {  // the selected tab: an accent stripe on top, open towards its page
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(2, 1, w - 4, 2.5), 1, 1);
  } else {
    p.setPen(QPen(QColor(26, 26, 26), 1));
    p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    if (kind == 1) {
      p.setPen(QPen(QColor(255, 153, 51, 150), 1));
      p.drawLine(QPointF(4, top + 1), QPointF(w - 4, top + 1));
    }
  }
  return img;
}

}  // namespace

void AddMarkRecipes(RecipeBook& book) {
  const auto looks = {std::pair<std::string_view, Look>{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  book.AddLooks(kStore, "picCheck", looks, [](int w, int h, Look l) { return CheckMark(w, h, l, true); });
  book.AddLooks(kStore, "picUnCheck", looks, [](int w, int h, Look l) { return CheckMark(w, h, l, false); });
  book.Add(kStore, "picCheckDis", [](int w, int h) { return CheckMark(w, h, Look::Dis, false); });
  book.AddLooks(kStore, "picOption", looks, [](int w, int h, Look l) { return OptionMark(w, h, l, true); });
  book.AddLooks(kStore, "picUnOption", looks, [](int w, int h, Look l) { return OptionMark(w, h, l, false); });
  book.Add(kStore, "picOptionDis", [](int w, int h) { return OptionMark(w, h, Look::Dis, false); });
  book.Add(kStore, "picTab", [](int w, int h) { return TabFace(w, h, 0); });
  book.Add(kStore, "picTabUp", [](int w, int h) { return TabFace(w, h, 1); });
  book.Add(kStore, "picTabSel", [](int w, int h) { return TabFace(w, h, 2); });
}

}  // namespace skingen
