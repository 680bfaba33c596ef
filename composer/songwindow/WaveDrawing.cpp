/*
 * Draws a wave onto an abstract canvas and keeps the display colours. LoadWaveColors fills the
 * single colour set held by WaveColorsNow, and DrawWaveForm reads it on each call. DrawWaveForm
 * first corrects the caller's view state in place, then derives the scales from it, and
 * DrawChannel uses both to place samples. WaveDrawingLog is a canvas that turns the calls into
 * text, which LinesIn can count by colour.
 */
#include "composer/songwindow/WaveDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "composer/engine/Std1.h"

namespace composer::songwindow {

namespace eng = composer::engine;

namespace {

std::string Point(double x, double y) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", x, y);
  return text;
}

// The numeric value of a settings text, rounded; nothing for a text without a number.
bool ColorValue(const std::string& text, long long& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  // When strtod consumes nothing it leaves end at start, which tells a text without a number from
  // a real 0. Trailing text after a number is accepted.
  if (end == start || !std::isfinite(v)) return false;
  value = static_cast<long long>(std::nearbyint(std::clamp(v, -1e15, 1e15)));
  return true;
}

void DrawChannel(WaveCanvas& canvas, const std::vector<int16_t>& samples, const WaveViewState& v, int32_t last,
                 int32_t stride, uint32_t colour) {
  auto point = [&](int32_t j) {
    // Samples are indexed by their number directly, with First starting at 1. A vector shorter
    // than the wave's Count reads as silence instead of out of bounds.
    const int16_t s = size_t(j) < samples.size() ? samples[size_t(j)] : 0;
    return std::pair<double, double>((j - v.First) * v.XScale, v.CenterY - s * v.YScale);
  };
  // Starts at the first point, so the first line drawn has zero length.
  auto previous = point(v.First);
  // The 64-bit counter cannot overflow when the stride is added near the top of the 32-bit range.
  for (int64_t k = v.First; k <= last; k += stride) {
    const auto p = point(int32_t(k));
    canvas.Line(previous.first, previous.second, p.first, p.second, colour);
    previous = p;
  }
}

}  // namespace

WaveColors& WaveColorsNow() {
  // One instance for the whole process, created with the built-in colours at first use, so drawing
  // works even before LoadWaveColors has run.
  static WaveColors colors;
  return colors;
}

void LoadWaveColors() {
  WaveColors& c = WaveColorsNow();
  // Fallbacks come from a fresh object, not from the current colours, so a repeated load returns
  // to the built-in value when a key has gone.
  const WaveColors builtIn;
  struct Key {
    const char* name;
    uint32_t* colour;
    uint32_t fallback;
  };
  for (const Key& k : {Key{"WaveFormNormalColorL", &c.NormalL, builtIn.NormalL},
                       Key{"WaveFormNormalColorR", &c.NormalR, builtIn.NormalR},
                       Key{"CenterLineColor", &c.CenterLine, builtIn.CenterLine},
                       Key{"NormalBackColor", &c.NormalBack, builtIn.NormalBack},
                       Key{"SelectBackColor", &c.SelectBack, builtIn.SelectBack},
                       Key{"PlayPosIndiColor", &c.PlayPosIndi, builtIn.PlayPosIndi}}) {
    long long v = -1;
    const bool number = ColorValue(eng::GetIniValue("Color", k.name, "-1"), v);
    *k.colour = number && v >= 0 && v <= 16777215 ? uint32_t(v) : k.fallback;
  }
}

void WaveDrawingLog::Clear(uint32_t colour) { ops.push_back("Clear " + std::to_string(colour)); }
void WaveDrawingLog::DashedLine(double x1, double y1, double x2, double y2, uint32_t colour) {
  ops.push_back("Dashed " + Point(x1, y1) + " " + Point(x2, y2) + " " + std::to_string(colour));
}
void WaveDrawingLog::FillBox(double x1, double y1, double x2, double y2, uint32_t colour) {
  ops.push_back("Box " + Point(x1, y1) + " " + Point(x2, y2) + " " + std::to_string(colour));
}
void WaveDrawingLog::Line(double x1, double y1, double x2, double y2, uint32_t colour) {
  ops.push_back("Line " + Point(x1, y1) + " " + Point(x2, y2) + " " + std::to_string(colour));
}
size_t WaveDrawingLog::LinesIn(uint32_t colour) const {
  // The leading blank makes the whole number match: colour 5 does not count a line that ends in
  // 255.
  const std::string tail = " " + std::to_string(colour);
  return size_t(std::count_if(ops.begin(), ops.end(), [&](const std::string& op) {
    return op.rfind("Line ", 0) == 0 && op.size() > tail.size() && op.compare(op.size() - tail.size(), tail.size(), tail) == 0;
  }));
}

