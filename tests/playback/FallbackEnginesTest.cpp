// DxObj over the engines this build makes, with QV_PLAYBACK_ENGINE forcing the fallbacks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/UiFakes.h"
#include "platform/audio/ManualOutput.h"
#include "playback/PlayDllClass.h"
#include "playback/engine/SharedPlayState.h"

namespace {

struct Case {
  const char* forced;  // null: unset
  bool device;
  // Number of the engine left bound: the service engine is 3, and forcing "1" or "2" gives that
  // number.
  int32_t bound;
  // What DxObj writes back over the window handle; engines 3 and 1 both give 1, engine 2 gives 2.
  int32_t result;
};

TEST(FallbackEngines, DxObjTriesTheRealEnginesInOrder) {
  qvtest::UiFakes fakes;
  const Case cases[] = {
      {nullptr, true, 3, 1}, {"1", true, 1, 1}, {"2", true, 2, 2}, {"x", true, 3, 1}, {"1", false, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forced ? c.forced : "unset");
    if (c.forced)
      ::setenv("QV_PLAYBACK_ENGINE", c.forced, 1);
    else
      ::unsetenv("QV_PLAYBACK_ENGINE");
    // The variable stays set after this row, so a row added below the one without a device would
    // run with it too.
    if (!c.device) ::setenv("SDL_AUDIODRIVER", "none", 1);
    auto old = platform::audio::InstallOutput(
        c.device ? std::make_unique<platform::audio::ManualOutput>() : nullptr);
    {
      // The inner scope destroys the component before the earlier output is put back.
      playback::PlayDllClass component;
      int32_t window = 7;
      component.DxObj(window);
      EXPECT_EQ(component.BoundEngine(), c.bound);
      EXPECT_EQ(window, c.result);
      component.Terminate();
    }
    platform::audio::InstallOutput(std::move(old));
    playback::ResetSharedPlayState();
  }
  ::unsetenv("QV_PLAYBACK_ENGINE");
}

}  // namespace
