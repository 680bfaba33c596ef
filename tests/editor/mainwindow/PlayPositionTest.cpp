// The play-position timer's tick over a scripted component state.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

#include "CoreFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/PlayPosition.h"
#include "fakes/DocumentFakes.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Timers.h"

namespace {

using namespace editor::core;

// Answers the states of a script, one per read; a read past its end fails as a lost component.
class StateScript : public TransportHook {
 public:
  // The front entry is the next answer and each state read removes it, so a script needs one entry
  // for every read a test expects to succeed.
  std::deque<int32_t> states;
  void PlayCommand(int32_t, int32_t) override {}
  int32_t PlayCurrentPosition() override { return 0; }
  int32_t PlayRunningDx7State() override {
    if (states.empty()) throw qv::ProjectError("The playback component has stopped.", 462);
    const int32_t s = states.front();
    states.pop_front();
    return s;
  }
};

// The installed hook owns the script; `states` only points into it and is valid until the
// destructor hands the previous hook back.
class PlayPositionTest : public qvtest::CoreTest {
 protected:
  PlayPositionTest() {
    auto script = std::make_unique<StateScript>();
    states = script.get();
    previous_ = TransportHooks::Install(std::move(script));
    PlayingMonkNo = NewSlot(100);
    Slot(PlayingMonkNo).WavBox = box;
    ResetPlayPosTimer();
    editor::mainwindow::BindPlayPosTick();
  }
  ~PlayPositionTest() override {
    ResetPlayPosTimer();
    TransportHooks::Install(std::move(previous_));
  }
  // Ticks while the timer runs, at most N times; how many ran.
  int Run(int n) {
    // The limit n stops a timer that is never switched off from looping forever. The tick that
    // switches the timer off is counted too.
    int ticks = 0;
    while (ticks < n && PlayPosTimer().Enabled()) {
      PlayPosTimer().OnTick();
      ++ticks;
    }
    return ticks;
  }
  size_t Positionings() const { return static_cast<size_t>(std::count(box->calls.begin(), box->calls.end(), "PlayCursorPositioning")); }

  StateScript* states;
  std::shared_ptr<qvtest::FakeWavBox> box = std::make_shared<qvtest::FakeWavBox>();

 private:
  std::unique_ptr<TransportHook> previous_;
};

TEST_F(PlayPositionTest, TheCursorFollowsWhilePlayingOrPausedAndOnceMoreAfterTheEnd) {
  // Two playing reads, two paused ones and the 0 that ends the play make five ticks. Each
  // positions the cursor, the last one included.
  states->states = {1, 1, 3, 3, 0};
  PlayPosTimer().SetEnabled(true);
  EXPECT_EQ(Run(20), 5);
  EXPECT_EQ(Positionings(), 5u);
  EXPECT_FALSE(PlayPosTimer().Enabled());
}

TEST_F(PlayPositionTest, AFailedReadIsShownAndTheTimerStaysOff) {
  // The first tick takes the 2 and leaves the timer on; the second finds the script empty, so its
  // read throws and the error's text is shown.
  states->states = {2};
  PlayPosTimer().SetEnabled(true);
  ui.messages.Allow();
  EXPECT_EQ(Run(20), 2);
  EXPECT_FALSE(PlayPosTimer().Enabled());
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"The playback component has stopped."});
}

TEST_F(PlayPositionTest, WithoutAPlayingFileOnlyTheStateDecides) {
  // With no playing slot there is no box to position, yet 1 still keeps the timer on and 0 stops
  // it.
  PlayingMonkNo = 0;
  states->states = {1, 0};
  PlayPosTimer().SetEnabled(true);
  EXPECT_EQ(Run(20), 2);
  EXPECT_EQ(Positionings(), 0u);
}

}  // namespace
