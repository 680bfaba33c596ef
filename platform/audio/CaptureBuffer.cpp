/*
 * Keeps a ring of captured bytes that the device fills through Deliver while other threads read it
 * without locks. The write position is published after the bytes it covers, and crossing a
 * notification offset sets that offset's event. The tables of events are plain vectors, so they
 * change only while capture is stopped.
 */
#include "platform/audio/CaptureBuffer.h"

#include <algorithm>

namespace platform::audio {

bool ValidCaptureFormat(int channels, int rate, uint32_t bytes) {
  if (channels != 1 && channels != 2) return false;
  if (rate < 100 || rate > 200000) return false;
  // Only whole frames fit: stereo has 4-byte frames, so 4002 bytes are refused.
  const uint32_t align = static_cast<uint32_t>(channels) * 2;
  return bytes >= align && bytes % align == 0 && bytes <= 0x0FFFFFFFu;
}

CaptureBuffer::CaptureBuffer(int channels, int rate, uint32_t bytes)
    : channels_(channels), rate_(rate), bytes_(bytes), data_(new std::atomic<uint8_t>[bytes]) {
  for (uint32_t i = 0; i < bytes; ++i) data_[i].store(0, std::memory_order_relaxed);
}

bool CaptureBuffer::SetNotifications(const std::vector<Notification>& table) {
  if (Capturing()) return false;
  std::vector<std::pair<uint32_t, AutoResetEvent*>> notes;
  std::vector<AutoResetEvent*> stops;
  for (const Notification& n : table) {
    if (n.offset == kNotifyOnStop) {
      stops.push_back(n.event);
    } else if (n.offset < bytes_) {
      // Offset 0 is stored as the buffer's size so that Deliver's test "at <= end" meets it when a
      // write reaches the end.
      notes.emplace_back(n.offset == 0 ? bytes_ : n.offset, n.event);
    } else {
      return false;
    }
  }
  // BytesToNextNotification relies on ascending order, as it returns at the first offset ahead.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  notes_ = std::move(notes);
  stopNotes_ = std::move(stops);
  return true;
}

bool CaptureBuffer::Start() {
  if (Capturing()) return true;
  write_.store(0, std::memory_order_release);
  // Set before the device starts, because Deliver discards data while the flag is false.
  capturing_.store(true, std::memory_order_release);
  if (!StartDevice()) {
    capturing_.store(false, std::memory_order_release);
    return false;
  }
  // Reached only after a successful start, so a refused one leaves the initial signal for the next
  // attempt.
  if (!startedOnce_) {
    startedOnce_ = true;
    for (const auto& [at, event] : notes_)
      if (at == bytes_ && event) event->Set();
  }
  return true;
}

void CaptureBuffer::Stop() {
  if (!Capturing()) return;
  // The device is halted first, so no delivery can follow the stop events.
  StopDevice();
  capturing_.store(false, std::memory_order_release);
  for (AutoResetEvent* e : stopNotes_)
    if (e) e->Set();
}

bool CaptureBuffer::Read(uint32_t offset, void* dest, uint32_t count) const {
  // Comparing count with the space left avoids the wrap-around that offset + count could have.
  if (offset > bytes_ || count > bytes_ - offset || (count > 0 && !dest)) return false;
  auto* out = static_cast<uint8_t*>(dest);
  for (uint32_t i = 0; i < count; ++i) out[i] = data_[offset + i].load(std::memory_order_relaxed);
  return true;
}

uint32_t CaptureBuffer::BytesToNextNotification() const {
  const uint32_t pos = Position();
  for (const auto& note : notes_)
    if (note.first > pos) return note.first - pos;
  return bytes_ - pos;
}

void CaptureBuffer::Deliver(const uint8_t* data, uint32_t count) {
  if (!Capturing()) return;
  while (count > 0) {
    const uint32_t pos = write_.load(std::memory_order_relaxed);
    // A write is split at the buffer's end. With 800 bytes, position 700 and 200 to store, the
    // first pass fills 700 to 799 and fires offset 0's event (kept as 800); the second writes 100
    // bytes from byte 0.
    const uint32_t n = std::min(count, bytes_ - pos);
    for (uint32_t i = 0; i < n; ++i) data_[pos + i].store(data[i], std::memory_order_relaxed);
    const uint32_t end = pos + n;
    write_.store(end == bytes_ ? 0 : end, std::memory_order_release);
    // Every byte before `end` is now written: the events of the offsets passed come due.
    for (const auto& [at, event] : notes_)
      if (at > pos && at <= end && event) event->Set();
    data += n;
    count -= n;
  }
  if (delivered_) delivered_->Set();
}

bool CaptureBuffer::SetDeliveryEvent(AutoResetEvent* event) {
  if (Capturing()) return false;
  delivered_ = event;
  return true;
}

}  // namespace platform::audio
