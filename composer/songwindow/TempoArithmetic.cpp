/*
 * Converts between tempo, slider percentage, knob position, playing time and sample offset with
 * pure functions that share three groups of constants. Results that become whole numbers go
 * through RoundHalfEven, which also keeps them within 32 bits. KnobLeftOf and KnobPercent are
 * inverse mappings over the knob's travel, apart from rounding and limits.
 */
#include "composer/songwindow/TempoArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace composer::songwindow {

namespace {
constexpr int32_t kFullTempo = 320;
constexpr int32_t kTrackSlots = 1280;
constexpr int32_t kLowPercent = 50, kHighPercent = 200;
}  // namespace

int32_t RoundHalfEven(double v) {
  // Infinity and NaN give 0, while finite values too large for the type stop at its limits,
  // because casting them directly would be undefined.
  if (!std::isfinite(v)) return 0;
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  return static_cast<int32_t>(std::clamp(r, double(std::numeric_limits<int32_t>::min()),
                                         double(std::numeric_limits<int32_t>::max())));
}

int32_t TempoPercent(int32_t tempo) {
  // Tempo 322 is 100.625 %, shown as 101; PercentTempo(101) gives 323, so a round trip may shift
  // the tempo.
  return std::clamp(RoundHalfEven(double(tempo) * 100 / kFullTempo), kLowPercent, kHighPercent);
}

int32_t PercentTempo(int32_t percent) { return RoundHalfEven(double(percent) * kFullTempo / 100); }

int32_t SongSeconds(int32_t tempo) {
  if (tempo <= 0) return 0;
  return RoundHalfEven(60.0 / tempo * kTrackSlots);
}

std::string PercentText(int32_t percent) { return std::to_string(percent) + "%"; }
std::string SecondsText(int32_t seconds) { return std::to_string(seconds) + " sec"; }

double KnobLeftOf(const TempoSlider& s, int32_t percent) {
  // The 150 is the span from 50 to 200 %: with a travel of 150 pixels, 100 % sits 50 pixels right
  // of sliderLeft.
  return (s.sliderWidth - s.knobWidth) * (percent - kLowPercent) / 150.0 + s.sliderLeft;
}

int32_t KnobPercent(const TempoSlider& s, double knobLeft) {
  const double travel = s.sliderWidth - s.knobWidth;
  // A bar with no travel would divide by zero below.
  if (travel <= 0) return kLowPercent;
  return std::clamp(RoundHalfEven((knobLeft - s.sliderLeft) * 150.0 / travel + kLowPercent), kLowPercent,
                    kHighPercent);
}

std::optional<int32_t> DraggedKnobLeft(const TempoSlider& s, double knobLeft, double movePixels) {
  int32_t a = RoundHalfEven(movePixels + knobLeft);
  const double high = s.sliderLeft + s.sliderWidth - s.knobWidth;
  if (a < s.sliderLeft) a = RoundHalfEven(s.sliderLeft);
  if (a > high) a = RoundHalfEven(high);
  // Checked again after limiting, because a bar narrower than the knob has high below sliderLeft,
  // and a fractional edge may round to a place outside the bar.
  if (a < s.sliderLeft || a > high) return std::nullopt;
  return a;
}

int32_t SlotStartSample(int32_t slot, int32_t firstSlot, int32_t tempo, int32_t rate) {
  if (tempo <= 0) return std::numeric_limits<int32_t>::max();
  const float slots = static_cast<float>(slot - firstSlot);
  // Four slots at tempo 320 and rate 44100 give 4 * 0.1875 * 44100 = 33075.
  return RoundHalfEven(double(slots) * (60.0 / tempo) * rate);
}

}  // namespace composer::songwindow
