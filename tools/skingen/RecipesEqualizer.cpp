// The equalizer's band sliders, knobs, frequency labels and buttons, and the band pass and stop
// dialog's band pictures (its "Stop" looks are tinted red).
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "ResourceFrm";

enum class Band { Normal, Up, Stop };

QImage BandTrack(int w, int h, Band band) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  const QColor groove = band == Band::Stop ? QColor(70, 30, 28) : (band == Band::Up ? QColor(52, 52, 56) : QColor(36, 36, 38));
  const QColor edge = band == Band::Up ? kAccent : (band == Band::Stop ? QColor(200, 70, 56) : QColor(22, 22, 22));
  p.setPen(QPen(edge, 1));
  p.setBrush(groove);
  p.drawRoundedRect(QRectF(w / 2.0 - 2.5, 3.5, 5, h - 7), 2.5, 2.5);
  p.setPen(band == Band::Stop ? QColor(150, 80, 72) : QColor(110, 110, 110));
  for (int y = 8; y < h - 6; y += 12) {
    const int len = (y - 8) % 36 == 0 ? 3 : 2;
    p.drawLine(QPointF(1, y + 0.5), QPointF(1 + len, y + 0.5));
    p.drawLine(QPointF(w - 1 - len, y + 0.5), QPointF(w - 1, y + 0.5));
  }
  return img;
}

QImage Knob(int w, int h, Look look) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 2);
  Smooth(p);
  p.setPen(QPen(look == Look::Up ? kAccent : QColor(40, 40, 40), 1));
  p.drawLine(QPointF(2.5, h / 2.0), QPointF(w - 2.5, h / 2.0));
  return img;
}

QImage FrequencyPlate(int w, int h, Band band) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  const QColor fill = band == Band::Stop ? QColor(64, 32, 30) : (band == Band::Up ? QColor(52, 46, 40) : kField);
  Field(p, QRectF(0, 0, w, h), 2, fill);
  if (band == Band::Up) {
    Smooth(p);
    p.setPen(QPen(QColor(255, 153, 51, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2, 2);
  }
  return img;
}

QImage SmallButton(int w, int h, Look look, int glyph, Band band = Band::Normal) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 2.5);
  p.translate(GlyphShift(look));
  const QRectF c(w / 2.0 - w * 0.22, h / 2.0 - h * 0.25, w * 0.5, h * 0.5);
  switch (glyph) {
    case 0:  // play
      FillGlyph(p, TrianglePath(c, 0), band == Band::Stop ? Tint(kWarn, look) : Tint(kGo, look));
      break;
    case 1:  // delete
      StrokeGlyph(p, CrossPath(QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.4)), look == Look::Dis ? GlyphColour(look) : Tint(kWarn, look), 2.0);
      break;
    default: {  // band pass (a bump) or band stop (a notch) response
      QPainterPath curve;
      const double base = h * 0.72, top = h * 0.28;
      curve.moveTo(2.5, glyph == 2 ? base : top);
      curve.cubicTo(w * 0.35, glyph == 2 ? base : top, w * 0.35, glyph == 2 ? top : base, w / 2.0, glyph == 2 ? top : base);
      curve.cubicTo(w * 0.65, glyph == 2 ? top : base, w * 0.65, glyph == 2 ? base : top, w - 2.5, glyph == 2 ? base : top);
      StrokeGlyph(p, curve, glyph == 2 ? GlyphColour(look) : Tint(kWarn, look), 1.6);
      break;
    }
  }
  return img;
}

}  // namespace

void AddEqualizerRecipes(RecipeBook& book) {
  book.Add(kStore, "picEQSliderNormal", [](int w, int h) { return BandTrack(w, h, Band::Normal); });
  book.Add(kStore, "picEQSliderUP", [](int w, int h) { return BandTrack(w, h, Band::Up); });
  book.Add(kStore, "picEQSliderBoxNormal", [](int w, int h) { return Knob(w, h, Look::Normal); });
  book.Add(kStore, "picEQSliderBoxUp", [](int w, int h) { return Knob(w, h, Look::Up); });
  book.Add(kStore, "picEQFreqTxt", [](int w, int h) { return FrequencyPlate(w, h, Band::Normal); });
  book.Add(kStore, "picEQFreqUp", [](int w, int h) { return FrequencyPlate(w, h, Band::Up); });
  book.Add(kStore, "picEQPlay", [](int w, int h) { return SmallButton(w, h, Look::Normal, 0); });
  book.Add(kStore, "picEQPlayUp", [](int w, int h) { return SmallButton(w, h, Look::Up, 0); });
  book.Add(kStore, "picEQDelete", [](int w, int h) { return SmallButton(w, h, Look::Normal, 1); });
  book.Add(kStore, "picEQDeleteDis", [](int w, int h) { return SmallButton(w, h, Look::Dis, 1); });

  book.Add(kStore, "picBandSlider", [](int w, int h) { return BandTrack(w, h, Band::Normal); });
  book.Add(kStore, "picBandSliderUp", [](int w, int h) { return BandTrack(w, h, Band::Up); });
  book.Add(kStore, "picBandSliderStop", [](int w, int h) { return BandTrack(w, h, Band::Stop); });
  book.Add(kStore, "picBandPlay", [](int w, int h) { return SmallButton(w, h, Look::Normal, 0); });
  book.Add(kStore, "picBandPlayUp", [](int w, int h) { return SmallButton(w, h, Look::Up, 0); });
  book.Add(kStore, "picBandPlayStop", [](int w, int h) { return SmallButton(w, h, Look::Normal, 0, Band::Stop); });
  book.Add(kStore, "picBandfrqTxt", [](int w, int h) { return FrequencyPlate(w, h, Band::Normal); });
  book.Add(kStore, "picBandfrqTxtUp", [](int w, int h) { return FrequencyPlate(w, h, Band::Up); });
  book.Add(kStore, "picBandfrqTxtStop", [](int w, int h) { return FrequencyPlate(w, h, Band::Stop); });
  book.Add(kStore, "picBandPassShow", [](int w, int h) { return SmallButton(w, h, Look::Normal, 2); });
  book.Add(kStore, "picBandPassShowUp", [](int w, int h) { return SmallButton(w, h, Look::Up, 2); });
  book.Add(kStore, "picBandStopShow", [](int w, int h) { return SmallButton(w, h, Look::Normal, 3); });
}

}  // namespace skingen
