/*
 * Turns points of the step grid into steps, bands, keys and levels, and edits the step list of a
 * tune. The hit tests are pure functions that answer 0 or None for a miss, so a caller can chain
 * them: column, band, then key or level. The commands work in place on Steps, whose entry 0 is a
 * filler, and clear TuneWaveValid once they have changed the tune.
 */
#include "composer/tuneeditors/StepEditor.h"

#include <algorithm>
#include <cmath>

#include "composer/tuneeditors/BeatChooser.h"

namespace composer::tuneeditors {

namespace eng = composer::engine;

namespace {

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The key map: the rows of each key across the full width (u 1..28), on the right only (u 20..28)
// and on the left only (u 1..18).
struct KeyRows {
  int32_t key, from, to, uFrom, uTo;
};
// Keys 12, 10, 8, 6, 5, 3 and 1 need several rectangles, as they are wider on the right beside the
// short keys, which end at u 18. The rectangles don't overlap, so their order is free.
constexpr KeyRows kKeyRows[] = {
    {12, 1, 5, 1, 28},   {12, 6, 8, 20, 28},   {11, 7, 12, 1, 18},  {10, 14, 17, 1, 28}, {10, 10, 13, 20, 28},
    {10, 18, 20, 20, 28}, {9, 19, 24, 1, 18},  {8, 26, 29, 1, 28},  {8, 22, 25, 20, 28}, {8, 30, 32, 20, 28},
    {7, 31, 36, 1, 18},  {6, 38, 41, 1, 28},   {6, 34, 37, 20, 28}, {5, 43, 47, 1, 28},  {5, 48, 50, 20, 28},
    {4, 49, 54, 1, 18},  {3, 56, 59, 1, 28},   {3, 52, 55, 20, 28}, {3, 60, 62, 20, 28}, {2, 61, 66, 1, 18},
    {1, 68, 71, 1, 28},  {1, 64, 67, 20, 28},
};

// Rows of C … B inside a keyboard block.
constexpr int32_t kKeyRowTable[12] = {64, 60, 54, 48, 43, 34, 30, 24, 18, 12, 6, 1};

eng::StepRec& Step(eng::TuneRec& tune, int32_t i) { return tune.Steps[size_t(i)]; }

}  // namespace

// With offset 8, x = 45 gives r = 37, which lies between 35 and 65, so step 2. An r of 30 to 35
// falls in the gap between two columns and gives 0.
int32_t StepAtX(double x, int32_t stepOffset, int32_t steps) {
  const int32_t r = RoundHalfEven(x - stepOffset);
  for (int32_t i = 1; i <= steps; ++i)
    if (kStepWidth * (i - 1) < r && r < kStepWidth * (i - 1) + 30) return i;
  return 0;
}

StepBand StepBandAt(double y, bool includePicture) {
  if (y > 24 && y < 39) return StepBand::OnOff;
  if (includePicture && y > 79 && y < 111) return StepBand::Picture;
  if (y > 141 && y < 213) return StepBand::UpperKeys;
  if (y > 213 && y < 285) return StepBand::LowerKeys;
  if (y > 291 && y < 300) return StepBand::Level;
  return StepBand::None;
}

int32_t KeyAt(int32_t u, int32_t v) {
  for (const KeyRows& k : kKeyRows)
    if (v >= k.from && v <= k.to && u >= k.uFrom && u <= k.uTo) return k.key;
  return 0;
}

// Seven pixels span the range: y = 296.5 gives 100, y = 294 gives 171, and y = 293 or less gives
// 200.
int32_t LevelValue(double y) {
  const int32_t v = RoundHalfEven((300 - y) * 200 / 7);
  if (v <= 3) return 0;
  if (v >= 197) return 200;
  if (v >= 97 && v <= 103) return 100;
  return v;
}

LevelZone LevelZoneAt(double x, int32_t columnLeft) {
  if (x > columnLeft + 1 && x <= columnLeft + 3) return LevelZone::Volume;
  if (x > columnLeft + 27 && x <= columnLeft + 29) return LevelZone::Duration;
  return LevelZone::None;
}

// The pitch is limited first, as it indexes the row table: pitch 14 counts as 11 and gives top 1 +
// 141 = 142, while -12 gives 64 + 213 = 277. A duration of 150 makes the middle 30 wide and puts
// the handle 33 right of the left cap.
DurationBar DurationBarOf(int32_t columnLeft, int32_t pitch, int32_t duration) {
  const int32_t s = std::clamp(pitch, -12, 11);
  DurationBar bar;
  bar.top = s >= 0 ? kKeyRowTable[s] + 141 : kKeyRowTable[s + 12] + 213;
  bar.left = columnLeft + 3;
  bar.middleWidth = RoundHalfEven(duration / 100.0 * 20);
  int32_t x = bar.left + 3;
  if (bar.middleWidth > 1) x += bar.middleWidth;
  bar.handleLeft = x;
  return bar;
}

int32_t CursorStep(double playPosition, double leadInFrames, double rate, int32_t tempo, int32_t steps) {
  if (rate <= 0 || tempo <= 0 || steps < 1) return 1;
  const double c = std::floor((playPosition - leadInFrames) / rate / (60.0 / tempo)) + 1;
  return static_cast<int32_t>(std::clamp(c, 1.0, double(steps)));
}

StepCommandResult RunStepCommand(eng::TuneRec& tune, int32_t item, int32_t menuStep) {
  const int32_t n = tune.StepCount;
  if (n < 1 || size_t(n) + 1 > tune.Steps.size()) return StepCommandResult::Nothing;
  auto first = tune.Steps.begin() + 1, last = tune.Steps.begin() + n + 1;
  switch (item) {
    case 0: std::rotate(first, first + 1, last); break;
    case 1: std::rotate(first, last - 1, last); break;
    case 3:
    case 4: {
      if (menuStep < 1 || menuStep > n) return StepCommandResult::Nothing;
      // A move wraps around: left from step 1 goes to step N, right from step N to step 1.
      const int32_t target = item == 3 ? (menuStep == 1 ? n : menuStep - 1) : (menuStep == n ? 1 : menuStep + 1);
      if (Step(tune, target).On == 1) return StepCommandResult::TargetOn;
      Step(tune, target) = Step(tune, menuStep);
      Step(tune, menuStep).On = 0;
      break;
    }
    case 6:
      if (menuStep < 1 || menuStep > n) return StepCommandResult::Nothing;
      if (Step(tune, n).On == 1) return StepCommandResult::LastOn;
      // The last step, which is off, is rotated into the place of MenuStep and the steps from
      // there on shift right. It then becomes a switched-off copy of the step it pushed aside.
      std::rotate(first + (menuStep - 1), last - 1, last);
      Step(tune, menuStep) = Step(tune, menuStep + (menuStep < n ? 1 : 0));
      Step(tune, menuStep).On = 0;
      break;
    case 7:
      if (menuStep < 1 || menuStep > n) return StepCommandResult::Nothing;
      // The deleted step is rotated to the end, then overwritten with a switched-off copy of the
      // step before it, so the count stays N.
      std::rotate(first + (menuStep - 1), first + menuStep, last);
      Step(tune, n) = Step(tune, n - 1 >= 1 && menuStep < n ? n - 1 : n);
      Step(tune, n).On = 0;
      break;
    default:
      return StepCommandResult::Nothing;
  }
  tune.TuneWaveValid = false;
  return StepCommandResult::Done;
}

void ResizeSteps(eng::TuneRec& tune, int32_t steps) {
  const int32_t old = std::min<int32_t>(tune.StepCount, int32_t(tune.Steps.size()) - 1);
  if (tune.Steps.empty()) tune.Steps.resize(1);
  tune.Steps.resize(size_t(steps) + 1);
  // Copying from i - old reads steps already filled in, so the pattern repeats: from 3 to 8 steps,
  // step 7 copies 4, which copied 1.
  for (int32_t i = old + 1; i <= steps; ++i)
    tune.Steps[size_t(i)] = old >= 1 ? tune.Steps[size_t(i - old)] : eng::StepRec{};  // off, no beat, all 0
  tune.StepCount = steps;
  tune.TuneWaveValid = false;
}

std::optional<int32_t> StepCountAnswer(const std::string& answer) {
  const int64_t n = PositionValue(answer);
  if (n < 2 || n > 64) return std::nullopt;
  return static_cast<int32_t>(n);
}

}  // namespace composer::tuneeditors
