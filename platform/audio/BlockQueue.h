#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/MixSource.h"

namespace platform::audio {

// A queue of 16-bit PCM blocks that the output device's mixer plays one after the other at the
// queue's rate, made by OutputDevice::CreateBlockQueue. It plays as soon as a block is queued
// (unless paused) and goes silent when it runs dry; nothing calls back, the owner polls
// FramesPlayed. Every member may be called from any thread.
class BlockQueue final : public MixSource {
 public:
  BlockQueue(std::shared_ptr<MixerCore> mixer, int channels, int rate);
  ~BlockQueue() override;  // detaches from the mixer
  BlockQueue(const BlockQueue&) = delete;
  BlockQueue& operator=(const BlockQueue&) = delete;

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  // Copies Frames frames (Channels samples each, left first) to the end of the queue. False,
  // queueing nothing, when Frames is 0, Samples is null, or the device refuses the write.
  bool Write(const int16_t* samples, uint32_t frames);
  // Frames played since the queue was made or last Reset.
  uint32_t FramesPlayed() const;
  void Pause();
  void Restart();
  // Drops every queued block, sets the played count to 0 and ends a pause.
  void Reset();

 private:
  void MixInto(int32_t* acc, int frames, int deviceRate) override;

  std::shared_ptr<MixerCore> mixer_;
  const int channels_;
  const int rate_;
  // Guarded by the mixer's lock.
  std::deque<std::vector<int16_t>> blocks_;
  size_t frameInBlock_ = 0;
  uint32_t played_ = 0;
  uint32_t frac_ = 0;
  bool paused_ = false;
};

}  // namespace platform::audio
