#pragma once
// The threads a vocoder computes its frames on: helpers started once and kept, so a block's few
// milliseconds of frames pay no thread start. A helper out of work looks for the next one a
// quarter of a millisecond before it sleeps, and only sleeping helpers are woken.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace services::service5 {

class FrameCrew {
 public:
  // Threads: the calling thread and Threads − 1 helpers (started with the first work).
  explicit FrameCrew(int threads);
  ~FrameCrew();  // the helpers end
  FrameCrew(const FrameCrew&) = delete;
  FrameCrew& operator=(const FrameCrew&) = delete;

  // Work(from, to) over 0 .. Count in pieces that the calling thread and the helpers take in turn,
  // each as soon as it is free; returns when every piece is done. A helper the machine holds back
  // leaves its share to the others, and the call never waits for a helper that has no piece. Work
  // must not throw, and must not depend on which thread runs a piece. One caller at a time.
  void ForEachPart(int32_t count, const std::function<void(int32_t, int32_t)>& work);

 private:
  void Help();
  // Takes pieces of work number Round until none is left (or a later work has begun).
  void TakePieces(const std::function<void(int32_t, int32_t)>& work, uint32_t round, int32_t count, int32_t piece);

  int threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int32_t, int32_t)>* work_ = nullptr;
  int32_t count_ = 0;
  int32_t piece_ = 1;   // the size of the pieces of the current work
  uint32_t round_ = 0;  // counts the works handed out
  // The current work's number (high half) and the first index no thread has taken (low half).
  std::atomic<uint64_t> next_{0};
  std::atomic<int32_t> finished_{0};  // indices of the current work done
  bool stop_ = false;
  int sleepers_ = 0;  // helpers asleep until the next work
  std::vector<std::thread> helpers_;
};

}  // namespace services::service5
