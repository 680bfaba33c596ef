#pragma once
#include <algorithm>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace editor::effects {

// How many threads an effect computes on at once: the processor's, at most four.
inline int EffectThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

// Work(from, to) over 0 .. Count split into one part per effect thread, the first part on the
// calling thread; returns when all are done.
template <class Work>
void ForEachPart(int32_t count, Work&& work) {
  const int threads = EffectThreads();
  const int32_t part = (count + threads - 1) / threads;
  std::vector<std::future<void>> others;
  for (int t = 1; t < threads; ++t)
    others.push_back(std::async(std::launch::async, work, std::min(count, t * part), std::min(count, (t + 1) * part)));
  work(0, std::min(count, part));
  for (auto& f : others) f.get();
}

}  // namespace editor::effects
