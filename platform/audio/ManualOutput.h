#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/OutputDevice.h"

namespace platform::audio {

// A deterministic output device for tests: time stands still until the test plays a number of
// frames. Install it with InstallOutput before the code under test opens its buffers.
class ManualOutput final : public OutputDevice {
 public:
  explicit ManualOutput(int rate = 44100) : OutputDevice(rate) {}

  // Runs the mixer for Frames device frames, then waits until every worker thread has handled
  // the notifications those frames raised. Returns the frames produced (left, right, ...).
  std::vector<int16_t> Advance(int frames);
  // Everything produced so far, interleaved stereo.
  const std::vector<int16_t>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // The next write to one of its block queues fails.
  void FailNextQueueWrite() { core_->FailNextQueueWrite(); }

 private:
  std::vector<int16_t> played_;
};

}  // namespace platform::audio
