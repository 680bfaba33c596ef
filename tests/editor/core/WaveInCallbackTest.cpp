// The waveIn callback only sets its flag on the driver's thread; the recorder's timer starts on
// the user-interface thread.
#include <gtest/gtest.h>

#include <thread>

#include "editor/core/WaveInCallback.h"
#include "fakes/QueuedCalls.h"
#include "fakes/RecorderFakes.h"

namespace {

using namespace editor::core;

TEST(WaveInDone, ABufferDoneFromTheDriversThreadStartsTheRecorderTimerOnTheUiThread) {
  auto* posted = new qvtest::QueuedCalls;
  auto previousPoster = platform::ui::Posters::Install(std::unique_ptr<platform::ui::CallPoster>(posted));
  qvtest::ScopedFakeRecorders scoped;
  qvtest::FakeRecorders* recorders = scoped.fake;
  WaveInBuffersDone = 0;

  int32_t results[3] = {-1, -1, -1};
  std::thread driver([&] {
    results[0] = WaveInDone(7, kWaveInData + 1, 0, 0, 0);  // another waveIn message
    EXPECT_EQ(WaveInBuffersDone.load(), 0);
    results[1] = WaveInDone(7, kWaveInData, 0, 0, 0);
    results[2] = WaveInDone(7, kWaveInData, 0, 0, 0);  // the second buffer before any tick
  });
  driver.join();
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_EQ(WaveInBuffersDone.load(), 2);  // both returns counted
  EXPECT_TRUE(recorders->timerStarts.empty());  // nothing ran on the driver's thread
  EXPECT_EQ(posted->RunAll(), 2);
  EXPECT_EQ(recorders->timerStarts,
            (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));

  WaveInBuffersDone = 0;
  platform::ui::Posters::Install(std::move(previousPoster));
}

}  // namespace
