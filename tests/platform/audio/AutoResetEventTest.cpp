/*
 * Checks that a wait on several events takes one set event per call, lowest index first, and that
 * settling returns only once a worker thread has dealt with what was set.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/audio/AutoResetEvent.h"

using platform::audio::AutoResetEvent;
using platform::audio::SettleWorkers;
using platform::audio::WorkerThread;

namespace {

TEST(AutoResetEvent, WaitAnyTakesTheLowestSetEvent) {
  AutoResetEvent a, b, c;
  c.Set();
  a.Set();
  AutoResetEvent* const events[] = {&a, &b, &c};
  EXPECT_EQ(AutoResetEvent::WaitAny(events), 0);
  EXPECT_EQ(AutoResetEvent::WaitAny(events), 2);
  EXPECT_FALSE(a.IsSet());
  EXPECT_FALSE(c.IsSet());
}

TEST(AutoResetEvent, SettleWaitsUntilWorkersHandledEverySetEvent) {
  AutoResetEvent tick, quit;
  std::atomic<int> handled{0};
  WorkerThread worker([&] {
    AutoResetEvent* const events[] = {&tick, &quit};
    while (AutoResetEvent::WaitAny(events) == 0) ++handled;
  });
  for (int i = 1; i <= 50; ++i) {
    tick.Set();
    SettleWorkers();
    // The count is exact here: if the settle returned early, handled could still be i - 1.
    ASSERT_EQ(handled.load(), i);
  }
  quit.Set();
  worker.Join();
  SettleWorkers();  // a finished worker counts as idle
  EXPECT_FALSE(worker.Running());
}

}  // namespace
