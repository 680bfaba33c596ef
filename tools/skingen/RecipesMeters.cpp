// Slider and threshold tracks with their pointers, level meters, the record-volume gauge and
// speaker, and the recording window's wave panel.
#include <QLinearGradient>
#include <string>

#include "Recipes.h"

namespace skingen {
namespace {

// Draws tracks with their thumbs, level meters, speakers, the volume gauge and the wave panel.
// TrackAt holds the cross-section of a track; Track paints whole pictures from it, and
// TrackPointer starts from such a picture before it adds the thumb. Meter and Speaker take colours
// or a wave count, so one function serves several recipes. AddMeterRecipes binds them to names and
// draws the remaining pictures in lambdas of its own.
constexpr std::string_view kStore = "ResourceFrm";

// One cross-section of a 17-pixel track: the groove lies on rows (or columns) 6 to 10. Every
// track picture is built from it, so the part a slider copies over its old thumb matches the
// tiled track exactly.
QColor TrackAt(int i) {
  // The dark line at 6 and the light one at 10 make the groove look sunk. Any other index gives
  // the background, so a picture more than 17 across only gains background after the groove.
  switch (i) {
    case 6: return QColor(24, 24, 24);
    case 7:
    case 8:
    case 9: return QColor(38, 38, 40);
    case 10: return QColor(96, 96, 96);
    default: return kBack;
  }
}

QImage Track(int w, int h, bool vertical, bool ticks) {
  QImage img = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, TrackAt(vertical ? x : y));
  if (ticks) {
    // Scale marks clear of the first 17 pixels, which the thumb's repaint copies.
    const int along = vertical ? h : w;
    // Marks fall at 17, 31, 45 and so on and stop before the last 4 pixels. They occupy rows or
    // columns 13 and 14, past the groove, so a track with ticks must be at least 15 across.
    for (int a = 17; a < along - 4; a += 14)
      for (int k = 13; k <= 14; ++k) {
        // Every second mark is brighter: 17 and 45 give remainder 0, while 31 gives 14 and stays
        // dim.
        const QColor c = (a - 17) % 28 == 0 ? QColor(132, 132, 132) : QColor(100, 100, 100);
        if (vertical)
          img.setPixelColor(k, a, c);
        else
          img.setPixelColor(a, k, c);
      }
  }
  return img;
}

QColor PointerColour(Look look) {
  switch (look) {
    case Look::Up: return QColor(255, 178, 102);
    case Look::Down: return QColor(214, 118, 30);
    default: return QColor(200, 200, 202);
  }
}

// The thumb of a track: a plate with a point towards the groove's far side.
QImage TrackPointer(int w, int h, bool vertical, Look look) {
  // The thumb picture includes its surroundings, so it starts from a track without ticks.
  QImage img = Track(w, h, vertical, false);
  QPainter p(&img);
  Smooth(p);
  if (vertical) {  // rotate the horizontal drawing: the pointer points left
    // With h still the picture's height, the two transforms send a drawn point (x, y) to (y, h -
    // x). The tip at the foot of the drawing thus comes out near the right edge of the picture.
    p.translate(0, h);
    p.rotate(-90);
    // Must come after the image is made and the origin moved, as both need the real size. From
    // here on w and h measure the unrotated drawing.
    std::swap(w, h);
  }
  QPainterPath shape;
  shape.moveTo(1.5, 1.5);
  shape.lineTo(w - 1.5, 1.5);
  shape.lineTo(w - 1.5, h - 6.5);
  shape.lineTo(w / 2.0, h - 1.5);
  shape.lineTo(1.5, h - 6.5);
  shape.closeSubpath();
  QLinearGradient g(0, 0, w, 0);
  const QColor c = PointerColour(look);
  // lighter(100) leaves a colour as it is, so the pressed thumb starts from its plain colour while
  // the other looks get a highlight.
  g.setColorAt(0, c.lighter(look == Look::Down ? 100 : 115));
  g.setColorAt(1, c.darker(125));
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(g);
  p.drawPath(shape);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  // The three grip lines end at h - 9, which is 2.5 above the shoulders at h - 6.5 where the point
  // begins.
  for (double x : {w / 2.0 - 2, w / 2.0, w / 2.0 + 2}) p.drawLine(QPointF(x, 4), QPointF(x, h - 9));
  return img;
}

QImage Meter(int w, int h, QColor low, QColor mid, QColor high) {
  QImage img = Canvas(w, h, QColor(22, 22, 24));
  QPainter p(&img);
  // Bars 3 high with a gap of 1 are laid upwards from the bottom. At a height of 60 they start at
  // 57, 53 and so on up to 1; at other heights the space left at the top varies.
  for (int y = h - 3; y >= 1; y -= 4) {
    // Measured at each bar's top row. At a height of 100, the bar at 33 gives 0.67 and is still
    // blended, 29 gives 0.71 and takes mid, and 9 gives 0.91 and takes high.
    const double t = 1.0 - double(y) / h;  // 0 at the bottom, 1 at the top
    QColor c;
    if (t < 0.7) {
      // Stretches 0 to 0.7 over the whole blend, so the colour reaches mid just where the plain
      // mid bars begin and no step shows.
      const double u = t / 0.7;
      c = QColor::fromRgbF(low.redF() + (mid.redF() - low.redF()) * u, low.greenF() + (mid.greenF() - low.greenF()) * u,
                           low.blueF() + (mid.blueF() - low.blueF()) * u);
    } else {
      c = t < 0.88 ? mid : high;
    }
    p.fillRect(QRectF(2, y, w - 4, 3), c);
    p.fillRect(QRectF(2, y, w - 4, 1), c.lighter(125));
  }
  return img;
}

QImage Speaker(int w, int h, int waves, bool mute) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  const double cy = h / 2.0;
  FillGlyph(p, SpeakerPath(1.5, cy, 7, 6.5), mute ? QColor(150, 150, 150) : kText);
  Smooth(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kAccent, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < waves; ++i) {
    // The arcs share the centre x = 8 and have radii 3, 6 and 9, so three waves reach x = 17
    // before the pen's width.
    const double r = 3 + i * 3;
    p.drawArc(QRectF(8 - r, cy - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
  }
  // The cross covers x 12 to 19, where the outer waves would run; the muted recipes therefore ask
  // for 0 waves.
  if (mute) StrokeGlyph(p, CrossPath(QRectF(12, cy - 3.5, 7, 7)), kWarn, 1.8);
  return img;
}

}  // namespace

void AddMeterRecipes(RecipeBook& book) {
  book.Add(kStore, "picSliderBG", [](int w, int h) { return Track(w, h, false, false); });
  book.Add(kStore, "picSilenceThresHorzBG", [](int w, int h) { return Track(w, h, false, true); });
  book.Add(kStore, "picSilenceThresVerBG", [](int w, int h) { return Track(w, h, true, true); });
  const auto looks = {std::pair<std::string_view, Look>{"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}};
  book.AddLooks(kStore, "picSilenceHorzAr", looks, [](int w, int h, Look l) { return TrackPointer(w, h, false, l); });
  book.AddLooks(kStore, "picSilenceVerAr", looks, [](int w, int h, Look l) { return TrackPointer(w, h, true, l); });

  book.Add(kStore, "piclvlGreen", [](int w, int h) {
    return Meter(w, h, QColor(36, 150, 70), QColor(150, 226, 90), QColor(236, 84, 60));
  });
  book.Add(kStore, "piclvlBlue", [](int w, int h) {
    return Meter(w, h, QColor(36, 90, 170), QColor(90, 170, 240), QColor(170, 220, 255));
  });

  book.Add(kStore, "picVolumeArrow", [](int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    FillGlyph(p, TrianglePath(QRectF(2.5, 1.5, w - 5, h - 3), 2), kAccent);
    return img;
  });
  auto gaugeRow = [](int w, int h, bool bottom) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    for (int y = 0; y < h; ++y) {
      const bool last = bottom && y == h - 1;
      // Each row of the cap is one pixel narrower on both sides than the row above. With a width
      // of 20 the fill is 10 pixels wide in row 0 and 6 in row 2, so the cap must stay low
      // compared with its width.
      const int inset = bottom ? y : 0;  // the bottom cap narrows to a rounded end
      p.setPen(QColor(20, 20, 20));
      p.drawPoint(4 + inset, y);
      p.drawPoint(w - 5 - inset, y);
      if (!last) {
        // The gradient runs over the full gauge width, not the inset row, so the colours of the
        // cap line up with those of the centre piece above it.
        QLinearGradient g(5, 0, w - 5, 0);
        g.setColorAt(0, QColor(255, 176, 96));
        g.setColorAt(1, QColor(206, 112, 30));
        p.fillRect(QRectF(5 + inset, y, w - 10 - 2 * inset, 1), g);
      } else {
        // The last row has no fill: this line joins its two border points and closes the gauge.
        p.drawLine(5 + inset, y, w - 6 - inset, y);
      }
    }
    return img;
  };
  // gaugeRow is copied into each recipe, because the local variable is gone once this function
  // returns.
  book.Add(kStore, "picVolumeCenter", [gaugeRow](int w, int h) { return gaugeRow(w, h, false); });
  book.Add(kStore, "picVolumeBottom", [gaugeRow](int w, int h) { return gaugeRow(w, h, true); });
  book.Add(kStore, "picVolSpeaker1", [](int w, int h) { return Speaker(w, h, 1, false); });
  book.Add(kStore, "picVolSpeaker2", [](int w, int h) { return Speaker(w, h, 2, false); });
  book.Add(kStore, "picVolSpeaker3", [](int w, int h) { return Speaker(w, h, 3, false); });
  book.Add(kStore, "picVolMute", [](int w, int h) { return Speaker(w, h, 0, true); });
  // The player panel's speaker button, one picture for each volume range and muted.
  for (int waves = 1; waves <= 3; ++waves)
    book.Add("Menuresfrm", "picVolSpeaker" + std::to_string(waves), [waves](int w, int h) { return Speaker(w, h, waves, false); });
  book.Add("Menuresfrm", "picVolSpeakerMute", [](int w, int h) { return Speaker(w, h, 0, true); });

  book.Add(kStore, "picWavBG", [](int w, int h) {
    QImage img = Canvas(w, h, QColor(22, 24, 28));
    QPainter p(&img);
    p.setPen(QColor(36, 39, 45));
    for (int x = 33; x < w; x += 33) p.drawLine(x, 1, x, h - 2);
    // Starting at the remainder puts one grid line on the middle row: at a height of 90 the lines
    // fall at 5, 25, 45 and so on, and 45 is then redrawn brighter as the centre line.
    for (int y = h / 2 % 20; y < h; y += 20) p.drawLine(1, y, w - 2, y);
    p.setPen(QColor(74, 78, 86));
    p.drawLine(1, h / 2, w - 2, h / 2);
    p.setPen(QColor(16, 16, 16));
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
  });
  book.Add(kStore, "picWav", [](int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 190, 120));
    g.setColorAt(1, QColor(190, 96, 22));
    p.fillRect(QRectF(0, 0, w, h), g);
    return img;
  });
}

}  // namespace skingen
