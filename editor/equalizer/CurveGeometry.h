#pragma once
#include <cstdint>
#include <vector>

namespace editor::equalizer {

// The curve view of the equalizer: W × H pixels, x to the right and y downward. Band b (1..N) has
// its point at x = (b − 1) × spacing + 15 and at the height (H / 2) / 50 × g + H / 2 above the
// bottom edge, so gain 50 lies on the top edge, 0 on y = 93.5 and −50 just below the picture.
inline constexpr int32_t kCurveWidth = 850;
inline constexpr int32_t kCurveHeight = 187;
inline constexpr int32_t kCurveMarginX = 15;

struct CurvePoint {
  float x = 0;
  float h = 0;  // height above the bottom edge
};

// (W − 30) / (N − 1): 820 for 2 bands, 117.142857 for 8, 16.734694 for 50.
float BandSpacing(int32_t bandCount);
// The point of band max(1, min(Band, N)) of Gains (index 0 is band 1).
CurvePoint GetBandPoint(const std::vector<int32_t>& gains, int32_t band, float spacing);
float PointDistance(CurvePoint p, CurvePoint q);
// X to the power round(N) in double precision (1 for 0 or less).
float IntPower(float x, float n);
// The cubic Bezier segment from P0 to P3 with the control points C1 and C2, at T (0..1).
CurvePoint BezierPoint(CurvePoint p0, CurvePoint p3, CurvePoint c1, CurvePoint c2, float t);

// The bands Start + 1 … Start + Size of a redraw, clipped to 1..N (Start below 0 shortens the
// window, so does an end beyond N). Points[0] is band Start (band 1 when Start is 0), Points[1..]
// the window's bands.
struct CurveWindow {
  int32_t Start = 0;
  int32_t Size = 0;
  std::vector<CurvePoint> Points;
};
CurveWindow BuildCurveWindow(const std::vector<int32_t>& gains, float spacing, int32_t start, int32_t size);

// 100 Bezier samples per segment through the window's bands (tension 0.2 of the chord), the last
// one its last band.
std::vector<CurvePoint> CurveSamples(const CurveWindow& window);

// What a redraw of a window paints, in whole pixels.
struct CurveStroke {
  int32_t EraseLeft = 0, EraseWidth = 0;  // the strip of background put back, full height
  std::vector<int32_t> BandLines;         // x of each vertical band line (0..H)
  std::vector<std::pair<int32_t, int32_t>> Pixels;  // (x, y) of the curve, in drawing order
};
// The window's strip, band lines and curve pixels: one pixel at every 0.7 pixel of path length
// from 0.707, then the last band's point and the point of band Start (band 1 when 0). Positions
// round halves to even.
CurveStroke StrokeCurveWindow(const CurveWindow& window, float spacing, int32_t bandCount);

// Whole pixels, halves to even.
int32_t RoundPixel(double v);

}  // namespace editor::equalizer
