/*
 * Sums the attached sources into a 32-bit accumulator and narrows the total to 16 bits, all under
 * one mutex. Detach takes the same mutex, so once it returns no pass uses that source.
 */
#include "platform/audio/MixerCore.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/MixSource.h"

namespace platform::audio {

bool MixerCore::Attach(MixSource* buffer) {
  std::lock_guard<std::mutex> lock(mu_);
  for (auto& b : buffers_)
    if (!b) {
      b = buffer;
      return true;
    }
  return false;
}

void MixerCore::Detach(MixSource* buffer) {
  std::lock_guard<std::mutex> lock(mu_);
  for (auto& b : buffers_)
    if (b == buffer) b = nullptr;
}

void MixerCore::Mix(int16_t* out, int frames, int32_t* scratch, bool mayBlock) {
  std::unique_lock<std::mutex> lock(mu_, std::defer_lock);
  if (mayBlock)
    lock.lock();
  else if (!lock.try_lock()) {
    std::memset(out, 0, sizeof(int16_t) * 2 * static_cast<size_t>(frames));
    return;
  }
  std::fill(scratch, scratch + 2 * static_cast<size_t>(frames), 0);
  for (MixSource* b : buffers_)
    if (b) b->MixInto(scratch, frames, deviceRate_);
  // Clamping only the final sum lets sources cancel first: 30000 + 10000 - 9000 gives 31000,
  // unclipped.
  for (int i = 0; i < 2 * frames; ++i)
    out[i] = static_cast<int16_t>(std::clamp<int32_t>(scratch[i], -32768, 32767));
}

}  // namespace platform::audio
