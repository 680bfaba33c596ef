#include "services/service5/FrameCrew.h"

#include <algorithm>

namespace services::service5 {

namespace {
// Part Index of Parts over 0 .. Count: [from, to).
std::pair<int32_t, int32_t> PartOf(int32_t count, int parts, int index) {
  const int32_t size = (count + parts - 1) / parts;
  return {std::min(count, index * size), std::min(count, (index + 1) * size)};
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
    for (int i = 1; i < threads_; ++i) helpers_.emplace_back([this, i] { Help(i); });
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    busy_ = threads_ - 1;
    ++round_;
  }
  start_.notify_all();
  const auto [from, to] = PartOf(count, threads_, 0);
  work(from, to);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  work_ = nullptr;
}

void FrameCrew::Help(int index) {
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    start_.wait(lock, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    seen = round_;
    const auto* work = work_;
    const auto [from, to] = PartOf(count_, threads_, index);
    lock.unlock();
    if (from < to) (*work)(from, to);
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace services::service5
