#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace services::service5 {

class FrameCrew;

// A phase vocoder that shifts the pitch of 16-bit mono audio without changing its length, one
// block of 8192 samples per call. Its state runs on from call to call, so a caller streams a whole
// signal through it block after block; the output lags the input by one frame. Frames of 32..8192
// samples (powers of two; 0 means 2048) overlap 16-fold. Not for use from two threads at once.
class PitchVocoder {
 public:
  static constexpr int32_t kBlock = 8192;

  // How a block's frames are computed. FramesAhead: the frames of a block are analysed and
  // synthesized on the effect threads while one thread carries the phase sums in order;
  // FrameByFrame: each frame whole as its last sample arrives, on the calling thread. Both give
  // the same samples, bit for bit.
  enum class Schedule { FramesAhead, FrameByFrame };

  explicit PitchVocoder(Schedule schedule = Schedule::FramesAhead);
  ~PitchVocoder();

  // Shifts Samples[0..8191] in place by Factor (0.1..4) and answers 1. A frame size or factor
  // that is not accepted, or no samples, answers 0 and leaves the samples untouched. At factor 1
  // a steady signal comes back at 1.2 times its level (the frames' gain 1.5, the block's 0.8).
  int32_t ShiftBlock(float factor, int32_t rate, int32_t frameSize, int16_t* samples);

  // The in-place complex transform over N interleaved (real, imaginary) points, N a power of two:
  // Sign −1 forward, +1 inverse, no scaling either way.
  static void Transform(float* data, int32_t n, int32_t sign);

 private:
  // The same transform of data already in bit-reversed order, and each point's place in that order.
  static void TransformReordered(float* data, int32_t n, int32_t sign);
  static const int32_t* BitReversal(int32_t n, int32_t sign);

  // The queue position and the window made ready for Frame; returns the output's lag.
  int32_t Prepare(int32_t frame);
  void Run(float factor, int32_t frame, float rate, float* values, int32_t count);
  void RunAhead(float factor, int32_t frame, float rate, float* values, int32_t count);
  void ProcessFrame(float factor, int32_t frame, float rate);
  // The steps of one frame, in this order: window and transform Spectrum (2 × frame values) and
  // take each bin's magnitude and phase; from the phases of this frame and the one before, the
  // bins' true frequencies mapped to their shifted bins, and the phase increments there; the
  // phase sums moved on (in frame order); the shifted spectrum built and transformed back; the
  // result added into the output.
  void Analyse(const float* input, int32_t frame, float* spectrum, float* magnitude, float* phase) const;
  void MapBins(float factor, int32_t frame, float rate, const float* magnitude, const float* phase,
               const float* lastPhase, float* synMagnitude, float* increment) const;
  void AdvancePhases(int32_t frame, const float* increment, float* sums) {
    AdvancePhases(0, frame / 2 + 1, increment, sums);
  }
  // The same for bins From .. To − 1 only: a bin's sum depends on nothing but its own.
  void AdvancePhases(int32_t from, int32_t to, const float* increment, float* sums);
  void Synthesize(int32_t frame, const float* synMagnitude, const float* sums, float* spectrum) const;
  void Emit(int32_t frame, const float* spectrum);
  // The block's Frames frames (computed ahead) emitted at their places while Values' Count samples
  // go through the queues, as Emit would one after another.
  void EmitAll(int32_t frame, int32_t latency, int32_t frames, float* values, int32_t count);
  // The frame's windowed, scaled real parts added into Accumulator[First .. First + Count − 1].
  void AddFrame(int32_t frame, const float* spectrum, float* accumulator, int32_t first, int32_t count) const;

  Schedule schedule_;
  std::vector<float> inQueue_, outQueue_, spectrum_, lastPhase_, phaseSum_, accumulator_;
  std::vector<float> window_;
  std::vector<float> magnitude_, phase_, synMagn_, increment_, sums_;
  // A block's frames computed ahead: the input stream they read, where each one ends, and per
  // frame its spectrum (2 × frame), magnitudes, phases, shifted magnitudes, increments and phase
  // sums (frame / 2 + 1 each).
  std::vector<float> stream_, spectra_, magnitudes_, phases_, synMagns_, increments_, sumsAhead_;
  std::vector<int32_t> ends_;
  std::vector<float> along_;  // the accumulator laid out along a block
  std::unique_ptr<FrameCrew> crew_;  // made with the first block computed ahead
  int32_t windowFrame_ = 0;
  int32_t rover_ = 0;
};

}  // namespace services::service5
