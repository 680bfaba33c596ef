// A small song made from generated beats, rendered through the real QuilvatoneService5.so and
// written to <build>/listen/composer-song.wav for a person to hear.
#include <cmath>

#include "composer/engine/Beats.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"
#include "tests/composer/engine/EngineFixture.h"
#include "support/Listening.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class SongEndToEndTest : public EngineTest {
 protected:
  SongEndToEndTest() {
    ui.system.programFolder = QV_BIN_DIR;
    ErrorTrapsOn = true;
    MakeDefaultBeat();
  }
  // Writes beat Name: Seconds of Sample(t) (t in seconds) as 16-bit stereo.
  template <typename Fn>
  void PutBeat(const std::string& name, double seconds, Fn sample) {
    // The length is cut to whole samples. A failed ASSERT_TRUE below leaves only this helper, so
    // the test that called it runs on without its beat.
    std::vector<int16_t> s(static_cast<size_t>(seconds * 44100));
    // Clamps before the cast because converting a double outside the 16-bit range to int16_t is
    // undefined.
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = static_cast<int16_t>(std::clamp(sample(i / 44100.0) * 32767.0, -32768.0, 32767.0));
    ASSERT_TRUE(SaveWaveFile(MakeWave(16, 44100, s, s), UserFolders.Beats + name + ".wav"));
  }
};

// The step carries only the beat's name, in another case than the file, so GetStepWave has to find
// and read the beat itself. One second is 44100 samples and 200 percent makes 88200; raising the
// pitch by 12 must not shorten it. The allowed difference is 5 percent.
TEST_F(SongEndToEndTest, AStepAtPitch12AndDuration200LastsTwiceItsBeat) {
  PutBeat("Tone", 1.0, [](double t) { return 0.5 * std::sin(2 * M_PI * 440 * t); });
  StepRec step;
  step.On = 1;
  step.Pitch = 12;
  step.Duration = 200;
  step.Volume = 100;
  step.Beat.Name = "tone";
  WaveRec w = GetStepWave(step);
  EXPECT_NEAR(w.Count, 88200, 4410);
  EXPECT_EQ(w.Channels, 2);
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(SongEndToEndTest, ASmallSongIsMixedAndWritten) {
  PutBeat("Kick", 0.3, [](double t) {
    return 0.45 * std::exp(-t * 14) * std::sin(2 * M_PI * (55 + 60 * std::exp(-t * 30)) * t);
  });
  // A fixed seed makes the noise the same on each run. The generator relies on unsigned
  // wrap-around, and its top 24 bits divided by 2^23, less 1, give values from -1 to just below 1.
  uint32_t seed = 12345;
  PutBeat("Hat", 0.08, [&](double t) {
    seed = seed * 1664525u + 1013904223u;
    return 0.2 * std::exp(-t * 60) * ((seed >> 8) / 8388608.0 - 1.0);
  });
  PutBeat("Bell", 0.7, [](double t) {
    return 0.12 * std::exp(-t * 5) *
           (std::sin(2 * M_PI * 392 * t) + 0.4 * std::sin(2 * M_PI * 784 * t) + 0.2 * std::sin(2 * M_PI * 1176 * t));
  });
  NewSong();
  auto setStep = [](TuneRec& tune, int i, const std::string& beat, int pitch, int duration, int volume) {
    StepRec& s = tune.Steps[static_cast<size_t>(i)];
    s.On = 1;
    s.Pitch = pitch;
    s.Duration = duration;
    s.Volume = volume;
    LoadBeat(s.Beat, beat);
  };
  TuneRec& drums = OpenSong.Tracks[1].Tune;
  // Kicks fall on steps 1, 5, 9 and 13 and hats on 3, 7, 11 and 15, so they do not share a step.
  for (int i = 1; i <= 16; i += 4) setStep(drums, i, "kick", 0, 100, 100);
  for (int i = 3; i <= 16; i += 4) setStep(drums, i, "hat", 0, 100, 70);
  setStep(drums, 12, "hat", 5, 100, 60);
  TuneRec& melody = OpenSong.Tracks[2].Tune;
  // Indexed from 0 while steps count from 1, hence i - 1 below. Every fourth step is skipped, so
  // the entries 12, -5, 9 and the last 0 are not played.
  const int pitches[16] = {0, 4, 7, 12, 7, 4, 0, -5, -3, 0, 4, 9, 7, 4, 2, 0};
  for (int i = 1; i <= 16; ++i)
    if (i % 4 != 0) setStep(melody, i, "Bell", pitches[i - 1], i % 2 ? 150 : 80, 90);
  melody.Steps[16].On = 1;  // the default beat closes each bar
  MergeTuneBeats(OpenSong, drums);
  MergeTuneBeats(OpenSong, melody);
  // Kick, hat and bell. The step that sounds the default beat adds nothing to the song's list.
  EXPECT_EQ(OpenSong.BeatCount, 3);
  for (int s = 1; s <= 64; ++s) OpenSong.Tracks[1].Slots[static_cast<size_t>(s)] = 1;
  for (int s = 17; s <= 64; ++s) OpenSong.Tracks[2].Slots[static_cast<size_t>(s)] = 1;
  OpenSong.Tracks[2].Slots[40] = 2;

  MixSong();
  const WaveRec& song = OpenSong.SongWave;
  ASSERT_TRUE(OpenSong.SongWaveValid);
  EXPECT_EQ(SongFirstSlot, 1);
  // At the new song's tempo of 320, a slot lasts 44100 * 60 / 320 = 8268.75 samples, so the bounds
  // use 8268 and 8269. The upper one leaves two more seconds for the last sounds to ring out.
  EXPECT_GE(song.Count, 64 * 8268);
  EXPECT_LT(song.Count, 64 * 8269 + 2 * 44100);
  // Guards against a mix of the right length that is nearly silent: more than one sample in twenty
  // must exceed 2000. Samples are numbered from 1.
  int loud = 0;
  for (int i = 1; i <= song.Count; ++i) loud += std::abs(song.Left[static_cast<size_t>(i)]) > 2000;
  EXPECT_GT(loud, song.Count / 20);
  EXPECT_TRUE(ui.messages.shown.empty());
  ASSERT_TRUE(SaveWaveFile(song, qvtest::ListeningPath("composer-song")));
  ASSERT_TRUE(SaveWaveFile(DefaultBeatWave, qvtest::ListeningPath("composer-sine-beat")));
}

}  // namespace
}  // namespace qvtest
