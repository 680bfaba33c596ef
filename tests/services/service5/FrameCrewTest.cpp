// The vocoder's crew of threads: every index of every work done once, whether the helpers are
// still looking for work when it comes or asleep and woken, and the crew ended in either state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "services/service5/FrameCrew.h"

namespace {

using services::service5::FrameCrew;

// Runs Works works of Count indices on Crew, pausing Gap between them, and expects each index
// of each work taken exactly once before its ForEachPart returns.
void RunWorks(FrameCrew& crew, int works, int32_t count, std::chrono::microseconds gap) {
  std::vector<std::atomic<int>> taken(static_cast<size_t>(count));
  for (int w = 0; w < works; ++w) {
    for (auto& t : taken) t.store(0);
    crew.ForEachPart(count, [&](int32_t from, int32_t to) {
      for (int32_t i = from; i < to; ++i) taken[static_cast<size_t>(i)].fetch_add(1);
    });
    for (int32_t i = 0; i < count; ++i) ASSERT_EQ(taken[static_cast<size_t>(i)].load(), 1) << "work " << w << " index " << i;
    if (gap.count() > 0) std::this_thread::sleep_for(gap);
  }
}

TEST(FrameCrew, EveryIndexOnceWhetherTheHelpersLookForWorkOrSleep) {
  struct Case {
    int threads;
    int works;
    int32_t count;
    std::chrono::microseconds gap;  // 0: back to back; 2 ms: every helper asleep before the next
  };
  const Case cases[] = {{8, 2000, 257, std::chrono::microseconds(0)},
                        {8, 40, 256, std::chrono::microseconds(2000)},
                        {3, 500, 5, std::chrono::microseconds(0)},
                        {1, 10, 100, std::chrono::microseconds(0)},
                        {4, 10, 1, std::chrono::microseconds(0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threads);
    FrameCrew crew(c.threads);
    RunWorks(crew, c.works, c.count, c.gap);
  }
}

TEST(FrameCrew, EndsWithItsHelpersLookingForWorkOrAsleep) {
  for (const auto wait : {std::chrono::microseconds(0), std::chrono::microseconds(3000)}) {
    auto crew = std::make_unique<FrameCrew>(6);
    RunWorks(*crew, 3, 64, std::chrono::microseconds(0));
    std::this_thread::sleep_for(wait);
    crew.reset();  // joins the helpers: returns only if every one of them saw the end
  }
}

}  // namespace
