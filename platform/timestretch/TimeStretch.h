#pragma once
#include <cstddef>
#include <functional>
#include <memory>

// Tempo and pitch change of whole signals, worked offline: the first Process call pulls the whole
// input through the read callback, later calls hand out the result. Runs on the caller's thread.
namespace platform::timestretch {

// Fills up to Frames frames (interleaved channels, −1..1) into Dest; answers the frames given,
// 0 at the end of the input.
using ReadCallback = std::function<long(float* dest, long frames)>;

class Stretcher {
 public:
  virtual ~Stretcher() = default;
  // Time ratio: the result lasts input × Ratio. Set before the first Process call.
  virtual void SetTempo(double ratio) = 0;
  // Pitch scale: 2 is one octave up. Set before the first Process call.
  virtual void SetPitch(double scale) = 0;
  // Writes up to Frames result frames into Out; answers the frames made, 0 when all are out.
  virtual long Process(float* out, long frames) = 0;
};

// A stretcher for Channels channels at Rate Hz reading its input through Read; null when one
// cannot be made (no channels, a rate that is not positive, no callback).
std::unique_ptr<Stretcher> Create(int channels, double rate, ReadCallback read);

}  // namespace platform::timestretch
