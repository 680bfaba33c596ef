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
  WaveInBufferDone = false;

  int32_t results[2] = {-1, -1};
  std::thread driver([&] {
    results[0] = WaveInDone(7, kWaveInData + 1, 0, 0, 0);  // another waveIn message
    EXPECT_FALSE(WaveInBufferDone.load());
    results[1] = WaveInDone(7, kWaveInData, 0, 0, 0);
  });
  driver.join();
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_TRUE(WaveInBufferDone.load());
  EXPECT_TRUE(recorders->timerStarts.empty());  // nothing ran on the driver's thread
  EXPECT_EQ(posted->RunAll(), 1);
  EXPECT_EQ(recorders->timerStarts, std::vector<std::thread::id>{std::this_thread::get_id()});

  WaveInBufferDone = false;
  platform::ui::Posters::Install(std::move(previousPoster));
}

}  // namespace
