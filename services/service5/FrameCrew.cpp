#include "services/service5/FrameCrew.h"

#include <algorithm>
#include <chrono>
#include <thread>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace services::service5 {

namespace {
// Pieces per thread a work is cut into.
constexpr int32_t kPiecesPerThread = 4;

// How long a thread that runs out of work keeps looking for the next before it sleeps. A block's
// works follow one another within microseconds and the next block comes a fraction of a
// millisecond later: a thread still looking takes it up at once, with no system call to wake it
// (and no woken thread taking the processor from the one that hands the work out).
constexpr auto kLookFor = std::chrono::microseconds(250);

// True once Done() holds, or false when it still does not after kLookFor.
template <typename Done>
bool LookFor(const Done& done) {
  const auto until = std::chrono::steady_clock::now() + kLookFor;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (done()) return true;
#if defined(__x86_64__)
      _mm_pause();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    // On a busy machine the thread with work to hand out may be waiting for this processor.
    std::this_thread::yield();
  }
}
}  // namespace

FrameCrew::FrameCrew(int threads) : threads_(std::max(1, threads)) {}

FrameCrew::~FrameCrew() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (auto& t : helpers_) t.join();
}

void FrameCrew::ForEachPart(int32_t count, const std::function<void(int32_t, int32_t)>& work) {
  if (threads_ == 1 || count <= 1) {
    work(0, count);
    return;
  }
  if (helpers_.empty())
    for (int i = 1; i < threads_; ++i) helpers_.emplace_back([this] { Help(); });
  const int32_t piece = std::max<int32_t>(1, count / (threads_ * kPiecesPerThread));
  uint32_t round = 0;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    round = ++round_;
    work_ = &work;
    count_ = count;
    piece_ = piece;
    finished_.store(0, std::memory_order_relaxed);
    next_.store(uint64_t{round} << 32, std::memory_order_release);
    wake = sleepers_ > 0;
  }
  // Helpers still looking see the new round by themselves.
  if (wake) start_.notify_all();
  TakePieces(work, round, count, piece);
  const auto allDone = [&] { return finished_.load(std::memory_order_acquire) == count; };
  LookFor(allDone);
  std::unique_lock lock(mutex_);
  done_.wait(lock, allDone);
  work_ = nullptr;
}

void FrameCrew::TakePieces(const std::function<void(int32_t, int32_t)>& work, uint32_t round, int32_t count,
                           int32_t piece) {
  uint64_t seen = next_.load(std::memory_order_acquire);
  for (;;) {
    if (static_cast<uint32_t>(seen >> 32) != round) return;  // a later work has begun
    const auto from = static_cast<int32_t>(seen & 0xFFFFFFFFu);
    if (from >= count) return;
    if (!next_.compare_exchange_weak(seen, seen + static_cast<uint64_t>(piece), std::memory_order_acq_rel,
                                     std::memory_order_acquire))
      continue;
    const int32_t to = std::min(count, from + piece);
    work(from, to);
    if (finished_.fetch_add(to - from, std::memory_order_acq_rel) + (to - from) == count) {
      std::lock_guard lock(mutex_);
      done_.notify_one();
    }
    seen = next_.load(std::memory_order_acquire);
  }
}

void FrameCrew::Help() {
  uint32_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!stop_ && round_ == seen) {
      // Look for the next work a while before sleeping until it is handed out.
      lock.unlock();
      LookFor([&] { return static_cast<uint32_t>(next_.load(std::memory_order_acquire) >> 32) != seen; });
      lock.lock();
      ++sleepers_;
      start_.wait(lock, [&] { return stop_ || round_ != seen; });
      --sleepers_;
    }
    if (stop_) return;
    seen = round_;
    const auto* work = work_;
    const int32_t count = count_, piece = piece_;
    lock.unlock();
    // The work may already be done and its caller gone: TakePieces then finds no piece of this
    // round and never calls it.
    if (work) TakePieces(*work, seen, count, piece);
    lock.lock();
  }
}

}  // namespace services::service5
