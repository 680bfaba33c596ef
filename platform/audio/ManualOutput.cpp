/*
 * Runs the mixer on the calling thread for a requested number of frames, lets the workers settle,
 * then records and returns what was produced.
 */
#include "platform/audio/ManualOutput.h"

#include "platform/audio/AutoResetEvent.h"

namespace platform::audio {

std::vector<int16_t> ManualOutput::Advance(int frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames > 0 ? frames : 0));
  std::vector<int32_t> scratch(out.size());
  if (frames > 0) core_->Mix(out.data(), frames, scratch.data(), /*mayBlock=*/true);
  SettleWorkers();
  played_.insert(played_.end(), out.begin(), out.end());
  return out;
}

}  // namespace platform::audio
