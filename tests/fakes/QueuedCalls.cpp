/*
 * Collects calls posted from other code and runs them in batches when the test asks.
 */
#include "fakes/QueuedCalls.h"

namespace qvtest {

void QueuedCalls::Post(std::function<void()> call) {
  std::lock_guard<std::mutex> lock(mu_);
  calls_.push_back(std::move(call));
}

int QueuedCalls::RunAll() {
  int ran = 0;
  for (;;) {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(mu_);
      // Taking the batch under the lock but running it unlocked lets a call use Post without
      // deadlocking.
      batch.swap(calls_);
    }
    if (batch.empty()) return ran;
    for (auto& call : batch) {
      call();
      ++ran;
    }
  }
}

size_t QueuedCalls::Pending() const {
  std::lock_guard<std::mutex> lock(mu_);
  return calls_.size();
}

}  // namespace qvtest
