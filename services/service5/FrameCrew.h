#pragma once
// The threads a vocoder computes its frames on: helpers started once and kept, woken for each
// piece of work, so a block's few milliseconds of frames pay no thread start.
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

  // Work(from, to) over 0 .. Count in one part per thread, the first part on the calling thread;
  // returns when every part is done. Work must not throw. One caller at a time.
  void ForEachPart(int32_t count, const std::function<void(int32_t, int32_t)>& work);

 private:
  void Help(int index);

  int threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int32_t, int32_t)>* work_ = nullptr;
  int32_t count_ = 0;
  uint64_t round_ = 0;  // counts the pieces of work handed out
  int busy_ = 0;        // helpers still on the current piece
  bool stop_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace services::service5
