#pragma once
#include <array>
#include <cstdint>
#include <mutex>

namespace platform::audio {

class LoopBuffer;

// The mixer of one output device: up to ten attached buffers mixed into 16-bit stereo frames at
// the device rate. Attach, Detach and the buffers' structural changes hold Lock(); a mixing pass
// holds it too.
class MixerCore {
 public:
  static constexpr int kMaxBuffers = 10;
  explicit MixerCore(int deviceRate) : deviceRate_(deviceRate) {}
  int DeviceRate() const { return deviceRate_; }

  bool Attach(LoopBuffer* buffer);  // false when ten buffers are attached
  void Detach(LoopBuffer* buffer);
  std::mutex& Lock() { return mu_; }

  // Writes Frames stereo frames into Out, using Scratch (2 × Frames values) as accumulator.
  // With MayBlock false (the audio callback) a pass that finds the lock taken writes silence
  // and advances no buffer, so the callback never waits.
  void Mix(int16_t* out, int frames, int32_t* scratch, bool mayBlock);

 private:
  const int deviceRate_;
  std::mutex mu_;
  std::array<LoopBuffer*, kMaxBuffers> buffers_{};
};

}  // namespace platform::audio
