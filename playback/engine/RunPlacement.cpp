/*
 * Turns positions, tempos and rates of the shared play state into the numbers a streaming run
 * needs. An engine first sizes its double buffer, then places the run by setting where reading
 * starts and how many frames lie before it, then derives the device frequency, and finally enters
 * the playing state. Results go into Shared(), so the order of calls matters: PlaceRun works on
 * the ChunkReadPosition its caller has just stored.
 */
#include "playback/engine/RunPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/error/ProjectError.h"
#include "playback/engine/SharedPlayState.h"

namespace playback {

int32_t NearestInt32(double v) {
  const double r = std::nearbyint(v);
  // Written as a negated test so that NaN, which fails both comparisons, throws as well.
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw qv::ProjectError("Overflow", 6);
  return static_cast<int32_t>(r);
}

bool DirectionTempo(float& tempo) {
  const SharedPlayState& s = Shared();
  if (s.PlayDirection == 1) {
    tempo = s.TempoForward;
    return true;
  }
  if (s.PlayDirection == -1) {
    tempo = s.TempoReverse;
    return true;
  }
  return false;
}

void SetPlayFrequency() {
  float tempo;
  if (DirectionTempo(tempo))
    Shared().PlayFrequency = NearestInt32(static_cast<double>(Shared().PlayRate) * tempo);
}

int32_t ReverseReadPosition() {
  const SharedPlayState& s = Shared();
  // Counted in 64 bits because PlayPosition may hold any value. With 1000 frames, position 300
  // gives 1000 - 300 + 1 = 701.
  const int64_t at = int64_t{s.PlayLength} - s.PlayPosition + 1;
  return static_cast<int32_t>(std::clamp<int64_t>(at, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void PlaceRun() {
  SharedPlayState& s = Shared();
  // The lower bound is applied last, so a PlayLength of 0 still gives position 1 and offset 0.
  s.ChunkReadPosition = std::max(1, std::min(s.ChunkReadPosition, s.PlayLength));
  s.PlayStartOffset = s.ChunkReadPosition - 1;
}

void SetFourSecondBuffer(int64_t fewestHalfFrames) {
  SharedPlayState& s = Shared();
  const int64_t halfFrames = NearestInt32(s.PlayRate * 4.0);
  // Two halves of 2-byte samples make the factor 4: 44100 Hz stereo has 176400 frames per half and
  // 1411200 bytes in all. The check precedes the first store, so a refused size leaves the old
  // geometry whole.
  const int64_t bufferBytes = halfFrames * s.PlayChannels * 4;
  if (halfFrames < fewestHalfFrames || bufferBytes > std::numeric_limits<int32_t>::max())
    throw qv::ProjectError("Overflow", 6);
  s.HalfFrames = static_cast<int32_t>(halfFrames);
  s.BufferFrames = 2 * s.HalfFrames;
  s.HalfSamples = s.HalfFrames * s.PlayChannels;
  s.PlayChunkSize = 2 * s.HalfSamples;
  s.HalfBytes = 2 * s.HalfSamples;
  s.BufferBytes = 2 * s.HalfBytes;
}

std::string EnterPlayingState(bool fresh, int32_t loopCount) {
  SharedPlayState& s = Shared();
  if (!s.LoopFlag) {
    s.PlayState = kPlaying;
    return "Playing";
  }
  s.PlayState = kPlayingLoop;
  return fresh ? "Playing Loop" : "Playing Loop " + std::to_string(loopCount);
}

}  // namespace playback
