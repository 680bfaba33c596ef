// The equalizer's band sliders, knobs, frequency labels and buttons, and the band pass and stop
// dialog's band pictures (its "Stop" looks are tinted red).
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

// The store for the looks shared by name prefix: picEQ for the equalizer and picBand for the band
// dialog.
constexpr std::string_view kStore = "ResourceFrm";

// Selects colours only; the geometry of tracks and plates stays the same, apart from the extra
// outline that Up adds to a frequency plate.
enum class Band { Normal, Up, Stop };

QImage BandTrack(int w, int h, Band band) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Smooth(p);
  const QColor groove = band == Band::Stop ? QColor(70, 30, 28) : (band == Band::Up ? QColor(52, 52, 56) : QColor(36, 36, 38));
  const QColor edge = band == Band::Up ? kAccent : (band == Band::Stop ? QColor(200, 70, 56) : QColor(22, 22, 22));
  p.setPen(QPen(edge, 1));
  p.setBrush(groove);
  // The groove is 5 pixels wide, centred, and keeps 3.5 pixels free above and below at any height.
  p.drawRoundedRect(QRectF(w / 2.0 - 2.5, 3.5, 5, h - 7), 2.5, 2.5);
  p.setPen(band == Band::Stop ? QColor(150, 80, 72) : QColor(110, 110, 110));
  // Ticks stand 12 pixels apart and every third one is a pixel longer: y 8, 44 and 80 are long, 20
  // and 32 short. At h 100 the last is at y 92, as the loop stops before h - 6.
  for (int y = 8; y < h - 6; y += 12) {
    const int len = (y - 8) % 36 == 0 ? 3 : 2;
    p.drawLine(QPointF(1, y + 0.5), QPointF(1 + len, y + 0.5));
    // Mirrors the left tick about the track's centre, so both sides change together only if both
    // lines are edited.
    p.drawLine(QPointF(w - 1 - len, y + 0.5), QPointF(w - 1, y + 0.5));
  }
  return img;
}

// The look changes the plate and also the centre line, which takes the accent colour only for Up.
QImage Knob(int w, int h, Look look) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 2);
  Smooth(p);
  p.setPen(QPen(look == Look::Up ? kAccent : QColor(40, 40, 40), 1));
  p.drawLine(QPointF(2.5, h / 2.0), QPointF(w - 2.5, h / 2.0));
  return img;
}

// Draws the plate alone, without any frequency text.
QImage FrequencyPlate(int w, int h, Band band) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  const QColor fill = band == Band::Stop ? QColor(64, 32, 30) : (band == Band::Up ? QColor(52, 46, 40) : kField);
  Field(p, QRectF(0, 0, w, h), 2, fill);
  if (band == Band::Up) {
    Smooth(p);
    p.setPen(QPen(QColor(255, 153, 51, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel inset puts the 1 pixel outline exactly on the outermost pixels; at 0 its
    // outer half would be cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2, 2);
  }
  return img;
}

// glyph picks the symbol: 0 play, 1 delete, 2 the bump, and any other value the notch. band is
// read only for play, where Stop swaps the go colour for the warning colour.
QImage SmallButton(int w, int h, Look look, int glyph, Band band = Band::Normal) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), look, 2.5);
  // Comes after Plate, so only the glyph moves with the look and the plate keeps its place.
  p.translate(GlyphShift(look));
  // The box runs from 0.28 w to 0.78 w, slightly right of centre, and from 0.25 h to 0.75 h; only
  // the play triangle uses it.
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
      // y grows downward, so base is the low level and top the high one: 14.4 and 5.6 at h 20. The
      // bump goes base, top, base; the notch swaps the two.
      const double base = h * 0.72, top = h * 0.28;
      curve.moveTo(2.5, glyph == 2 ? base : top);
      // Each control point has the height of its nearest end, so the curve is level at both ends
      // and in the middle, and the two halves join without a kink.
      curve.cubicTo(w * 0.35, glyph == 2 ? base : top, w * 0.35, glyph == 2 ? top : base, w / 2.0, glyph == 2 ? top : base);
      curve.cubicTo(w * 0.65, glyph == 2 ? top : base, w * 0.65, glyph == 2 ? base : top, w - 2.5, glyph == 2 ? base : top);
      StrokeGlyph(p, curve, glyph == 2 ? GlyphColour(look) : Tint(kWarn, look), 1.6);
      break;
    }
  }
  return img;
}

// The curve view: a vertical grey gradient, lighter at the top, with faint gain rows.
QImage CurveBackground(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(104, 104, 108));
  g.setColorAt(1, QColor(30, 30, 32));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(255, 255, 255, 22));
  // Multiplying before dividing keeps the rows close to true quarters: at h 30 they are 7, 15 and
  // 22, where h / 4 * i would give 7, 14 and 21.
  for (int i = 1; i < 4; ++i) p.drawLine(0, h * i / 4, w - 1, h * i / 4);
  return img;
}

