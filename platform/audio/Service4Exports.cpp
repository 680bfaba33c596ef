// The exports of QuilvatoneService4.so, the streaming sound-output library the composer binds by
// name: whole PCM images in play slots 1..10 over the process's output device. Every argument and
// answer is a 32-bit integer (addresses aside); answers are 1 for success and 0 for failure unless
// said otherwise.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/audio/ManualOutput.h"
#include "platform/audio/StreamSlots.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Buffers keep their mixer alive, so the slots may outlive the device at unload.
platform::audio::StreamSlots& Slots() {
  static platform::audio::StreamSlots slots;
  return slots;
}

}  // namespace

// Makes or remakes the buffer of Slot (0: a free one) for Bytes bytes of PCM of Channels, Rate and
// Bits; the window handle is not needed. Answers the slot, 0 on failure.
QV_EXPORT int32_t Service02(int32_t slot, int32_t /*window*/, int32_t channels, int32_t rate,
                            int32_t bits, int32_t bytes) {
  return Slots().Make(slot, channels, rate, bits, bytes);
}

// Frees the slot and its buffer. The last slot freed lets go of the process's output device (and so
// of SDL's audio), as a program that switches its sound off expects; the next slot opens it again.
// The deterministic device a test installed stays.
QV_EXPORT int32_t Service03(int32_t slot) {
  if (!Slots().Free(slot)) return 0;
  if (!Slots().AnyUsed() && !dynamic_cast<platform::audio::ManualOutput*>(platform::audio::Output()))
    platform::audio::InstallOutput(nullptr);
  return 1;
}

// Starts play from the start of the buffer (Start 0) or resumes where it stopped (Start -1),
// looping at the end when Loop is 1.
QV_EXPORT int32_t Service04(int32_t slot, int32_t start, int32_t /*unused*/, int32_t /*unused*/,
                            int32_t loop) {
  return Slots().Start(slot, start != -1, loop == 1) ? 1 : 0;
}

// Stops play; the position stays for a later resume.
QV_EXPORT int32_t Service05(int32_t slot) { return Slots().Stop(slot) ? 1 : 0; }

// Copies Bytes bytes of the slot's PCM (8-bit data is widened) to byte Offset of its buffer data.
QV_EXPORT int32_t Service06(int32_t slot, const void* data, int32_t bytes, int32_t offset) {
  return Slots().Fill(slot, data, bytes, offset) ? 1 : 0;
}

// *Position := the frames played from the buffer's start (within the buffer when looping);
// *Playing := 1 while it plays, 0 once a single play passed its end or was stopped. The first
// reference is not used.
QV_EXPORT int32_t Service07(int32_t slot, int32_t* /*unused*/, int32_t* position, int32_t* playing) {
  int32_t frames = 0;
  bool on = false;
  const bool ok = Slots().Position(slot, frames, on);
  if (position) *position = frames;
  if (playing) *playing = on ? 1 : 0;
  return ok ? 1 : 0;
}

// Switches looping of the slot's play (1 loops, 0 ends at the end of the buffer).
QV_EXPORT int32_t Service09(int32_t slot, int32_t loop) { return Slots().SetLooping(slot, loop == 1) ? 1 : 0; }

// Test hooks: the library's own process device becomes a deterministic device at Rate Hz (its
// slots are dropped first), which Service4TestAdvance runs for Frames device frames, copying the
// stereo frames it produced to Out (2 × Frames values) when Out is not null.
QV_EXPORT int32_t Service4TestUseManualOutput(int32_t rate) {
  Slots().Clear();
  platform::audio::InstallOutput(std::make_unique<platform::audio::ManualOutput>(rate));
  return 1;
}

QV_EXPORT int32_t Service4TestAdvance(int32_t frames, int16_t* out) {
  auto* manual = dynamic_cast<platform::audio::ManualOutput*>(platform::audio::Output());
  if (!manual || frames < 0) return 0;
  const auto produced = manual->Advance(frames);
  if (out) std::copy(produced.begin(), produced.end(), out);
  return 1;
}
