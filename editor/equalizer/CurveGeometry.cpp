/*
 * Turns band gains into the pixels of a smooth curve. BuildCurveWindow picks the band points of a
 * redraw, CurveSamples joins them with Bezier segments, and StrokeCurveWindow walks those samples
 * to set evenly spaced pixels. Points carry heights measured upward from the bottom edge; they
 * become downward y values when StrokeCurveWindow plots them.
 */
#include "editor/equalizer/CurveGeometry.h"

#include <algorithm>
#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::equalizer {

int32_t RoundPixel(double v) { return editor::core::ToInt32HalfEven(v); }

float BandSpacing(int32_t bandCount) {
  return bandCount > 1 ? static_cast<float>(kCurveWidth - 30) / static_cast<float>(bandCount - 1) : 0.0f;
}

CurvePoint GetBandPoint(const std::vector<int32_t>& gains, int32_t band, float spacing) {
  const int32_t n = static_cast<int32_t>(gains.size());
  // The lower limit is applied last, so empty gains give band 1, which then takes gain 0. Gain 25
  // gives the height 93.5 / 50 × 25 + 93.5 = 140.25.
  band = std::max(1, std::min(band, n));
  const float half = kCurveHeight / 2.0f;
  const float g = n > 0 ? static_cast<float>(gains[static_cast<size_t>(band - 1)]) : 0.0f;
  return {static_cast<float>(band - 1) * spacing + kCurveMarginX, half / 50.0f * g + half};
}

float IntPower(float x, float n) {
  const auto times = static_cast<int16_t>(RoundPixel(n));
  double r = 1;
  for (int16_t i = 0; i < times; ++i) r *= x;
  return static_cast<float>(r);
}

float PointDistance(CurvePoint p, CurvePoint q) {
  const double sum = static_cast<double>(IntPower(p.x - q.x, 2)) + IntPower(p.h - q.h, 2);
  return static_cast<float>(std::sqrt(sum));
}

CurvePoint BezierPoint(CurvePoint p0, CurvePoint p3, CurvePoint c1, CurvePoint c2, float t) {
  const float t2 = IntPower(t, 2), t3 = IntPower(t, 3);
  auto axis = [&](float a0, float a3, float b1, float b2) {
    // The cubic is written in powers of t: at 0 just a0 remains, and at 1 the terms cancel to a3,
    // so neighbouring segments meet at their shared band.
    return a0 + 3 * t * (b1 - a0) + 3 * t2 * (a0 + b2 - 2 * b1) + t3 * (a3 - a0 + 3 * b1 - 3 * b2);
  };
  return {axis(p0.x, p3.x, c1.x, c2.x), axis(p0.h, p3.h, c1.h, c2.h)};
}

CurveWindow BuildCurveWindow(const std::vector<int32_t>& gains, float spacing, int32_t start, int32_t size) {
  const int32_t n = static_cast<int32_t>(gains.size());
  // With 8 bands, start −2 and size 10 become 0 and 8, while start 6 and size 5 become 6 and 2,
  // bands 7 and 8. A start beyond the last band makes the size negative, which is then raised to
  // 0.
  if (start < 0) {
    size += start;
    start = 0;
  }
  if (start + size > n) size = n - start;
  CurveWindow w{start, std::max(size, 0), {}};
  // One point more than Size is stored, because the band before the window comes first. For Start
  // 0 GetBandPoint clamps band 0, so Points[0] equals Points[1].
  for (int32_t k = 0; k <= w.Size; ++k) w.Points.push_back(GetBandPoint(gains, start + k, spacing));
  return w;
}

namespace {

// The unit vector from A to B; zero when they (nearly) coincide.
CurvePoint Unit(CurvePoint a, CurvePoint b) {
  const float d = PointDistance(a, b);
  // Coinciding points have no direction; a zero vector avoids the division and leaves the control
  // point on its band point.
  if (d < 0.00001f) return {0, 0};
  return {(b.x - a.x) / d, (b.h - a.h) / d};
}

}  // namespace

std::vector<CurvePoint> CurveSamples(const CurveWindow& window) {
  const int32_t m = window.Size;
  const auto& p = window.Points;
  std::vector<CurvePoint> samples;
  if (m < 2) return samples;
  samples.reserve(static_cast<size_t>(m - 1) * 100);
  auto at = [&](int32_t i) { return p[static_cast<size_t>(i)]; };
  for (int32_t s = 1; s <= m - 1; ++s) {
    const CurvePoint a = at(s), b = at(s + 1);
    const float d = PointDistance(a, b);
    // Inside the window the tangent at a band runs parallel to the line between its two
    // neighbours. The next segment's t and this one's u point in opposite directions along that
    // line, so the curve passes the band without a kink. The first and last segments aim along
    // their own chord instead, which also keeps s + 2 from running past Points.
    const CurvePoint t = s == 1 ? Unit(at(1), at(2)) : Unit(at(s - 1), at(s + 1));
    const CurvePoint u = s == m - 1 ? Unit(at(m), at(m - 1)) : Unit(at(s + 2), at(s));
    const CurvePoint c1{a.x + 0.2f * d * t.x, a.h + 0.2f * d * t.h};
    const CurvePoint c2{b.x + 0.2f * d * u.x, b.h + 0.2f * d * u.h};
    for (int j = 1; j <= 100; ++j) samples.push_back(BezierPoint(a, b, c1, c2, static_cast<float>(j) / 100.0f));
  }
  return samples;
}

CurveStroke StrokeCurveWindow(const CurveWindow& window, float spacing, int32_t bandCount) {
  CurveStroke out;
  const int32_t v = std::max(window.Start, 0), m = window.Size;
  const double x0 = v * static_cast<double>(spacing) + kCurveMarginX;
  // The strip stops one pixel short of the last band's line unless the window reaches the last
  // band. With 8 bands, Start 0 and Size 5 give 4 × 117.14 − 1, rounded to 468; Size 8 gives the
  // full 820.
  double width = (m - 1) * static_cast<double>(spacing) - 1;
  if (v + m >= bandCount) width += 1;
  out.EraseLeft = RoundPixel(x0);
  out.EraseWidth = std::max(0, RoundPixel(width));
  for (int32_t k = 0; k < m; ++k) out.BandLines.push_back(RoundPixel(x0 + k * static_cast<double>(spacing)));

  auto plot = [&](CurvePoint q) { out.Pixels.emplace_back(RoundPixel(q.x), RoundPixel(kCurveHeight - q.h)); };
  const std::vector<CurvePoint> samples = CurveSamples(window);
  if (!samples.empty()) {
    // Pixels at the path lengths 0.707, 1.407, 2.107, … of the polyline through the samples.
    double target = 0.707, walked = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      const CurvePoint a = samples[i - 1], b = samples[i];
      const double piece = PointDistance(a, b);
      const double end = walked + piece;
      // The target carries over from piece to piece, so the spacing does not restart at a sample,
      // and a long piece may hold several pixels. With pieces of 0.5 the first holds none; the
      // second reaches 0.707 at f = 0.207 / 0.5 = 0.414.
      while (target > walked && target <= end && piece > 0) {
        const double f = (target - walked) / piece;
        plot({static_cast<float>(a.x + f * (b.x - a.x)), static_cast<float>(a.h + f * (b.h - a.h))});
        target += 0.7;
      }
      walked = end;
    }
    plot(samples.back());
  }
  // This point is plotted even when the window has fewer than two bands and so no samples.
  if (!window.Points.empty()) plot(window.Points[0]);
  return out;
}

}  // namespace editor::equalizer
