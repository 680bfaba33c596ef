#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace platform::audio {

// An event that stays set until one waiter takes it (automatic reset). Set never blocks and never
// allocates, so the mixer may call it from the audio callback.
class AutoResetEvent {
 public:
  AutoResetEvent() = default;
  AutoResetEvent(const AutoResetEvent&) = delete;
  AutoResetEvent& operator=(const AutoResetEvent&) = delete;

  void Set();
  // Takes the event when it is set; false otherwise.
  bool TryTake() { return set_.exchange(0, std::memory_order_acq_rel) != 0; }
  bool IsSet() const { return set_.load(std::memory_order_acquire) != 0; }

  // Blocks until one of Events is set, takes it and returns its index. When several are set the
  // lowest index wins. Events must not be empty; null entries are skipped.
  static int WaitAny(std::span<AutoResetEvent* const> events);

 private:
  std::atomic<uint32_t> set_{0};
};

// A thread that waits on auto-reset events (the playback service's notification and watcher
// threads). While it runs it counts as busy except when it is blocked in WaitAny with none of its
// events set; SettleWorkers() waits for that state. Joins on destruction.
class WorkerThread {
 public:
  WorkerThread() = default;
  explicit WorkerThread(std::function<void()> body);
  WorkerThread(WorkerThread&&) noexcept = default;
  WorkerThread& operator=(WorkerThread&& other) noexcept;
  ~WorkerThread() { Join(); }
  // True from the start until the body has returned.
  bool Running() const { return finished_ && !finished_->load(std::memory_order_acquire); }
  void Join();

 private:
  std::thread thread_;
  std::unique_ptr<std::atomic<bool>> finished_;
};

// Blocks until every WorkerThread is blocked in WaitAny with none of its events set, that is,
// until every notification handed out so far has been handled. Used by deterministic devices so a
// test sees the effect of the frames it played; real devices never call it.
void SettleWorkers();

}  // namespace platform::audio
