/*
 * Plays queued PCM blocks into the mixer's stereo accumulator, resampling by linear steps from the
 * queue's rate to the device's. Writers append at the back while MixInto consumes from the front,
 * and the mixer's lock guards everything they share. The place in the source is a block, a frame
 * within it and a 32-bit fraction of a frame.
 */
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
  // Copied before the lock is taken, so the allocation does not hold up the mixer.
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

// Takes no lock itself, so the caller must hold the mixer's. Samples are added to acc, never
// assigned, since other sources share it.
void BlockQueue::MixInto(int32_t* acc, int frames, int deviceRate) {
  if (paused_) return;
  // The upper 32 bits of a step are whole source frames, the lower 32 the fraction. A step of
  // 0x80000000 passes one source frame for every two output frames.
  const uint64_t step = SourceStep(static_cast<uint32_t>(rate_), deviceRate);
  uint32_t frac = frac_;
  for (int i = 0; i < frames && !blocks_.empty(); ++i) {
    const std::vector<int16_t>& block = blocks_.front();
    const int16_t* frame = block.data() + frameInBlock_ * channels_;
    int32_t l = frame[0];
    int32_t r = channels_ == 2 ? frame[1] : frame[0];
    if (frac != 0) {
      // Towards the next frame, in this block or the next one; the queue's last frame is held.
      const int16_t* next = nullptr;
      if ((frameInBlock_ + 1) * channels_ < block.size())
        next = frame + channels_;
      else if (blocks_.size() > 1)
        next = blocks_[1].data();
      if (next) {
        l = Between(l, next[0], frac);
        r = Between(r, channels_ == 2 ? next[1] : next[0], frac);
      }
    }
    acc[2 * i] += l;
    acc[2 * i + 1] += r;
    const uint64_t f = static_cast<uint64_t>(frac) + step;
    frac = static_cast<uint32_t>(f);
    for (uint64_t advance = f >> 32; advance > 0 && !blocks_.empty(); --advance) {
      ++played_;
      // A stereo block of 4 samples holds 2 frames: after the second, 2 * 2 >= 4 drops the block.
      if (++frameInBlock_ * channels_ >= blocks_.front().size()) {
        blocks_.pop_front();
        frameInBlock_ = 0;
      }
    }
  }
  // A dry queue starts its next block afresh.
  frac_ = blocks_.empty() ? 0 : frac;
}

}  // namespace platform::audio
