/*
 * Checks how step settings become duration and pitch factors, and how a wave is sent through the
 * pitch service one channel at a time. The fake service counts calls, can be given result lengths
 * and values, and can refuse work, so the tests see the handling around the service and not its
 * sound.
 */
#include "composer/engine/PitchChange.h"

#include <cmath>

#include "composer/engine/StepWaves.h"
#include "platform/dynlib/DynLib.h"
#include "tests/composer/engine/RenderFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class PitchChangeTest : public RenderTest {};

TEST_F(PitchChangeTest, FactorsFromDurationAndPitch) {
  struct Row {
    int32_t value;
    float duration, pitch;
  };
  // Below 100 the factor is 0.5 + value / 200, so 50 gives 0.75; from 100 on it is value / 100.
  // Results stay between 0.5 and 2.
  for (const Row& r : {Row{0, 0.5f, 1.0f}, Row{50, 0.75f, 16.0f}, Row{99, 0.995f, 2.0f},
                       Row{100, 1.0f, 2.0f}, Row{150, 1.5f, 2.0f}, Row{200, 2.0f, 2.0f},
                       Row{250, 2.0f, 2.0f}, Row{-5, 0.5f, 0.5f}}) {
    SCOPED_TRACE(r.value);
    EXPECT_FLOAT_EQ(StepDurationFactor(r.value), r.duration);
  }
  EXPECT_FLOAT_EQ(StepPitchFactor(0), 1.0f);
  // Twelve semitones double the pitch, and values beyond 12 either way are held at one octave.
  EXPECT_FLOAT_EQ(StepPitchFactor(12), 2.0f);
  EXPECT_FLOAT_EQ(StepPitchFactor(13), 2.0f);
  EXPECT_FLOAT_EQ(StepPitchFactor(-20), 0.5f);
  EXPECT_FLOAT_EQ(StepPitchFactor(7), static_cast<float>(std::pow(2.0, 7 / 12.0)));
}

TEST_F(PitchChangeTest, ShortWavesAndChannelLengths) {
  WaveRec two = MakeWave(16, 44100, {5, 6}, {7, 8});
  // A two-frame wave comes back unchanged even with factors of 2, while 100 frames give an empty
  // wave; neither reaches the service.
  WaveRec same = ChangePitchAndTime(two, 2, 2);
  EXPECT_EQ(Samples(same.Left), Samples(two.Left));
  EXPECT_EQ(FakeService5::Calls(), 0);

  WaveRec hundred = ChangePitchAndTime(Constant(100, 9), 1, 1);
  EXPECT_EQ(hundred.Count, 0);
  EXPECT_EQ(hundred.Channels, 2);
  EXPECT_EQ(FakeService5::Calls(), 0);

  // The service may return different lengths for left and right; the result takes the shorter,
  // 44199, so both channels have a sample for every frame.
  FakeService5::PushLength(44200);
  FakeService5::PushLength(44199);
  WaveRec stereo = ChangePitchAndTime(Constant(44100, 3), 1, 1);
  EXPECT_EQ(stereo.Count, 44199);
  EXPECT_EQ(stereo.Left.size(), 44200u);
  EXPECT_EQ(stereo.Right.size(), 44200u);
  EXPECT_EQ(FakeService5::Calls(), 2);  // factors 1 and 1 still go through the service
  float pitch = 0, tempo = 0;
  FakeService5::LastFactors(pitch, tempo);
  EXPECT_EQ(pitch, 1.0f);
  EXPECT_EQ(tempo, 1.0f);

  // A refused right channel stays silent at the left channel's length.
  FakeService5::PushLength(600);
  WaveRec half = ChangePitchAndTime(Constant(600, 4), 1, 1);
  EXPECT_EQ(half.Count, 600);
  FakeService5::Refuse(true);
  WaveRec refused = ChangePitchAndTime(Constant(600, 4), 1, 1);
  EXPECT_EQ(refused.Count, 0);
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(PitchChangeTest, EightBitSamplesAreScaledThroughTheService) {
  std::vector<int16_t> s(600, -3);
  WaveRec eight = MakeWave(8, 44100, s);
  WaveRec back = ChangePitchAndTime(eight, 1, 1);
  ASSERT_EQ(back.Count, 600);
  EXPECT_EQ(back.Left[1], -3);
  // A mono wave keeps only the placeholder on the right.
  EXPECT_EQ(back.Right, std::vector<int16_t>{0});
  FakeService5::SetValue(true, 32666);
  // A loud service result of 32666 comes back as 127, the top of the signed 8-bit range.
  EXPECT_EQ(ChangePitchAndTime(eight, 1, 1).Left[1], 127);
}

TEST_F(PitchChangeTest, AMissingLibraryRaises) {
  // The library is looked for under the program folder, so an empty one makes loading fail. That
  // raises, whereas a refusal by the service gives an empty wave.
  ui.system.programFolder = MakeTempSubdir("empty-program");
  EXPECT_THROW(ChangePitchAndTime(Constant(600, 4), 1, 1), platform::dynlib::DynLibError);
}

}  // namespace
}  // namespace qvtest
