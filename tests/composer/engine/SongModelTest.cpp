/*
 * Checks the state that NewSong, ResetTrack and NewWave leave behind, and what copying a TrackRec
 * shares. The tests work on the global OpenSong and look at the host's call list to see which
 * requests reached the window side. Tracks, steps, slots and samples count from 1, so their arrays
 * hold one more element than the count.
 */
#include "composer/engine/SongModel.h"

#include "composer/engine/WaveOps.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class SongModelTest : public EngineTest {};

TEST_F(SongModelTest, NewSongTakesTheFirstFreeTitleAndHoldsTwoEmptyTuneTracks) {
  WriteFile(UserFolders.Songs + "Untitled.QvSng", "x");
  WriteFile(UserFolders.Songs + "Untitled 1.QvSng", "x");
  // Both flags start true to show which one NewSong touches: it clears the wave's flag and leaves
  // SongChanged as it was.
  OpenSong.SongWaveValid = true;
  SongChanged = true;
  NewSong();
  // "Untitled" and "Untitled 1" are taken by the files written above, so 2 is the first free
  // number.
  EXPECT_EQ(OpenSong.Title, "Untitled 2");
  EXPECT_EQ(OpenSong.CreatedBy, "Your name here");
  EXPECT_TRUE(SongChanged);  // left to the callers
  EXPECT_FALSE(OpenSong.SongWaveValid);
  EXPECT_EQ(OpenSong.Tempo, 320);
  EXPECT_EQ(OpenSong.BeatCount, 0);
  EXPECT_EQ(OpenSong.Beats.size(), 1u);
  ASSERT_EQ(OpenSong.TrackCount, 2);
  ASSERT_EQ(OpenSong.Tracks.size(), 3u);
  for (int t = 1; t <= 2; ++t) {
    const TrackRec& track = OpenSong.Tracks[t];
    EXPECT_EQ(track.Kind, TuneTrack);
    // 1280 slots, numbered from 1, plus the unused element 0.
    EXPECT_EQ(track.Slots, std::vector<int32_t>(1281, 0));
    EXPECT_EQ(track.FirstSlot, 0);
    EXPECT_EQ(track.TrackWave.Count, 0);
    const TuneRec& tune = track.Tune;
    EXPECT_EQ(tune.Name, "");
    EXPECT_EQ(tune.Picture, host->BlankPic());
    EXPECT_TRUE(IsBlankPicture(tune.Picture));
    ASSERT_EQ(tune.StepCount, 16);
    ASSERT_EQ(tune.Steps.size(), 17u);
    for (int s = 1; s <= 16; ++s) {
      const StepRec& step = tune.Steps[s];
      EXPECT_EQ(step.On, 0);
      EXPECT_EQ(step.BeatNo, 0);
      EXPECT_EQ(step.Pitch, 0);
      EXPECT_EQ(step.Volume, 100);
      EXPECT_EQ(step.Duration, 100);
      EXPECT_FALSE(step.StepWaveValid);
      EXPECT_EQ(step.Beat.Name, "");
      // A step's beat starts with no picture at all, unlike the tune, which starts with the host's
      // blank one.
      EXPECT_EQ(step.Beat.Picture, nullptr);
      EXPECT_FALSE(step.Beat.Loaded);
    }
  }
  EXPECT_TRUE(host->tuneNotFilledTimerOn);
  EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "SetTuneNotFilledTimer 1"),
            host->calls.end());
}

TEST_F(SongModelTest, ResetTrackOutsideTheTracksChangesNothing) {
  NewSong();
  OpenSong.Tracks[1].Slots[5] = 1;
  OpenSong.Tracks[2].Slots[7] = 2;
  // NewSong has already called the host, so the list is emptied to make the later check speak for
  // ResetTrack alone.
  host->calls.clear();
  // With two tracks the valid numbers are 1 and 2, so 0, 3 and -1 lie just outside on both sides.
  for (int n : {0, OpenSong.TrackCount + 1, -1}) ResetTrack(n);
  EXPECT_EQ(OpenSong.Tracks[1].Slots[5], 1);
  EXPECT_EQ(OpenSong.Tracks[2].Slots[7], 2);
  EXPECT_TRUE(host->calls.empty());
  ResetTrack(2);
  EXPECT_EQ(OpenSong.Tracks[2].Slots[7], 0);
}

TEST_F(SongModelTest, ACopiedTrackSharesItsPictureAndOwnsItsArrays) {
  NewSong();
  TrackRec& original = OpenSong.Tracks[1];
  original.Tune.Picture = MakeWhitePicture();
  original.Tune.Steps[1].StepWave = MakeWave(16, 44100, {1, 2, 3});
  TrackRec copy = original;
  // The two records hold the same picture pointer, so drawing into that picture through one track
  // would show in the other. The slot, step and sample vectors are copied by value, as the writes
  // below prove.
  EXPECT_EQ(copy.Tune.Picture, original.Tune.Picture);
  copy.Slots[3] = 1;
  copy.Tune.Steps[1].StepWave.Left[1] = 99;
  copy.Tune.Steps[2].Pitch = 5;
  EXPECT_EQ(original.Slots[3], 0);
  EXPECT_EQ(original.Tune.Steps[1].StepWave.Left[1], 1);
  EXPECT_EQ(original.Tune.Steps[2].Pitch, 0);
}

TEST_F(SongModelTest, GlobalsStartWithTheirOwnValues) {
  EXPECT_EQ(ProductName, "Quilvatone Pimb Composer");
  EXPECT_EQ(BrandWord, "Quilvatone");
  EXPECT_EQ(VersionText, "Dec 2010");
  WaveRec w = NewWave();
  EXPECT_EQ(w.Channels, 2);
  EXPECT_EQ(w.Rate, 44100);
  EXPECT_EQ(w.Bits, 16);
  EXPECT_EQ(w.Count, 0);
  EXPECT_EQ(w.Left.size(), 1u);
  EXPECT_EQ(w.Right.size(), 1u);
}

}  // namespace
}  // namespace qvtest
