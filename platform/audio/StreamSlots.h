#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/LoopBuffer.h"

namespace platform::audio {

// Up to ten whole-sound play slots over the process's output device: each slot is one looping
// buffer holding a complete PCM image that plays once (or loops) from its start. This is the
// streaming sound-output library's inner working; its exports are thin wrappers.
//
// Slots are numbered 1..kSlots; 0 names no slot. 8-bit data (unsigned bytes) is widened to 16
// bits as it is copied in, so every buffer holds 16-bit samples at the image's own channels and
// rate, and the mixer converts to the device. Members may be called from any thread; the audio
// callback is the only other thread and reads the buffers' atomics only.
class StreamSlots {
 public:
  static constexpr int32_t kSlots = 10;

  // Makes (or remakes, dropping the old buffer) a buffer for Bytes bytes of PCM in the given
  // format and answers its slot. Slot 0 takes the lowest free slot. 0 when Slot is outside
  // 0..kSlots, no slot is free, the format is not 1 or 2 channels of 8 or 16 bits at 100..200000
  // Hz, Bytes is not a positive whole number of frames, or the device cannot be opened.
  int32_t Make(int32_t slot, int32_t channels, int32_t rate, int32_t bits, int64_t bytes);
  // Copies Bytes bytes of the slot's PCM format to byte Offset of its data. False when the
  // slot is empty or the region leaves the data.
  bool Fill(int32_t slot, const void* data, int64_t bytes, int64_t offset);
  // Plays from the start of the data (FromStart) or from where play stopped, once or looping.
  bool Start(int32_t slot, bool fromStart, bool loop);
  // Stops play; the position stays for a later Start without FromStart.
  bool Stop(int32_t slot);
  // Frames played from the start of the data (within the data when looping) and whether it
  // still plays: a single play stops by itself after its last frame and reports position 0.
  bool Position(int32_t slot, int32_t& frames, bool& playing);
  // Switches looping of the slot's play; a single play then ends at the end of the data.
  bool SetLooping(int32_t slot, bool loop);
  // Drops the slot's buffer.
  bool Free(int32_t slot);
  // Drops every buffer (the library's unload).
  void Clear();
  // True while some slot holds a buffer.
  bool AnyUsed();

 private:
  struct Slot {
    std::unique_ptr<LoopBuffer> buffer;
    int32_t bits = 16;
    bool loop = false;
  };
  Slot* Find(int32_t slot);  // the used slot, or null; under mu_
  static void ApplyLoop(Slot& s);

  std::mutex mu_;
  std::array<Slot, kSlots + 1> slots_{};  // 1..kSlots
};

}  // namespace platform::audio
