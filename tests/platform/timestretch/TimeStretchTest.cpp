/*
 * Runs a stretcher until its input is used up and checks that the frames made are exactly the
 * input frames times the ratio. Settings that cannot work, or a missing reader, must give a null
 * pointer from Create.
 */
#include "platform/timestretch/TimeStretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::timestretch::Create;

// Frames out for N input frames at a time ratio.
long FramesOut(long n, double tempo, int channels) {
  long given = 0;
  // Gives out what is left of the n frames and then 0, which marks the end of the input. Frames
  // are interleaved, so k frames fill k * channels floats.
  auto s = Create(channels, 44100, [&](float* dest, long frames) {
    const long k = std::min(frames, n - given);
    for (long i = 0; i < k * channels; ++i) dest[i] = 0.1f;
    given += k;
    return k;
  });
  s->SetTempo(tempo);
  std::vector<float> out(4096 * static_cast<size_t>(channels));
  long total = 0;
  for (long made; (made = s->Process(out.data(), 4096)) > 0;) total += made;
  return total;
}

TEST(TimeStretch, OfflineJobsGiveInputTimesRatioFrames) {
  EXPECT_EQ(FramesOut(44100, 2.0, 1), 88200);
  EXPECT_EQ(FramesOut(44100, 0.5, 1), 22050);
  EXPECT_EQ(FramesOut(512, 1.0, 1), 512);
  EXPECT_EQ(FramesOut(10000, 1.5, 2), 15000);
}

TEST(TimeStretch, RefusesWhatCannotBeMade) {
  auto read = [](float*, long) { return 0L; };
  EXPECT_EQ(Create(0, 44100, read), nullptr);
  EXPECT_EQ(Create(1, 0, read), nullptr);
  EXPECT_EQ(Create(1, 44100, nullptr), nullptr);
  auto empty = Create(1, 44100, read);
  float f[8];
  EXPECT_EQ(empty->Process(f, 8), 0);
}

}  // namespace
