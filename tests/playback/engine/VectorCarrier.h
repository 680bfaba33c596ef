#pragma once
#include <algorithm>
#include <vector>

#include "platform/error/ProjectError.h"
#include "playback/engine/PlayCarrier.h"

namespace qvtest {

// A channel held in memory (frame f is Samples[f − 1]); stands in for the block store's lists.
// Reads of frames at or past FailFrom throw, as an unreadable block does.
class VectorCarrier : public playback::PlayCarrier {
 public:
  explicit VectorCarrier(std::vector<int16_t> samples, int32_t failFrom = 0)
      : samples_(std::move(samples)), failFrom_(failFrom) {}
  void QuickBuffGet(int32_t fromPos, std::vector<int16_t>& qbuff) override {
    const int32_t n = static_cast<int32_t>(qbuff.size()) - 1;
    if (failFrom_ > 0 && fromPos + n - 1 >= failFrom_)
      throw qv::ProjectError("Error - A block can not be read for quick buffer");
    for (int32_t i = 1; i <= n; ++i) {
      const int64_t f = int64_t{fromPos} + i - 1;
      if (f >= 1 && f <= static_cast<int64_t>(samples_.size())) qbuff[i] = samples_[f - 1];
    }
  }

 private:
  std::vector<int16_t> samples_;
  int32_t failFrom_;
};

// Frames 1..N holding Base + f (wrapping in 16 bits), so a heard value names its frame.
inline std::vector<int16_t> FrameRamp(int32_t n, int32_t base = 0) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  for (int32_t f = 1; f <= n; ++f) v[f - 1] = static_cast<int16_t>(base + f);
  return v;
}

}  // namespace qvtest
