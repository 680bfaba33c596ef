/*
 * Takes sample blocks from the calling threads and writes them to their files on one background
 * thread. Submit queues a write and counts it and its bytes; Run takes the writes in order, has
 * WriteOne write each with the mutex released, then stores the result and wakes the waiters. The
 * mutex guards the queue, the counters and the result fields.
 */
#include "editor/store/SwapWriter.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "editor/store/SampleFile.h"
#include "platform/error/ProjectError.h"

namespace editor::store {

namespace {
int64_t BytesOf(const SwapWrite& w) { return 2 * static_cast<int64_t>(w.Samples.size()); }

// Adds the time since it was made to Total when it ends (the caller holds the writer's lock).
class WaitClock {
 public:
  explicit WaitClock(double& total) : total_(total), t0_(std::chrono::steady_clock::now()) {}
  // The total is shared, so a clock is declared after the lock and ends before the lock is
  // released.
  ~WaitClock() { total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count(); }

 private:
  double& total_;
  std::chrono::steady_clock::time_point t0_;
};
}  // namespace

SwapWriter::SwapWriter(std::function<void(const std::string&)> beforeWrite) : beforeWrite_(std::move(beforeWrite)) {}

SwapWriter::~SwapWriter() {
  {
    std::unique_lock lock(mutex_);
    // Stopping waits for the pending count to reach 0, so no queued write is lost.
    drained_.wait(lock, [&] { return pending_ == 0; });
    stop_ = true;
  }
  work_.notify_all();
  // The thread is not joinable when nothing was ever submitted.
  if (thread_.joinable()) thread_.join();
}

void SwapWriter::Submit(std::shared_ptr<SwapWrite> write, int64_t inFlightLimit) {
  const int64_t bytes = BytesOf(*write);
  {
    std::unique_lock lock(mutex_);
    // With a limit of 100 and 60 bytes in flight, a write of 50 waits until at most 50 are left.
    // With nothing in flight, even a write of 150 goes at once.
    if (inFlightBytes_ > 0 && inFlightBytes_ + bytes > inFlightLimit) {
      WaitClock clock(waitedMs_);
      drained_.wait(lock, [&] { return inFlightBytes_ == 0 || inFlightBytes_ + bytes <= inFlightLimit; });
    }
    inFlightBytes_ += bytes;
    ++pending_;
    queue_.push_back(std::move(write));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  work_.notify_one();
}

bool SwapWriter::Finished(const SwapWrite& write) const {
  std::lock_guard lock(mutex_);
  return write.Done;
}

bool SwapWriter::Idle() const {
  std::lock_guard lock(mutex_);
  return pending_ == 0;
}

void SwapWriter::Wait(const SwapWrite& write) {
  std::unique_lock lock(mutex_);
  if (write.Done) return;
  WaitClock clock(waitedMs_);
  drained_.wait(lock, [&] { return write.Done; });
}

void SwapWriter::WaitAll() {
  std::unique_lock lock(mutex_);
  if (pending_ == 0) return;
  WaitClock clock(waitedMs_);
  drained_.wait(lock, [&] { return pending_ == 0; });
}

double SwapWriter::WaitedMs() const {
  std::lock_guard lock(mutex_);
  return waitedMs_;
}

void SwapWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    std::shared_ptr<SwapWrite> write = queue_.front();
    queue_.pop_front();
    lock.unlock();
    // Path and Samples are not touched by anyone else until Done is set.
    std::string error;
    int32_t number = 0;
    try {
      if (beforeWrite_) beforeWrite_(write->Path);
      WriteOne(*write);
    } catch (const qv::ProjectError& e) {
      // An exception leaving the thread function would end the program, so the failure is kept in
      // the write for the store to read.
      error = e.Description();
      number = e.Number();
    } catch (const std::exception& e) {
      error = e.what();
      number = 57;
    }
    lock.lock();
    write->Error = std::move(error);
    write->ErrorNumber = number;
    write->Done = true;
    inFlightBytes_ -= BytesOf(*write);
    --pending_;
    // Waiters wait for different conditions (one write, all writes, room for bytes), so all of
    // them must wake and check.
    drained_.notify_all();
  }
}

void SwapWriter::WriteOne(SwapWrite& write) {
  File out = std::move(write.Out);
  // Front to back in pieces of 64 KiB: on a busy machine that measured faster than one write of
  // the whole block (the system's cache takes the small pieces without gathering large pages).
  constexpr size_t kPiece = 32 * 1024;  // samples
  const size_t count = write.Samples.size();
  for (size_t at = 0; at < count; at += kPiece) {
    const size_t n = std::min(kPiece, count - at);
    // File positions count from 1, the pacer's offsets from 0. For 70000 samples the pieces hold
    // 32768, 32768 and 4464 samples and start at bytes 1, 65537 and 131073.
    WriteInt16At(out, 1 + 2 * static_cast<int64_t>(at), write.Samples.data() + at, n);
    pacer_.Written(out, 2 * static_cast<int64_t>(at), 2 * static_cast<int64_t>(n));
  }
  pacer_.Finish(out);
  if (!out.Close()) throw qv::ProjectError("Device I/O error: " + write.Path + " (closing)", 57);
}

}  // namespace editor::store
