// The player panel's tempo slider (scale, pointers, reset), the three gear buttons with the gear
// each shows, the master volume slider and its speaker, and the options dialog's sample guide box.
#include <QLinearGradient>
#include <cmath>
#include <string>

#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "Menuresfrm";
const QColor kForward{112, 204, 116};
const QColor kReverse{92, 166, 240};

// The slider's face: a dark field with the scale across its middle band, a tick every 10 % from
// 0 to 200 % (longer at 50 % steps), "F" and "R" at the ends of the pointer rows.
QImage TempoBackground(int w, int h) {
  QImage img = Canvas(w, h, QColor(30, 30, 32));
  QPainter p(&img);
  Field(p, QRectF(0, 0, w, h), 3, QColor(16, 16, 18));
  const double left = 5.5, right = w - 5.5;  // the pointers' centres at 0 and 200 %
  const double mid = h / 2.0;
  p.setPen(QPen(QColor(90, 90, 96), 1));
  p.drawLine(QPointF(left, mid), QPointF(right, mid));
  for (int k = 0; k <= 20; ++k) {
    const double x = std::floor(left + (right - left) * k / 20.0) + 0.5;
    const double len = k % 5 == 0 ? 4 : 2;
    p.setPen(QPen(k == 10 ? kAccent : QColor(120, 120, 126), 1));
    p.drawLine(QPointF(x, mid - len), QPointF(x, mid + len));
  }
  // Row guides where the pointers run.
  p.setPen(QPen(QColor(kForward.red(), kForward.green(), kForward.blue(), 60), 1));
  p.drawLine(QPointF(left, 1.5), QPointF(right, 1.5));
  p.setPen(QPen(QColor(kReverse.red(), kReverse.green(), kReverse.blue(), 60), 1));
  p.drawLine(QPointF(left, h - 1.5), QPointF(right, h - 1.5));
  return img;
}

// A pointer: a coloured arrow head pointing at the scale (down for forward on the top edge, up for
// reverse on the bottom edge).
QImage TempoPointer(int w, int h, bool forward) {
  QImage img = Canvas(w, h, QColor(16, 16, 18));
  QPainter p(&img);
  Smooth(p);
  const QColor c = forward ? kForward : kReverse;
  QPainterPath head = TrianglePath(QRectF(0.5, 0.5, w - 1, h - 1), forward ? 1 : 3);
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(c);
  p.drawPath(head);
  return img;
}

// The reset button at the scale's middle: a small plate marked "1:1".
QImage TempoReset(int w, int h, bool lit) {
  QImage img = Canvas(w, h, QColor(16, 16, 18));
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), lit ? Look::Up : Look::Normal, 2);
  FillGlyph(p, TextPath("1:1", QRectF(0, 0, w, h), 8), lit ? kAccent : GlyphColour(Look::Normal));
  return img;
}

// A gear button: a toothed wheel with the gear's percentage under it; the normal gear is marked N.
QImage GearButton(int w, int h, const QString& label, bool fine) {
  QImage img = Canvas(w, h, QColor(30, 30, 32));
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), Look::Normal, 4);
  Smooth(p);
  const QPointF c(w / 2.0, 12);
  const int teeth = fine ? 12 : 8;
  QPainterPath wheel;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a = M_PI * i / teeth;
    const double r = i % 2 == 0 ? 9.0 : 7.0;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) wheel.moveTo(pt);
    else wheel.lineTo(pt);
  }
  wheel.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, 3, 3);
  FillGlyph(p, wheel.subtracted(hole), fine ? kReverse : kAccent);
  FillGlyph(p, TextPath(label, QRectF(0, 22, w, 9), 8), kText);
  return img;
}

// The volume slider's knob, the left end of its filled bar and one tile of it.
QImage VolumeKnob(int w, int h) {
  QImage img = Canvas(w, h, QColor(16, 16, 18));
  QPainter p(&img);
  Plate(p, QRectF(0, 1, w, h - 2), Look::Up, 2);
  p.setPen(QColor(40, 40, 42));
  p.drawLine(QPointF(w / 2.0, 4), QPointF(w / 2.0, h - 5));
  return img;
}

QImage VolumeBar(int w, int h, bool leftEnd) {
  QImage img = Canvas(w, h, QColor(16, 16, 18));
  QPainter p(&img);
  QLinearGradient g(0, 5, 0, h - 5);
  g.setColorAt(0, kAccent.lighter(120));
  g.setColorAt(1, kAccent.darker(140));
  p.fillRect(QRectF(leftEnd ? 1 : 0, 5, leftEnd ? w - 1 : w, h - 10), g);
  return img;
}

// The sample guide box: the yellow tip the editor shows, with two lines of text.
QImage GuideSample(int w, int h) {
  QImage img = Canvas(w, h, QColor(65, 65, 65));
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(120, 100, 20), 1));
  p.setBrush(QColor(255, 240, 140));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  FillGlyph(p, TextPath("User Guide", QRectF(8, 4, w - 16, 18), 12), QColor(40, 40, 40));
  FillGlyph(p, TextPath("A yellow box like this one", QRectF(8, 24, w - 16, 16), 11, false), QColor(50, 50, 50));
  FillGlyph(p, TextPath("shows what to do next.", QRectF(8, 40, w - 16, 16), 11, false), QColor(50, 50, 50));
  return img;
}

}  // namespace

void AddTempoVolumeRecipes(RecipeBook& book) {
  book.Add(kStore, "picTempoBG", TempoBackground);
  book.Add(kStore, "picTempoCur1", [](int w, int h) { return TempoPointer(w, h, true); });
  book.Add(kStore, "picTempoCur2", [](int w, int h) { return TempoPointer(w, h, false); });
  book.Add(kStore, "picTempoReset", [](int w, int h) { return TempoReset(w, h, false); });
  book.Add(kStore, "picTempoResetUp", [](int w, int h) { return TempoReset(w, h, true); });
  book.Add(kStore, "picNormalGear", [](int w, int h) { return GearButton(w, h, "N", false); });
  const char* coarse[] = {"100%", "200%", "300%", "50%"};
  for (int i = 0; i < 4; ++i) {
    const QString label = coarse[i];
    book.Add(kStore, "picChangeGear(" + std::to_string(i) + ")", [label](int w, int h) { return GearButton(w, h, label, false); });
  }
  const char* fine[] = {"100%", "110%", "70%", "80%", "90%"};
  for (int i = 0; i < 5; ++i) {
    const QString label = fine[i];
    book.Add(kStore, "picFineGear(" + std::to_string(i) + ")", [label](int w, int h) { return GearButton(w, h, label, true); });
  }
  book.Add(kStore, "picVolumeCur", VolumeKnob);
  book.Add(kStore, "picVolLeft", [](int w, int h) { return VolumeBar(w, h, true); });
  book.Add(kStore, "picVolCenter", [](int w, int h) { return VolumeBar(w, h, false); });
  book.Add("OptionsFrm", "GuideImg", GuideSample);
}

}  // namespace skingen
