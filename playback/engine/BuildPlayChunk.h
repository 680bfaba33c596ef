#pragma once
#include <cstdint>

namespace playback {

// Fills half H (1 or 2) of Shared().PlayChunk with the next frames of the audio in the play
// direction and advances ChunkReadPosition. The half is cleared first; the other half is never
// touched (a device may still be playing it). 8-bit audio (held as −128..127) becomes 16-bit by
// × 256; stereo is interleaved left, right; reverse play places frames last to first.
// Sets ChunkFrames, ChunkDataBytes, LastChunkMs, StopHalf, StopChunk (see SharedPlayState).
// True when audio was placed; false when none was left (LastChunkMs 1, StopHalf and StopChunk 0)
// or PlayDirection is neither 1 nor −1 (nothing else changed). Reads the carriers without caching;
// an unreadable block throws qv::ProjectError to the caller, as does a geometry that does not fit
// PlayChunk or a PlayRate of 0 when the audio ends in this half.
bool BuildPlayChunk(int32_t& h);

}  // namespace playback
