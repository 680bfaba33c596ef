/*
 * Tests the mixing of painted slots into a track wave, for tune tracks and for audio tracks, and
 * the slot timing behind both. A test usually prepares steps or a recording, paints slots,
 * renders, and reads samples at chosen offsets. The track wave begins at the first painted slot,
 * so offsets count from FirstSlot and not from the start of the song. A finished render sets
 * TrackWaveValid, and while it is set a further call does nothing, so a test must clear it to
 * render the same track again.
 */
#include "composer/engine/TrackRenders.h"

#include "platform/error/ProjectError.h"
#include "tests/composer/engine/RenderFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class TrackRendersTest : public RenderTest {
 protected:
  TrackRec& Track(int t) { return OpenSong.Tracks[static_cast<size_t>(t)]; }
  // The samples of the track wave at 0-based Offsets.
  std::vector<int16_t> At(const WaveRec& w, std::vector<int32_t> offsets) {
    std::vector<int16_t> out;
    // An offset past the end gives -1, a value no expected list here holds, so a wave that is too
    // short fails the comparison instead of being read out of range.
    for (int32_t o : offsets) out.push_back(o + 1 <= w.Count ? w.Left[static_cast<size_t>(o + 1)] : int16_t{-1});
    return out;
  }
};

TEST_F(TrackRendersTest, SlotTimingRoundsHalvesToEven) {
  // At tempo 320 a slot lasts 44100 * 60 / 320 = 8268.75 samples. Two slots are 16537.5 and go up
  // to the even 16538; six are 49612.5 and go down to the even 49612.
  EXPECT_EQ(SlotOffset(1, 320), 8269);
  EXPECT_EQ(SlotOffset(2, 320), 16538);
  EXPECT_EQ(SlotOffset(3, 320), 24806);
  EXPECT_EQ(SlotOffset(6, 320), 49612);
  EXPECT_EQ(SlotOffset(16, 320), 132300);
  EXPECT_THROW(SlotOffset(1, 0), qv::ProjectError);
  // A million slots of 2646000 samples each are far beyond a 32-bit offset.
  EXPECT_THROW(SlotOffset(1000000, 1), qv::ProjectError);
}

TEST_F(TrackRendersTest, TheTuneWalkRestartsEachRunAndRepeatsTheTune) {
  ImpulseSteps(1);
  Paint(1, 5, 8);
  // Slot 9 is painted with 2, which is not rendered, so it ends the first run. Slots 10 and 11
  // start again at step 1, and slot 10 lies five slots after slot 5, at offset 41344.
  Paint(1, 9, 9, 2);
  Paint(1, 10, 11);
  MixTrack(1);
  const WaveRec& w = Track(1).TrackWave;
  EXPECT_TRUE(Track(1).TrackWaveValid);
  EXPECT_EQ(Track(1).FirstSlot, 5);
  EXPECT_EQ(w.Count, 49613);
  EXPECT_EQ(At(w, {0, 8269, 16538, 24806, 41344, 49612}),
            (std::vector<int16_t>{100, 200, 300, 400, 100, 200}));
  EXPECT_EQ(w.Left[2], 0);
  EXPECT_EQ(FakeService5::Calls(), 0);
  EXPECT_TRUE(PointerRestoredAfterWait());
  EXPECT_FALSE(host->progressVisible);

  Track(2).Tune = Track(1).Tune;
  Paint(2, 1, 20);
  MixTrack(2);
  std::vector<int32_t> offsets;
  std::vector<int16_t> expected;
  for (int s = 1; s <= 20; ++s) {
    offsets.push_back(SlotOffset(s - 1, 320));
    // The 20 slots are one run over 16 steps, so slot 17 plays step 1 again: (17 - 1) % 16 + 1 =
    // 1.
    expected.push_back(static_cast<int16_t>(100 * ((s - 1) % 16 + 1)));
  }
  EXPECT_EQ(At(Track(2).TrackWave, offsets), expected);
}

TEST_F(TrackRendersTest, OffStepsKeepTheirSlotAndSumsClipAt85Percent) {
  for (int i = 1; i <= 16; ++i) ReadyStep(1, i, Constant(10000, 20000));
  Track(1).Tune.Steps[3].On = 0;
  Paint(1, 1, 4);
  MixTrack(1);
  const WaveRec& w = Track(1).TrackWave;
  // The last step is not cut at the end of its slot: it starts at 24806 and all its 10000 samples
  // are kept.
  EXPECT_EQ(w.Count, SlotOffset(3, 320) + 10000);
  // 20000 + 20000 exceeds the limit of 0.85 * 32767, which rounds to 27852. On the negative side
  // 0.85 * -32768 gives -27853.
  EXPECT_EQ(w.Left[8270], 27852);   // steps 1 and 2 overlap
  EXPECT_EQ(w.Left[16540], 20000);  // step 3 is off: only step 2 sounds there
  for (int i = 1; i <= 16; ++i) ReadyStep(2, i, Constant(10000, -20000));
  Paint(2, 1, 2);
  MixTrack(2);
  EXPECT_EQ(Track(2).TrackWave.Right[8270], -27853);
}