void DrawWaveForm(WaveCanvas& canvas, const eng::WaveRec& wave, WaveViewState& v) {
  const WaveColors& colors = WaveColorsNow();
  canvas.Clear(colors.NormalBack);
  v.WaveCount = wave.Count;
  const int32_t count = wave.Count;
  // An empty wave leaves a cleared background and keeps the view's range and scales as they were.
  if (count <= 0) return;
  // Fitting sets only Span; the shift below then brings First back to 1.
  if (v.FitAll || v.Span == 0) v.Span = count;
  if (v.First == 0) v.First = 1;
  if (v.Span > count) {
    v.Span = count;
    v.First = 1;
  } else if (v.Span < 10) {
    v.Span = std::min(10, count);  // never wider than the wave
  }
  // Slides the range back inside the wave: with 100 samples, Span 20 and First 95, First becomes
  // 80 and last is 100. The sum is 64-bit so that a large First cannot overflow.
  if (int64_t(v.First) + v.Span > count) v.First = count - v.Span;
  if (v.First < 1) v.First = 1;
  const int32_t last = int32_t(std::min<int64_t>(int64_t(v.First) + v.Span, count));
  const double w = std::nearbyint(canvas.Width()), h = std::nearbyint(canvas.Height());
  v.CenterY = h / 2;
  // The divisor is the full range of the sample width, so extreme samples just fit the height; the
  // lower bound keeps the scale above 0 for a box of almost no height.
  v.YScale = std::max((h - 1) / (wave.Bits == 8 ? 256.0 : 65536.0), 0.000001);
  // The last sample lies Span steps after First, so w - 1 puts it on the last pixel column.
  v.XScale = (w - 1) / v.Span;
  // A selection left over from a longer wave is dropped in the caller's state too, not just for
  // this drawing.
  if (v.SelStart > count || v.SelEnd > count) v.SelStart = v.SelEnd = 0;
  if (v.SelStart != 0) {
    if (v.SelStart == v.SelEnd) {
      if (v.SelStart >= v.First && v.SelStart <= last) {
        const double x = (v.SelStart - v.First) * v.XScale;
        canvas.DashedLine(x, 2, x, h - 2, colors.SelectBack);
      }
    } else {
      const bool startsIn = v.SelStart >= v.First && v.SelStart <= last;
      const bool endsIn = v.SelEnd >= v.First && v.SelEnd <= last;
      // Needed when both ends lie outside the visible range but the selection spans it, as after
      // zooming in.
      const bool covers = v.SelStart <= v.First && v.SelEnd >= last;
      if (startsIn || endsIn || covers) {
        const double xs = (std::max(v.SelStart, v.First) - v.First) * v.XScale;
        const double xe = (std::min(v.SelEnd, last) - v.First) * v.XScale;
        canvas.FillBox(xs, -1, xe, h, colors.SelectBack);
      }
    }
  }
  // Drawn after the selection and before the channels, so the fill hides neither and the wave lies
  // on top.
  canvas.Line(0, h / 2, w, h / 2, colors.CenterLine);
  // One million samples on a box 801 pixels wide have an XScale of 0.0008, so every 1250th sample
  // is drawn, about 800 lines per channel. Peaks between the chosen samples do not show.
  const float strideReal = std::max(1.0f, static_cast<float>(1.0 / v.XScale));
  const int32_t stride = std::max<int32_t>(1, static_cast<int32_t>(std::nearbyint(strideReal)));
  DrawChannel(canvas, wave.Left, v, last, stride, colors.NormalL);
  if (wave.Channels == 2) DrawChannel(canvas, wave.Right, v, last, stride, colors.NormalR);
}

}  // namespace composer::songwindow
