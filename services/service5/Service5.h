#pragma once
#include <cstdint>

// Tempo and pitch jobs on 16-bit mono audio at 44100 Hz. A job runs whole inside Service02 on the
// caller's thread and keeps its result in one of ten slots (handles 1..10) until Service02a hands
// it over. Not for use from two threads at once.
namespace services::service5 {

// Runs one job: Tempo is the time ratio (the result lasts about Count × Tempo samples), Pitch the
// frequency ratio, both within 0.25..4; Rate must be 44100; Count at least 2. On success answers
// 1 with *Handle = the slot and *OutCount = the result's length (at most Count × Tempo + 2048).
// A refused or failed job answers 0, sets *Handle to 0 and frees its slot; with all ten slots
// taken it answers 0 and leaves both outputs alone.
int32_t Service02(int32_t* handle, float pitch, float tempo, int32_t rate, int32_t count,
                  const int16_t* samples, int32_t* outCount);

// Copies at most *Count samples of job Handle's result (never more than it holds) into Dest,
// sets *Count to the number copied, frees the slot and answers 1. A handle that holds no job
// answers 0 and copies nothing.
int32_t Service02a(int32_t handle, int32_t* count, int16_t* dest);

}  // namespace services::service5
