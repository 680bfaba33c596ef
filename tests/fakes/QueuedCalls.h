#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/ui/Posts.h"

namespace qvtest {

// Holds posted calls until the test runs them on its own thread.
class QueuedCalls : public platform::ui::CallPoster {
 public:
  void Post(std::function<void()> call) override;
  // Runs the calls posted so far and those they post, in order; returns how many ran.
  int RunAll();
  size_t Pending() const;

 private:
  mutable std::mutex mu_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace qvtest
