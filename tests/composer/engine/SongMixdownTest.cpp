/*
 * Checks how MixSong joins the painted tracks into OpenSong.SongWave and reports the start in
 * SongFirstSlot. A test gives tracks step sounds or a recording, paints slots, mixes, and reads
 * samples, which are numbered from 1. A finished mix is reused while SongWaveValid stays true, so
 * a test that changes the song clears that flag before mixing again.
 */
#include "composer/engine/SongMixdown.h"

#include "composer/engine/TrackRenders.h"
#include "tests/composer/engine/RenderFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class SongMixdownTest : public RenderTest {
 protected:
  TrackRec& Track(int t) { return OpenSong.Tracks[static_cast<size_t>(t)]; }
  void AddTrack() {
    OpenSong.TrackCount += 1;
    OpenSong.Tracks.resize(static_cast<size_t>(OpenSong.TrackCount) + 1);
    ResetTrack(OpenSong.TrackCount);
  }
};

TEST_F(SongMixdownTest, TheSongBeginsAtTheEarliestPaintedSlot) {
  ImpulseSteps(1);
  ImpulseSteps(2);
  Paint(1, 10, 10);
  Paint(2, 4, 4);
  MixSong();
  EXPECT_TRUE(OpenSong.SongWaveValid);
  EXPECT_EQ(SongFirstSlot, 4);
  const WaveRec& w = OpenSong.SongWave;
  // Slots 4 and 10 are six apart, and at tempo 320 a slot lasts 44100 * 60 / 320 = 8268.75
  // samples. Six slots make 49612.5, so the later impulse is sample 49613, the last one.
  ASSERT_EQ(w.Count, 49613);
  EXPECT_EQ(w.Left[1], 100);
  EXPECT_EQ(w.Left[49613], 100);
  EXPECT_EQ(Track(1).FirstSlot, 10);
  EXPECT_FALSE(Track(1).TrackWaveValid);  // the mixdown leaves tune tracks' own renders alone
}

TEST_F(SongMixdownTest, EmptySongsAndSilentTracks) {
  MixSong();
  EXPECT_EQ(OpenSong.SongWave.Count, 0);
  EXPECT_TRUE(OpenSong.SongWaveValid);
  EXPECT_EQ(SongFirstSlot, -1);

  OpenSong.SongWaveValid = false;
  Paint(1, 7, 9);  // all steps off
  MixSong();
  EXPECT_EQ(OpenSong.SongWave.Count, 0);
  // A painted tune with no sounding step still sets the song's start, though it adds no samples.
  EXPECT_EQ(SongFirstSlot, 7);

  OpenSong.SongWaveValid = false;
  Track(2).Kind = 5;  // neither kind takes part
  ImpulseSteps(2);
  Paint(2, 1, 1);
  MixSong();
  // Track 2 is painted at slot 1, so a start of 1 here would mean its kind had been let in.
  EXPECT_EQ(SongFirstSlot, 7);

  OpenSong.SongWaveValid = false;
  OpenSong.Tempo = 0;
  ImpulseSteps(1);
  MixSong();
  EXPECT_EQ(OpenSong.SongWave.Count, 0);
  EXPECT_TRUE(OpenSong.SongWaveValid);
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(SongMixdownTest, AudioTracksLieAtTheirFirstSlot) {
  Track(1).Kind = AudioTrack;
  std::vector<int16_t> rec(100, 0);
  rec[0] = 555;
  Track(1).AudioWave = MakeWave(16, 44100, rec, rec);
  Paint(1, 2, 2);
  ImpulseSteps(2);
  Paint(2, 8, 8);
  MixSong();
  EXPECT_EQ(SongFirstSlot, 2);
  EXPECT_EQ(OpenSong.SongWave.Left[1], 555);
  EXPECT_EQ(OpenSong.SongWave.Left[49613], 100);
  EXPECT_TRUE(Track(1).TrackWaveValid);

  // An audio track without a recording takes no part.
  OpenSong.SongWaveValid = false;
  Track(1).AudioWave = NewWave();
  // The mix above marked the render of the old recording valid, so it is withdrawn together with
  // the recording.
  Track(1).TrackWaveValid = false;
  MixSong();
  EXPECT_EQ(SongFirstSlot, 8);
}

TEST_F(SongMixdownTest, LoudTracksClipAtFullScale) {
  for (int i = 1; i <= 16; ++i) {
    ReadyStep(1, i, Constant(10, 30000));
    ReadyStep(2, i, Constant(10, 30000));
  }
  Paint(1, 1, 1);
  Paint(2, 1, 1);
  MixSong();
  // 30000 + 30000 = 60000 is held at 32767; plain 16-bit wrapping would give -5536.
  EXPECT_EQ(OpenSong.SongWave.Left[1], 32767);
  for (int i = 1; i <= 16; ++i) {
    ReadyStep(1, i, Constant(10, -30000));
    ReadyStep(2, i, Constant(10, -30000));
  }
  OpenSong.SongWaveValid = false;
  MixSong();
  EXPECT_EQ(OpenSong.SongWave.Right[1], -32768);
}

TEST_F(SongMixdownTest, CachesSpareTheServiceAndTheFeedback) {
  auto& steps = Track(1).Tune.Steps;
  for (int i = 1; i <= 4; ++i) {
    steps[i].On = 1;
    steps[i].Pitch = i;
  }
  Paint(1, 1, 8);
  MixSong();
  EXPECT_EQ(FakeService5::Calls(), 8);
  const int32_t count = OpenSong.SongWave.Count;
  ui.pointer.history.clear();
  host->calls.clear();
  MixSong();
  EXPECT_EQ(FakeService5::Calls(), 8);
  EXPECT_TRUE(ui.pointer.history.empty());
  EXPECT_TRUE(host->calls.empty());

  // Twice the tempo halves a slot to 4134.375 samples, so the song is mixed anew and gets shorter,
  // while the step sounds are reused and the call count stays at 8.
  OpenSong.Tempo = 640;
  OpenSong.SongWaveValid = false;
  MixSong();
  EXPECT_EQ(FakeService5::Calls(), 8);
  EXPECT_LT(OpenSong.SongWave.Count, count);
  EXPECT_TRUE(PointerRestoredAfterWait());
  EXPECT_FALSE(host->progressVisible);
}

}  // namespace
}  // namespace qvtest
