// The round buttons of the recording window: record, pause, continue, stop, done and cancel.
#include "Recipes.h"

namespace skingen {
namespace {

constexpr std::string_view kStore = "ResourceFrm";

enum class Glyph { Record, Pause, Continue, Stop, Done, Cancel };

QImage RoundButton(int w, int h, Look look, Glyph glyph) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  const double d = std::min(w, h) - 2;
  const QRectF disc((w - d) / 2, (h - d) / 2, d, d);
  Plate(p, disc, look, d / 2);
  p.translate(GlyphShift(look));
  const QPointF c = disc.center();
  const double s = d * 0.36;  // half the glyph's extent
  switch (glyph) {
    case Glyph::Record: {
      QPainterPath dot;
      dot.addEllipse(c, s * 0.95, s * 0.95);
      FillGlyph(p, dot, Tint(kRecordRed, look));
      if (look != Look::Dis) {  // a small highlight makes the dot read as a lamp
        Smooth(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, look == Look::Down ? 40 : 80));
        p.drawEllipse(QPointF(c.x() - s * 0.35, c.y() - s * 0.4), s * 0.28, s * 0.2);
      }
      break;
    }
    case Glyph::Pause: {
      QPainterPath bars;
      bars.addRoundedRect(QRectF(c.x() - s * 0.75, c.y() - s * 0.85, s * 0.5, s * 1.7), 1.5, 1.5);
      bars.addRoundedRect(QRectF(c.x() + s * 0.25, c.y() - s * 0.85, s * 0.5, s * 1.7), 1.5, 1.5);
      FillGlyph(p, bars, GlyphColour(look));
      break;
    }
    case Glyph::Continue:
      FillGlyph(p, TrianglePath(QRectF(c.x() - s * 0.65, c.y() - s * 0.9, s * 1.7, s * 1.8), 0), Tint(kGo, look));
      break;
    case Glyph::Stop: {
      QPainterPath sq;
      sq.addRoundedRect(QRectF(c.x() - s * 0.75, c.y() - s * 0.75, s * 1.5, s * 1.5), 2, 2);
      FillGlyph(p, sq, GlyphColour(look));
      break;
    }
    case Glyph::Done:
      StrokeGlyph(p, TickPath(QRectF(c.x() - s * 0.9, c.y() - s * 0.75, s * 1.8, s * 1.45)), Tint(kGo, look), 3.2);
      break;
    case Glyph::Cancel:
      StrokeGlyph(p, CrossPath(QRectF(c.x() - s * 0.7, c.y() - s * 0.7, s * 1.4, s * 1.4)), Tint(kWarn, look), 3.2);
      break;
  }
  return img;
}

// A recessed well for a picture box or a group of controls, in pixels.
void Well(QPainter& p, const QRectF& r) {
  p.setPen(QColor(20, 20, 22));
  p.setBrush(QColor(34, 34, 38));
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QColor(90, 90, 96));
  p.drawLine(QPointF(r.left() + 4, r.bottom() + 1), QPointF(r.right() - 4, r.bottom() + 1));
}

// The current recording window: its title strip, the wells of the meters, the wave strip and the
// volume, the transport bay and the panels of the read-outs, the options and the sources.
QImage RecordingWindow(int w, int h) {
  QImage img = Canvas(w, h, kBack);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient body(0, 0, 0, h);
  body.setColorAt(0, QColor(58, 60, 66));
  body.setColorAt(1, QColor(34, 34, 38));
  p.fillRect(QRect(0, 0, w, h), body);
  QLinearGradient strip(0, 0, 0, 46);
  strip.setColorAt(0, QColor(72, 72, 78));
  strip.setColorAt(1, QColor(44, 44, 48));
  p.fillRect(QRect(0, 0, w, 46), strip);
  p.setPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 170));
  p.drawLine(1, 46, w - 2, 46);
  // A red lamp at the left of the title strip.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kRecordRed));
  p.drawEllipse(QPointF(22, 23), 7, 7);
  Well(p, QRectF(4, 56, 76, 184));     // the two level bars and the threshold between them
  Well(p, QRectF(84, 54, 598, 125));   // the wave strip
  Well(p, QRectF(698, 56, 30, 200));   // the record volume and its speaker
  Well(p, QRectF(84, 186, 598, 80));   // the state, the transport buttons and the durations
  Well(p, QRectF(14, 272, 248, 96));   // format and insert point
  Well(p, QRectF(276, 272, 452, 90));  // threshold, presets, more options
  Well(p, QRectF(14, 392, 248, 210));  // recording sources
  Well(p, QRectF(276, 370, 452, 232)); // the advanced options
  p.setPen(kEdge);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  return img;
}

// The capture-chunk picker's groove with a tick at each of its five steps (6 + 21 × i pixels).
QImage CapturePicker(int w, int h) {
  QImage img = Canvas(w, h, QColor(34, 34, 38));
  QPainter p(&img);
  Smooth(p);
  const double mid = h / 2.0;
  p.setPen(QPen(QColor(18, 18, 20), 2));
  p.drawLine(QPointF(6, mid), QPointF(90, mid));
  p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 170), 1));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(6 + 21 * i + 0.5, h - 5), QPointF(6 + 21 * i + 0.5, h - 1));
  return img;
}

LookRecipe Round(Glyph g) {
  return [g](int w, int h, Look l) { return RoundButton(w, h, l, g); };
}

}  // namespace

void AddRecordingRecipes(RecipeBook& book) {
  book.AddLooks(kStore, "picRecord", AllLooks(), Round(Glyph::Record));
  book.AddLooks(kStore, "picPause", AllLooks(), Round(Glyph::Pause));
  book.AddLooks(kStore, "picContinue", {{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}},
                Round(Glyph::Continue));
  book.AddLooks(kStore, "picStop", AllLooks(), Round(Glyph::Stop));
  // The pressed look of done is spelled with a small d.
  book.AddLooks(kStore, "picDone", {{"", Look::Normal}, {"Up", Look::Up}, {"Dis", Look::Dis}}, Round(Glyph::Done));
  book.AddLooks(kStore, "picdone", {{"Down", Look::Down}}, Round(Glyph::Done));
  book.AddLooks(kStore, "picCancel", AllLooks(), Round(Glyph::Cancel));
  book.Add("RecdDx9_Frm", "Picture", RecordingWindow);
  book.Add("RecdDx9_Frm", "picCaptureBuff", CapturePicker);
}

}  // namespace skingen
