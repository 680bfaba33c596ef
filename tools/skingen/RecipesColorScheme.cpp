// The colour-scheme chooser's sample picture: a small editing window (time ruler, two channels
// with a selection, cursors, play position, grid, a pen-drawn stretch, a read-out and the bottom
// scale) drawn without smoothing in the sixteen reference colours only, so that every pixel maps
// to one entry of a scheme.
#include <QFont>
#include <cmath>
#include <vector>

#include "Recipes.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/DisplayTables.h"

namespace skingen {
namespace {

// Reference entry K (1 to 16) as a colour: red in the low byte.
QColor Ref(int k) {
  static const auto colours = editor::core::ParseColorList(editor::core::ColorSchemeTexts()[0]);
  const int c = colours[static_cast<size_t>(k - 1)];
  return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

enum Entry {
  kWaveLines = 1, kWaveBars, kPenDraw, kBack, kSelBack, kCentre, kCursor, kCursor2, kSelEdge, kPlayPos, kText,
  kTextBack, kScaleText, kScaleBack, kBottomScale, kGrid
};

void Line(QPainter& p, int k, int x1, int y1, int x2, int y2) {
  p.setPen(QPen(Ref(k), 1));
  p.drawLine(x1, y1, x2, y2);
}

// One channel from Top to Bottom: grid, selection, centre line and a waveform of vertical bars
// with its outline.
void Channel(QPainter& p, int w, int top, int bottom, double phase) {
  const int mid = (top + bottom) / 2;
  p.fillRect(QRect(0, top, w, bottom - top + 1), Ref(kBack));
  p.fillRect(QRect(62, top, 56, bottom - top + 1), Ref(kSelBack));
  for (int x = 30; x < w; x += 30)
    for (int y = top; y <= bottom; y += 2) p.fillRect(QRect(x, y, 1, 1), Ref(kGrid));
  const double amp = (bottom - top) / 2.0 - 2;
  std::vector<int> ys(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    const double env = 0.35 + 0.65 * std::fabs(std::sin(x / 41.0 + phase));
    ys[static_cast<size_t>(x)] = mid - static_cast<int>(std::lround(amp * env * std::sin(x * 0.55 + phase * 3)));
    Line(p, kWaveBars, x, mid, x, ys[static_cast<size_t>(x)]);
  }
  // The centre line over the bars, the waveform's outline over both.
  Line(p, kCentre, 0, mid, w - 1, mid);
  for (int x = 1; x < w; ++x)
    Line(p, kWaveLines, x - 1, ys[static_cast<size_t>(x - 1)], x, ys[static_cast<size_t>(x)]);
}

QImage MasterPic(int w, int h) {
  QImage img = Canvas(w, h, QColor(255, 255, 255));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font("Liberation Sans");
  font.setPixelSize(8);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  // The time ruler.
  p.fillRect(QRect(0, 0, w, 13), Ref(kScaleBack));
  for (int x = 0; x < w; x += 10) Line(p, kScaleText, x, x % 30 == 0 ? 7 : 10, x, 12);
  p.setPen(Ref(kScaleText));
  p.drawText(2, 7, "0:00");
  p.drawText(62, 7, "0:02");
  p.drawText(122, 7, "0:04");
  // Two channels with the selection's edges, the cursors and the play position across them.
  Channel(p, w, 14, 56, 0.0);
  Channel(p, w, 58, 100, 1.3);
  for (int x : {62, 117}) Line(p, kSelEdge, x, 14, x, 100);
  Line(p, kCursor, 40, 14, 40, 100);
  Line(p, kCursor2, 140, 14, 140, 100);
  Line(p, kPlayPos, 90, 14, 90, 100);
  // A stretch drawn with the pen on the second channel.
  for (int x = 150; x < 176; ++x) Line(p, kPenDraw, x, 79 - (x - 150) / 2, x + 1, 79 - (x - 149) / 2);
  // The read-out on its background and the bottom scale.
  p.fillRect(QRect(0, 101, 58, 10), Ref(kTextBack));
  p.setPen(Ref(kText));
  p.drawText(2, 109, "0:01.250");
  p.fillRect(QRect(0, 111, w, h - 111), Ref(kBottomScale));
  for (int x = 5; x < w; x += 15) Line(p, kScaleText, x, 113, x, 117);
  return img;
}

}  // namespace

void AddColorSchemeRecipes(RecipeBook& book) {
  book.Add("ColorSchemeFrm", "MasterPic", [](int w, int h) { return MasterPic(w, h); });
}

}  // namespace skingen
