/*
 * Tests how a tune is rendered into one wave and how the wave of a single step is made from its
 * beat. The placement test supplies finished step waves, so its expected samples depend on timing
 * alone; the others let the code make the step waves and check their counts, samples or the number
 * of jobs. Tempo, song beats and the default beat are global state that the renders read.
 */
#include "composer/engine/StepWaves.h"

#include <algorithm>

#include "composer/engine/WavFile.h"

#include "composer/engine/TrackRenders.h"
#include "tests/composer/engine/RenderFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class StepWavesTest : public RenderTest {
 protected:
  // Step i holds one sample of 100 * i and is marked valid, so the render takes it as it is. Each
  // step can then be recognised by its value: step 7 shows up as 700.
  TuneRec ImpulseTune() {
    TuneRec t;
    ResetTune(t);
    for (int i = 1; i <= 16; ++i) {
      t.Steps[i].On = 1;
      t.Steps[i].StepWave = Constant(1, static_cast<int16_t>(100 * i));
      t.Steps[i].StepWaveValid = true;
    }
    return t;
  }
};

TEST_F(StepWavesTest, ATuneRenderPlacesStepsAndAClosingSample) {
  TuneRec t = ImpulseTune();
  RenderTrackTune(t);
  EXPECT_TRUE(t.TuneWaveValid);
  // 16 steps of 8268.75 samples make 132300, and the closing sample adds one.
  ASSERT_EQ(t.TuneWave.Count, 132301);
  const int32_t offsets[16] = {0, 8269, 16538, 24806, 33075, 41344, 49612, 57881,
                               66150, 74419, 82688, 90956, 99225, 107494, 115762, 124031};
  // Samples are stored from index 1, so 0-based offset o is read at o + 1.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(t.TuneWave.Left[static_cast<size_t>(offsets[i] + 1)], 100 * (i + 1));

  for (int i = 1; i <= 16; ++i) t.Steps[i].On = 0;
  RenderTrackTune(t);
  EXPECT_EQ(t.TuneWave.Count, 132301);
  EXPECT_EQ(*std::max_element(t.TuneWave.Left.begin(), t.TuneWave.Left.end()), 0);

  t.StepCount = 0;
  RenderTunePreview(t);
  EXPECT_EQ(t.TuneWave.Count, 1);

  OpenSong.Tempo = 0;
  t.StepCount = 16;
  RenderTrackTune(t);
  EXPECT_EQ(t.TuneWave.Count, 0);
  EXPECT_TRUE(t.TuneWaveValid);
  EXPECT_TRUE(PointerRestoredAfterWait());
  EXPECT_FALSE(host->progressVisible);
}

TEST_F(StepWavesTest, PreviewBeatsAreMatchedByExactName) {
  TuneRec t;
  ResetTune(t);
  const char* names[] = {"Drum", "drum", "Drum"};
  for (int i = 1; i <= 3; ++i) {
    StepRec& s = t.Steps[i];
    s.On = 1;
    s.Beat.Name = names[i - 1];
    s.Beat.Loaded = true;
    s.Beat.Wave = MakeWave(16, 44100, std::vector<int16_t>(1000, static_cast<int16_t>(i)));
  }
  RenderTunePreview(t);
  EXPECT_EQ(FakeService5::Calls(), 2);  // mono beats: one job each for Drum and drum
  // Step 3 brings samples of 3 but gets the wave made for step 1: the first beat of a name stands
  // for the later ones.
  EXPECT_EQ(t.Steps[3].StepWave.Left, t.Steps[1].StepWave.Left);
  EXPECT_NE(t.Steps[2].StepWave.Left, t.Steps[1].StepWave.Left);
  EXPECT_EQ(t.Steps[2].StepWave.Channels, 1);
}

TEST_F(StepWavesTest, StepWavesTakeTheirBeatAndShapeIt) {
  StepRec step;
  step.Volume = step.Duration = 100;
  step.BeatNo = 3;  // beyond the song's beats: the default beat
  EXPECT_EQ(GetSongStepWave(step).Count, DefaultBeatWave.Count);

  // A not-loaded song beat is loaded in place; its 22050 Hz sound is converted first.
  std::vector<int16_t> s(1000, 1000);
  OpenSong.BeatCount = 1;
  OpenSong.Beats.resize(2);
  OpenSong.Beats[1].Name = "Wood";
  ASSERT_TRUE(composer::engine::SaveWaveFile(MakeWave(16, 22050, s), UserFolders.Beats + "Wood.wav"));
  step.BeatNo = 1;
  step.Volume = 200;
  WaveRec w = GetSongStepWave(step);
  EXPECT_TRUE(OpenSong.Beats[1].Loaded);
  EXPECT_EQ(w.Count, 2000);
  EXPECT_EQ(w.Channels, 1);
  // Volume is a percentage, so 200 turns 1000 into 2000. The count doubled because 22050 Hz became
  // 44100 Hz.
  EXPECT_EQ(w.Left[1000], 2000);
  step.Volume = 0;
  EXPECT_EQ(GetSongStepWave(step).Left[1000], 0);

  StepRec own;
  own.Volume = own.Duration = 100;
  EXPECT_EQ(GetStepWave(own).Count, DefaultBeatWave.Count);
  own.Beat.Name = "None";
  EXPECT_EQ(GetStepWave(own).Count, 0);
  EXPECT_TRUE(own.Beat.Loaded);
}

}  // namespace
}  // namespace qvtest
