// The tempo slider's percentages, durations and knob places, and where a play from a slot enters
// its wave.
#include <gtest/gtest.h>

#include "composer/songwindow/TempoArithmetic.h"

namespace {
using namespace composer::songwindow;

TEST(TempoArithmetic, PercentAndDurationOfATempoRoundHalvesToEven) {
  struct Case {
    int32_t tempo, percent, seconds;
  } cases[] = {
      {320, 100, 240}, {328, 102, 234},  // 102.5 → 102
      {100, 50, 768},                    // below the slider: 50 %, the duration from the song's own tempo
      {160, 50, 480},  {640, 200, 120},  {900, 200, 85}, {324, 101, 237},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TempoPercent(c.tempo), c.percent) << c.tempo;
    EXPECT_EQ(SongSeconds(c.tempo), c.seconds) << c.tempo;
  }
  EXPECT_EQ(SongSeconds(0), 0);
  EXPECT_EQ(PercentTempo(50), 160);
  EXPECT_EQ(PercentTempo(101), 323);  // 323.2
  EXPECT_EQ(PercentText(101), "101%");
  EXPECT_EQ(SecondsText(240), "240 sec");
}

TEST(TempoArithmetic, TheKnobCoversFiftyToTwoHundredPercentAndStaysOnTheBar) {
  const TempoSlider s{100, 160, 10};  // travel 150 px: one percent a pixel
  EXPECT_DOUBLE_EQ(KnobLeftOf(s, 50), 100);
  EXPECT_DOUBLE_EQ(KnobLeftOf(s, 200), 250);
  EXPECT_EQ(KnobPercent(s, 100), 50);
  EXPECT_EQ(KnobPercent(s, 150), 100);
  EXPECT_EQ(KnobPercent(s, 250), 200);
  EXPECT_EQ(KnobPercent(s, 400), 200);
  EXPECT_EQ(DraggedKnobLeft(s, 150, -1000), 100);
  EXPECT_EQ(DraggedKnobLeft(s, 150, 1000), 250);
  EXPECT_EQ(DraggedKnobLeft(s, 150, 10.5), 160);  // 160.5 → 160
  // A bar narrower than the knob leaves it where it is.
  EXPECT_EQ(DraggedKnobLeft(TempoSlider{100, 5, 10}, 100, 3), std::nullopt);
}

TEST(TempoArithmetic, APlayFromASlotEntersTheWaveAtTheSlotsTime) {
  EXPECT_EQ(SlotStartSample(12, 10, 320, 44100), 16538);  // 16537.5 → even
  EXPECT_EQ(SlotStartSample(10, 10, 320, 44100), 0);
  EXPECT_EQ(SlotStartSample(11, 10, 160, 44100), 16538);
  EXPECT_EQ(SlotStartSample(14, 10, 320, 22050), 16538);
}

}  // namespace
