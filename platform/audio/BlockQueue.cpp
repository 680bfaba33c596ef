#include "platform/audio/BlockQueue.h"

#include <mutex>

#include "platform/audio/MixerCore.h"

namespace platform::audio {

BlockQueue::BlockQueue(std::shared_ptr<MixerCore> mixer, int channels, int rate)
    : mixer_(std::move(mixer)), channels_(channels), rate_(rate) {}

BlockQueue::~BlockQueue() { mixer_->Detach(this); }

bool BlockQueue::Write(const int16_t* samples, uint32_t frames) {
  if (!samples || frames == 0) return false;
  if (mixer_->TakeQueueWriteFailure()) return false;
  std::vector<int16_t> block(samples, samples + static_cast<size_t>(frames) * channels_);
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  blocks_.push_back(std::move(block));
  return true;
}

uint32_t BlockQueue::FramesPlayed() const {
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  return played_;
}

void BlockQueue::Pause() {
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  paused_ = true;
}

void BlockQueue::Restart() {
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  paused_ = false;
}

void BlockQueue::Reset() {
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  blocks_.clear();
  frameInBlock_ = 0;
  played_ = 0;
  frac_ = 0;
  paused_ = false;
}

void BlockQueue::MixInto(int32_t* acc, int frames, int deviceRate) {
  if (paused_) return;
  const uint64_t step = (static_cast<uint64_t>(rate_) << 32) / static_cast<uint64_t>(deviceRate);
  uint64_t frac = frac_;
  for (int i = 0; i < frames && !blocks_.empty(); ++i) {
    const std::vector<int16_t>& block = blocks_.front();
    const int16_t* frame = block.data() + frameInBlock_ * channels_;
    acc[2 * i] += frame[0];
    acc[2 * i + 1] += channels_ == 2 ? frame[1] : frame[0];
    frac += step;
    while (frac >= (uint64_t{1} << 32) && !blocks_.empty()) {
      frac -= uint64_t{1} << 32;
      ++played_;
      if (++frameInBlock_ * channels_ >= blocks_.front().size()) {
        blocks_.pop_front();
        frameInBlock_ = 0;
      }
    }
  }
  // A dry queue starts its next block afresh.
  frac_ = blocks_.empty() ? 0 : static_cast<uint32_t>(frac);
}

}  // namespace platform::audio