TEST_F(TrackRendersTest, UnpaintedTracksAndCachedRenders) {
  ImpulseSteps(1);
  Paint(1, 1, 3, 2);
  MixTrack(1);
  EXPECT_EQ(Track(1).TrackWave.Count, 0);
  EXPECT_EQ(Track(1).FirstSlot, 0);
  EXPECT_TRUE(Track(1).TrackWaveValid);
  ui.pointer.history.clear();
  host->calls.clear();
  // Painting alone does not clear the valid flag, so the empty wave stays until the flag is reset.
  Paint(1, 1, 3);
  MixTrack(1);  // still valid: nothing happens
  EXPECT_EQ(Track(1).TrackWave.Count, 0);
  EXPECT_TRUE(ui.pointer.history.empty());
  EXPECT_TRUE(host->calls.empty());
  for (int i = 1; i <= 16; ++i) Track(1).Tune.Steps[i].On = 0;
  Track(1).TrackWaveValid = false;
  MixTrack(1);
  EXPECT_EQ(Track(1).TrackWave.Count, 0);
  // The slots are painted this time, so FirstSlot is set although no step sounds; above, with
  // nothing to render, it was 0.
  EXPECT_EQ(Track(1).FirstSlot, 1);
}

TEST_F(TrackRendersTest, EqualStepsMakeOneStepWave) {
  auto& steps = Track(1).Tune.Steps;
  steps[1].On = steps[2].On = 1;  // same beat (the default), volume, pitch and duration
  steps[3].On = 1;
  steps[3].Pitch = 2;
  Paint(1, 1, 3);
  MixTrack(1);
  EXPECT_EQ(FakeService5::Calls(), 4);  // two stereo step waves, one per channel each
  EXPECT_TRUE(steps[2].StepWaveValid);
  EXPECT_EQ(steps[2].StepWave.Left, steps[1].StepWave.Left);
  EXPECT_EQ(steps[1].StepWave.Count, 8820);
}

TEST_F(TrackRendersTest, WithoutThePitchLibraryTheRenderFailsSilently) {
  ui.system.programFolder = MakeTempSubdir("no-library");
  Track(1).Tune.Steps[1].On = 1;
  Paint(1, 1, 2);
  MixTrack(1);
  EXPECT_EQ(Track(1).TrackWave.Count, 0);
  // The failed render still counts as done, so it is not tried again until the flag is cleared.
  EXPECT_TRUE(Track(1).TrackWaveValid);
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_TRUE(PointerRestoredAfterWait());
  EXPECT_FALSE(host->progressVisible);
  EXPECT_EQ(host->calls.back(), "ShowProgressPic 0");
}

TEST_F(TrackRendersTest, AudioRunsPlayTheRecordingFromItsStart) {
  TrackRec& t = Track(1);
  t.Kind = AudioTrack;
  std::vector<int16_t> rec(44100, 0);
  // Only the first sample is nonzero, so it marks each place where the recording starts.
  rec[0] = 1000;
  t.AudioWave = MakeWave(16, 44100, rec, rec);
  Paint(1, 1, 20);
  RenderAudioTrack(1);
  const WaveRec& w = t.TrackWave;
  EXPECT_TRUE(t.TrackWaveValid);
  EXPECT_EQ(t.FirstSlot, 1);
  // The recording of 44100 samples needs six slots, so it restarts every six: slots 1, 7, 13 and
  // 19. The last start, at 148838, has two slots left, which are 16538 samples; each part is
  // rounded by itself, so the sum is one more than 20 slots give.
  EXPECT_EQ(w.Count, 148838 + 16538);
  EXPECT_EQ(At(w, {0, 49612, 99225, 148838}), (std::vector<int16_t>{1000, 1000, 1000, 1000}));

  t.TrackWaveValid = false;
  Paint(1, 1, 20, 0);
  Paint(1, 1, 3);
  Paint(1, 10, 12);
  RenderAudioTrack(1);
  // Slot 10 starts a new run nine slots after slot 1, and its three slots cut the recording to
  // 24806 samples.
  EXPECT_EQ(t.TrackWave.Count, SlotOffset(9, 320) + 24806);
  EXPECT_EQ(At(t.TrackWave, {0, SlotOffset(9, 320)}), (std::vector<int16_t>{1000, 1000}));

  t.TrackWaveValid = false;
  t.AudioWave = MakeWave(16, 22050, std::vector<int16_t>(22050, 7));
  Paint(1, 1, 20, 0);
  Paint(1, 4, 5);
  RenderAudioTrack(1);
  EXPECT_EQ(t.FirstSlot, 4);
  EXPECT_EQ(t.TrackWave.Count, 16538);
  // The mono recording at 22050 Hz is converted and heard on the right channel too.
  EXPECT_EQ(t.TrackWave.Right[16538], 7);

  for (WaveRec rec2 : {NewWave(), MakeWave(16, 0, {1, 2})}) {
    t.TrackWaveValid = false;
    t.AudioWave = rec2;
    RenderAudioTrack(1);
    EXPECT_EQ(t.TrackWave.Count, 0);
    EXPECT_TRUE(t.TrackWaveValid);
  }
}

}  // namespace
}  // namespace qvtest
