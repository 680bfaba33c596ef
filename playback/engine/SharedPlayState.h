#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/BlkCarrBuffClass.h"

namespace playback {

// PlayState codes.
enum : int32_t { kStopped = 0, kPlaying = 1, kPlayingLoop = 2, kPaused = 3 };

// The values through which the component class, its engines and the chunk builder work together.
// One instance per process (Shared()), reached only from the component's one thread. Positions
// are frames counted from 1; integers are 32-bit signed.
struct SharedPlayState {
  int32_t PlayBits = 0;      // 8 or 16
  int32_t PlayChannels = 0;  // 1 or 2
  int32_t PlayRate = 0;      // Hz
  int32_t PlayLength = 0;    // frames of the audio; 0 when none is loaded
  // The left (or only) and the right channel as block lists of the process's block store; the
  // right stays empty for mono. Null before the first audio is given. Read only through their
  // uncached QuickBuffGet, so no block is ever loaded for play.
  std::unique_ptr<editor::store::BlkCarrBuffClass> PlayCarrierL;
  std::unique_ptr<editor::store::BlkCarrBuffClass> PlayCarrierR;
  int32_t PlayDirection = 1;  // 1 forward, −1 reverse
  // Next frame to build, counted from 1 in the play direction: reverse 1 is the last frame.
  int32_t ChunkReadPosition = 1;
  int32_t PlayPosition = 0;     // the frame position the component reports
  int32_t PlayStartOffset = 0;  // frames before the first frame of the current run, in its direction
  int32_t PlayState = kStopped;
  bool LoopFlag = false;
  float TempoForward = 1.0f;
  float TempoReverse = 1.0f;
  int32_t PlayFrequency = 0;  // Hz of the current run: PlayRate × the tempo of the direction

  // Geometry of the engines' double buffer, set by CreateSoundBuffer.
  int32_t HalfFrames = 0;     // frames in one half, the most one build delivers
  int32_t BufferFrames = 0;   // 2 × HalfFrames
  int32_t HalfSamples = 0;    // HalfFrames × PlayChannels
  int32_t PlayChunkSize = 0;  // 2 × HalfSamples
  int32_t HalfBytes = 0;      // 2 × HalfSamples
  int32_t BufferBytes = 0;    // 2 × HalfBytes

  // The double buffer, 16-bit samples, stereo interleaved left then right. Numbered 1..PlayChunkSize
  // where the play data is described; here element i is PlayChunk[i − 1]: half 1 is
  // PlayChunk[0 .. HalfSamples − 1], half 2 PlayChunk[HalfSamples .. PlayChunkSize − 1].
  std::vector<int16_t> PlayChunk;
  int32_t ChunkFrames = 0;     // frames the last build placed
  int32_t ChunkDataBytes = 0;  // bytes the last build placed
  int32_t LastChunkMs = 0;     // length in ms + 1 of a build that ran out; 0 full; 1 nothing left
  int32_t StopHalf = 0;        // half (1, 2) holding the end of the audio; 0 none in the last build
  int32_t StopChunk = 0;       // 100 ms boundary after the end; −1 the half's end; 0 none
  bool EndReached = false;
  // The loop buffer engine's stop countdown: 0, or a positive count of milliseconds while a
  // countdown armed by a notification of the current run is running or paused.
  int64_t StopCountdownStamp = 0;

  std::string AppTmpDir;       // the editor's temporary folder
  int32_t MemorySizeToUse = 0; // memory budget in bytes
  int32_t ServiceSlot = 0;     // the service engine's slot in QuilvatoneService2; 0 none
};

// The process's shared play state.
SharedPlayState& Shared();
// Puts the shared play state back to its values at creation (tempos 1.0, no audio, no slot).
void ResetSharedPlayState();

}  // namespace playback
