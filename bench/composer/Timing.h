#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace qvbench {

// The median duration of Runs calls of Work, in milliseconds.
inline double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace qvbench
