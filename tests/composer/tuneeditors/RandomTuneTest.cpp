// Random Tune's draws: the fixed order of the draws, the on/off rules, the durations, the beat
// pool's size limit, and the empty Stars and Beats folders.
#include <gtest/gtest.h>

#include <deque>

#include "composer/tuneeditors/RandomTune.h"

namespace {

using namespace composer::tuneeditors;

// Answers the scripted values in order, then 0.
struct Script {
  std::deque<float> values;
  int drawn = 0;
  float operator()() {
    ++drawn;
    if (values.empty()) return 0.0f;
    const float v = values.front();
    values.pop_front();
    return v;
  }
};

TEST(RandomTune, ThePatternGivesItsDurations) {
  EXPECT_EQ(RandomDurations({0, 1, 1, 0, 0, 1, 1, 1, 0}), (std::vector<int32_t>{0, 70, 200, 150, 70, 70, 70, 150, 70}));
}

TEST(RandomTune, DrawsInTheirOrderWithStepOneOnAndThePoolsFirstBeat) {
  Script s;
  // picture 0.6 of 3 -> 2nd; steps 0.1 -> 8; pitch pool 0.0 -> 2 values: 0.5 -> 0, 0.99 -> 6;
  // beat pool 0.3 -> 2 beats: 0.9 -> big (drawn again), 0.1 -> a, 0.5 -> b.
  s.values = {0.6f, 0.1f, 0.0f, 0.5f, 0.99f, 0.3f, 0.9f, 0.1f, 0.5f,
              // step 1: beat fixed, pitch 0.9 -> pool 2
              0.9f,
              // step 2: on 0.5 (50 > 33), beat 0.7 -> 2, pitch 0.1 -> 1
              0.5f, 0.7f, 0.1f,
              // step 3: off 0.2, beat 0.1, pitch 0.1; step 4: off 0.3, beat, pitch
              0.2f, 0.1f, 0.1f, 0.3f, 0.1f, 0.1f,
              // step 5: forced on, beat, pitch; steps 6 to 8: on draw 0.9, beat, pitch
              0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.9f, 0.1f, 0.1f};
  const RandomTunePlan plan =
      DrawRandomTune({"a.bmp", "b.bmp", "c.bmp"}, {{"a.wav", 100}, {"b.wav", 79999}, {"big.wav", 80000}}, std::ref(s));
  EXPECT_EQ(plan.PictureFile, "b.bmp");
  EXPECT_EQ(plan.StepCount, 8);
  EXPECT_EQ(plan.PitchPool, (std::vector<int32_t>{0, 6}));
  EXPECT_EQ(plan.BeatPool, (std::vector<std::string>{"a", "b"}));
  std::vector<int32_t> on, beats;
  for (int i = 1; i <= 8; ++i) {
    on.push_back(plan.Steps[size_t(i)].On);
    beats.push_back(plan.Steps[size_t(i)].Beat);
  }
  EXPECT_EQ(on, (std::vector<int32_t>{1, 1, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(beats[0], 1);
  EXPECT_EQ(beats[1], 2);
  EXPECT_EQ(plan.Steps[1].Pitch, 6);
  EXPECT_EQ(plan.Steps[2].Pitch, 0);
  EXPECT_EQ(plan.Steps[2].Duration, 200);
  EXPECT_EQ(plan.Steps[1].Volume, 100);
}

TEST(RandomTune, NoRunOfOnStepsIsLongerThanFourNorOfOffStepsThanTwo) {
  for (float v : {0.0f, 0.99f}) {
    Script s;
    s.values = {0.5f, 0.95f};  // 32 steps; then every draw is V (after the scripted ones: 0)
    std::function<float()> rnd = [&]() { return s.values.empty() ? v : s(); };
    const RandomTunePlan plan = DrawRandomTune({"a.bmp"}, {{"a.wav", 10}}, rnd);
    ASSERT_EQ(plan.StepCount, 32);
    int onRun = 0, offRun = 0;
    for (int i = 1; i <= 32; ++i) {
      const bool isOn = plan.Steps[size_t(i)].On == 1;
      onRun = isOn ? onRun + 1 : 0;
      offRun = isOn ? 0 : offRun + 1;
      EXPECT_LE(onRun, 4);
      EXPECT_LE(offRun, 2);
      EXPECT_EQ(plan.BeatPool[size_t(plan.Steps[size_t(i)].Beat - 1)], "a");  // the only small file
    }
  }
}

TEST(RandomTune, EmptyStarsAndOnlyLargeBeatsGiveNoPictureAndNoBeatWithoutHanging) {
  Script s;
  const RandomTunePlan plan = DrawRandomTune({}, {{"big.wav", 90000}, {"huge.wav", 200000}}, std::ref(s));
  EXPECT_EQ(plan.PictureFile, "");
  EXPECT_TRUE(plan.BeatPool.empty());
  for (int i = 1; i <= plan.StepCount; ++i) EXPECT_EQ(plan.Steps[size_t(i)].Beat, 0);
  const RandomTunePlan none = DrawRandomTune({}, {}, std::ref(s));
  EXPECT_TRUE(none.BeatPool.empty());
}

}  // namespace