// The marker of the band under the mouse: dark rim, cyan ring, blue centre; the corners are pure
// black, which the window leaves out.
QImage WaveMarker(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  // The rim must not be pure black, or it would be left out together with the corners.
  p.setBrush(QColor(16, 16, 18));
  p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
  p.setBrush(QColor(0, 230, 230));
  p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
  p.setBrush(QColor(30, 90, 220));
  // Insets of 0.5, 2 and 4.5 leave a rim of 1.5 pixels and a ring of 2.5, so the marker has to be
  // larger than 9 pixels to have a centre.
  p.drawEllipse(QRectF(4.5, 4.5, w - 9, h - 9));
  return img;
}

// A pointing hand, its finger tip on the hot spot (7, 7) of a 32 × 32 pointer.
QImage HandPointer(bool transparent) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(transparent ? QColor(Qt::transparent) : kBack);
  QPainter p(&img);
  Smooth(p);
  QPainterPath hand;
  hand.moveTo(5.5, 7);
  // The finger's curve peaks at (7, 5.75), so the hot spot lies just inside the tip. Shifting the
  // path without the hot spot would make clicks land beside the finger.
  hand.quadTo(7, 4.5, 8.5, 7);
  hand.lineTo(8.5, 15);
  hand.lineTo(11, 14);
  hand.quadTo(12.5, 13.5, 13.5, 14.5);
  hand.lineTo(16, 14);
  hand.quadTo(17.5, 14, 18, 15.5);
  hand.lineTo(20, 15.5);
  hand.quadTo(22, 16, 22, 18);
  hand.lineTo(22, 23);
  hand.quadTo(21, 28, 16, 28);
  hand.lineTo(11, 28);
  hand.quadTo(8, 27, 6, 23);
  hand.lineTo(3, 18);
  hand.quadTo(3, 16, 5.5, 17);
  hand.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  return img;
}

// The Save picture: a small disk on a button face.
QImage SavePicture(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h), Look::Normal, 2.5);
  Smooth(p);
  const QRectF body(w * 0.22, h * 0.22, w * 0.56, h * 0.56);
  p.setPen(QPen(GlyphColour(Look::Normal), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body, 1.2, 1.2);
  // The insets here and below are fixed while the body scales: at w 20 the body is 11.2 wide, the
  // shutter 6.2 and the label 5.2. A body of 6 pixels or less would leave no label.
  p.fillRect(QRectF(body.left() + 2.5, body.top() + 0.8, body.width() - 5, body.height() * 0.32), GlyphColour(Look::Normal));
  p.fillRect(QRectF(body.left() + 3, body.bottom() - body.height() * 0.38, body.width() - 6, body.height() * 0.3), kAccent);
  return img;
}

}  // namespace

void AddEqualizerRecipes(RecipeBook& book) {
  book.Add("EqualizerFrm", "picWave", [](int w, int h) { return CurveBackground(w, h); });
  // Same name as the curve background above, but registered as a pointer, so picWave has both a
  // picture and a hand.
  book.AddPointer("EqualizerFrm", "picWave", [](int, int) { return HandPointer(true); });
  book.Add("EqualizerFrm", "picWavePointer", [](int w, int h) { return WaveMarker(w, h); });
  book.Add("EqualizerFrm", "picEQPnl", [](int w, int h) {
    QImage img = Canvas(w, h, QColor(46, 46, 46));
    QPainter p(&img);
    p.setPen(QColor(34, 34, 36));
    // An outlined integer rectangle covers one pixel more than its width and height, so w - 1 and
    // h - 1 keep the right and bottom edges inside the picture.
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
  });
  book.Add("EqualizerFrm", "Picture1", [](int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Field(p, QRectF(0, 0, w, h), 4, QColor(48, 48, 50));
    return img;
  });
  book.Add("EqualizerFrm", "picSave", [](int w, int h) { return SavePicture(w, h); });
  book.Add("BandPassFrm", "picPnl", [](int w, int h) { return Canvas(w, h, QColor(46, 46, 46)); });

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
  // Keeps the Normal plate; only the triangle changes colour, through the band argument.
  book.Add(kStore, "picBandPlayStop", [](int w, int h) { return SmallButton(w, h, Look::Normal, 0, Band::Stop); });
  book.Add(kStore, "picBandfrqTxt", [](int w, int h) { return FrequencyPlate(w, h, Band::Normal); });
  book.Add(kStore, "picBandfrqTxtUp", [](int w, int h) { return FrequencyPlate(w, h, Band::Up); });
  book.Add(kStore, "picBandfrqTxtStop", [](int w, int h) { return FrequencyPlate(w, h, Band::Stop); });
  book.Add(kStore, "picBandPassShow", [](int w, int h) { return SmallButton(w, h, Look::Normal, 2); });
  book.Add(kStore, "picBandPassShowUp", [](int w, int h) { return SmallButton(w, h, Look::Up, 2); });
  // Glyph 3 falls to the default case of SmallButton and draws the notch in the warning colour,
  // while the two bumps above use the look's glyph colour.
  book.Add(kStore, "picBandStopShow", [](int w, int h) { return SmallButton(w, h, Look::Normal, 3); });
}

}  // namespace skingen
