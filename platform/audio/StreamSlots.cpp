#include "platform/audio/StreamSlots.h"

#include <algorithm>
#include <vector>

#include "platform/audio/OutputDevice.h"

namespace platform::audio {

StreamSlots::Slot* StreamSlots::Find(int32_t slot) {
  if (slot < 1 || slot > kSlots) return nullptr;
  Slot& s = slots_[static_cast<size_t>(slot)];
  return s.buffer ? &s : nullptr;
}

void StreamSlots::ApplyLoop(Slot& s) {
  // A single play stops when the cursor comes back to the first frame after the last one.
  if (s.loop)
    s.buffer->CancelStop();
  else
    s.buffer->RequestStop(s.buffer->Bytes(), s.buffer->Bytes());
}

int32_t StreamSlots::Make(int32_t slot, int32_t channels, int32_t rate, int32_t bits, int64_t bytes) {
  if (slot < 0 || slot > kSlots) return 0;
  if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return 0;
  const int64_t align = channels * bits / 8;
  if (bytes <= 0 || bytes % align != 0) return 0;
  const int64_t bufferBytes = bytes / align * channels * 2;
  if (bufferBytes > 0x0FFFFFFF) return 0;
  std::lock_guard<std::mutex> lock(mu_);
  if (slot == 0) {
    for (int32_t n = 1; n <= kSlots && slot == 0; ++n)
      if (!slots_[static_cast<size_t>(n)].buffer) slot = n;
    if (slot == 0) return 0;
  }
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.buffer.reset();  // frees its place in the mixer before the new buffer takes one
  OutputDevice* device = Output();
  if (!device) return 0;
  s.buffer = device->CreateBuffer(channels, rate, static_cast<uint32_t>(bufferBytes));
  if (!s.buffer) return 0;
  s.bits = bits;
  s.loop = false;
  return slot;
}

bool StreamSlots::Fill(int32_t slot, const void* data, int64_t bytes, int64_t offset) {
  std::lock_guard<std::mutex> lock(mu_);
  Slot* s = Find(slot);
  if (!s || bytes < 0 || offset < 0 || (bytes > 0 && !data)) return false;
  const int64_t widen = s->bits == 8 ? 2 : 1;
  const int64_t total = s->buffer->Bytes();
  if (offset * widen > total || bytes * widen > total - offset * widen) return false;
  if (s->bits == 16) {
    if ((offset | bytes) & 1) return false;
    return s->buffer->Write(static_cast<uint32_t>(offset), data, static_cast<uint32_t>(bytes));
  }
  // Unsigned bytes around 128 become signed 16-bit samples, a piece at a time.
  const auto* src = static_cast<const uint8_t*>(data);
  std::vector<int16_t> piece(std::min<int64_t>(bytes, 65536));
  for (int64_t done = 0; done < bytes;) {
    const int64_t n = std::min<int64_t>(bytes - done, static_cast<int64_t>(piece.size()));
    for (int64_t i = 0; i < n; ++i)
      piece[static_cast<size_t>(i)] = static_cast<int16_t>((src[done + i] - 128) * 256);
    if (!s->buffer->Write(static_cast<uint32_t>((offset + done) * 2), piece.data(),
                          static_cast<uint32_t>(n * 2)))
      return false;
    done += n;
  }
  return true;
}

bool StreamSlots::Start(int32_t slot, bool fromStart, bool loop) {
  std::lock_guard<std::mutex> lock(mu_);
  Slot* s = Find(slot);
  if (!s) return false;
  if (fromStart) {
    s->buffer->Stop();
    s->buffer->Rewind();
  }
  s->loop = loop;
  ApplyLoop(*s);
  s->buffer->Play();
  return true;
}

bool StreamSlots::Stop(int32_t slot) {
  std::lock_guard<std::mutex> lock(mu_);
  Slot* s = Find(slot);
  if (!s) return false;
  s->buffer->Stop();
  return true;
}

bool StreamSlots::Position(int32_t slot, int32_t& frames, bool& playing) {
  std::lock_guard<std::mutex> lock(mu_);
  frames = 0;
  playing = false;
  Slot* s = Find(slot);
  if (!s) return false;
  // The cursor first: the mixer clears the playing flag before it stores the cursor of a stop, so
  // a cursor read back at the start of a finished play comes with the flag already clear. The
  // other order could pair the old "playing" with the new cursor.
  frames = static_cast<int32_t>(s->buffer->Position().cursor / s->buffer->BlockAlign());
  playing = s->buffer->Playing();
  return true;
}

bool StreamSlots::SetLooping(int32_t slot, bool loop) {
  std::lock_guard<std::mutex> lock(mu_);
  Slot* s = Find(slot);
  if (!s) return false;
  s->loop = loop;
  ApplyLoop(*s);
  return true;
}

bool StreamSlots::Free(int32_t slot) {
  std::lock_guard<std::mutex> lock(mu_);
  Slot* s = Find(slot);
  if (!s) return false;
  s->buffer.reset();
  return true;
}

void StreamSlots::Clear() {
  std::lock_guard<std::mutex> lock(mu_);
  for (Slot& s : slots_) s.buffer.reset();
}

bool StreamSlots::AnyUsed() {
  std::lock_guard<std::mutex> lock(mu_);
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.buffer != nullptr; });
}

}  // namespace platform::audio
