/*
 * Converts the stored forward and reverse speeds into pointer places on two sliders and back. Both
 * directions go through StoredSpeed, which hands out a pointer into the shared Settings, so
 * reading a pointer's place overwrites the live speed. Offsets are rounded to whole units, so
 * placing a pointer and then reading it can shift the speed slightly.
 */
#include "editor/mainwindow/SpeedPointers.h"

#include <algorithm>
#include <cmath>

#include "editor/core/base/Settings.h"

namespace editor::mainwindow {

namespace {

constexpr float kSlowest = 0.1f, kFastest = 2.0f;

double Nearest(double v) { return std::nearbyint(v); }

float* StoredSpeed(int32_t slider) {
  auto& s = editor::core::Settings();
  if (slider == 1) return &s.TempoFor;
  if (slider == 2) return &s.TempoRev;
  return nullptr;
}

double HalfTravel(const SpeedSlider& s) { return Nearest((s.ScaleWidth - s.PointerWidth) / 2); }

}  // namespace

std::string SpeedPercentText(float s) {
  // "0.##" of a whole number is its digits alone.
  const double percent = Nearest(static_cast<double>(s) * 100.0);
  return std::to_string(static_cast<int64_t>(percent)) + "%";
}

void SpeedPointers::PlaceSpeedPointer(int32_t slider) {
  const float* stored = StoredSpeed(slider);
  if (!stored) return;
  const double s = std::clamp(static_cast<double>(*stored), static_cast<double>(kSlowest), static_cast<double>(kFastest));
  SpeedSlider& g = Sliders[static_cast<size_t>(slider)];
  const double h = HalfTravel(g);
  // Below 1.0 this inverts the formula in SpeedFromPointer: with h 56, speed 0.5 gives 31.11 - 5.6
  // = 25.51, placed at 26, which reads back as 0.5078.
  const double d = s >= 1.0 ? h * s : h / 0.9 * s - h * 0.1;
  g.PointerLeft = g.ScaleLeft + Nearest(d);
}

std::string SpeedPointers::SpeedFromPointer(int32_t slider) {
  float* stored = StoredSpeed(slider);
  if (!stored) return {};
  const SpeedSlider& g = Sliders[static_cast<size_t>(slider)];
  const double d = Nearest(g.PointerLeft - g.ScaleLeft);
  const double h = HalfTravel(g);
  if (h <= 0) return SpeedPercentText(*stored);  // no travel: nothing to read
  float s = d < h ? static_cast<float>(0.9 * (d + 0.1 * h) / h) : static_cast<float>(d / h);
  // Offset 0 computes to 0.09, which this limit lifts to 0.1.
  s = std::clamp(s, kSlowest, kFastest);
  s = std::trunc(s * 10000.0f) / 10000.0f;
  *stored = s;
  return SpeedPercentText(s);
}

}  // namespace editor::mainwindow
