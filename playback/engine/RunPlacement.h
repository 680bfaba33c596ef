#pragma once
#include <cstdint>

namespace playback {

// Helpers the streaming engines share for placing and timing a run.

// The nearest 32-bit integer, halves to even; an out-of-range value throws qv::ProjectError 6.
int32_t NearestInt32(double v);
// The tempo of the current direction; false when PlayDirection is neither 1 nor −1.
bool DirectionTempo(float& tempo);
// PlayFrequency := PlayRate × the tempo of the direction (left as it was for another direction).
void SetPlayFrequency();
// Where reverse play that starts at frame PlayPosition reads from: PlayLength − PlayPosition + 1,
// held to 32 bits whatever position the caller gave.
int32_t ReverseReadPosition();
// ChunkReadPosition into 1..PlayLength, PlayStartOffset from it.
void PlaceRun();

}  // namespace playback
