#pragma once

namespace editor::controls {

// What one wheel event over a hooked window does: the zoom mode (0 none, 1 in, 2 out) and the
// vertical scroll code sent to the window afterwards (0 line up, 1 line down, 2 page up,
// 3 page down). Only a single notch (exactly ±120) zooms; any other delta pages.
struct WheelStep {
  int zoomMode = 0;
  int scrollCode = 0;
  bool operator==(const WheelStep&) const = default;
};

constexpr WheelStep WheelStepFor(int delta) {
  if (delta == 120) return {1, 0};
  if (delta == -120) return {2, 1};
  if (delta > 0) return {0, 2};
  return {0, 3};
}

}  // namespace editor::controls
