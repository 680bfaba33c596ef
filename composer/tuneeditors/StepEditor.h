#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "composer/engine/Records.h"

// The tune window's step editor and step commands without a window: the columns and bands of the
// step grid, the key map of the two keyboard blocks, the level band, the duration bar, the play
// cursor, and the commands that move, insert, delete and resize steps. Pixels are those of the
// step grid; steps are numbered from 1.
namespace composer::tuneeditors {

inline constexpr int32_t kStepWidth = 35;
inline constexpr int32_t kStepRestOffset = 8;

// Left edge of step P's column.
inline int32_t StepColumnLeft(int32_t p, int32_t stepOffset) { return stepOffset + kStepWidth * (p - 1); }
// The step under X (the first 30 pixels of a column but its left edge); 0 for none.
int32_t StepAtX(double x, int32_t stepOffset, int32_t steps);

enum class StepBand { None, OnOff, Picture, UpperKeys, LowerKeys, Level };
// The band of Y (open intervals); the picture band only counts where IncludePicture.
StepBand StepBandAt(double y, bool includePicture = true);

// The key (1 = C … 12 = B) at U, V inside a keyboard block (U from the column's left, V from the
// block's top); 0 where there is none.
int32_t KeyAt(int32_t u, int32_t v);
// The pitch of key K in the upper (0..11) or lower (−12..−1) block.
inline int32_t KeyPitch(int32_t key, bool upper) { return upper ? key - 1 : key - 13; }

// The level band's value at Y: 0..200 with 0, 100 and 200 caught near their ends.
int32_t LevelValue(double y);
enum class LevelZone { None, Volume, Duration };
LevelZone LevelZoneAt(double x, int32_t columnLeft);

// A step's duration bar: its top, the left cap at Left, the middle's width, the handle's left.
struct DurationBar {
  int32_t top = 0, left = 0, middleWidth = 0, handleLeft = 0;
};
DurationBar DurationBarOf(int32_t columnLeft, int32_t pitch, int32_t duration);
// The Change All button's left for N steps.
inline int32_t ChangeAllLeft(int32_t steps, int32_t stepOffset) { return kStepWidth * steps + stepOffset + 8; }

// The step the play cursor stands on: the play position less the lead-in, in steps of 60 / Tempo
// seconds, from 1, clamped to 1..Steps.
int32_t CursorStep(double playPosition, double leadInFrames, double rate, int32_t tempo, int32_t steps);

// ---- Step commands on a tune (steps 1..StepCount) ----

// The step menu's items: 0 all left, 1 all right, 3 step left, 4 step right, 6 insert, 7 delete.
enum class StepCommandResult { Done, TargetOn, LastOn, Nothing };
// Runs item Item on step MenuStep; Done marks the render stale. TargetOn and LastOn change nothing.
StepCommandResult RunStepCommand(composer::engine::TuneRec& tune, int32_t item, int32_t menuStep);
// Gives the tune N steps: kept steps stay, new steps repeat the first old ones (empty steps when
// there were none); marks the render stale.
void ResizeSteps(composer::engine::TuneRec& tune, int32_t steps);
// The step count an "Other..." answer gives: its leading number rounded halves to even, when in
// 2..64.
std::optional<int32_t> StepCountAnswer(const std::string& answer);

}  // namespace composer::tuneeditors
