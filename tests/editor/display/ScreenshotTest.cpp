// The display's pictures of a real stereo and a real mono WAV, stacked as the editing window lays
// them out, with the selection lines and flag squares over them.
#include <QPainter>
#include <cmath>

#include "DisplayFixture.h"
#include "editor/display/DisplayShared.h"
#include "support/ScreenshotImage.h"

namespace qvtest {
namespace {

using Screenshots = DisplayTest;

// The window's drawing area: the pictures at their places, the markers over them, the strip at
// the bottom.
QImage Stack(const editor::display::DisplayMod& d) {
  const int width = d.ScalePic.Width();
  QImage out(width, d.HScrollFramTop + d.HScrollPic.Height() + 1, QImage::Format_RGB32);
  out.fill(qRgb(30, 30, 32));
  QPainter p(&out);
  for (int k = 1; k <= 2; ++k) {
    const auto& pic = d.Wave_Pic[static_cast<size_t>(k)];
    if (!pic.Visible) continue;
    p.drawImage(pic.Left, pic.Top, pic.Image);
    const QColor edge = QColor(editor::display::SchemeColor(9));
    for (const auto* line : {&d.SelectStartLine[static_cast<size_t>(k)], &d.SelectEndLine[static_cast<size_t>(k)]})
      if (line->Left >= 0) p.fillRect(QRectF(std::nearbyint(line->Left), pic.Top, 1, pic.Height()), edge);
    const auto& square = d.SelFlagSqrPic[static_cast<size_t>(k)];
    if (square.Left >= 0) {
      const QRectF r(std::nearbyint(square.Left), pic.Top + square.Top, square.Width, square.Height);
      p.fillRect(r, QColor(255, 153, 51));
      p.setPen(QColor(24, 24, 24));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  p.drawImage(d.ScalePic.Left, d.ScalePic.Top, d.ScalePic.Image);
  p.drawImage(0, d.HScrollFramTop + 1, d.HScrollPic.Image);
  return out;
}

// A few seconds of music-like sound: decaying notes of a small tune, a different voice per channel.
int16_t Tune(int32_t frame, int32_t channel, int32_t rate) {
  static const double notes[] = {220, 277.2, 329.6, 440, 329.6, 277.2, 246.9, 220};
  const double t = static_cast<double>(frame) / rate;
  const int n = static_cast<int>(t / 0.5) % 8;
  const double local = std::fmod(t, 0.5);
  const double envelope = std::exp(-local * (channel == 1 ? 5.0 : 8.0)) * std::min(1.0, local * 200);
  const double f = notes[n] * (channel == 2 ? 1.5 : 1.0);
  const double v = 0.55 * std::sin(2 * M_PI * f * t) + 0.25 * std::sin(2 * M_PI * 2 * f * t + channel);
  return static_cast<int16_t>(std::lround(envelope * v * 30000));
}

TEST_F(Screenshots, StereoAndMono) {
  const int32_t rate = 22050;
  Open(WriteWav("tune-stereo.wav", 2, rate, rate * 12, [](int32_t f, int32_t c) { return Tune(f, c, rate); }));
  display->SelectionHintCount = 14;  // the last redraw that shows hints
  Slot().BothChannelsSelected = true;
  Slot().SelectionStart = rate * 3 + 2000;
  Slot().SelectionEnd = rate * 5 + 5000;
  Slot().RulerPlayStart = rate * 8;
  Slot().RulerPlayEnd = rate * 8 + 12000;
  Area(900, 420);
  display->RedrawWaveWindow();
  const QString stereo = SaveScreenshotImage(Stack(*display), "display-stereo");
  EXPECT_FALSE(stereo.isEmpty());

  doc->StorageReset();
  const int32_t monoRate = 11025;
  Open(WriteWav("tune-mono.wav", 1, monoRate, monoRate * 30, [](int32_t f, int32_t) { return Tune(f, 1, monoRate); }));
  View(monoRate * 2, monoRate * 10);
  Slot().SelectionStart = Slot().SelectionEnd = monoRate * 4 + 3000;
  Slot().RulerPlayStart = Slot().RulerPlayEnd = monoRate * 6;
  Area(900, 300);
  display->RedrawWaveWindow();
  EXPECT_EQ(doc->WavFmtChannel, 1);
  const QString mono = SaveScreenshotImage(Stack(*display), "display-mono");
  EXPECT_FALSE(mono.isEmpty());
}

}  // namespace
}  // namespace qvtest
