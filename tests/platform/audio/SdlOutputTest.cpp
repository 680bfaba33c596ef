#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/OutputDevice.h"

namespace {

// Runs under SDL's dummy driver (the test environment's, else set here): a device that plays
// nothing.
TEST(SdlOutput, OpensLazilyAndTakesBuffers) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::audio::OutputDevice* out = platform::audio::Output();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Rate(), 44100);
  EXPECT_EQ(platform::audio::Output(), out);
  auto b = out->CreateBuffer(2, 22050, 8820);
  ASSERT_TRUE(b);
  const int16_t v[4] = {1, 2, 3, 4};
  EXPECT_TRUE(b->Write(0, v, 8));
  b->Play();
  EXPECT_TRUE(b->Playing());
  b->Stop();
  EXPECT_FALSE(b->Playing());
}

}  // namespace
