#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace editor::effects {

// Shifts the pitch of one channel of N samples by Factor through the service library's pitch
// blocks (QuilvatoneService5, Qv5Service01: 8192 samples a call, frames of 512, a stream that runs
// on from call to call), in place over runs handed to Apply in order. Read gives original samples
// at positions (from 1) not yet written. Before the first block the stream is primed with the
// start of the channel reflected oddly about a zero sample before it. 8-bit samples go to the
// service times 256 and come back divided by 256 (nearest, at most 127). A refused block leaves
// the rest of the channel silent; 1 or 2 samples stay as they are. The library is opened on
// first use; a missing library or export throws.
class PitchShiftBuffer {
 public:
  static constexpr int32_t kBlock = 8192;
  static constexpr int32_t kFrame = 512;
  using Reader = std::function<void(int64_t position, int16_t* dest, int32_t count)>;

  PitchShiftBuffer(int64_t n, int32_t bits, float factor, int32_t rate, Reader read);
  void Apply(int16_t* run, int32_t count, int64_t index0);

 private:
  bool Send(std::vector<int16_t>& block);
  void NextBlock(int64_t from);

  int64_t n_;
  bool eight_;
  float factor_;
  int32_t rate_;
  Reader read_;
  bool stopped_ = false;
  using BlockShift = int32_t (*)(float factor, int32_t rate, int32_t frameSize, int16_t* samples);
  BlockShift shift_ = nullptr;  // the service's entry, looked up at the first block
  std::vector<int16_t> block_;
  int64_t blockFrom_ = 0;  // first position block_ holds; 0 none yet
};

}  // namespace editor::effects
