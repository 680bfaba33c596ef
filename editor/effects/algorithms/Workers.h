#pragma once
#include <algorithm>
#include <thread>

namespace editor::effects {

// How many threads an effect computes on at once: the processor's, at most four.
inline int EffectThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

}  // namespace editor::effects
