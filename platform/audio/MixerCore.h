#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace platform::audio {

class MixSource;

// The mixer of one output device: up to ten attached sources mixed into 16-bit stereo frames at
// the device rate. Attach, Detach and the buffers' structural changes hold Lock(); a mixing pass
// holds it too.
class MixerCore {
 public:
  static constexpr int kMaxBuffers = 10;
  explicit MixerCore(int deviceRate) : deviceRate_(deviceRate) {}
  int DeviceRate() const { return deviceRate_; }

  bool Attach(MixSource* source);  // false when ten sources are attached
  void Detach(MixSource* source);
  // Makes the next block queue write fail (deterministic devices in tests).
  void FailNextQueueWrite() { failNextQueueWrite_.store(true, std::memory_order_release); }
  bool TakeQueueWriteFailure() { return failNextQueueWrite_.exchange(false, std::memory_order_acq_rel); }
  std::mutex& Lock() { return mu_; }

  // Writes Frames stereo frames into Out, using Scratch (2 × Frames values) as accumulator.
  // With MayBlock false (the audio callback) a pass that finds the lock taken writes silence
  // and advances no buffer, so the callback never waits.
  void Mix(int16_t* out, int frames, int32_t* scratch, bool mayBlock);

 private:
  const int deviceRate_;
  std::mutex mu_;
  std::array<MixSource*, kMaxBuffers> buffers_{};
  std::atomic<bool> failNextQueueWrite_{false};
};

}  // namespace platform::audio
