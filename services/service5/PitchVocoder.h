#pragma once
#include <cstdint>
#include <vector>

namespace services::service5 {

// A phase vocoder that shifts the pitch of 16-bit mono audio without changing its length, one
// block of 8192 samples per call. Its state runs on from call to call, so a caller streams a whole
// signal through it block after block; the output lags the input by one frame. Frames of 32..8192
// samples (powers of two; 0 means 2048) overlap 16-fold. Not for use from two threads at once.
class PitchVocoder {
 public:
  static constexpr int32_t kBlock = 8192;

  PitchVocoder();

  // Shifts Samples[0..8191] in place by Factor (0.1..4) and answers 1. A frame size or factor
  // that is not accepted, or no samples, answers 0 and leaves the samples untouched. At factor 1
  // a steady signal comes back at 0.8 of its level.
  int32_t ShiftBlock(float factor, int32_t rate, int32_t frameSize, int16_t* samples);

  // The in-place complex transform over N interleaved (real, imaginary) points, N a power of two:
  // Sign −1 forward, +1 inverse, no scaling either way.
  static void Transform(float* data, int32_t n, int32_t sign);

 private:
  void Run(float factor, int32_t frame, float rate, float* values, int32_t count);
  void ProcessFrame(float factor, int32_t frame, float rate);

  std::vector<float> inQueue_, outQueue_, spectrum_, lastPhase_, phaseSum_, accumulator_;
  std::vector<float> anaFreq_, anaMagn_, synFreq_, synMagn_, window_;
  int32_t windowFrame_ = 0;
  int32_t rover_ = 0;
};

}  // namespace services::service5
