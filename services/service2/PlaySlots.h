#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/LoopBuffer.h"
#include "platform/audio/OutputDevice.h"

namespace services::service2 {

// One play slot: its buffer, events, threads, flags and stop request. Flags, counts and the stop
// request are atomics shared with the slot's worker threads; everything else is changed only by
// the exports, under the table's lock, while the slot's threads are stopped.
class PlaySlot {
 public:
  enum Note { kStartOfBuffer, kStartOfSecondHalf, kEndOfFirstHalf, kEndOfSecondHalf, kPlayStopped };

  PlaySlot() = default;
  PlaySlot(const PlaySlot&) = delete;
  PlaySlot& operator=(const PlaySlot&) = delete;
  ~PlaySlot() { Release(); }

  // (Re)creates the buffer, events, notification table and notification thread as slot Number.
  // False when the device refuses the buffer or the table; the slot is then released.
  bool Create(platform::audio::OutputDevice& device, int32_t number, int32_t channels, int32_t rate,
              uint32_t bufferBytes, uint32_t chunkBytes);
  // Ends the threads and drops the buffer; the slot is free afterwards.
  void Release();
  void Fill(const void* data, uint32_t count, uint32_t offset, int32_t stopHalf, uint32_t stopChunk);
  void Start(bool restart, int32_t frequency);
  uint32_t WrapCount() const;
  // The wrap count that goes with a position read from the buffer: a cursor and a wrap count read
  // one after the other could straddle a wrap of the mixer.
  uint32_t WrapCount(const platform::audio::BufferPosition& at) const { return wrapBase_.load() + at.wraps; }

  bool HasBuffer() const { return buffer_ != nullptr; }
  platform::audio::LoopBuffer& Buffer() { return *buffer_; }
  bool WatcherRunning() const { return watcher_.Running(); }
  uint32_t HalfBytes() const { return half_; }
  uint32_t ChunkBytes() const { return chunk_; }
  uint32_t ChunkCount() const { return static_cast<uint32_t>(chunkEvents_.size()); }
  const std::vector<platform::audio::Notification>& Table() const { return table_; }

  std::atomic<int32_t> slotNumber{0};  // 0 while free
  std::atomic<int32_t> atStart{0}, atMiddle{0}, wrapped{0}, stopped{0};
  std::atomic<int32_t> currentHalf{0};
  std::atomic<int32_t> stopHalf{0};
  std::atomic<uint32_t> stopChunk{0};

 private:
  void NotifyThreadProc();
  void StopWatchThreadProc();
  void EndThreads();
  void EndWatcher();
  // The mixer stopped at the pending request: report it once and clear the request.
  void TakeRequestStop();

  std::unique_ptr<platform::audio::LoopBuffer> buffer_;
  std::array<platform::audio::AutoResetEvent, 5> notes_;
  platform::audio::AutoResetEvent quit_;
  platform::audio::AutoResetEvent watcherQuit_;
  std::vector<std::unique_ptr<platform::audio::AutoResetEvent>> chunkEvents_;
  std::vector<platform::audio::Notification> table_;
  platform::audio::WorkerThread notifier_;
  platform::audio::WorkerThread watcher_;
  uint32_t half_ = 0;
  uint32_t chunk_ = 0;
  std::atomic<uint32_t> wrapBase_{0};  // wraps of earlier buffers of this slot since the last restart
};

// The process's table of eleven slots; entry 0 is never handed out.
struct SlotTable {
  std::mutex mu;
  std::array<PlaySlot, 11> slots;
};
SlotTable& Slots();

}  // namespace services::service2
