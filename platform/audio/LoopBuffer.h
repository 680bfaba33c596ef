#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/MixSource.h"

namespace platform::audio {

class MixerCore;

// Offset of a notification that fires whenever the buffer stops (by Stop or at a stop request).
inline constexpr uint32_t kNotifyOnStop = 0xFFFFFFFFu;

struct Notification {
  uint32_t offset;        // byte offset in the buffer (below Bytes()), or kNotifyOnStop
  AutoResetEvent* event;  // owned by the caller; must outlive the table or the buffer
};

struct BufferPosition {
  uint32_t cursor = 0;  // byte offset of the next frame the mixer takes from the buffer
  uint32_t wraps = 0;   // times the cursor passed the buffer's last frame since the last Rewind
};

// A looping buffer of 16-bit PCM frames that the output device's mixer plays. Made by
// OutputDevice::CreateBuffer: stopped, cursor 0, silent, playing at its own rate.
//
// Position notifications: the event of offset o is set each time the play cursor reaches the
// frame holding byte o (an offset inside a frame counts from the next frame), including when play
// starts with the cursor there. A stop request is carried out by the mixer exactly: when the
// cursor reaches the frame of the requested byte the buffer stops before taking that frame, so no
// byte at or past it is heard; the notifications at that frame still fire, then those of
// kNotifyOnStop.
//
// Thread safety: every member may be called from any thread. Write, Play, SetFrequency and the
// stop request are lock-free; SetNotifications, Stop and Rewind wait for the mixer to finish its
// current pass, so once they return the mixer has taken no further frame.
class LoopBuffer final : public MixSource {
 public:
  LoopBuffer(std::shared_ptr<MixerCore> mixer, int channels, int rate, uint32_t bytes);
  ~LoopBuffer() override;  // detaches from the mixer; afterwards the mixer never touches this buffer
  LoopBuffer(const LoopBuffer&) = delete;
  LoopBuffer& operator=(const LoopBuffer&) = delete;

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  uint32_t Bytes() const { return frames_ * align_; }
  uint32_t BlockAlign() const { return align_; }

  // Replaces the notification table. False (nothing changes) while playing or when an offset
  // is not below Bytes().
  bool SetNotifications(const std::vector<Notification>& table);
  // Copies Count bytes of little-endian 16-bit samples to byte Offset. False, copying nothing,
  // when the region leaves the buffer or Offset or Count is odd.
  bool Write(uint32_t offset, const void* data, uint32_t count);
  // Play frequency in Hz: 0 plays at the buffer's own rate; other values are held to 100..200000.
  void SetFrequency(uint32_t hz);
  uint32_t Frequency() const;  // 0 when playing at its own rate
  // Cursor to byte 0, wrap count to 0.
  void Rewind();
  void Play();  // looping play from the cursor; nothing when already playing
  void Stop();  // the cursor stays where it is; fires the kNotifyOnStop events when it was playing
  bool Playing() const { return playing_.load(std::memory_order_acquire); }
  // When the mixer stops the buffer it clears Playing before it stores the cursor, so Playing read
  // after Position is false whenever Position already shows the cursor of the stop.
  BufferPosition Position() const;

  // Stops play when the cursor next reaches the frame of AtByte or of OrAtByte, whichever comes
  // first (a byte equal to Bytes() means the end of the buffer). Replaces an earlier request.
  void RequestStop(uint32_t atByte, uint32_t orAtByte);
  void CancelStop();
  // True once after the mixer carried out a stop request.
  bool TakeStoppedAtRequest() { return stoppedAtRequest_.exchange(false, std::memory_order_acq_rel); }

 private:
  friend class MixerCore;
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  // Mixer side: adds Frames device frames (stereo) at DeviceRate into Acc. Called under the lock.
  void MixInto(int32_t* acc, int frames, int deviceRate) override;
  void FireAt(uint32_t frame, size_t& next);
  void FireStop();
  int16_t Sample(uint32_t frame, int channel) const;

  std::shared_ptr<MixerCore> mixer_;
  const int channels_;
  const int rate_;
  const uint32_t align_;
  const uint32_t frames_;
  std::unique_ptr<std::atomic<int16_t>[]> samples_;
  std::vector<std::pair<uint32_t, AutoResetEvent*>> notes_;  // by frame, ascending
  std::vector<AutoResetEvent*> stopNotes_;
  std::atomic<bool> playing_{false};
  std::atomic<bool> startPending_{false};
  std::atomic<bool> stoppedAtRequest_{false};
  std::atomic<uint32_t> frequency_{0};
  std::atomic<uint64_t> pos_{0};   // wraps << 32 | cursor frame
  std::atomic<uint64_t> stop_{~uint64_t{0}};  // two stop frames, kNone when unused
  uint32_t frac_ = 0;  // fraction of a frame past the cursor (mixer only)
};

}  // namespace platform::audio
