#pragma once
#include <cstdint>
#include <string>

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

// The play buffer's sizes for four seconds per half at PlayRate and PlayChannels (HalfFrames,
// BufferFrames, HalfSamples, PlayChunkSize, HalfBytes, BufferBytes); qv::ProjectError 6 when a
// half would have fewer than FewestHalfFrames frames or the buffer would pass 32 bits.
void SetFourSecondBuffer(int64_t fewestHalfFrames);
// Marks a started run as playing (looping when LoopFlag is set) and gives its status text: a
// fresh loop is "Playing Loop", a loop run again "Playing Loop " + its number.
std::string EnterPlayingState(bool fresh, int32_t loopCount);

}  // namespace playback
