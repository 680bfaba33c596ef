/*
 * Checks that a ProgressDisplay ties the application's progress bar to its own scope. A
 * ScopedAppProgressBar is declared first in a test, so the displays made after it find a recording
 * bar and are destroyed before it. The tests then read back the recorded visibility changes and
 * progress values. The last test runs with no bar at all.
 */
#include "editor/core/base/Progress.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fakes/RecordingProgressBarClass.h"

namespace {

using editor::core::ProgressDisplay;

TEST(ProgressDisplay, HidesTheBarOnEveryExit) {
  qvtest::ScopedAppProgressBar progress;
  auto run = [](bool fail) {
    auto display = ProgressDisplay::At(0.25f);
    display.Set(0.5f);
    if (fail) throw std::runtime_error("stopped");
  };
  run(false);
  EXPECT_FALSE(progress.bar.visible);
  EXPECT_THROW(run(true), std::runtime_error);
  EXPECT_FALSE(progress.bar.visible);
  // Two runs give show, hide, show, hide; the second hide comes from unwinding after the throw.
  EXPECT_EQ(progress.bar.visibility, (std::vector<bool>{true, false, true, false}));
  ASSERT_EQ(progress.bar.progress.size(), 4u);
  EXPECT_FLOAT_EQ(progress.bar.progress[0].value, 0.25f);
  EXPECT_FLOAT_EQ(progress.bar.progress[1].value, 0.5f);
}

TEST(ProgressDisplay, ColouredDisplayStartsAtZero) {
  qvtest::ScopedAppProgressBar progress;
  {
    ProgressDisplay display(255);
    EXPECT_TRUE(progress.bar.visible);
    ASSERT_EQ(progress.bar.progress.size(), 1u);
    EXPECT_EQ(progress.bar.progress[0].color, 255);
    EXPECT_EQ(progress.bar.progress[0].value, 0.0f);
  }
  EXPECT_FALSE(progress.bar.visible);
}

TEST(ProgressDisplay, JoiningAShownBarLeavesItShownWithItsColour) {
  qvtest::ScopedAppProgressBar progress;
  auto outer = ProgressDisplay::At(0.4f);
  // Set after outer has shown the bar, so 7 is the colour that Join(99) must put back.
  progress.bar.ProgressBarColor = 7;
  {
    auto stage = ProgressDisplay::Join();
    EXPECT_FLOAT_EQ(stage.Current(), 0.4f);
    stage.Set(0.6f);
  }
  EXPECT_TRUE(progress.bar.visible);
  {
    auto detach = ProgressDisplay::Join(99);
    EXPECT_EQ(progress.bar.ProgressBarColor, 99);
  }
  EXPECT_TRUE(progress.bar.visible);
  EXPECT_EQ(progress.bar.ProgressBarColor, 7);
  // With outer hidden, the next Join finds no shown bar, so it must show and hide the bar itself.
  outer.Hide();
  EXPECT_FALSE(progress.bar.visible);
  {
    auto alone = ProgressDisplay::Join();
    EXPECT_TRUE(progress.bar.visible);
  }
  EXPECT_FALSE(progress.bar.visible);
}

TEST(ProgressDisplay, WithoutABarNothingHappens) {
  ASSERT_EQ(editor::core::AppProgressBar(), nullptr);
  auto display = ProgressDisplay::At(0.5f);
  display.Set(1.0f);
  EXPECT_EQ(display.Current(), 0.0f);
  ProgressDisplay empty;
  empty = ProgressDisplay::Join(3);
}

}  // namespace
