#pragma once
#include <cstdint>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// Turns Count samples upside down in place: s becomes −s, except that the limits' minimum becomes
// their maximum (−32768 → 32767, at 8 bits −128 → 127).
void InvertRun(int16_t* run, int32_t count, SampleLimits limits);

// The offset of a move up or down by Percent (−100..100) of full scale Max (127 or 32767):
// Percent / 100 × Max in single precision, rounded to the nearest integer with halves to even
// (16 bits: 20 gives 6553, −100 gives −32767; 8 bits: 50 gives 64).
int32_t MoveOffset(float percent, int32_t max);

// Adds Offset to Count samples in place, clipped to Limits.
void OffsetRun(int16_t* run, int32_t count, int32_t offset, SampleLimits limits);

// Dest[0 .. Count − 1] receives Source[Count − 1 .. 0].
void ReverseRun(const int16_t* source, int16_t* dest, int32_t count);

}  // namespace editor::effects
