/*
 * Passes a channel through the pitch service in fixed blocks and hands the results out in runs of
 * any length. The constructor sends the priming block, then Apply has NextBlock load and shift
 * each block as its positions come up. Runs must arrive in order, because the service's stream
 * continues between calls.
 */
#include "editor/effects/algorithms/PitchShift.h"

#include <algorithm>
#include <cmath>

#include "platform/dynlib/DynLib.h"

namespace editor::effects {

PitchShiftBuffer::PitchShiftBuffer(int64_t n, int32_t bits, float factor, int32_t rate, Reader read)
    : n_(n), eight_(bits == 8), factor_(factor), rate_(rate), read_(std::move(read)), block_(kBlock) {
  if (n_ < 3) return;
  // The block 0, in[1] … in[8191] reversed in time and negated primes the stream.
  std::vector<int16_t> start(kBlock, 0);
  read_(1, start.data() + 1, static_cast<int32_t>(std::min<int64_t>(kBlock - 1, n_)));
  std::vector<int16_t> priming(kBlock);
  for (int32_t j = 0; j < kBlock; ++j) {
    const int32_t v = -static_cast<int32_t>(start[static_cast<size_t>(j)]) * (eight_ ? 256 : 1);
    // The leading zero lands last, right before the channel's first sample. Negating −32768 gives
    // 32768, hence the clamp.
    priming[static_cast<size_t>(kBlock - 1 - j)] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
  }
  stopped_ = !Send(priming);
}

bool PitchShiftBuffer::Send(std::vector<int16_t>& block) {
  if (!shift_) shift_ = platform::dynlib::LookupAs<BlockShift>("QuilvatoneService5", "Qv5Service01");
  return shift_(factor_, rate_, kFrame, block.data()) != 0;
}

void PitchShiftBuffer::NextBlock(int64_t from) {
  blockFrom_ = from;
  std::fill(block_.begin(), block_.end(), int16_t{0});
  // The last block may be short; its tail stays zero.
  const auto count = static_cast<int32_t>(std::min<int64_t>(kBlock, n_ - from + 1));
  read_(from, block_.data(), count);
  if (eight_)
    for (int32_t i = 0; i < count; ++i) block_[static_cast<size_t>(i)] = static_cast<int16_t>(block_[static_cast<size_t>(i)] * 256);
  if (!Send(block_)) {
    stopped_ = true;
    return;
  }
  // 32767 / 256 rounds to 128, so only the top needs a limit.
  if (eight_)
    for (auto& s : block_) s = static_cast<int16_t>(std::min(127.0, std::nearbyint(s / 256.0)));
}

void PitchShiftBuffer::Apply(int16_t* run, int32_t count, int64_t index0) {
  if (n_ < 3) return;
  // A piece of the run at a time: the rest of it, or of the block it is in.
  for (int32_t k = 0; k < count;) {
    const int64_t pos = index0 + 1 + k;
    // Blocks start at 1, 8193 and so on: position 8192 gives 1, 8193 gives 8193.
    const int64_t from = (pos - 1) / kBlock * kBlock + 1;
    // A block is read whole at its first position, before the samples it covers are replaced.
    if (!stopped_ && from != blockFrom_) NextBlock(from);
    const auto take = static_cast<int32_t>(std::min<int64_t>(count - k, from + kBlock - pos));
    if (stopped_)
      std::fill_n(run + k, take, int16_t{0});
    else
      std::copy_n(block_.begin() + (pos - from), take, run + k);
    k += take;
  }
}

}  // namespace editor::effects
